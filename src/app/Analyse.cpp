#include "app/Analyse.h"

#include "app/AnalyseFile.h"
#include "app/AnalyseInputs.h"
#include "app/AnalyseProgress.h"
#include "app/AnalyseTable.h"
#include "app/BatchMessages.h"
#include "app/EndOnSignals.h"
#include "app/FolderFallback.h"
#include "app/Folders.h"
#include "app/LocaleText.h"
#include "app/ParallelJobs.h"
#include "fit/AnalysisDefFile.h"
#include "fit/ReferenceLibrary.h"
#include "measurement/LoadMeasurement.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "report/ReportContent.h"
#include "report/ReportNumber.h"
#include "report/ReportText.h"
#include "sample/SampleRegister.h"
#include "sample/SampleSheet.h"
#include "settings/OutputFile.h"
#include "settings/PrefRecord.h"
#include "settings/Utf8Bytes.h"
#include "spectrum/WindowDefFile.h"
#include "translation/UiLanguage.h"
#include "ui/FolderNotices.h"
#include "ui/ReportPdf.h"
#include "workers/ReadWorkerPool.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <fcntl.h>
#include <memory>
#include <set>
#include <unistd.h>

namespace {

// The exit statuses beside 0.
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// "Vellumir: subject: reason" on standard error.
void Complain(const QString& subject, const QString& reason)
{
    PrintBatchMessage(stderr, (subject + QLatin1String(": ") + reason).toStdString());
}

void Complain(const QString& reason) { PrintBatchMessage(stderr, reason.toStdString()); }

QString Text(BatchMessage message, std::initializer_list<std::string_view> arguments = {})
{
    return QString::fromStdString(BatchText(message, arguments));
}

// A file name for messages, reports and the table: bytes that are no UTF-8
// as "\xNN", so that no two names look the same.
QString PathText(const std::string& path) { return QString::fromStdString(EscapeInvalidUtf8(path)); }

// A message box's text of paragraphs on one line of standard error.
QString OneLine(QString text) { return text.replace(QLatin1String("\n\n"), QLatin1String(" ")); }

// What a refused or failed output says; empty when it was written.
QString OutputProblem(const OutputResult& result)
{
    switch (result.status) {
    case OutputStatus::Written:
        return {};
    case OutputStatus::IsInput:
        return Text(BatchMessage::IsInput);
    case OutputStatus::IsMeasurement:
        return Text(BatchMessage::IsMeasurement);
    case OutputStatus::Failed:
        break;
    }
    if (result.error == 0)
        return Text(BatchMessage::CannotBeWritten);
    return Text(BatchMessage::CannotBeWrittenBecause, { LocaleTextToUtf8(std::strerror(result.error)) });
}

// The exit status an output's result calls for: 0 when it was written.
int OutputStatusCode(const OutputResult& result)
{
    switch (result.status) {
    case OutputStatus::Written:
        return 0;
    case OutputStatus::IsInput:
    case OutputStatus::IsMeasurement:
        return kUsageError;
    case OutputStatus::Failed:
        break;
    }
    return kFailed;
}

// Tells what became of path when it was not written; the exit status it calls for.
int ReportOutput(const QString& path, const OutputResult& result)
{
    const int code = OutputStatusCode(result);
    if (code != 0)
        Complain(path, OutputProblem(result));
    return code;
}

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

// The caesium sum's screening level: the run's own, else the work folder's
// setting (its default when the file is missing or damaged).
int ScreeningLevelFor(const AnalyseOptions& options)
{
    if (options.screeningLevel != 0)
        return options.screeningLevel;
    AnalysisDef def;
    ReadAnalysisDef(workFolder, def);
    return def.screeningLevel;
}

struct Settings {
    EfficiencyTable efficiencies {};
    ReferenceLibrary references;
    MeasurementAnalysisSettings analysis {};
};

// The work folder's settings files and references, with the window's
// messages where one is damaged (then the defaults, or no activities). Each
// file's decay correction comes with its sample details.
void ReadSettings(const AnalyseOptions& options, Settings& settings)
{
    AnalysisSettings& window = settings.analysis.window;
    if (ReadWindowDef(workFolder, window.windows) == -1)
        Complain(OneLine(platform::Translate("WindowDefFile", kWindowDefErrorMessage)));
    const bool efficienciesRead = ReadEfficiencyDef(workFolder, settings.efficiencies) != -1;
    if (!efficienciesRead)
        Complain(OneLine(platform::Translate("EfficiencyDefFile", kEfficiencyDefErrorMessage)));
    window.efficiencies = efficienciesRead ? &settings.efficiencies : nullptr;
    settings.references = LoadReferenceLibrary(workFolder, LoadMeasurement);
    settings.analysis.references = &settings.references;
    settings.analysis.screeningLevel = ScreeningLevelFor(options);
}

// Complains of each sheet row that names no file of the run: its details
// would otherwise be lost without a word. true when every row names one.
bool SheetNamesOnlyFilesOfTheRun(
    const AnalyseOptions& options, const SampleSheet& sheet, const std::vector<std::string>& paths)
{
    bool all = true;
    for (const auto& row : sheet.rows) {
        if (std::find(paths.begin(), paths.end(), row.first) == paths.end()) {
            Complain(PathText(options.samples),
                Text(BatchMessage::SheetNamesNoFileOfTheRun, { EscapeInvalidUtf8(row.first) }));
            all = false;
        }
    }
    return all;
}

// The table to --output or standard output; the exit status it calls for.
// Standard output closed by its reader ends the run as SIGPIPE would.
int WriteTable(const AnalyseOptions& options, const CsvTable& table, const std::vector<FileIdentity>& inputs)
{
    if (!options.output.empty())
        return ReportOutput(PathText(options.output),
            WriteFileWhole(QFile::decodeName(QByteArray::fromStdString(options.output)),
                CsvBytes(table, CsvForm::Spreadsheet), inputs));
    const QByteArray bytes = CsvBytes(table, CsvForm::Plain);
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout)
            == static_cast<size_t>(bytes.size())
        && std::fflush(stdout) == 0;
    if (!written && errno == EPIPE)
        EndAsOnSignal(SIGPIPE);
    return written ? 0 : kFailed;
}

// The reports of the analysed files, each with the next report number: the
// method its container calls for, the lab's texts and the sample details the
// file was analysed with (the sheet's over the register's over the file's,
// the run's sampling date for a file neither dates). Empty, with a line on
// standard error, when the template or the counter cannot be used.
std::optional<std::vector<MeasurementReport>> MakeReports(const std::vector<AnalysedFile>& files)
{
    ReportTemplate lab;
    std::string error;
    if (ReadReportTemplate(workFolder, lab, error) == TemplateState::Damaged) {
        Complain(QString::fromLocal8Bit(kReportTemplateName), QString::fromStdString(error));
        return std::nullopt;
    }
    std::vector<ReferenceEntry> entries;
    ReadReferenceDef(workFolder, entries);
    const SamplingDate issued = LocalDate(std::time(nullptr));
    std::vector<MeasurementReport> reports;
    for (const AnalysedFile& file : files) {
        const Measurement& m = file.result->measurement;
        ReportInputs inputs;
        inputs.lab = lab;
        if (!NextReportNumber(workFolder, lab.reportNumber, issued.year, issued.month, issued.day,
                inputs.reportNumber, error)) {
            Complain(QString::fromLocal8Bit(kReportTemplateName), QString::fromStdString(error));
            return std::nullopt;
        }
        inputs.issued = issued;
        inputs.sample = file.result->sample;
        if (file.result->analysis.method == AnalysisMethod::Fit)
            inputs.calibration = ReferenceCalibrationLines(entries, m.geometry);
        reports.push_back({ ReportContentFor(inputs, m, file.result->analysis), &m });
    }
    return reports;
}

// One report per analysed file, named after it; a name that two files share
// is reported for neither of the later ones. The exit status it calls for:
// a usage error outweighs a failure.
int WriteReports(const AnalyseOptions& options, const std::vector<AnalysedFile>& files,
    const std::vector<MeasurementReport>& reports, const ReportOptions& reportOptions,
    const std::vector<FileIdentity>& inputs)
{
    const QString folder = QFile::decodeName(QByteArray::fromStdString(options.pdfFolder));
    if (!QDir().mkpath(folder)) {
        Complain(PathText(options.pdfFolder), Text(BatchMessage::CannotBeWritten));
        return kFailed;
    }
    int code = 0;
    std::set<QString> names;
    for (size_t i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(PathText(files[i].path)).completeBaseName() + QLatin1String(".pdf");
        if (!names.insert(name).second) {
            Complain(PathText(files[i].path), Text(BatchMessage::SameReportName));
            code = std::max(code, kFailed);
            continue;
        }
        const QString reportPath = QDir(folder).filePath(name);
        code = std::max(code,
            ReportOutput(QDir(PathText(options.pdfFolder)).filePath(name),
                WriteReportPdf(reportPath, { reports[i] }, reportOptions, inputs)));
    }
    return code;
}

// Every report in one PDF after the summary table; the exit status it calls for.
int WriteCombinedReport(const AnalyseOptions& options, const std::vector<MeasurementReport>& reports,
    ReportOptions reportOptions, const std::vector<FileIdentity>& inputs)
{
    reportOptions.summary = true;
    return ReportOutput(PathText(options.pdfCombined),
        WriteReportPdf(QFile::decodeName(QByteArray::fromStdString(options.pdfCombined)), reports,
            reportOptions, inputs));
}

// A note when --jobs asks for more threads than help.
void NoteThreads(const AnalyseOptions& options, int threads)
{
    if (threads < options.jobs)
        Complain(Text(BatchMessage::TooManyJobs,
            { std::to_string(options.jobs), std::to_string(kMaxJobsPerCpu), std::to_string(threads) }));
}

} // namespace

int RunAnalyse(const char* program, const AnalyseOptions& options)
{
    // The workers are forked while this process has one thread.
    const int threads = JobThreads(options.jobs, AvailableCpus());
    ReadWorkerPool readers(threads);
    // Before any thread starts, so that every thread leaves the signals to
    // the one that ends the run.
    EndOnSignals();
    const bool reports = !options.pdfFolder.empty() || !options.pdfCombined.empty();
    const std::unique_ptr<QCoreApplication> application = MakeApplication(program, reports);
    // Qt takes the desktop's locale; formatted numbers keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // Every message from here on, the reports' texts too, in the locale's language.
    platform::InstallTranslations(UiLanguageFromEnvironment());

    // A sheet that cannot be read as a whole is a usage error, before any file is read.
    SampleSheet sheet;
    std::string sheetError;
    if (!options.samples.empty() && !ReadSampleSheet(options.samples, sheet, sheetError)) {
        Complain(PathText(options.samples), QString::fromStdString(sheetError));
        return kUsageError;
    }
    NoteThreads(options, threads);

    // Without a work folder the lab's windows and efficiencies are missing:
    // no results on defaults.
    SetPrefDefaults();
    if (PrepareFolders() != 0) {
        Complain(QString::fromStdString(FolderFailureLine(LastFolderPreparation())));
        return kFailed;
    }
    if (ReportFallbackOf(LastFolderPreparation(), stderr))
        return kFailed;
    if (reports)
        ReadPrefFile(workFolder);

    const AnalyseInputs inputs = ExpandAnalyseInputs(options.files, options.recursive, readers);
    const std::vector<std::string>& paths = inputs.files;

    // An output that cannot be written is known before any file is analysed;
    // whether it is one of the files read, once the workers have said which
    // files they read (this process never looks at the inputs itself).
    for (const std::string* output : { &options.output, &options.pdfCombined }) {
        if (output->empty())
            continue;
        if (const int code = ReportOutput(PathText(*output), CheckOutputFile(*output, {})))
            return code;
    }
    Settings settings;
    ReadSettings(options, settings);
    // Without the register the entered weights and dates would be lost:
    // no results on the files' own values.
    SampleRegister sampleRegister;
    std::string registerError;
    if (ReadSampleRegister(workFolder, sampleRegister, registerError) == RegisterState::Damaged) {
        Complain(
            PathText(std::string(workFolder) + kSampleRegisterName), QString::fromStdString(registerError));
        return kFailed;
    }
    std::optional<SamplingDate> runSampled;
    if (options.hasSampled)
        runSampled = options.sampled;

    for (const std::string& problem : inputs.problems)
        Complain(QString::fromStdString(problem));
    const int count = static_cast<int>(paths.size());
    std::vector<FileAnalysis> results(paths.size());
    std::vector<std::optional<FileIdentity>> read(paths.size());
    {
        AnalyseProgress progress(stderr, count);
        RunParallelJobs(
            count, std::min(threads, readers.Size()),
            [&](int i) {
                FileBytes bytes;
                if (std::binary_search(
                        inputs.timedOut.begin(), inputs.timedOut.end(), static_cast<size_t>(i)))
                    bytes.outcome.status = FileReadStatus::TimedOut; // not asked for again
                else
                    bytes = readers.Read(paths[i]);
                if (bytes.outcome.examined)
                    read[i] = FileIdentity { static_cast<dev_t>(bytes.outcome.device),
                        static_cast<ino_t>(bytes.outcome.inode) };
                results[i] = AnalyseFile(
                    paths[i], bytes, settings.analysis, { &sampleRegister, sheet.Find(paths[i]), runSampled });
            },
            [&](int done) { progress.Update(done); });
    }
    std::vector<FileIdentity> identities;
    for (const std::optional<FileIdentity>& identity : read)
        if (identity)
            identities.push_back(*identity);

    bool allAnalysed = inputs.problems.empty() && SheetNamesOnlyFilesOfTheRun(options, sheet, paths);
    std::vector<AnalysedFile> analysed;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (results[i].analysed) {
            analysed.push_back({ paths[i], &results[i] });
        } else {
            Complain(PathText(paths[i]), platform::FromCP932(results[i].failure));
            allAnalysed = false;
        }
    }
    const int written = WriteTable(options, AnalyseTable(analysed), identities);
    int reported = 0;
    if (reports && !analysed.empty()) {
        const std::optional<std::vector<MeasurementReport>> made = MakeReports(analysed);
        // The batch's numbers are counted without a shift; so are its graphs.
        ReportOptions reportOptions = ReportOptionsFromPrefs();
        reportOptions.memo = options.pdfMemo;
        if (!made)
            reported = kFailed;
        if (made && !options.pdfFolder.empty())
            reported = std::max(reported, WriteReports(options, analysed, *made, reportOptions, identities));
        if (made && !options.pdfCombined.empty())
            reported = std::max(reported, WriteCombinedReport(options, *made, reportOptions, identities));
    }
    return std::max({ allAnalysed ? 0 : kFailed, written, reported });
}
