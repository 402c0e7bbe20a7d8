#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

std::string Fixed(double value, const char* format)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// An .ats file as the monitors write it, CRLF lines: 1024 channels in
// UTF-16 LE with a byte-order mark, an energy per channel, counts with six
// decimals and a resolution block (the BDKG-11M kind), or 512 channels in
// Shift-JIS with a background block.
std::string AtsText(int channels)
{
    const bool wide = channels == 1024;
    std::string text = "ATOMTEXSPECTRUM = BDKG-BENCH-1\r\n";
    text += wide ? "DATE = 05/01/2012 14:32:10\r\n" : "DATE = 2012/05/01 14:32:10\r\n";
    // A narrow literal: Shift-JIS bytes.
    text
        += "REMARK = 土壌（乾燥）\r\nDU_TYPE = BDKG-11M\r\nTIME = 1800\r\nBGNDTIME = 3600\r\nGEOMETRY = 0\r\n"
           "SERIAL = 4711\r\nWEIGHT = 1000\r\nTEMPERATURE = 20.0\r\n";
    text += "ECALIBRATION = " + std::to_string(channels) + "\r\n";
    for (int c = 0; c < channels; ++c)
        text += Fixed(16.08 + 2.93 * c, "%.4f") + "\r\n";
    if (!wide) {
        text += "BGNDSPECTR = \r\n";
        for (int c = 0; c < channels; ++c)
            text += std::to_string((c * 7907) % 900) + "\r\n";
    }
    text += "SPECTR = \r\n";
    for (int c = 0; c < channels; ++c)
        text += (wide ? Fixed((c * 7919) % 50000, "%.6f") : std::to_string((c * 7919) % 5000)) + "\r\n";
    if (wide) {
        text += "RCALIBRATION = \r\n";
        for (int c = 0; c < channels; ++c)
            text += Fixed(0.5 + 0.0001 * c, "%.4f") + "\r\n";
    }
    return text;
}

// Through the loading path, recognition and decoding included, as the batch
// and --dump read a file.
void ReadEachTime(benchmark::State& state, const std::string& bytes, std::size_t channels)
{
    for (auto _ : state) {
        LoadResult result = ReadMeasurement("bench.ats", bytes);
        if (!result.measurement || result.measurement->foreground.counts.size() != channels) {
            state.SkipWithError("the .ats file was not read");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}

void BM_ReadAts1024ChannelsUtf16(benchmark::State& state)
{
    ReadEachTime(state, "\xFF\xFE" + ConvertText("UTF-16LE", "CP932", AtsText(1024), "?", 1), 1024);
}
BENCHMARK(BM_ReadAts1024ChannelsUtf16)->Unit(benchmark::kMicrosecond);

void BM_ReadAts512ChannelsShiftJis(benchmark::State& state) { ReadEachTime(state, AtsText(512), 512); }
BENCHMARK(BM_ReadAts512ChannelsShiftJis)->Unit(benchmark::kMicrosecond);

} // namespace
