// The messages of the runs without a window (--analyse, the reference
// commands, --export-n42) on standard error: one table holds every text,
// written in Japanese with %1, %2, ... where the parts that vary go, and
// marked for the translation into the user interface's language.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// A text marked QT_TRANSLATE_NOOP(context, cp932) where it is defined, in
// the user interface's language (Translated) as UTF-8, with %1, %2, ...
// replaced by parts in order (a part's own "%1" stays as it is).
std::string MessageText(const char* context, const char* cp932, const std::vector<std::string_view>& parts);

// The message in the user interface's language, as MessageText gives it.
std::string BatchText(BatchMessage message, std::initializer_list<std::string_view> parts = {});

// "Vellumir: " text (UTF-8) and a line end on stream, in the locale's
// encoding (see Utf8ToLocaleText).
void PrintBatchMessage(std::FILE* stream, std::string_view text);
