#include "app/Analyse.h"

#include "app/AnalyseFile.h"
#include "app/AnalyseInputs.h"
#include "app/AnalyseProgress.h"
#include "app/AnalyseTable.h"
#include "app/Folders.h"
#include "app/ParallelJobs.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "sample/SampleSheet.h"
#include "settings/PrefRecord.h"
#include "spectrum/WindowDefFile.h"
#include "ui/ReportPdf.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <memory>
#include <set>

namespace {

constexpr char kCannotWrite[] = "cannot be written";
constexpr char kSameReportName[] = "another file of this run has the same name; no report";

// "Vellumir: subject: reason" on standard error, in UTF-8.
void Complain(const QString& subject, const QString& reason)
{
    std::fprintf(stderr, "Vellumir: %s: %s\n", subject.toUtf8().constData(), reason.toUtf8().constData());
}

void Complain(const QString& reason) { std::fprintf(stderr, "Vellumir: %s\n", reason.toUtf8().constData()); }

QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Standard error carries one line per file that failed; Qt's own notes
// (about the runtime folder of an offscreen platform, for example) stay off it.
void KeepSeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Complain(message);
}

// A window-free application, or for reports one that draws without a
// display: Qt's offscreen platform, whatever the environment says.
std::unique_ptr<QCoreApplication> MakeApplication(const char* program, bool drawing)
{
    qInstallMessageHandler(KeepSeriousQtMessages);
    static int argc = 1;
    static char* argv[] = { const_cast<char*>(program), nullptr };
    if (!drawing)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QApplication>(argc, argv);
    platform::RegisterFontSubstitutes();
    return application;
}

struct Settings {
    EnergyWindow windows[kNuclideLineCount];
    EfficiencyTable efficiencies {};
    AnalysisSettings analysis {};
};

// The work folder's settings files, with the window's messages where one is
// damaged (then the defaults, or no activities).
void ReadSettings(const AnalyseOptions& options, Settings& settings)
{
    if (ReadWindowDef(workFolder, settings.windows) == -1)
        Complain(
            platform::FromCP932(kWindowDefErrorMessage).replace(QLatin1String("\n\n"), QLatin1String(" ")));
    const bool efficienciesRead = ReadEfficiencyDef(workFolder, settings.efficiencies) != -1;
    if (!efficienciesRead)
        Complain(platform::FromCP932(kEfficiencyDefErrorMessage)
                     .replace(QLatin1String("\n\n"), QLatin1String(" ")));
    std::copy(std::begin(settings.windows), std::end(settings.windows), settings.analysis.windows);
    settings.analysis.efficiencies = efficienciesRead ? &settings.efficiencies : nullptr;
    settings.analysis.decayCorrection = options.hasSampled;
    if (options.hasSampled) {
        std::tm local {};
        local.tm_year = options.sampled.year - 1900;
        local.tm_mon = options.sampled.month - 1;
        local.tm_mday = options.sampled.day;
        local.tm_hour = options.sampled.hour;
        local.tm_min = options.sampled.minute;
        local.tm_isdst = -1;
        settings.analysis.samplingTime = std::mktime(&local);
    }
}

// A device or a pipe named as the output (/dev/stdout, a FIFO, /dev/full)
// takes the table as it is written: a finished file renamed over it would
// replace it, and a full device would never be seen to fail.
bool WriteInto(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
}

bool WriteTable(const AnalyseOptions& options, const CsvTable& table)
{
    if (!options.output.empty()) {
        const QString path = PathText(options.output);
        const QByteArray bytes = CsvBytes(table, CsvForm::Spreadsheet);
        const QFileInfo existing(path);
        const bool special = existing.exists() && !existing.isFile() && !existing.isDir();
        if (special ? WriteInto(path, bytes) : WriteFileWhole(path, bytes))
            return true;
        Complain(path, QLatin1String(kCannotWrite));
        return false;
    }
    const QByteArray bytes = CsvBytes(table, CsvForm::Plain);
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout)
        == static_cast<size_t>(bytes.size())
        && std::fflush(stdout) == 0;
}

// One report per analysed file, named after it; a name that two files share
// is reported for neither of the later ones.
bool WriteReports(const AnalyseOptions& options, const Settings& settings,
    const std::vector<std::string>& paths, const std::vector<FileAnalysis>& results)
{
    const QString folder = PathText(options.pdfFolder);
    if (!QDir().mkpath(folder)) {
        Complain(folder, QLatin1String(kCannotWrite));
        return false;
    }
    bool allWritten = true;
    std::set<QString> names;
    const QDateTime now = QDateTime::currentDateTime();
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!results[i].analysed)
            continue;
        const QString name = QFileInfo(PathText(paths[i])).completeBaseName() + QLatin1String(".pdf");
        if (!names.insert(name).second) {
            Complain(PathText(paths[i]), QLatin1String(kSameReportName));
            allWritten = false;
            continue;
        }
        const QString reportPath = QDir(folder).filePath(name);
        const ReportPage page { { 1, paths[i], 0, &results[i].measurement, results[i].analysis } };
        if (!WriteReportPdf(reportPath, { page }, ReportSettingsFromPrefs(settings.analysis, now))) {
            Complain(reportPath, QLatin1String(kCannotWrite));
            allWritten = false;
        }
    }
    return allWritten;
}

} // namespace

int RunAnalyse(const char* program, const AnalyseOptions& options)
{
    // A sheet that cannot be read as a whole is a usage error, before any work.
    SampleSheet sheet;
    std::string sheetError;
    if (!options.samples.empty() && !ReadSampleSheet(options.samples, sheet, sheetError)) {
        std::fprintf(stderr, "Vellumir: %s: %s\n", options.samples.c_str(), sheetError.c_str());
        return 2;
    }
    const bool reports = !options.pdfFolder.empty();
    const std::unique_ptr<QCoreApplication> application = MakeApplication(program, reports);
    // Qt takes the desktop's locale; formatted numbers keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");

    // Without a work folder the settings files are missing: defaults then.
    SetPrefDefaults();
    if (PrepareFolders() != 0)
        Complain(platform::FromCP932(kPrepareFoldersFailedMessage));
    else if (reports)
        ReadPrefFile(workFolder);
    Settings settings;
    ReadSettings(options, settings);

    const AnalyseInputs inputs = ExpandAnalyseInputs(options.files, options.recursive);
    for (const std::string& problem : inputs.problems)
        Complain(QString::fromLocal8Bit(problem.c_str()));
    const std::vector<std::string>& paths = inputs.files;
    const int count = static_cast<int>(paths.size());
    std::vector<FileAnalysis> results(paths.size());
    {
        AnalyseProgress progress(stderr, count);
        RunParallelJobs(
            count, options.jobs > 0 ? options.jobs : AvailableCpus(),
            [&](int i) { results[i] = AnalyseFile(paths[i], settings.analysis); },
            [&](int done) { progress.Update(done); });
    }

    bool allAnalysed = inputs.problems.empty();
    std::vector<AnalysedFile> analysed;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (results[i].analysed) {
            analysed.push_back({ paths[i], &results[i] });
        } else {
            Complain(PathText(paths[i]), platform::FromCP932(results[i].failure));
            allAnalysed = false;
        }
    }
    const bool written = WriteTable(options, AnalyseTable(analysed, settings.windows));
    const bool reported = !reports || WriteReports(options, settings, paths, results);
    return allAnalysed && written && reported ? 0 : 1;
}
