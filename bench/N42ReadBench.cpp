/*
 * Times how long ReadMeasurement takes to turn an N42 document held in memory into a measurement.
 * N42Text joins fixed XML with two channel lists from Counts, and the benchmark hands the same
 * bytes to the reader on each pass. Nothing is read from disk, and a result lacking the expected
 * spectra ends the run with an error rather than a timing.
 */
#include "measurement/LoadMeasurement.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Values come from a multiplication and a remainder, so every run parses the same text. With step
// 7919 and modulus 50000, channel 1 gives 7919 and channel 7 gives 55433 % 50000 = 5433. The
// product is an int: 1023 * 7919 = 8101137 fits, but much larger arguments could overflow.
std::string Counts(int channels, int step, int modulus)
{
    std::string text;
    for (int c = 0; c < channels; ++c) {
        // Channel 0 also starts a new line, so 1024 channels make 64 indented lines of 16.
        text += c % 16 == 0 ? "\n        " : " ";
        text += std::to_string((c * step) % modulus);
    }
    return text + "\n      ";
}

// An N42.42-2011 file as a handheld identifier writes it: instrument and
// item information, a foreground and a background of 1024 channels, each
// with its quadratic calibration, ISO 8601 durations and start times.
std::string N42Text()
{
    // The durations differ in form on purpose of coverage: PT1H is 3600 s, PT59M41.2S is 3581.2 s.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<RadInstrumentData xmlns="http://physics.nist.gov/N42/2011/N42" n42DocUUID="d3b07384-d9a0-4c9b-8e7f-123456789abc">
  <RadInstrumentInformation id="instrument">
    <RadInstrumentManufacturerName>Maker</RadInstrumentManufacturerName>
    <RadInstrumentIdentifier>SN 0042</RadInstrumentIdentifier>
    <RadInstrumentModelName>GammaScope 3</RadInstrumentModelName>
    <RadInstrumentClassCode>Radionuclide Identifier</RadInstrumentClassCode>
  </RadInstrumentInformation>
  <RadDetectorInformation id="detector">
    <RadDetectorCategoryCode>Gamma</RadDetectorCategoryCode>
    <RadDetectorKindCode>NaI</RadDetectorKindCode>
  </RadDetectorInformation>
  <RadItemInformation id="item">
    <RadItemDescription>Soil 7</RadItemDescription>
    <RadItemQuantity>
      <RadItemQuantityValue>0.25</RadItemQuantityValue>
      <RadItemQuantityUnits>kg</RadItemQuantityUnits>
    </RadItemQuantity>
  </RadItemInformation>
  <EnergyCalibration id="calibration-foreground">
    <CoefficientValues>-2.5 2.93 0.00012</CoefficientValues>
  </EnergyCalibration>
  <EnergyCalibration id="calibration-background">
    <CoefficientValues>-2.4 2.93 0.00011</CoefficientValues>
  </EnergyCalibration>
  <RadMeasurement id="background">
    <MeasurementClassCode>Background</MeasurementClassCode>
    <StartDateTime>2024-03-01T09:00:00+09:00</StartDateTime>
    <RealTimeDuration>PT3600S</RealTimeDuration>
    <Spectrum id="spectrum-background" radDetectorInformationReference="detector" energyCalibrationReference="calibration-background">
      <LiveTimeDuration>PT3590.5S</LiveTimeDuration>
      <ChannelData>)"
        + Counts(1024, 7907, 900) + R"(</ChannelData>
    </Spectrum>
  </RadMeasurement>
  <RadMeasurement id="foreground" radItemInformationReferences="item">
    <MeasurementClassCode>Foreground</MeasurementClassCode>
    <StartDateTime>2024-03-01T10:15:30+09:00</StartDateTime>
    <RealTimeDuration>PT1H</RealTimeDuration>
    <Spectrum id="spectrum-foreground" radDetectorInformationReference="detector" energyCalibrationReference="calibration-foreground">
      <LiveTimeDuration>PT59M41.2S</LiveTimeDuration>
      <ChannelData>)"
        + Counts(1024, 7919, 50000) + R"(</ChannelData>
    </Spectrum>
  </RadMeasurement>
</RadInstrumentData>
)";
}

// Through the loading path, recognition included, as the batch and --dump
// read a file.
void BM_ReadN42With1024ChannelsAndBackground(benchmark::State& state)
{
    // Built before the loop, so that composing the text is not timed.
    const std::string bytes = N42Text();
    for (auto _ : state) {
        LoadResult result = ReadMeasurement("bench.n42", bytes);
        // The measurement is tested first because the later conditions dereference it. Of the
        // background only its presence is checked, not its channel count.
        if (!result.measurement || result.measurement->foreground.counts.size() != 1024
            || !result.measurement->background) {
            state.SkipWithError("the N42 file was not read");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ReadN42With1024ChannelsAndBackground)->Unit(benchmark::kMicrosecond);

} // namespace
