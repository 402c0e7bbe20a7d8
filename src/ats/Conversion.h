// Conversion of a measurement file to Shift-JIS text by the external
// converter nkf, run through a generated two-line shell script: the
// converter, then a marker that says the output is complete.
#pragma once

#include <chrono>
#include <string>

// The files of one conversion (file-system bytes).
struct ConversionFiles {
    std::string converter; // the nkf to run
    std::string script; // written anew at every conversion
    std::string output; // the converted text
    std::string marker; // written by the script once the output is complete
};

// How long a conversion may run; a load waits as long for another one that
// holds the work folder's conversion files.
constexpr std::chrono::milliseconds kConversionTimeLimit { 5000 };

// The third result of a conversion: the marker could not be removed, so
// nothing was converted; the caller tells the user which file is in the way.
constexpr int kLaunchNKFMarkerKept = 1;

// Why a conversion gave -1, for the user's message.
enum class ConversionFailure {
    None,
    NoWorkFolder,
    ScriptNotWritten,
    ScriptNotStarted,
    ConverterMissing, // the converter is not there or cannot be run
    ConverterFailed, // it ran and failed
    TimedOut,
};

// Converts source into files.output, waiting for the script to end until
// deadline. 0 when the converted text is complete; -1 when the script could
// not be written or started, or ended without its marker or not by the
// deadline (failure, when given, then says which); kLaunchNKFMarkerKept as
// above. Neither the script nor the
// converter it starts outlives the call, except a converter stuck in the
// kernel, which is reaped by a later call (see ReapEndedScriptGroups).
int RunConversion(const char* source, const ConversionFiles& files,
    std::chrono::steady_clock::time_point deadline, ConversionFailure* failure = nullptr);

// Removes path if it can be opened for reading. 0 when the file is gone
// afterwards (or never was there), -1 when it exists but could not be removed.
int DeleteIfExists(const char* path);
