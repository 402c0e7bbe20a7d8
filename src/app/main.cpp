#include "app/Analyse.h"
#include "app/BatchMessages.h"
#include "app/CTesseloApp.h"
#include "app/CommandLine.h"
#include "app/Dump.h"
#include "app/ExportN42.h"
#include "app/FolderFallback.h"
#include "app/Folders.h"
#include "app/LocaleText.h"
#include "app/ProgramOptions.h"
#include "app/ReferenceCommand.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"
#include "translation/UiLanguage.h"
#include "ui/FolderNotices.h"

#include <QApplication>
#include <QCoreApplication>
#include <clocale>
#include <cstdio>

namespace {

int RunWindow(int argc, char* argv[])
{
    theApp.m_startupFiles = MeasurementFilesFrom(argc, argv);
    // Qt sees the program's name only, so that its own options (-reverse,
    // -style, -platform, ...) change nothing; its environment variables
    // (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) still apply.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    // Qt takes the desktop's locale; formatted numbers keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    platform::RegisterFontSubstitutes();
    platform::InstallTranslations(UiLanguageFromEnvironment());
    return theApp.Run();
}

// The modes that print and end: no window, but an application object for
// Qt's translation system, in the language of the locale.
int RunWithoutWindow(int argc, char* argv[], const ProgramOptions& options)
{
    int qtArgc = argc > 0 ? 1 : 0;
    const QCoreApplication application(qtArgc, argv);
    std::setlocale(LC_NUMERIC, "C");
    platform::InstallTranslations(UiLanguageFromEnvironment());
    switch (options.mode) {
    case ProgramMode::Help:
        std::fputs(Utf8ToLocaleText(UsageText()).c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case ProgramMode::Version:
        std::printf("Vellumir %s\n", ProgramVersion());
        return std::fflush(stdout) == 0 ? 0 : 1;
    case ProgramMode::UsageError:
        PrintBatchMessage(stderr, UsageErrorText(options.error));
        std::fprintf(stderr, "\n%s", Utf8ToLocaleText(UsageText()).c_str());
        return 2;
    case ProgramMode::AddReference:
    case ProgramMode::ListReferences:
    case ProgramMode::RemoveReference: {
        // Without the lab's work folder there are no references to read or change.
        if (PrepareFolders() != 0) {
            PrintBatchMessage(stderr, FolderFailureLine(LastFolderPreparation()));
            return 1;
        }
        if (ReportFallbackOf(LastFolderPreparation(), stderr))
            return 1;
        const int status = RunReferenceCommand(options, workFolder, LoadMeasurement, stdout, stderr);
        return std::fflush(stdout) == 0 ? status : 1;
    }
    case ProgramMode::ExportN42:
        return RunExportN42(options.exportN42);
    case ProgramMode::Dump:
        return RunDump(options.dumpFile);
    case ProgramMode::Analyse:
    case ProgramMode::Window:
        break;
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The messages without a window follow the locale: their encoding and
    // the system's reasons in them (their language is installed with the
    // translations of each mode).
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const ProgramOptions options = ParseProgramOptions(argc, argv);
    switch (options.mode) {
    case ProgramMode::Window:
        return RunWindow(argc, argv);
    case ProgramMode::Analyse:
        return RunAnalyse(argv[0], options.analyse);
    default:
        return RunWithoutWindow(argc, argv, options);
    }
}
