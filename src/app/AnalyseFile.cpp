#include "app/AnalyseFile.h"

#include "app/Folders.h"
#include "ats/Conversion.h"
#include "ats/LoadMessages.h"
#include "ats/RegularFile.h"
#include "spectrum/ChannelCount.h"
#include "ui/ATSFileName.h"

#include <cstdio>

namespace {

FileAnalysis Failed(const char* message)
{
    FileAnalysis result;
    result.failure = message;
    return result;
}

} // namespace

FileAnalysis AnalyseFile(const std::string& path, const std::string& conversionFolder,
    const std::string& name, const AnalysisSettings& settings)
{
    if (!HasATSExtension(path.c_str()))
        return Failed(kOnlyATSMessage);
    if (!IsRegularFile(path.c_str()))
        return Failed(kOpenFailedMessage);

    const std::string base = conversionFolder + name;
    const ConversionFiles files { std::string(workFolder) + "nkf", base + ".sh", base + ".txt",
        base + ".ok" };
    const int converted
        = RunConversion(path.c_str(), files, std::chrono::steady_clock::now() + kConversionTimeLimit);
    std::remove(files.script.c_str());
    if (converted != 0) {
        std::remove(files.output.c_str());
        return Failed(kLaunchFailedMessage);
    }

    FILE* stream = std::fopen(files.output.c_str(), "r");
    if (stream == nullptr)
        return Failed(kOpenFailedMessage);
    FileAnalysis result;
    const int parsed = GetATSInfo(stream, &result.record);
    std::fclose(stream);
    std::remove(files.output.c_str());
    if (parsed != 0)
        return Failed(kParseFailedMessage);

    result.analysed = true;
    result.record.loaded = 1;
    result.nChannels = ChannelCountFromCalibration(result.record.eCalibration);
    result.analysis = AnalyseSample(result.record, result.nChannels, 0, settings);
    return result;
}
