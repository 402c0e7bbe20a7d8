#include "readers/CnfReader.h"

#include "measurement/StrictNumber.h"
#include "readers/IsoTime.h"
#include "readers/SpectrumParts.h"

#include <xylib/xylib.h>

#include <memory>
#include <sstream>

namespace {

constexpr char kFormatName[] = "canberra_cnf";
constexpr char kNotCnf[] = "CNFとして読めません（";
constexpr char kNoSpectrum[] = "CNFファイルにスペクトルがありません。";
constexpr char kChannelCount[] = "チャンネル数が1～65536の範囲にありません。";
constexpr char kBadTime[] = "CNFファイルの測定時間が読めません。";
constexpr char kBadStart[] = "CNFファイルの開始時刻が読めません。";
constexpr char kBadCalibration[] = "CNFファイルのエネルギー校正が読めません。";

const xylib::FormatInfo* CnfFormat()
{
    // xylib's format table holds FormatInfo records; the C lookup returns
    // their base.
    return static_cast<const xylib::FormatInfo*>(xylib_get_format_by_name(kFormatName));
}

bool MetaNumber(const xylib::MetaData& meta, const char* key, double& value)
{
    return meta.has_key(key) && ParseNumber(meta.get(key), value);
}

} // namespace

bool IsCnf(std::string_view bytes, std::string_view /*fileName*/)
{
    std::istringstream stream(std::string(bytes), std::ios::binary);
    try {
        return xylib::check_format(CnfFormat(), stream, nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

ReadResult ReadCnf(std::string_view bytes)
{
    // The data set is made here rather than by xylib::load_string, which
    // loses it when the file turns out damaged.
    const std::unique_ptr<xylib::DataSet> data(CnfFormat()->ctor());
    try {
        std::istringstream stream(std::string(bytes), std::ios::binary);
        data->load_data(stream, "");
    } catch (const std::exception& error) {
        return ReadResult::Fail(std::string(kNotCnf) + error.what() + "）。");
    }
    if (data->get_block_count() < 1 || data->get_block(0)->get_column_count() < 2)
        return ReadResult::Fail(kNoSpectrum);
    const xylib::Block& block = *data->get_block(0);
    const xylib::Column& counts = block.get_column(2);
    const int channels = counts.get_point_count();
    if (channels < 0 || !ChannelCountFits(static_cast<std::size_t>(channels)))
        return ReadResult::Fail(kChannelCount);

    Measurement m;
    m.format = MeasurementFormat::Cnf;
    Spectrum& s = m.foreground;
    s.counts.resize(channels);
    for (int c = 0; c < channels; ++c)
        s.counts[c] = counts.get_value(c); // 32-bit unsigned counts in the file
    const xylib::MetaData& meta = block.meta;
    if (!MetaNumber(meta, "live time (s)", s.liveTime) || !MetaNumber(meta, "real time (s)", s.realTime)
        || s.liveTime < 0 || s.realTime < 0)
        return ReadResult::Fail(kBadTime);
    // "Sun, 2014-01-12 15:12:28": the weekday goes.
    if (meta.has_key("date and time")) {
        const std::string& written = meta.get("date and time");
        const std::size_t comma = written.find(", ");
        if (comma == std::string::npos || !ParseStartTime(written.substr(comma + 2), s.start))
            return ReadResult::Fail(kBadStart);
    }
    // xylib states the coefficients only when the file has a calibration.
    if (meta.has_key("energy calib 1")) {
        double a[3] = { 0, 0, 0 };
        for (int i = 0; i < 3; ++i)
            if (!MetaNumber(meta, ("energy calib " + std::to_string(i)).c_str(), a[i]))
                return ReadResult::Fail(kBadCalibration);
        // E(n) = a0 + a1 n + a2 n^2 at xylib's channel n = c + 1.
        PolynomialCalibration({ a[0] + a[1] + a[2], a[1] + 2 * a[2], a[2] }, s.calibration);
    }
    m.sample = block.get_name();
    if (meta.has_key("description"))
        m.remark = meta.get("description");
    return ReadResult::Ok(std::move(m));
}
