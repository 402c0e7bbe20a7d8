// The real program's command line: --analyse on measurement files, its CSV,
// errors, exit statuses and reports, --help and --version, all without a
// display. The program runs from a program folder of the test's own, so
// its work folder is the test's too.
#include "BatchTable.h"
#include "ChildProcesses.h"
#include "SyntheticMeasurementFiles.h"
#include "app/ProgramOptions.h"
#include "fit/AnalyseTableRows.h"
#include "fit/MeasurementAnalysis.h"
#include "measurement/LoadMeasurement.h"
#include "sample/FileDigest.h"
#include "sample/SampleRegister.h"
#include "spectrum/Activity.h"
#include "spectrum/NuclideData.h"
#include "spectrum/PeakCount.h"
#include "report/ReportNumber.h"
#include "report/ReportTemplate.h"
#include "spectrum/WindowDefFile.h"
#include "ui/MeasurementFile.h"

#include "JapaneseLocale.h"
#include "LocaleLanguage.h"
#include "OrdinaryUser.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <poll.h>
#include <set>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What one run left behind. An exit code of -1 means that the program did not end by itself in
// time: it crashed, was killed by a signal or ran past the limit, so it matches no status a test
// expects.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

const char* const kHeader
    = "file,sample_id,sample_name,date,geometry,weight_g,time_s,bgnd_time_s,method,gain,chi2_dof,nuclide,"
      "line_keV,low_keV,"
      "high_keV,channels,gross,continuum,net,net_u,decision_threshold,detection_limit,detected,"
      "activity_bq_kg,activity_u,activity_decision_threshold,activity_detection_limit,verdict,note";

class AnalyseCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // An array rather than a pointer to the literal, because mkdtemp writes the chosen name
        // over the X's.
        char pattern[] = "/tmp/vellumir-analyse-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        s_root = pattern;
        // A copy of the program: its work folder is the one beside it.
        fs::create_directories(s_root / "program" / "work");
        fs::copy_file(VELLUMIR_PROGRAM, Program());
        fs::create_symlink(NKF_EXECUTABLE, s_root / "program" / "work" / "nkf");
    }

    static void TearDownTestSuite() { fs::remove_all(s_root); }

    void SetUp() override
    {
        m_data = s_root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_data);
        fs::remove(s_root / "program" / "work" / "ATSEfficiencyDef.txt");
        fs::remove(s_root / "program" / "work" / kWindowDefFileName);
        fs::remove(s_root / "program" / "work" / kSampleRegisterName);
        fs::remove(s_root / "program" / "work" / kReportTemplateName);
        fs::remove(s_root / "program" / "work" / kReportCounterName);
        fs::remove(s_root / "program" / "work" / kReferenceDefFileName);
        fs::remove_all(s_root / "program" / "work" / kReferenceFolderName);
        // The real converter again, whatever stood in for it last.
        fs::remove(Converter());
        fs::create_symlink(NKF_EXECUTABLE, Converter());
    }

    static fs::path Converter() { return s_root / "program" / "work" / "nkf"; }

    // The environment of every run: no display, the C locale (whose
    // language is the program's own, Japanese), and extra on top.
    static QProcessEnvironment Environment(const QProcessEnvironment& extra)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES" })
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // Dates are local times; UTC has no daylight-saving hour that would
        // make a span of calendar days an hour short or long.
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        for (const QString& name : extra.keys())
            environment.insert(name, extra.value(name));
        return environment;
    }

    // On top of the environment: an English locale. The name decides the
    // language, whether or not the system has the locale.
    static QProcessEnvironment English()
    {
        QProcessEnvironment english;
        english.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        return english;
    }

    static fs::path Program() { return s_root / "program" / "Vellumir"; }
    static std::string Work() { return (s_root / "program" / "work").string() + "/"; }

    static void WriteWorkFile(const char* name, const std::string& text)
    {
        // The stream is a temporary: it is flushed and closed at the end of the statement, so a
        // run started next reads the whole text.
        std::ofstream(s_root / "program" / "work" / name) << text;
    }

    // Runs the program without a display; every run ends before this returns.
    static ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& extra = {})
    {
        return Run(QString::fromStdString(Program().string()), arguments, extra);
    }

    // Runs command (the program, or a shell around it) as RunProgram does.
    static ProgramRun Run(
        const QString& command, const QStringList& arguments, const QProcessEnvironment& extra)
    {
        QProcess process;
        process.setProcessEnvironment(Environment(extra));
        process.start(command, arguments);
        ProgramRun run;
        // Two minutes at most. Waiting also takes in what the program prints, so a long table
        // cannot fill the pipe and stall the run. A program that could not be started ends up in
        // this branch as well.
        if (!process.waitForFinished(120000)) {
            process.kill();
            // Waits once more after the kill, so that the process is gone before the QProcess is
            // destroyed.
            process.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return run;
        }
        // After a crash the exit code has no meaning. A program that catches a signal and exits
        // with 128 plus its number still counts as a normal exit and keeps that status.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // The full path as text. The table's first column repeats a file argument as it was given, so
    // the same call yields both the argument and the cell expected for it.
    QString Data(const std::string& name) const { return QString::fromStdString((m_data / name).string()); }

    // A lab's report template, and efficiencies for the checked-in
    // measurement's container so that its report has lines detected and not.
    static void WriteLabSettings()
    {
        WriteWorkFile(kReportTemplateName,
            u8"lab_name=東雲食品検査センター\nlab_address=東京都江東区東雲1-2-3\nlab_phone=03-1234-5678\n"
            u8"report_number=T-{yyyy}-{nnnn}\noperator=山田 花子\napprover=佐藤 一郎\n");
        WriteWorkFile("ATSEfficiencyDef.txt",
            "1 365 0.05 0.03\n1 605 0.04 0.03\n1 662 0.035 0.02\n1 796 0.03 0.03\n1 1460 0.012 0.05\n"
            "2 365 0.06 0.03\n2 605 0.05 0.03\n2 662 0.045 0.02\n2 796 0.04 0.03\n2 1460 0.016 0.05\n");
    }

    // The checked-in measurement and a made-up one without a background.
    void WriteTwoMeasurements()
    {
        // The background time of 0 and the other geometry code make b.ats differ from a.ats in
        // just the ways the table test needs: its container has no efficiency in that test's
        // definitions.
        fs::copy_file(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats", m_data / "a.ats");
        AtsFile b;
        b.date = "2024/05/01 10:00:00";
        b.geometry = 2;
        b.bgndTime = 0;
        ASSERT_TRUE(WriteMeasurement((m_data / "b.ats").string(), b));
    }

    // Set by the suite's set-up before its first test; the static helpers build their paths from
    // it.
    static inline fs::path s_root;
    fs::path m_data;
};

// Reads a file through the same loader as the program, for expected values. A file that cannot be
// read is recorded as a failure and yields an empty record, since an ASSERT cannot be used in a
// function that returns a value.
Measurement ReadRecord(const fs::path& path)
{
    LoadResult read = LoadMeasurement(path.string());
    EXPECT_TRUE(read.measurement) << read.message;
    return read.measurement ? std::move(*read.measurement) : Measurement();
}

// The cell as the number it reads back to; an empty cell fails.
double Value(const QString& cell)
{
    bool ok = false;
    // A cell that is no number converts to 0, which could pass for a real count; the flag tells
    // the two apart.
    const double value = cell.toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: " << cell.toStdString();
    return value;
}

TEST_F(AnalyseCommandTest, CsvHoldsEveryLineOfEachFileInOrderWithTheCountsAndActivities)
{
    WriteTwoMeasurements();
    // Efficiencies for the first file's container only; 40K's uncertainty
    // is too large for a detection limit.
    WriteWorkFile("ATSEfficiencyDef.txt",
        "1 365 0.05 0.03\n1 605 0.04 0.03\n1 662 0.035 0.02\n1 796 0.03 0.03\n1 1460 0.012 0.8\n");
    WriteWorkFile(kWindowDefFileName, "662 640 684\n");
    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), Data("a.ats"), Data("b.ats") });
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_FALSE(run.out.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(run.out.contains('\r'));

    const std::vector<QStringList> rows = CsvRows(run.out);
    ASSERT_EQ(1u + 2 * (kNuclideLineCount + 1), rows.size());
    EXPECT_EQ(QString::fromLatin1(kHeader), rows[0].join(QLatin1Char(',')));
    const int columns = rows[0].size();

    EnergyWindow windows[kNuclideLineCount];
    SetDefaultWindows(windows);
    windows[2] = { 640, 684 };
    const char* const files[] = { "a.ats", "b.ats" };
    for (int f = 0; f < 2; ++f) {
        const Measurement record = ReadRecord(m_data / files[f]);
        ActivityResult activities[kNuclideLineCount];
        for (int line = 0; line < kNuclideLineCount; ++line) {
            SCOPED_TRACE(std::string(files[f]) + " line " + std::to_string(kNuclideLines[line].energy));
            const QStringList& row = rows[1 + f * (kNuclideLineCount + 1) + line];
            ASSERT_EQ(columns, row.size());
            EXPECT_EQ(Data(files[f]), row[Col("file")]);
            EXPECT_TRUE(row[Col("sample_id")].isEmpty()); // nothing entered for it
            EXPECT_EQ(QString::fromStdString(record.sample), row[Col("sample_name")]);
            EXPECT_EQ(QString::fromStdString(record.foreground.start.substr(0, 19)), row[Col("date")]);
            EXPECT_EQ(record.ats->geometryCode, row[Col("geometry")].toInt());
            EXPECT_EQ(record.weightGrams, Value(row[Col("weight_g")]));
            EXPECT_EQ(record.foreground.liveTime, row[Col("time_s")].toInt());
            EXPECT_EQ(record.ats->bgndTime, row[Col("bgnd_time_s")].toInt());
            EXPECT_EQ(QStringLiteral("window"), row[Col("method")]); // no references stored
            EXPECT_EQ(QString::fromLatin1(kNuclideLines[line].label), row[Col("nuclide")]);
            EXPECT_EQ(kNuclideLines[line].energy, row[Col("line_keV")].toInt());
            EXPECT_EQ(windows[line].low, Value(row[Col("low_keV")]));
            EXPECT_EQ(windows[line].high, Value(row[Col("high_keV")]));

            const PeakCount count = CountPeak(record, 0, windows[line].low, windows[line].high);
            ASSERT_TRUE(count.valid);
            EXPECT_EQ(count.channels, row[Col("channels")].toInt());
            const double counts[] = { count.gross, count.continuum, count.net, count.netUncertainty,
                count.decisionThreshold, count.detectionLimit };
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(counts[i], Value(row[Col("gross") + i])) << "column " << Col("gross") + i;
            EXPECT_EQ(count.detected ? QStringLiteral("1") : QStringLiteral("0"), row[Col("detected")]);

            EXPECT_FALSE(row[Col("note")].contains(QStringLiteral("unfamiliar_variant"))); // a familiar kind
            if (f == 1) { // no efficiency for this container: no activity
                EXPECT_TRUE(row[Col("note")].contains(QStringLiteral("no_efficiency")))
                    << row[Col("note")].toStdString();
                for (int i = Col("activity_bq_kg"); i <= Col("activity_detection_limit"); ++i)
                    EXPECT_TRUE(row[i].isEmpty()) << "column " << i;
                continue;
            }
            const double efficiencies[][2]
                = { { 0.05, 0.03 }, { 0.04, 0.03 }, { 0.035, 0.02 }, { 0.03, 0.03 }, { 0.012, 0.8 } };
            activities[line] = ToActivity(count, record.foreground.liveTime,
                { efficiencies[line][0], efficiencies[line][1], kNuclideData[line].emissionProbability,
                    record.weightGrams / 1000, 1 });
            const ActivityResult& a = activities[line];
            ASSERT_TRUE(a.valid);
            EXPECT_EQ(a.value, Value(row[Col("activity_bq_kg")]));
            EXPECT_EQ(a.uncertainty, Value(row[Col("activity_u")]));
            EXPECT_EQ(a.decisionThreshold, Value(row[Col("activity_decision_threshold")]));
            if (line == 4)
                EXPECT_TRUE(row[Col("activity_detection_limit")].isEmpty());
            else
                EXPECT_EQ(a.detectionLimit, Value(row[Col("activity_detection_limit")]));
        }

        // The sum row leaves the counting columns empty.
        const QStringList& sum = rows[1 + f * (kNuclideLineCount + 1) + kNuclideLineCount];
        ASSERT_EQ(columns, sum.size());
        EXPECT_EQ(Data(files[f]), sum[0]);
        EXPECT_EQ(QStringLiteral("134Cs+137Cs"), sum[Col("nuclide")]);
        for (int i = Col("line_keV"); i <= Col("detected"); ++i)
            EXPECT_TRUE(sum[i].isEmpty()) << "column " << i;
        if (f == 0) {
            EXPECT_EQ(activities[3].value + activities[2].value, Value(sum[Col("activity_bq_kg")]));
            EXPECT_EQ(std::hypot(activities[3].uncertainty, activities[2].uncertainty), Value(sum[Col("activity_u")]));
        } else {
            EXPECT_TRUE(sum[Col("activity_bq_kg")].isEmpty());
            EXPECT_TRUE(sum[Col("activity_u")].isEmpty());
        }
    }

    // Nothing was written beside the measurements.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_data))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string> { "a.ats", "b.ats" }), names);
}

// Compares the whole output byte for byte, so rows that came out in order of completion instead of
// in order of the arguments would show. The two runs also cover both spellings of the option,
// "--jobs 1" and "--jobs=4".
TEST_F(AnalyseCommandTest, OutputDoesNotDependOnTheNumberOfJobs)
{
    WriteTwoMeasurements();
    QStringList files;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "m" + std::to_string(i) + ".ats";
        // Two different measurements by turns, b.ats at even and a.ats at odd numbers, so that
        // neighbouring blocks differ in their counts as well as in their names.
        fs::copy_file(m_data / (i % 2 ? "a.ats" : "b.ats"), m_data / name);
        files << Data(name);
    }
    const ProgramRun one = RunProgram(
        QStringList { QStringLiteral("--analyse"), QStringLiteral("--jobs"), QStringLiteral("1") } + files);
    const ProgramRun four
        = RunProgram(QStringList { QStringLiteral("--analyse"), QStringLiteral("--jobs=4") } + files);
    ASSERT_EQ(0, one.exitCode) << one.err.toStdString();
    ASSERT_EQ(0, four.exitCode) << four.err.toStdString();
    // Guards against two outputs that agree because both are short: ten files with five lines each
    // make 1 + 10 * 6 = 61 rows.
    EXPECT_EQ(1u + files.size() * (kNuclideLineCount + 1), CsvRows(one.out).size());
    EXPECT_EQ(one.out, four.out);
}

// Four unreadable files are mixed in among two good ones. The table must be the one the good files
// give alone, and each bad file must give one message, in the order of the arguments.
TEST_F(AnalyseCommandTest, UnreadableFilesCostOnlyTheirOwnRows)
{
    WriteTwoMeasurements();
    // Nobody writes to this FIFO, so a plain open for reading would wait without end. The program
    // has to recognise it as no ordinary file first; a run that hangs is ended by the limit in
    // Run.
    ASSERT_EQ(0, mkfifo((m_data / "fifo.ats").c_str(), 0600));
    std::ofstream(m_data / "notes.txt") << "not a measurement\n";
    std::ofstream(m_data / "broken.ats") << "ATOMTEXSPECTRUM = x\n";
    const ProgramRun good = RunProgram({ QStringLiteral("--analyse"), Data("a.ats"), Data("b.ats") });
    const ProgramRun mixed = RunProgram({ QStringLiteral("--analyse"), Data("missing.ats"), Data("a.ats"),
        Data("fifo.ats"), Data("notes.txt"), Data("b.ats"), Data("broken.ats") });
    ASSERT_EQ(0, good.exitCode);
    // One bad file is enough for status 1, even though the table for the others is complete.
    EXPECT_EQ(1, mixed.exitCode);
    EXPECT_EQ(good.out, mixed.out);

    const QStringList lines = QString::fromUtf8(mixed.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = {
        QStringLiteral("Vellumir: %1: 「%1」を開けませんでした（").arg(Data("missing.ats")),
        QStringLiteral("Vellumir: %1: 「%1」は通常のファイルではないため読めません。").arg(Data("fifo.ats")),
        QStringLiteral("Vellumir: %1: 「%1」は読める形式の測定ファイルではありません。").arg(Data("notes.txt")),
        QStringLiteral("Vellumir: %1: 「%1」をatsファイルとして読めませんでした。"
                       "チャネルごとの値のブロック（SPECTRなど）がありません。")
            .arg(Data("broken.ats")),
    };
    ASSERT_EQ(expected.size(), lines.size()) << mixed.err.toStdString();
    // Compares the beginnings alone, because the message for the missing file goes on with the
    // system's reason.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(expected[i])) << lines[i].toStdString();
}

// A measurement without its spectrum once came out as a detection with no
// counts: it is refused, naming what it lacks, and costs only its own rows.
TEST_F(AnalyseCommandTest, IncompleteMeasurementsAreRefusedNamingWhatIsMissing)
{
    WriteTwoMeasurements();
    fs::copy_file(VELLUMIR_FIXTURES "/formats/ats_no_spectrum.ats", m_data / "no-spectrum.ats");
    fs::copy_file(VELLUMIR_FIXTURES "/formats/ats_bgndtime_no_background.ats", m_data / "no-background.ats");
    const ProgramRun good = RunProgram({ QStringLiteral("--analyse"), Data("a.ats"), Data("b.ats") });
    const ProgramRun mixed = RunProgram({ QStringLiteral("--analyse"), Data("no-spectrum.ats"), Data("a.ats"),
        Data("no-background.ats"), Data("b.ats") });
    ASSERT_EQ(0, good.exitCode) << good.err.toStdString();
    EXPECT_EQ(1, mixed.exitCode);
    EXPECT_EQ(good.out, mixed.out);
    const QStringList lines = QString::fromUtf8(mixed.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = {
        QStringLiteral("Vellumir: %1: 「%1」には測定スペクトル（SPECTR）がないため、解析できません。")
            .arg(Data("no-spectrum.ats")),
        QStringLiteral("Vellumir: %1: 「%1」にはバックグラウンドの測定時間に対するバックグラウンドスペクトル"
                       "（BGNDSPECTR）がないため、解析できません。")
            .arg(Data("no-background.ats")),
    };
    EXPECT_EQ(expected, lines) << mixed.err.toStdString();
}

// Derives the expected file from standard output: the same text with a byte order mark in front
// and CRLF line ends. The file is opened without text mode, so that Qt leaves the carriage returns
// in place for the comparison.
TEST_F(AnalyseCommandTest, OutputFileHasTheSpreadsheetFormOfTheSameTable)
{
    WriteTwoMeasurements();
    const ProgramRun plain = RunProgram({ QStringLiteral("--analyse"), Data("a.ats") });
    const ProgramRun saved = RunProgram(
        { QStringLiteral("--analyse"), QStringLiteral("--output"), Data("out.csv"), Data("a.ats") });
    ASSERT_EQ(0, saved.exitCode) << saved.err.toStdString();
    EXPECT_TRUE(saved.out.isEmpty());
    QFile file(Data("out.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray expected = "\xEF\xBB\xBF" + plain.out;
    expected.replace("\n", "\r\n");
    EXPECT_EQ(expected, file.readAll());
}

// Decay-corrected activities are the measured ones times 2^(t / T½), t
// from sampling to the measurement's start. Sampled 2023-03-01 16:30 and
// measured 2024/05/01 10:00:00: 366 days to 2024-03-01 (2024 is a leap
// year), 31 to April and 30 to May, less 6 h 30 min.
TEST_F(AnalyseCommandTest, SampledActivitiesAreTheMeasuredOnesDecayedBackToTheSamplingDate)
{
    AtsFile m;
    m.date = "2024/05/01 10:00:00";
    m.geometry = 2;
    ASSERT_TRUE(WriteMeasurement((m_data / "m.ats").string(), m));
    WriteWorkFile("ATSEfficiencyDef.txt",
        "2 365 0.05 0.03\n2 605 0.04 0.03\n2 662 0.035 0.02\n2 796 0.03 0.03\n2 1460 0.012 0.05\n");
    // Two runs over the same file, one without and one with a sampling date, so that the ratio of
    // their activities is the correction alone.
    const ProgramRun measured = RunProgram({ QStringLiteral("--analyse"), Data("m.ats") });
    const ProgramRun sampled = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--sampled"),
        QStringLiteral("2023-03-01 16:30"), Data("m.ats") });
    ASSERT_EQ(0, measured.exitCode) << measured.err.toStdString();
    ASSERT_EQ(0, sampled.exitCode) << sampled.err.toStdString();
    const std::vector<QStringList> measuredRows = CsvRows(measured.out);
    const std::vector<QStringList> sampledRows = CsvRows(sampled.out);
    ASSERT_EQ(2u + kNuclideLineCount, measuredRows.size());
    ASSERT_EQ(measuredRows.size(), sampledRows.size());

    // 427 days less 6.5 hours are 10241.5 hours, or 36,869,400 seconds. The result is exact
    // because the runs use UTC; a zone with summer time could shift it by an hour.
    const double elapsed = ((366 + 31 + 30) * 24 - 6.5) * 3600;
    double factors[kNuclideLineCount];
    for (int line = 0; line < kNuclideLineCount; ++line) {
        SCOPED_TRACE(kNuclideLines[line].energy);
        // Both times are in seconds. The factors lie far apart: the span is about 53 half-lives of
        // 131I, which gives some 10^16, while 40K stays practically at 1.
        factors[line] = std::exp2(elapsed / kNuclideData[line].halfLife);
        const QStringList& before = measuredRows[1 + line];
        const QStringList& after = sampledRows[1 + line];
        ASSERT_EQ(before.size(), after.size());
        // The counts do not change; the activity, its uncertainty and
        // limits grow by the line's factor.
        EXPECT_EQ(before.mid(0, Col("activity_bq_kg")), after.mid(0, Col("activity_bq_kg")));
        for (int i = Col("activity_bq_kg"); i <= Col("activity_detection_limit"); ++i) {
            // An empty cell would otherwise read as 0; the definition file gives each line an
            // efficiency, so all of these cells are filled.
            ASSERT_FALSE(before[i].isEmpty()) << "column " << i;
            const double expected = Value(before[i]) * factors[line];
            // The tolerance is relative, since the factors span so many orders of magnitude, and
            // leaves room for a different order of rounding. The absolute value keeps it positive
            // for a net activity below zero.
            EXPECT_NEAR(expected, Value(after[i]), 1e-12 * std::abs(expected)) << "column " << i;
        }
    }
    const auto cell = [](const std::vector<QStringList>& rows, int line, int column) {
        return Value(rows[1 + line][column]);
    };
    const QStringList& sum = sampledRows[1 + kNuclideLineCount];
    // Each nuclide decays at its own rate, so the sum is corrected term by term: over this span
    // the factor is about 1.5 for 134Cs but about 1.03 for 137Cs. No single factor applied to the
    // uncorrected sum would give the same number.
    const double expectedSum = cell(measuredRows, kCesium134SumLine, Col("activity_bq_kg")) * factors[kCesium134SumLine]
        + cell(measuredRows, kCesium137Line, Col("activity_bq_kg")) * factors[kCesium137Line];
    const double expectedSumUncertainty
        = std::hypot(cell(measuredRows, kCesium134SumLine, Col("activity_u")) * factors[kCesium134SumLine],
            cell(measuredRows, kCesium137Line, Col("activity_u")) * factors[kCesium137Line]);
    EXPECT_NEAR(expectedSum, Value(sum[Col("activity_bq_kg")]), 1e-12 * std::abs(expectedSum));
    EXPECT_NEAR(expectedSumUncertainty, Value(sum[Col("activity_u")]), 1e-12 * expectedSumUncertainty);
}

// References stored through --add-reference turn a sample of their
// container into fit rows, one per resolved nuclide, each with the gain and
// chi^2/nu, and the sum's row with the verdict; one sample per verdict, and
// another container counted in the windows. The rows are those of the
// analysis that the program's own functions give for the stored references.
TEST_F(AnalyseCommandTest, StoredReferencesGiveFitRowsAndEachVerdict)
{
    std::mt19937 engine(51);
    const std::string data = m_data.string() + "/";
    for (const synthetic::ReferenceFile& file : synthetic::WriteLabReferenceFiles(data, engine)) {
        const ProgramRun added = RunProgram({ QStringLiteral("--add-reference"), Data(file.name),
            QStringLiteral("--activity"), QString::fromStdString(file.activities), QStringLiteral("--certified"),
            QLatin1String(synthetic::kLabCertified) });
        ASSERT_EQ(0, added.exitCode) << added.err.toStdString();
        std::string fields = file.activities;
        std::replace(fields.begin(), fields.end(), ',', '\t');
        EXPECT_EQ("1000\t" + file.name + "\t" + synthetic::kLabCertified + "\t" + fields + "\n",
            added.out.toStdString());
    }

    using synthetic::Source;
    const struct {
        const char* name;
        std::vector<Source> sources; // besides 80 Bq 40K
        double liveTime, backgroundTime, gain;
        const char* geometry;
        const char* method;
        const char* verdict;
        const char* note;
    } cases[] = {
        { "mixture.n42", { { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 } }, 3600, 7200, 1, "1000", "fit",
            "confirm", "" },
        { "blank.n42", {}, 3600, 7200, 1, "1000", "fit", "below_screening", "" },
        { "short.n42", {}, 20, 7200, 1, "1000", "fit", "insufficient", "" },
        { "no_background.n42", { { FitNuclide::Cs137, 60 } }, 3600, 0, 1, "1000", "fit", "no_background",
            "no_background" },
        { "thorium.n42", { { FitNuclide::Th232, 30 } }, 3600, 7200, 1, "1000", "fit", "unreliable", "poor_fit" },
        { "gain.n42", { { FitNuclide::Cs137, 300 } }, 3600, 7200, 1.026, "1000", "fit", "unreliable", "gain" },
        { "other_container.n42", { { FitNuclide::Cs137, 60 } }, 3600, 7200, 1, "500", "window", "",
            "no_efficiency" },
    };
    QStringList arguments { QStringLiteral("--analyse") };
    for (const auto& c : cases) {
        std::vector<Source> sources = c.sources;
        sources.push_back({ FitNuclide::K40, 80 });
        Measurement m = synthetic::MeasurementOf(
            synthetic::Measure(sources, c.liveTime, c.backgroundTime, engine, 1.1, 1, 0.04, c.gain), 1000);
        m.geometry = c.geometry;
        if (m.background)
            m.background->start = m.foreground.start;
        ASSERT_TRUE(WriteN42File(data + c.name, m));
        arguments << Data(c.name);
    }
    const ProgramRun run = RunProgram(arguments);
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const std::vector<QStringList> rows = CsvRows(run.out);

    const ReferenceLibrary library = LoadReferenceLibrary(Work(), LoadMeasurement);
    ASSERT_NE(nullptr, library.ResponsesFor("1000"));
    MeasurementAnalysisSettings settings;
    SetDefaultWindows(settings.window.windows);
    settings.references = &library;
    std::size_t next = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadResult loaded = LoadMeasurement(data + c.name);
        ASSERT_TRUE(loaded.measurement) << loaded.message;
        const std::vector<std::vector<std::string>> expected
            = AnalysisTableRows(AnalyseMeasurement(*loaded.measurement, 0, settings));
        ASSERT_LE(next + expected.size(), rows.size());
        for (std::size_t r = 0; r < expected.size(); ++r, ++next) {
            const QStringList& row = rows[next];
            ASSERT_EQ(Col("note") + 1, row.size());
            EXPECT_EQ(Data(c.name), row[0]);
            QStringList wanted;
            for (const std::string& cell : expected[r])
                wanted << QString::fromStdString(cell);
            EXPECT_EQ(wanted.join(QLatin1Char(',')).toStdString(),
                row.mid(Col("method")).join(QLatin1Char(',')).toStdString());
            EXPECT_EQ(QLatin1String(c.method), row[Col("method")]);
            const bool sum = r + 1 == expected.size();
            EXPECT_EQ(sum, row[Col("nuclide")] == QLatin1String(kSumRowName));
            if (std::strcmp(c.method, "fit") == 0) {
                EXPECT_GE(Value(row[Col("gain")]), kGainLow);
                EXPECT_LE(Value(row[Col("gain")]), kGainHigh);
                EXPECT_GT(Value(row[Col("chi2_dof")]), 0);
                for (int i = Col("line_keV"); i <= Col("detection_limit"); ++i)
                    EXPECT_TRUE(row[i].isEmpty()) << kAnalyseColumns[i];
            }
            EXPECT_EQ(sum ? QLatin1String(c.verdict) : QString(), row[Col("verdict")]);
            if (sum) {
                EXPECT_EQ(QLatin1String(c.note), row[Col("note")]);
            }
        }
        if (std::strcmp(c.method, "fit") == 0) {
            EXPECT_EQ(6u, expected.size()); // 131I, 134Cs, 137Cs, 40K, 226Ra and the sum
            EXPECT_EQ(QStringLiteral("137Cs"), rows[next - 4][Col("nuclide")]);
        }
    }
    EXPECT_EQ(rows.size(), next);
    // The mixture reads what it holds.
    EXPECT_NEAR(60, Value(rows[3][Col("activity_bq_kg")]), 3 * Value(rows[3][Col("activity_u")]));
    EXPECT_NEAR(110, Value(rows[6][Col("activity_bq_kg")]), 3 * Value(rows[6][Col("activity_u")]));
}

// A sampling date after the measurement began is refused for that file: the
// decay it would correct for has not happened.
TEST_F(AnalyseCommandTest, SampledAfterTheMeasurementIsAnErrorForThatFile)
{
    AtsFile m;
    m.date = "2024/05/01 10:00:00";
    ASSERT_TRUE(WriteMeasurement((m_data / "m.ats").string(), m));
    // One minute after the start is refused and, in the run below, one minute before it is
    // accepted. The two runs together pin down the direction of the comparison.
    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--sampled"),
        QStringLiteral("2024-05-01 10:01"), Data("m.ats") });
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(1u, CsvRows(run.out).size()) << run.out.toStdString(); // the header alone
    EXPECT_TRUE(run.err.contains("m.ats")) << run.err.toStdString();

    const ProgramRun before = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--sampled"),
        QStringLiteral("2024-05-01 09:59"), Data("m.ats") });
    EXPECT_EQ(0, before.exitCode) << before.err.toStdString();
}

// A pipe named as the output gets the table as it is written, and stays.
// The test holds the pipe's reading end from the start; the table is far
// smaller than a pipe holds, so it is read after the run.
TEST_F(AnalyseCommandTest, OutputIntoAPipeGetsTheTable)
{
    WriteTwoMeasurements();
    const ProgramRun plain = RunProgram({ QStringLiteral("--analyse"), Data("a.ats") });
    const fs::path pipe = m_data / "table.csv";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    // Non-blocking, because opening a FIFO for reading otherwise waits for a writer, and the
    // program has not been started yet. O_CLOEXEC keeps the program from inheriting a reading end
    // of its own.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_LE(0, reader);

    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--output"),
        QString::fromStdString(pipe.string()), Data("a.ats") });
    std::string received;
    char buffer[4096];
    // The program has ended and closed its end, so read returns 0 once the pipe is empty and the
    // loop stops.
    for (ssize_t count; (count = read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<size_t>(count));
    close(reader);

    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    QByteArray expected = "\xEF\xBB\xBF" + plain.out;
    expected.replace("\n", "\r\n");
    EXPECT_EQ(expected.toStdString(), received);
    // Writing a new file and renaming it over the name would leave an ordinary file here, and the
    // reader without its table.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
}

// An output file that cannot be written fails the run with a message, and
// the table goes nowhere else.
struct OutputCase {
    // Becomes the last part of the test's name, so it may hold just letters, digits and
    // underscores.
    const char* name;
    fs::path (*place)(const fs::path& data); // the output path, made so
};

class AnalyseOutputTest : public AnalyseCommandTest, public ::testing::WithParamInterface<OutputCase> { };

// A device node with the numbers of /dev/full, in the test's folder so that a
// run that wrongly renamed over it would replace nothing of the system's;
// /dev/full itself where no node can be made (as an ordinary user, who may
// not replace it either).
fs::path FullDevice(const fs::path& data)
{
    // The numbers are taken from the system's own device, not written out. Where making the node
    // is refused, the path of the device itself is returned.
    struct stat full;
    if (stat("/dev/full", &full) != 0)
        return "/dev/full";
    const fs::path node = data / "full";
    return mknod(node.c_str(), S_IFCHR | 0666, full.st_rdev) == 0 ? node : fs::path("/dev/full");
}

TEST_P(AnalyseOutputTest, UnwritableOutputFailsWithAMessage)
{
    WriteTwoMeasurements();
    const fs::path output = GetParam().place(m_data);
    struct stat before { };
    const bool existed = lstat(output.c_str(), &before) == 0;

    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--output"),
                                          QString::fromStdString(output.string()), Data("a.ats") },
        English());

    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(run.out.isEmpty());
    // The message names the output; the system's reason may follow.
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(
        QStringLiteral("Vellumir: %1: cannot be written").arg(QString::fromStdString(output.string()))))
        << run.err.toStdString();
    struct stat after { };
    EXPECT_EQ(existed, lstat(output.c_str(), &after) == 0);
    if (existed) {
        EXPECT_EQ(before.st_mode, after.st_mode) << "the output's place keeps what was there";
        EXPECT_EQ(before.st_ino, after.st_ino);
    }
}

// Three ways for writing to fail: the folder around the output does not exist, the output is
// itself a folder, and the device opens but refuses the data.
INSTANTIATE_TEST_SUITE_P(Places, AnalyseOutputTest,
    ::testing::Values(
        OutputCase { "MissingFolder", [](const fs::path& data) { return data / "missing" / "out.csv"; } },
        OutputCase { "Folder",
            [](const fs::path& data) {
                fs::create_directory(data / "out.csv");
                return data / "out.csv";
            } },
        OutputCase { "FullDisk", FullDevice }),
    [](const ::testing::TestParamInfo<OutputCase>& row) { return std::string(row.param.name); });

// A name for the test and the complete arguments, --analyse included where it is wanted, since one
// case does without it.
struct UsageCase {
    const char* name;
    QStringList arguments;
};

class AnalyseUsageTest : public AnalyseCommandTest, public ::testing::WithParamInterface<UsageCase> { };

TEST_P(AnalyseUsageTest, IsAUsageErrorWithTheUsageOnStandardError)
{
    const ProgramRun run = RunProgram(GetParam().arguments);
    EXPECT_EQ(2, run.exitCode);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(UsageText().c_str())) << run.err.toStdString();
}

// Covers a missing operand, an unknown option with and without --analyse, and a number of jobs
// below the least possible, 1.
INSTANTIATE_TEST_SUITE_P(Arguments, AnalyseUsageTest,
    ::testing::Values(UsageCase { "NoFiles", { QStringLiteral("--analyse") } },
        UsageCase { "UnknownOption",
            { QStringLiteral("--analyse"), QStringLiteral("--frobnicate"), QStringLiteral("a.ats") } },
        UsageCase { "UnknownOptionOfTheWindow", { QStringLiteral("--frobnicate"), QStringLiteral("a.ats") } },
        UsageCase { "BadJobs",
            { QStringLiteral("--analyse"), QStringLiteral("--jobs"), QStringLiteral("0"),
                QStringLiteral("a.ats") } }),
    [](const ::testing::TestParamInfo<UsageCase>& row) { return std::string(row.param.name); });

TEST_F(AnalyseCommandTest, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = RunProgram({ QStringLiteral("--help") });
    EXPECT_EQ(0, help.exitCode);
    EXPECT_EQ(QByteArray::fromStdString(UsageText()), help.out);
    for (const char* option :
        { "--analyse", "--output", "--pdf", "--sampled", "--jobs", "--help", "--version" })
        EXPECT_TRUE(help.out.contains(option)) << option;

    const ProgramRun version = RunProgram({ QStringLiteral("--version") });
    EXPECT_EQ(0, version.exitCode);
    EXPECT_EQ(QByteArray("Vellumir " VELLUMIR_PROJECT_VERSION "\n"), version.out);
}

// The options --help lists, one part per option: the first word of each
// line that starts with "  --".
QStringList OptionsListed(const QByteArray& help)
{
    QStringList options;
    for (const QString& line : QString::fromUtf8(help).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  --")))
            options << line.split(QLatin1Char(' '), Qt::SkipEmptyParts).front();
    return options;
}

// --help and the usage errors speak the locale's language: English under an
// English locale, the program's own Japanese otherwise; both list the same
// options.
TEST_F(AnalyseCommandTest, HelpAndUsageErrorsSpeakTheLocalesLanguage)
{
    const ProgramRun japanese = RunProgram({ QStringLiteral("--help") });
    const ProgramRun english = RunProgram({ QStringLiteral("--help") }, English());
    ASSERT_EQ(0, japanese.exitCode);
    ASSERT_EQ(0, english.exitCode);
    EXPECT_TRUE(japanese.out.startsWith(u8"使い方: Vellumir [FILE1.ats")) << japanese.out.toStdString();
    EXPECT_TRUE(english.out.startsWith("Usage: Vellumir [FILE1.ats")) << english.out.toStdString();
    EXPECT_GE(OptionsListed(english.out).size(), 20);
    EXPECT_EQ(OptionsListed(japanese.out), OptionsListed(english.out));
    {
        const ScopedLocaleLanguage inEnglish("en_US.UTF-8");
        ASSERT_TRUE(inEnglish.Installed());
        EXPECT_EQ(QByteArray::fromStdString(UsageText()), english.out);
    }

    const QStringList wrong = { QStringLiteral("--analyse"), QStringLiteral("--jobs"), QStringLiteral("0"),
        QStringLiteral("a.ats") };
    const ProgramRun inJapanese = RunProgram(wrong);
    const ProgramRun inEnglish = RunProgram(wrong, English());
    EXPECT_EQ(2, inJapanese.exitCode);
    EXPECT_EQ(2, inEnglish.exitCode);
    EXPECT_EQ(QString::fromUtf8(inJapanese.err),
        QString::fromUtf8(u8"Vellumir: --jobs には1から1024までの整数を指定してください\n\n")
            + QString::fromUtf8(japanese.out));
    EXPECT_EQ(QString::fromUtf8(inEnglish.err),
        QStringLiteral("Vellumir: --jobs needs a whole number from 1 to 1024\n\n")
            + QString::fromUtf8(english.out));
}

// The 1024-channel .ats kind is analysed over all its channels and marked on
// every row; a damaged number, or a file without an energy calibration, is
// refused with the line or the reason, and costs only its own rows.
TEST_F(AnalyseCommandTest, EveryChannelStrictNumbersAndTheUnfamiliarKind)
{
    WriteTwoMeasurements();
    fs::copy_file(VELLUMIR_FIXTURES "/formats/ats_1024ch_utf16le.ats", m_data / "long.ats");
    fs::copy_file(VELLUMIR_FIXTURES "/formats/ats_bad_number.ats", m_data / "bad.ats");
    fs::copy_file(VELLUMIR_FIXTURES "/formats/ats_no_calibration.ats", m_data / "none.ats");
    // A 661.7 keV window lies beyond channel 512 of this calibration.
    WriteWorkFile(kWindowDefFileName, "662 2500 2520\n");
    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), Data("long.ats"), Data("bad.ats"),
        Data("none.ats"), Data("a.ats") });
    EXPECT_EQ(1, run.exitCode);
    const std::vector<QStringList> rows = CsvRows(run.out);
    ASSERT_EQ(1u + 2 * (kNuclideLineCount + 1), rows.size()) << run.out.toStdString();
    for (int i = 1; i <= kNuclideLineCount + 1; ++i) {
        EXPECT_EQ(Data("long.ats"), rows[i][0]);
        EXPECT_TRUE(rows[i].back().contains(QStringLiteral("unfamiliar_variant"))) << rows[i].back().toStdString();
        EXPECT_FALSE(rows[i + kNuclideLineCount + 1].back().contains(QStringLiteral("unfamiliar_variant")));
    }
    const Measurement long1024 = ReadRecord(m_data / "long.ats");
    const PeakCount high = CountPeak(long1024, 0, 2500, 2520);
    ASSERT_TRUE(high.valid);
    EXPECT_EQ(QString::number(high.channels), rows[3][Col("channels")]); // 137Cs, the third line
    EXPECT_GT(high.channels, 0);

    const QStringList lines = QString::fromUtf8(run.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(2, lines.size()) << run.err.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("34行目：SPECTRの値が数値ではありません：「12x4」")))
        << lines[0].toStdString();
    EXPECT_TRUE(
        lines[1].contains(QStringLiteral("にはエネルギー校正（ECALIBRATION）がないため、解析できません。")))
        << lines[1].toStdString();
}

TEST_F(AnalyseCommandTest, DumpPrintsWhatAFileReadsAs)
{
    const ProgramRun run = RunProgram({ QStringLiteral("--dump"),
        QStringLiteral(VELLUMIR_FIXTURES "/formats/ats_8ch_utf16le.ats") });
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    // The energies follow 3 + 6.75 * channel: channel 1 lies at 9.75 and channel 7 at 3 + 47.25 =
    // 50.25.
    const QString head = QStringLiteral("format=ats\nchannels=8\nlive_time_s=600\nreal_time_s=600\n"
                                        "start=2012-05-01T14:32:10\ncalibration=table\ndevice=DU-1\n"
                                        "serial=10427\nsample=玄米　新潟県産（試験用）\ngeometry=2\n"
                                        "weight_g=98.5\nspectra_skipped=0\nbackground_channels=8\n"
                                        "background_live_time_s=1200\nbackground_real_time_s=1200\n"
                                        "background_start=\nbackground_calibration=table\n"
                                        "channel,energy_keV,counts\n0,3,0\n1,9.75,37\n");
    EXPECT_TRUE(text.startsWith(head)) << run.out.toStdString();
    // The background's table follows the foreground's directly, with a heading line of its own.
    EXPECT_TRUE(text.contains(QStringLiteral("\n5,36.75,12.5\n6,43.5,222\n7,50.25,259\nchannel,energy_keV,counts\n0,3,0\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n7,50.25,77\n")));

    const ProgramRun none = RunProgram({ QStringLiteral("--dump"),
        QStringLiteral(VELLUMIR_FIXTURES "/formats/ats_no_calibration.ats") });
    ASSERT_EQ(0, none.exitCode);
    EXPECT_TRUE(none.out.contains("\ncalibration=none\n"));
    // Without a calibration the energy cell stays empty, and the counts are still printed. --dump
    // accepts such a file, whereas --analyse refuses it.
    EXPECT_TRUE(none.out.contains("\nchannel,energy_keV,counts\n0,,2\n"));

    const ProgramRun bad = RunProgram({ QStringLiteral("--dump"),
        QStringLiteral(VELLUMIR_FIXTURES "/formats/ats_bad_number.ats") });
    EXPECT_EQ(1, bad.exitCode);
    // Nothing may be printed before the whole file has been read, or the part ahead of the damaged
    // number would appear here.
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(bad.err).contains(QStringLiteral("34行目：SPECTRの値が数値ではありません")));
}

TEST_F(AnalyseCommandTest, AFolderStandsForItsMeasurementFilesInNaturalOrder)
{
    fs::create_directories(m_data / "run" / "sub");
    for (const char* name : { "run/sample10.ats", "run/sample2.ats", "run/sub/sample1.ats" })
        fs::copy_file(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats", m_data / name);
    std::ofstream(m_data / "run" / "notes.txt") << "not a measurement\n";
    const ProgramRun listed
        = RunProgram({ QStringLiteral("--analyse"), Data("run/sample2.ats"), Data("run/sample10.ats") });
    const ProgramRun folder = RunProgram({ QStringLiteral("--analyse"), Data("run") });
    ASSERT_EQ(0, folder.exitCode) << folder.err.toStdString();
    EXPECT_EQ(listed.out, folder.out);

    const ProgramRun recursive
        = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--recursive"), Data("run") });
    ASSERT_EQ(0, recursive.exitCode) << recursive.err.toStdString();
    QStringList files;
    for (const QStringList& row : CsvRows(recursive.out))
        if (files.isEmpty() || files.back() != row.front())
            files.push_back(row.front());
    EXPECT_EQ(files,
        (QStringList { QStringLiteral("file"), Data("run/sample2.ats"), Data("run/sample10.ats"),
            Data("run/sub/sample1.ats") }));

    fs::create_directories(m_data / "nothing");
    const ProgramRun empty = RunProgram({ QStringLiteral("--analyse"), Data("nothing") }, English());
    EXPECT_EQ(1, empty.exitCode);
    EXPECT_TRUE(empty.err.contains("no measurement files")) << empty.err.toStdString();
}

TEST_F(AnalyseCommandTest, ASampleSheetThatCannotBeReadIsAUsageErrorNamingItsLine)
{
    WriteTwoMeasurements();
    std::ofstream(m_data / "sheet.csv") << "file,weight_g\n"
                                        << Data("a.ats").toStdString() << ",250\n"
                                        << Data("a.ats").toStdString() << ",300\n";
    const ProgramRun run = RunProgram(
        { QStringLiteral("--analyse"), QStringLiteral("--samples"), Data("sheet.csv"), Data("a.ats") },
        English());
    EXPECT_EQ(2, run.exitCode);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("sheet.csv: line 3: ")) << run.err.toStdString();
}

// The 137Cs row's activity of a file's rows in a run's table.
double Cesium137Activity(const std::vector<QStringList>& rows, const QString& file)
{
    for (const QStringList& row : rows) {
        if (row[Col("file")] == file && row[Col("line_keV")] == QStringLiteral("662"))
            return Value(row[Col("activity_bq_kg")]);
    }
    ADD_FAILURE() << "no 662 keV row for " << file.toStdString();
    return 0;
}

QStringList FirstRowOf(const std::vector<QStringList>& rows, const QString& file)
{
    for (const QStringList& row : rows) {
        if (row[Col("file")] == file)
            return row;
    }
    ADD_FAILURE() << "no row for " << file.toStdString();
    return QStringList();
}

// A renamed copy finds the details entered for the original's bytes; the
// sheet's row wins over them for the file it names (a weight typed in
// full-width digits), and each file is corrected for decay to its own
// sampling date: the register's, else --sampled.
TEST_F(AnalyseCommandTest, SheetOverRegisterOverFileAndEachFilesOwnSamplingDate)
{
    AtsFile m;
    m.date = "2024/05/01 10:00:00";
    m.geometry = 2;
    ASSERT_TRUE(WriteMeasurement((m_data / "m.ats").string(), m));
    fs::copy_file(m_data / "m.ats", m_data / "copy.ats");
    m.id = "VLM-0002"; // other bytes: no register row
    ASSERT_TRUE(WriteMeasurement((m_data / "other.ats").string(), m));
    WriteWorkFile("ATSEfficiencyDef.txt", "2 662 0.035 0.02\n");
    const ProgramRun plain = RunProgram({ QStringLiteral("--analyse"), Data("m.ats") });
    ASSERT_EQ(0, plain.exitCode) << plain.err.toStdString();
    const double asMeasured = Cesium137Activity(CsvRows(plain.out), Data("m.ats"));

    std::string digest;
    ASSERT_TRUE(Sha256OfFile((m_data / "m.ats").string(), digest));
    // The register in UTF-8 (玄米); the sheet as a spreadsheet program on a
    // Japanese system saves it, in CP932 (this literal's bytes).
    WriteWorkFile(kSampleRegisterName,
        std::string(kSampleRegisterHeader) + "\n" + digest
            + ",R-1,\xE7\x8E\x84\xE7\xB1\xB3,,500,2023-03-01 16:30,,\n");
    std::ofstream(m_data / "sheet.csv") << "file,sample_id,weight_g\n"
                                        << Data("copy.ats").toStdString() << ",S-1,１０００\n";
    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--samples"),
        Data("sheet.csv"), QStringLiteral("--sampled"), QStringLiteral("2024-04-01 00:00"), Data("m.ats"),
        Data("copy.ats"), Data("other.ats") });
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const std::vector<QStringList> rows = CsvRows(run.out);

    const QStringList original = FirstRowOf(rows, Data("m.ats"));
    const QStringList copy = FirstRowOf(rows, Data("copy.ats"));
    const QStringList other = FirstRowOf(rows, Data("other.ats"));
    ASSERT_FALSE(original.isEmpty() || copy.isEmpty() || other.isEmpty());
    EXPECT_EQ(QStringLiteral("R-1"), original[Col("sample_id")]);
    EXPECT_EQ(QStringLiteral("玄米"), original[Col("sample_name")]);
    EXPECT_EQ(QStringLiteral("500"), original[Col("weight_g")]);
    EXPECT_EQ(QStringLiteral("S-1"), copy[Col("sample_id")]);
    EXPECT_EQ(QStringLiteral("玄米"), copy[Col("sample_name")]); // the register's, the sheet names none
    EXPECT_EQ(QStringLiteral("1000"), copy[Col("weight_g")]);
    EXPECT_TRUE(other[Col("sample_id")].isEmpty());
    EXPECT_EQ(QStringLiteral("235.5"), other[Col("weight_g")]);

    const auto decay
        = [](double seconds) { return std::exp2(seconds / kNuclideData[kCesium137Line].halfLife); };
    const double fromRegister = decay(((366 + 31 + 30) * 24 - 6.5) * 3600);
    const double fromRun = decay((30 * 24 + 10) * 3600.0);
    const struct {
        QString file;
        double expected;
    } cases[] = {
        { Data("m.ats"), asMeasured * 235.5 / 500 * fromRegister },
        { Data("copy.ats"), asMeasured * 235.5 / 1000 * fromRegister },
        { Data("other.ats"), asMeasured * fromRun },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, Cesium137Activity(rows, c.file), 1e-9 * c.expected) << c.file.toStdString();
}

// A sheet row for a file the run does not analyse would lose its details
// without a word; a damaged register would lose every file's.
TEST_F(AnalyseCommandTest, DetailsThatWouldBeLostFailTheRun)
{
    WriteTwoMeasurements();
    std::ofstream(m_data / "sheet.csv") << "file,weight_g\n" << Data("typo.ats").toStdString() << ",250\n";
    const ProgramRun stray = RunProgram(
        { QStringLiteral("--analyse"), QStringLiteral("--samples"), Data("sheet.csv"), Data("a.ats") });
    EXPECT_EQ(1, stray.exitCode);
    EXPECT_EQ(1u + kNuclideLineCount + 1, CsvRows(stray.out).size()); // a.ats is analysed all the same
    EXPECT_TRUE(stray.err.contains("typo.ats")) << stray.err.toStdString();

    WriteWorkFile(kSampleRegisterName, "sha256,weight\n");
    const ProgramRun damaged = RunProgram({ QStringLiteral("--analyse"), Data("a.ats") }, English());
    EXPECT_EQ(1, damaged.exitCode);
    EXPECT_TRUE(damaged.out.isEmpty());
    // The register's line at fault, in the messages' language: its header is not the one expected.
    EXPECT_TRUE(damaged.err.contains("SampleRegister.csv: ")) << damaged.err.toStdString();
    EXPECT_TRUE(damaged.err.contains(kSampleRegisterHeader)) << damaged.err.toStdString();
}

// An efficiency made with another window than the line's has no activity
// and says why; one made with the line's window, and one of a file written
// before efficiencies recorded their window, are used.
TEST_F(AnalyseCommandTest, AnEfficiencyOfAnotherWindowIsNotUsed)
{
    AtsFile m;
    m.date = "2024/05/01 10:00:00";
    m.geometry = 2;
    ASSERT_TRUE(WriteMeasurement((m_data / "m.ats").string(), m));
    WriteWorkFile("ATSEfficiencyDef.txt",
        "2 365 0.05 0.03\n2 796 0.03 0.03\n"
        "2 662 0.035 0.02 window=628:700 certificate=1520:0.03 by=sato saved=2026-01-05T09:30:00\n");
    WriteWorkFile(kWindowDefFileName, "662 640 684\n");
    const ProgramRun moved = RunProgram({ QStringLiteral("--analyse"), Data("m.ats") });
    ASSERT_EQ(0, moved.exitCode) << moved.err.toStdString();
    const std::vector<QStringList> rows = CsvRows(moved.out);
    ASSERT_EQ(2u + kNuclideLineCount, rows.size());
    const QStringList& cesium137 = rows[1 + kCesium137Line];
    EXPECT_TRUE(cesium137[Col("activity_bq_kg")].isEmpty());
    EXPECT_TRUE(cesium137[Col("note")].split(QLatin1Char(';')).contains(QStringLiteral("window_changed")))
        << cesium137[Col("note")].toStdString();
    EXPECT_FALSE(rows[1][Col("activity_bq_kg")].isEmpty()); // 365 keV, an entry of the old form
    const QStringList& sum = rows.back();
    EXPECT_TRUE(sum[Col("verdict")].isEmpty());
    EXPECT_TRUE(sum[Col("note")].contains(QStringLiteral("window_changed")))
        << sum[Col("note")].toStdString();

    WriteWorkFile(kWindowDefFileName, "662 628 700\n");
    const ProgramRun kept = RunProgram({ QStringLiteral("--analyse"), Data("m.ats") });
    ASSERT_EQ(0, kept.exitCode) << kept.err.toStdString();
    const QStringList used = CsvRows(kept.out)[1 + kCesium137Line];
    EXPECT_FALSE(used[Col("activity_bq_kg")].isEmpty());
    EXPECT_FALSE(used[Col("note")].contains(QStringLiteral("window_changed")));
}

// The file's bytes unchanged. A file that does not exist gives an empty string, which the
// comparisons with saved contents and the searches for a first few bytes then fail on.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder of the test's own as the run's temporary folder (TMPDIR).
QProcessEnvironment TemporaryFolderIn(const fs::path& folder)
{
    // Made beforehand, so that the run has a place to write to and a test can ask afterwards
    // whether it is empty.
    fs::create_directories(folder);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(folder.string()));
    return environment;
}

// What stands at --output decides: the file analysed and other measurement
// files are refused (exit 2) and left byte for byte; an ordinary file is
// replaced; a folder or a device that is always full fails (exit 1) and
// stays what it was. As root a node of our own stands in for /dev/full, so
// that the system's own is never at stake.
TEST_F(AnalyseCommandTest, OutputNeverReplacesAMeasurementOrADevice)
{
    WriteTwoMeasurements();
    const std::string a = ReadAll(m_data / "a.ats");
    const std::string b = ReadAll(m_data / "b.ats");
    fs::create_symlink(m_data / "a.ats", m_data / "link.csv");
    std::ofstream(m_data / "notes.txt") << "old notes\n";
    fs::create_directory(m_data / "folder");
    fs::path full = "/dev/full";
    if (geteuid() == 0) {
        full = m_data / "full";
        ASSERT_EQ(0, mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)));
    }
    const struct {
        fs::path output;
        int exitCode;
    } rows[] = { { m_data / "a.ats", 2 }, { m_data / "link.csv", 2 }, { m_data / "b.ats", 2 },
        { m_data / "notes.txt", 0 }, { m_data / "folder", 1 }, { full, 1 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.output.string());
        const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--output"),
            QString::fromStdString(row.output.string()), Data("a.ats") });
        EXPECT_EQ(row.exitCode, run.exitCode) << run.err.toStdString();
    }
    // An input that is no measurement is known as one by the file its
    // worker read.
    std::ofstream(m_data / "input.txt") << "read by the run\n";
    const ProgramRun own = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--output"),
        Data("input.txt"), Data("input.txt"), Data("a.ats") });
    EXPECT_EQ(2, own.exitCode) << own.err.toStdString();
    EXPECT_EQ("read by the run\n", ReadAll(m_data / "input.txt"));
    // Compared whole, without printing the files.
    EXPECT_TRUE(a == ReadAll(m_data / "a.ats"));
    EXPECT_TRUE(b == ReadAll(m_data / "b.ats"));
    EXPECT_TRUE(fs::is_symlink(m_data / "link.csv"));
    EXPECT_EQ(0u,
        ReadAll(m_data / "notes.txt")
            .rfind("\xEF\xBB\xBF"
                   "file,",
                0));
    EXPECT_TRUE(fs::is_directory(m_data / "folder"));
    EXPECT_TRUE(fs::is_character_file(full));
}

// A report's name that is a measurement file already is refused alike.
TEST_F(AnalyseCommandTest, ReportNeverReplacesAMeasurement)
{
    WriteTwoMeasurements();
    fs::create_directory(m_data / "reports");
    // A measurement under a report's name: the contents decide, not the extension.
    fs::copy_file(m_data / "b.ats", m_data / "reports" / "a.pdf");
    const std::string kept = ReadAll(m_data / "reports" / "a.pdf");
    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--pdf"), Data("reports"),
        Data("a.ats"), Data("b.ats") });
    EXPECT_EQ(2, run.exitCode) << run.err.toStdString();
    EXPECT_TRUE(kept == ReadAll(m_data / "reports" / "a.pdf"));
    // The refusal concerns one report; the other file's is still written in the same run.
    EXPECT_EQ(0u, ReadAll(m_data / "reports" / "b.pdf").rfind("%PDF", 0));
}

// The output of a poppler tool run on a PDF.
QString PopplerOutput(const char* tool, QStringList arguments)
{
    QProcess process;
    process.start(QLatin1String(tool), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(0, process.exitCode()) << tool << " " << arguments.join(QLatin1Char(' ')).toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of pages first ... last of a PDF (0: from the first, to the
// last), as pdftotext reads it.
QString PdfText(const fs::path& pdf, int first = 0, int last = 0)
{
    QStringList arguments;
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    return PopplerOutput("pdftotext", arguments << QString::fromStdString(pdf.string()) << QStringLiteral("-"));
}

int PdfPages(const fs::path& pdf)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("(?m)^Pages: *(\\d+)"))
                                              .match(PopplerOutput("pdfinfo", { QString::fromStdString(pdf.string()) }));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString U8(const char* utf8) { return QString::fromUtf8(utf8); }

// The report number of the year the program runs in (its clock, in UTC
// as every run here is).
QString ReportNumber(int number)
{
    return QStringLiteral("T-%1-%2").arg(QDate::currentDate().year()).arg(number, 4, 10, QLatin1Char('0'));
}

// A report a customer can be given: the lab, a number counted on from run
// to run, the results with k = 2 or the detection limit, one date form, page
// numbers; no path, no slot name, no operator's instruction, and small.
TEST_F(AnalyseCommandTest, ReportForTheCustomer)
{
    WriteTwoMeasurements();
    WriteLabSettings();
    const QStringList files { Data("a.ats"), Data("b.ats") };
    const ProgramRun run
        = RunProgram(QStringList { QStringLiteral("--analyse"), QStringLiteral("--pdf"), Data("reports") } + files);
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const Measurement record = ReadRecord(m_data / "a.ats");
    const QString measured = QDateTime::fromString(QString::fromStdString(record.foreground.start), Qt::ISODate)
                                 .toString(U8(u8"yyyy年MM月dd日 HH:mm"));
    for (const auto& [name, number] : { std::pair { "a", 1 }, std::pair { "b", 2 } }) {
        SCOPED_TRACE(name);
        const fs::path pdf = m_data / "reports" / (std::string(name) + ".pdf");
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(U8(u8"放射性物質測定結果報告書")));
        EXPECT_TRUE(text.contains(U8(u8"東雲食品検査センター")));
        EXPECT_TRUE(text.contains(U8(u8"山田 花子")));
        EXPECT_TRUE(text.contains(ReportNumber(number))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1 / 1")));
        EXPECT_FALSE(text.contains(QString::fromStdString(m_data.string())));
        EXPECT_FALSE(text.contains(U8(u8"その1")));
        EXPECT_FALSE(text.contains(U8(u8"解析メモ")));
        EXPECT_FALSE(text.contains(U8(u8"してください")));
        EXPECT_TRUE(text.contains(U8(u8"スクリーニングレベル 50 Bq/kg")));
        EXPECT_LE(fs::file_size(pdf), 150u * 1024);
        EXPECT_EQ(1, PdfPages(pdf));
    }
    const QString a = PdfText(m_data / "reports" / "a.pdf");
    EXPECT_TRUE(a.contains(U8(u8"< 検出限界値 ("))) << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("(k = 2)")));
    EXPECT_TRUE(a.contains(measured)) << measured.toStdString();
    EXPECT_FALSE(a.contains(QString::fromStdString(record.ats->date)));
    // b.ats has no background spectrum.
    EXPECT_TRUE(PdfText(m_data / "reports" / "b.pdf").contains(U8(u8"判定不可 (BG未補正)")));

    // The next run goes on counting.
    const ProgramRun again
        = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--pdf"), Data("again"), Data("a.ats") });
    ASSERT_EQ(0, again.exitCode) << again.err.toStdString();
    EXPECT_TRUE(PdfText(m_data / "again" / "a.pdf").contains(ReportNumber(3)));
}

// The operator's notes come on a page of their own, and only when asked for.
TEST_F(AnalyseCommandTest, MemoPageOnlyWhenAskedFor)
{
    WriteTwoMeasurements();
    WriteLabSettings();
    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--pdf"), Data("reports"),
        QStringLiteral("--pdf-memo"), Data("b.ats") });
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const fs::path pdf = m_data / "reports" / "b.pdf";
    ASSERT_EQ(2, PdfPages(pdf));
    const QString customer = PdfText(pdf, 1, 1);
    EXPECT_TRUE(customer.contains(QStringLiteral("1 / 2")));
    EXPECT_FALSE(customer.contains(U8(u8"BGスペクトルがないため")));
    const QString memo = PdfText(pdf, 2, 2);
    EXPECT_TRUE(memo.contains(U8(u8"解析メモ")));
    EXPECT_TRUE(memo.contains(QStringLiteral("2 / 2")));
    EXPECT_TRUE(memo.contains(ReportNumber(1)));
    EXPECT_TRUE(memo.contains(U8(u8"BGスペクトルがないため"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(U8(u8"側帯")));
}

// --pdf-combined: the summary table first, then each report, numbered as
// the single reports of the same run.
TEST_F(AnalyseCommandTest, CombinedReportOpensWithTheSummaryTable)
{
    WriteTwoMeasurements();
    WriteLabSettings();
    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--pdf-combined"),
        Data("all.pdf"), QStringLiteral("--pdf"), Data("reports"), Data("a.ats"), Data("b.ats") });
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const fs::path pdf = m_data / "all.pdf";
    ASSERT_EQ(3, PdfPages(pdf));
    const QString summary = PdfText(pdf, 1, 1);
    EXPECT_TRUE(summary.contains(U8(u8"測定結果一覧")));
    EXPECT_TRUE(summary.contains(U8(u8"報告書番号")));
    EXPECT_TRUE(summary.contains(ReportNumber(1)) && summary.contains(ReportNumber(2))) << summary.toStdString();
    EXPECT_TRUE(PdfText(pdf, 2, 2).contains(ReportNumber(1)));
    EXPECT_TRUE(PdfText(pdf, 3, 3).contains(ReportNumber(2)));
    EXPECT_TRUE(PdfText(m_data / "reports" / "b.pdf").contains(ReportNumber(2)));
}

// The combined report obeys the rules of every output, checked before any
// file is analysed; a damaged template writes no report at all.
TEST_F(AnalyseCommandTest, CombinedReportOverAnInputAndADamagedTemplate)
{
    WriteTwoMeasurements();
    const std::string kept = ReadAll(m_data / "a.ats");
    const ProgramRun over = RunProgram(
        { QStringLiteral("--analyse"), QStringLiteral("--pdf-combined"), Data("a.ats"), Data("a.ats") });
    EXPECT_EQ(2, over.exitCode);
    EXPECT_TRUE(over.out.isEmpty());
    EXPECT_TRUE(kept == ReadAll(m_data / "a.ats"));

    WriteWorkFile(kReportTemplateName, "lab_name=x\nno equals sign\n");
    const ProgramRun damaged = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--pdf"), Data("reports"),
        QStringLiteral("--pdf-combined"), Data("all.pdf"), Data("a.ats") });
    EXPECT_EQ(1, damaged.exitCode);
    EXPECT_TRUE(damaged.err.contains(kReportTemplateName)) << damaged.err.toStdString();
    EXPECT_FALSE(fs::exists(m_data / "reports" / "a.pdf"));
    EXPECT_FALSE(fs::exists(m_data / "all.pdf"));
    EXPECT_FALSE(fs::exists(s_root / "program" / "work" / kReportCounterName));
    EXPECT_TRUE(damaged.out.startsWith("file,"));
}

// Everything a FIFO delivers within a minute, read without ever blocking.
std::string ReadFifo(const fs::path& fifo)
{
    const int descriptor = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // read returns 0 both before a writer has come and after the last one has gone. Bytes received
    // earlier tell the two apart.
    bool writerSeen = false;
    while (descriptor >= 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd ready { descriptor, POLLIN, 0 };
        // Gives up waiting after a tenth of a second, so that the deadline is looked at even when
        // nothing arrives.
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            writerSeen = true;
            bytes.append(buffer, static_cast<size_t>(count));
        } else if (count == 0 && writerSeen) {
            break;
        } else if (count == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // no writer yet
        }
    }
    if (descriptor >= 0)
        close(descriptor);
    return bytes;
}

// A FIFO is written into for its reader, and stays a FIFO.
TEST_F(AnalyseCommandTest, OutputToAFifoReachesItsReader)
{
    WriteTwoMeasurements();
    const fs::path fifo = m_data / "table";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    // The reader has to run alongside the program. Under a deferred policy it would start at
    // get(), after the run, and the program would have no reader while it writes.
    std::future<std::string> reader = std::async(std::launch::async, [&fifo] { return ReadFifo(fifo); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the reader has the FIFO open
    const ProgramRun run = RunProgram(
        { QStringLiteral("--analyse"), QStringLiteral("--output"), Data("table"), Data("a.ats") });
    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    // get() waits for the reader to finish, so the bytes are complete when they are compared.
    EXPECT_EQ(0u,
        reader.get().rfind("\xEF\xBB\xBF"
                           "file,",
            0));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// Ended by a signal in the middle of a long run: the exit status is 128 +
// the signal's number, an existing --output is left as it was, nothing is
// left in the temporary folder and no read worker is left running.
TEST_F(AnalyseCommandTest, SignalEndsTheRunAndLeavesTheOutputAsItWas)
{
    WriteTwoMeasurements();
    // Enough files (links to one) that the run is still reading when the
    // signal comes.
    fs::create_directories(m_data / "many");
    for (int i = 0; i < 20000; ++i)
        fs::create_hard_link(m_data / "a.ats", m_data / "many" / (std::to_string(i) + ".ats"));
    std::ofstream(m_data / "out.csv") << "previous table\n";
    const fs::path temporary = m_data / "tmp";

    // Workers that the run left would become this process's children, to be
    // seen and reaped here rather than by init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        SCOPED_TRACE(signal);
        QProcess process;
        process.setProcessEnvironment(Environment(TemporaryFolderIn(temporary)));
        process.start(QString::fromStdString(Program().string()),
            { QStringLiteral("--analyse"), QStringLiteral("--jobs=2"), QStringLiteral("--output"),
                Data("out.csv"), Data("many") });
        ASSERT_TRUE(process.waitForStarted());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const pid_t batch = static_cast<pid_t>(process.processId());
        const std::vector<pid_t> workers = ChildrenOf(batch);
        EXPECT_EQ(2u, workers.size()); // one reader per job
        kill(batch, signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(QProcess::NormalExit, process.exitStatus());
        EXPECT_EQ(128 + signal, process.exitCode());
        EXPECT_TRUE(fs::is_empty(temporary));
        EXPECT_EQ("previous table\n", ReadAll(m_data / "out.csv"));
        for (const pid_t worker : workers)
            EXPECT_FALSE(StillRunning(worker)) << worker;
    }
}

// A reader that stops reading (| head -1) ends the run as SIGPIPE, with
// nothing left in the temporary folder and no read worker left running.
TEST_F(AnalyseCommandTest, ClosedStandardOutputEndsTheRunCleanly)
{
    WriteTwoMeasurements();
    // Workers that the run left would become this process's children.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const fs::path temporary = m_data / "tmp";
    const ProgramRun run = Run(QStringLiteral("bash"),
        { QStringLiteral("-c"), QStringLiteral("\"$@\" | true; exit \"${PIPESTATUS[0]}\""),
            QStringLiteral("bash"), QString::fromStdString(Program().string()), QStringLiteral("--analyse"),
            Data("a.ats"), Data("b.ats") },
        TemporaryFolderIn(temporary));
    EXPECT_EQ(128 + SIGPIPE, run.exitCode) << run.err.toStdString();
    EXPECT_TRUE(fs::is_empty(temporary));
    for (const pid_t left : ChildrenOf(getpid()))
        EXPECT_FALSE(StillRunning(left)) << left;
}

// No work folder: the run ends at once with the start-up message, and no
// converter found on PATH is ever run in our converter's place.
TEST_F(AnalyseCommandTest, NoWorkFolderEndsTheRunBeforeAnyConversion)
{
    WriteTwoMeasurements();
    const fs::path bare = m_data / "bare";
    fs::create_directories(bare);
    fs::copy_file(VELLUMIR_PROGRAM, bare / "Vellumir");
    std::ofstream(bare / "work") << "a file where the work folder would be\n";
    std::ofstream(m_data / "no-folder") << "neither here\n";
    fs::create_directories(m_data / "bin");
    std::ofstream(m_data / "bin" / "nkf")
        << "#!/bin/sh\ntouch '" << (m_data / "ran").string() << "'\ncat \"$2\"\n";
    fs::permissions(m_data / "bin" / "nkf", fs::perms::owner_all);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), Data("no-folder"));
    environment.insert(QStringLiteral("HOME"), Data("no-folder"));
    environment.insert(QStringLiteral("PATH"),
        Data("bin") + QLatin1Char(':') + QProcessEnvironment::systemEnvironment().value("PATH"));
    const ProgramRun run = Run(QString::fromStdString((bare / "Vellumir").string()),
        { QStringLiteral("--analyse"), Data("a.ats"), Data("b.ats") }, environment);

    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(u8"Vellumirの初期化に失敗しました。")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(((bare / "work").string() + ": " + std::strerror(ENOTDIR)).c_str()))
        << "the folder and the system's reason: " << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(fs::exists(m_data / "ran"));
}

// Shift-JIS names (as copied from Windows): each stray byte shows as \xNN,
// so that the two files keep two different cells and two reports.
TEST_F(AnalyseCommandTest, NamesThatAreNoUtf8StayDistinctInTheTableAndReports)
{
    // Two bytes each, neither pair valid UTF-8. Decoded carelessly, both names could turn into the
    // same replacement characters, and one report would overwrite the other.
    fs::copy_file(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats", m_data / "\x91\xAA.ats");
    fs::copy_file(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats", m_data / "\x92\xE8.ats");
    // The names go through a shell, since a program's arguments here are text.
    const ProgramRun run = Run(QStringLiteral("bash"),
        { QStringLiteral("-c"),
            QStringLiteral("cd \"$1\" && exec \"$2\" --analyse --pdf reports \"$(printf '\\221\\252.ats')\" "
                           "\"$(printf '\\222\\350.ats')\""),
            QStringLiteral("bash"), QString::fromStdString(m_data.string()),
            QString::fromStdString(Program().string()) },
        {});
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    // A set, since each file fills several rows; with the header's "file" exactly three different
    // cells must remain.
    std::set<QString> cells;
    for (const QStringList& row : CsvRows(run.out))
        cells.insert(row.front());
    const std::set<QString> expected
        = { QStringLiteral("file"), QStringLiteral("\\x91\\xaa.ats"), QStringLiteral("\\x92\\xe8.ats") };
    EXPECT_EQ(expected, cells);
    // The report's name holds the escape as plain text, backslash included, and so matches the
    // table's cell.
    EXPECT_TRUE(fs::exists(m_data / "reports" / "\\x91\\xaa.pdf"));
    EXPECT_TRUE(fs::exists(m_data / "reports" / "\\x92\\xe8.pdf"));
}

// More jobs than four per CPU only wait for one: they are capped, with a note.
TEST_F(AnalyseCommandTest, TooManyJobsAreCappedWithANote)
{
    WriteTwoMeasurements();
    const ProgramRun run = RunProgram(
        { QStringLiteral("--analyse"), QStringLiteral("--jobs=1024"), Data("a.ats"), Data("b.ats") },
        English());
    EXPECT_EQ(0, run.exitCode);
    EXPECT_TRUE(run.err.contains("--jobs 1024 is more than 4 per CPU")) << run.err.toStdString();
}

// The environment of a run under ja_JP.UTF-8, and the system's words for
// error in it; none when the locale cannot be had. Where the system lacks
// the locale, a copy compiled below folder is named in LOCPATH.
struct JapaneseRun {
    QProcessEnvironment environment;
    std::string reason(int error) const
    {
        if (!locpath.empty())
            setenv("LOCPATH", locpath.c_str(), 1);
        const locale_t japanese = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", locale_t(0));
        unsetenv("LOCPATH");
        const std::string text = japanese != locale_t(0) ? strerror_l(error, japanese) : "";
        if (japanese != locale_t(0))
            freelocale(japanese);
        return text;
    }
    std::string locpath;
};

std::optional<JapaneseRun> JapaneseLocaleIn(const fs::path& folder)
{
    JapaneseRun run;
    locale_t system = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", locale_t(0));
    if (system == locale_t(0)) {
        fs::create_directories(folder);
        CompileJapaneseLocale(folder.string(), "ja_JP.UTF-8", "UTF-8");
        run.locpath = folder.string();
        run.environment.insert(QStringLiteral("LOCPATH"), QString::fromStdString(run.locpath));
        if (run.reason(ENOENT).empty())
            return std::nullopt;
    } else {
        freelocale(system);
    }
    run.environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    return run;
}

// The text as valid UTF-8 holds it: no stray byte (a CP932 or EUC-JP text
// pasted in) and no character that stood for one.
bool IsCleanUtf8(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes && !text.contains(QChar::ReplacementCharacter);
}

// Under a Japanese locale the run's own messages are Japanese, with the
// system's reason in its Japanese words, and nothing on standard error is
// mojibake.
TEST_F(AnalyseCommandTest, JapaneseLocaleGetsJapaneseMessagesWithTheSystemsReason)
{
    const std::optional<JapaneseRun> japanese = JapaneseLocaleIn(s_root / "locales");
    if (!japanese)
        GTEST_SKIP() << "no ja_JP.UTF-8 locale and localedef could not make one";
    WriteTwoMeasurements();
    std::ofstream(m_data / "empty.ats").close();

    const ProgramRun unwritable = RunProgram(
        { QStringLiteral("--analyse"), QStringLiteral("--output"), Data("missing/out.csv"), Data("a.ats") },
        japanese->environment);
    EXPECT_EQ(1, unwritable.exitCode);
    EXPECT_TRUE(IsCleanUtf8(unwritable.err)) << unwritable.err.toStdString();
    EXPECT_EQ(unwritable.err.toStdString(),
        "Vellumir: " + Data("missing/out.csv").toStdString() + u8": 書き込めません（"
            + japanese->reason(ENOENT) + u8"）\n");

    const ProgramRun run = RunProgram({ QStringLiteral("--analyse"), QStringLiteral("--jobs=1024"),
                                          Data("a.ats"), Data("empty.ats"), Data("nothing-here") },
        japanese->environment);
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(IsCleanUtf8(run.err)) << run.err.toStdString();
    const QString err = QString::fromUtf8(run.err);
    for (const QString& part : { QStringLiteral(u"--jobs 1024 はCPUあたり4を超えるため"),
             QStringLiteral(u"」は空のファイルです。"), QStringLiteral(u"を開けませんでした（") })
        EXPECT_TRUE(err.contains(part)) << part.toStdString() << " in " << run.err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromStdString(japanese->reason(ENOENT))));
    EXPECT_TRUE(run.out.startsWith("file,")) << "the table is the same in every language";
}

// The program folder's work folder cannot be written (as an ordinary user,
// whom a read-only folder binds): the run says on standard error that the
// per-user work folder stands in, and while the lab's efficiencies stay
// behind in the program folder it names them and analyses nothing (exit
// 1). With the user's own copy the run goes on, still saying where it works.
TEST_F(AnalyseCommandTest, ReadOnlyProgramFolderHoldingTheCalibrationStopsTheRun)
{
    const std::optional<OrdinaryUser> user = TheOrdinaryUser();
    if (!user)
        GTEST_SKIP() << "no ordinary user to run as";
    char pattern[] = "/tmp/vellumir-read-only-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const fs::path root = pattern;
    const fs::path work = root / "program" / "work";
    const fs::path perUser = root / "home" / ".local" / "share" / "Vellumir" / "work";
    fs::create_directories(work);
    fs::copy_file(VELLUMIR_PROGRAM, root / "program" / "Vellumir");
    fs::copy_file(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats", root / "a.ats");
    std::ofstream(work / "ATSEfficiencyDef.txt") << "1 662 0.035 0.02\n";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        ASSERT_EQ(0, lchown(entry.path().c_str(), user->uid, user->gid));
    ASSERT_EQ(0, lchown(root.c_str(), user->uid, user->gid));
    fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec);

    // Standard error and the exit status of one run, as the user.
    const auto run = [&] {
        const std::string command = "HOME='" + (root / "home").string()
            + "' LANG=en_US.UTF-8 LC_ALL= XDG_DATA_HOME= '" + (root / "program" / "Vellumir").string()
            + "' --analyse '" + (root / "a.ats").string() + "' 2>&1 >/dev/null; echo \"exit $?\"";
        return RunAsOrdinaryUser([&command] {
            std::string text;
            if (std::FILE* shell = popen(command.c_str(), "r")) {
                char buffer[4096];
                for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, shell)) > 0;)
                    text.append(buffer, got);
                pclose(shell);
            }
            return text;
        });
    };
    const std::string fallback = "Vellumir: the work folder beside the program, " + work.string()
        + ", cannot be used (" + std::strerror(EACCES) + "); using " + perUser.string() + " instead\n";
    const std::string leftBehind = "Vellumir: ATSEfficiencyDef.txt is in " + work.string() + " but not in "
        + perUser.string() + "; no file is analysed without it\n";

    EXPECT_EQ(run(), fallback + leftBehind + "exit 1\n");
    fs::copy_file(work / "ATSEfficiencyDef.txt", perUser / "ATSEfficiencyDef.txt");
    ASSERT_EQ(0, lchown((perUser / "ATSEfficiencyDef.txt").c_str(), user->uid, user->gid));
    EXPECT_EQ(run(), fallback + "exit 0\n");

    fs::permissions(work, fs::perms::owner_all);
    fs::remove_all(root);
}

// The process ids in a file of one id a line.
std::vector<pid_t> IdsIn(const fs::path& file)
{
    std::vector<pid_t> ids;
    std::ifstream in(file);
    for (long id; in >> id;)
        ids.push_back(static_cast<pid_t>(id));
    return ids;
}

// A stalled mount (a stand-in that makes whoever opens or looks at a path
// named NEVER_ANSWERS wait for ever) once hung the batch for good. Now only
// its workers wait there: a file argument, two files in a folder and a
// sub-folder on it each cost 5 s and a message, every other file is
// analysed, and the waiting workers are killed and replaced. With two jobs
// both stall at once, so the last file waits 5 s for a worker: its own
// time starts only then.
TEST_F(AnalyseCommandTest, AStalledMountCostsOnlyItsOwnFiles)
{
    WriteTwoMeasurements();
    fs::create_directories(m_data / "run" / "NEVER_ANSWERS-sub");
    fs::copy_file(m_data / "b.ats", m_data / "run" / "b.ats");
    fs::copy_file(m_data / "a.ats", m_data / "run" / "NEVER_ANSWERS-1.ats");
    fs::copy_file(m_data / "a.ats", m_data / "run" / "NEVER_ANSWERS-2.ats");
    fs::copy_file(m_data / "a.ats", m_data / "run" / "x.ats");
    fs::copy_file(m_data / "a.ats", m_data / "run" / "NEVER_ANSWERS-sub" / "c.ats");
    fs::copy_file(m_data / "a.ats", m_data / "NEVER_ANSWERS-argument.ats");
    const ProgramRun good
        = RunProgram({ QStringLiteral("--analyse"), Data("a.ats"), Data("run/b.ats"), Data("run/x.ats") });
    ASSERT_EQ(0, good.exitCode) << good.err.toStdString();

    QProcessEnvironment stalling;
    stalling.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(NEVER_ANSWERS_LIBRARY));
    stalling.insert(QStringLiteral("VELLUMIR_TEST_NEVER_ANSWERS"), QStringLiteral("NEVER_ANSWERS"));
    stalling.insert(QStringLiteral("VELLUMIR_TEST_NEVER_ANSWERS_LOG"), Data("waited.log"));
    // The sanitizers' library need not be loaded first for this.
    const QString sanitizer = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ASAN_OPTIONS"));
    stalling.insert(QStringLiteral("ASAN_OPTIONS"),
        sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    prctl(PR_SET_CHILD_SUBREAPER, 1); // workers left behind would come here

    QProcess process;
    process.setProcessEnvironment(Environment(stalling));
    process.start(QString::fromStdString(Program().string()),
        { QStringLiteral("--analyse"), QStringLiteral("--recursive"), QStringLiteral("--jobs=2"),
            Data("a.ats"), Data("run"), Data("NEVER_ANSWERS-argument.ats") });
    ASSERT_TRUE(process.waitForStarted());
    const pid_t batch = static_cast<pid_t>(process.processId());
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        FAIL() << "the batch waited on the stalled mount itself";
    }
    EXPECT_EQ(QProcess::NormalExit, process.exitStatus());
    EXPECT_EQ(1, process.exitCode());
    EXPECT_EQ(good.out, process.readAllStandardOutput());
    const QByteArray err = process.readAllStandardError();
    const QStringList lines = QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString timedOut = QStringLiteral("Vellumir: %1: 「%1」の読み込みが5秒で時間切れになりました。");
    const QStringList expected = {
        Data("run/NEVER_ANSWERS-sub") + QStringLiteral(u": 5秒以内に中身の一覧を得られませんでした（時間切れ）"),
        timedOut.arg(Data("run/NEVER_ANSWERS-1.ats")),
        timedOut.arg(Data("run/NEVER_ANSWERS-2.ats")),
        timedOut.arg(Data("NEVER_ANSWERS-argument.ats")),
    };
    ASSERT_EQ(4, lines.size()) << err.toStdString(); // nothing of the workers' own
    EXPECT_TRUE(lines[0].endsWith(expected[0])) << lines[0].toStdString();
    for (int i = 1; i < expected.size(); ++i)
        EXPECT_EQ(expected[i], lines[i]);

    const std::vector<pid_t> waited = IdsIn(m_data / "waited.log");
    EXPECT_EQ(4u, waited.size());
    for (const pid_t worker : waited) {
        EXPECT_NE(batch, worker);
        EXPECT_FALSE(StillRunning(worker)) << worker;
    }
}

} // namespace
