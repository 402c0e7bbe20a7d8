// The messages of the runs without a window (--analyse, the reference
// commands, --export-n42) on standard error: one table holds every text in
// English and in Japanese, with %1, %2, ... where the parts that vary go,
// and the locale's language picks the form.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

enum class MessageLanguage { English, Japanese };

// The language of the messages as POSIX picks the locale of LC_MESSAGES:
// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// Japanese when it names the language "ja" ("ja", "ja_JP.UTF-8",
// "ja_JP.eucJP@..."), English otherwise.
MessageLanguage MessageLanguageFor(const char* lcAll, const char* lcMessages, const char* lang);
MessageLanguage MessageLanguageOfEnvironment();

// The language BatchText answers in: English until set, set once at start.
void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

enum class BatchMessage {
    // What became of an output (the table, a report).
    CannotBeWritten,
    CannotBeWrittenBecause,
    IsInput,
    IsMeasurement,
    SameReportName,
    TooManyJobs,
    // The files to analyse.
    NoMeasurementFiles,
    FolderNotListedInTime,
    FolderListerEnded,
    // The work folder.
    NoWorkFolder,
    WorkFolderFallback,
    CalibrationLeftBehind,
    // The sample sheet (--samples).
    SheetCannotBeRead,
    SheetNotRegular,
    SheetTooLong,
    SheetLine,
    SheetNoHeader,
    SheetQuoteNotClosed,
    SheetUnknownColumn,
    SheetColumnTwice,
    SheetNoFileColumn,
    SheetRowWidth,
    SheetNoFile,
    SheetFileTwice,
    SheetBadWeight,
    SheetBadDate,
    SheetNamesNoFileOfTheRun,
    // The reference commands.
    NoReferenceCommand,
    StoredButNotLogged,
    IsDamaged,
    DamagedFixFirst,
    CannotCopyInto,
    CannotWrite,
    NoSuchReference,
    NoBackground,
    NoActivities,
    GeometryWithControl,
    CertifiedNotADate,
    NoReadableDate,
    CertifiedAfterStart,
    ActivityFieldForm,
    UnknownNuclide,
    ActivityNotPositive,
    UncertaintyOutOfRange,
    NuclideTwice,
    Count
};

// The message in language (UTF-8), %1, %2, ... replaced by arguments in
// order.
std::string BatchText(
    MessageLanguage language, BatchMessage message, std::initializer_list<std::string_view> arguments = {});

// The same in the current language.
std::string BatchText(BatchMessage message, std::initializer_list<std::string_view> arguments = {});

// "Vellumir: " text (UTF-8) and a line end on stream, in the locale's
// encoding (see Utf8ToLocaleText).
void PrintBatchMessage(std::FILE* stream, std::string_view text);
