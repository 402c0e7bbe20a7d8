#include "app/AnalyseFile.h"

#include "measurement/LoadMeasurement.h"

FileAnalysis AnalyseFile(const std::string& path, const AnalysisSettings& settings)
{
    FileAnalysis result;
    LoadResult loaded = LoadMeasurement(path);
    if (!loaded.measurement) {
        result.failure = loaded.message;
        return result;
    }
    if (!loaded.measurement->foreground.calibration.Present()) {
        result.failure = NoCalibrationMessage(path);
        return result;
    }
    result.measurement = std::move(*loaded.measurement);
    result.analysis = AnalyseSample(result.measurement, 0, settings);
    result.analysed = true;
    return result;
}
