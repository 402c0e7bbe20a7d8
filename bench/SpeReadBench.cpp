#include "measurement/TextEncoding.h"
#include "readers/SpeReader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A 1024-channel SPE file as a detector's software writes it: CRLF lines,
// counts right-aligned, a quadratic calibration and both fit sections.
std::string Spe1024()
{
    std::string text = "$SPEC_ID:\r\nsoil sample\r\n$SPEC_REM:\r\nDevice: scintillator\r\n$DATE_MEA:\r\n"
                       "08/23/2019 14:03:01\r\n$MEAS_TIM:\r\n3600 3612\r\n$DATA:\r\n0 1023\r\n";
    for (int c = 0; c < 1024; ++c) {
        const std::string count = std::to_string((c * 7919) % 50000);
        text += std::string(8 - count.size(), ' ') + count + "\r\n";
    }
    text += "$ROI:\r\n0\r\n$ENER_FIT:\r\n-1.500000E+000 2.950000E+000\r\n"
            "$MCA_CAL:\r\n3\r\n-1.500000E+000 2.950000E+000 1.200000E-005 keV\r\n";
    return text;
}

void ReadEachTime(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        ReadResult result = ReadSpe(bytes);
        if (!result.measurement || result.measurement->foreground.counts.size() != 1024) {
            state.SkipWithError("the SPE file was not read");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}

void BM_ReadSpe1024Channels(benchmark::State& state) { ReadEachTime(state, Spe1024()); }
BENCHMARK(BM_ReadSpe1024Channels)->Unit(benchmark::kMicrosecond);

// The same file in UTF-16 LE with a byte-order mark, as handheld
// spectrometers write it.
void BM_ReadSpe1024ChannelsUtf16(benchmark::State& state)
{
    ReadEachTime(state, "\xFF\xFE" + ConvertText("UTF-16LE", "UTF-8", Spe1024(), "?", 1));
}
BENCHMARK(BM_ReadSpe1024ChannelsUtf16)->Unit(benchmark::kMicrosecond);

} // namespace
