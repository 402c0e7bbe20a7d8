#include "readers/CnfReader.h"

#include "measurement/StrictNumber.h"
#include "readers/IsoTime.h"
#include "readers/SpectrumParts.h"
#include "translation/TextLookup.h"

#include <xylib/xylib.h>

#include <cstdint>
#include <memory>
#include <sstream>

namespace {

constexpr char kFormatName[] = "canberra_cnf";
constexpr char kNotCnf[] = QT_TRANSLATE_NOOP("CnfReader", "CNFとして読めません（");
constexpr char kNoSpectrum[] = QT_TRANSLATE_NOOP("CnfReader", "CNFファイルにスペクトルがありません。");
constexpr char kChannelCount[] = QT_TRANSLATE_NOOP("CnfReader", "チャンネル数が1～65536の範囲にありません。");
constexpr char kBadTime[] = QT_TRANSLATE_NOOP("CnfReader", "CNFファイルの測定時間が読めません。");
constexpr char kBadStart[] = QT_TRANSLATE_NOOP("CnfReader", "CNFファイルの開始時刻が読めません。");
constexpr char kBadCalibration[]
    = QT_TRANSLATE_NOOP("CnfReader", "CNFファイルのエネルギー校正が読めません。");
constexpr char kBlockOutside[]
    = QT_TRANSLATE_NOOP("CnfReader", "CNFファイルのブロックの位置がファイルの外を指しています。");
constexpr char kNotCnfAfter[] = QT_TRANSLATE_NOOP("CnfReader", "）。");

ReadResult Refused(const char* cp932) { return ReadResult::Fail(Translated("CnfReader", cp932)); }

const xylib::FormatInfo* CnfFormat()
{
    // xylib's format table holds FormatInfo records; the C lookup returns
    // their base.
    return static_cast<const xylib::FormatInfo*>(xylib_get_format_by_name(kFormatName));
}

std::uint32_t Little(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// xylib takes the block offsets of a CNF file on trust: one past the end
// (negative in its signed arithmetic, or wrapping round in its unsigned
// one) makes it read outside its buffer, and the energy calibration is read
// 48 bytes on from a place it only checks to lie inside. The blocks it will use are found here as it finds
// them (the 48-byte records from byte 112 until one is no record or all four kinds are known) and must lie,
// with the calibration, inside the file.
bool BlocksInside(std::string_view bytes)
{
    const std::size_t size = bytes.size();
    std::size_t acquisition = 0, sample = 0, efficiency = 0, channels = 0, encoding = 0;
    for (std::size_t at = 112; at + 48 < size; at += 48) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        if ((byte(1) != 0x20 || byte(2) != 0x01) && byte(1) != 0 && byte(2) != 0)
            break;
        const std::size_t offset = Little(bytes, at + 10, 4);
        switch (byte(0)) {
        case 0:
            (acquisition == 0 ? acquisition : encoding) = offset;
            break;
        case 1:
            sample = sample == 0 ? offset : sample;
            break;
        case 2:
            efficiency = efficiency == 0 ? offset : efficiency;
            break;
        case 5:
            // xylib tests offset + 1 < size in 32 bits: the largest offset
            // passes and is read.
            if (channels == 0 && offset == UINT32_MAX)
                return false;
            if (channels == 0 && offset + 1 < size && bytes[offset] == 5 && bytes[offset + 1] == 0x20)
                channels = offset;
            break;
        default:
            break;
        }
        if (acquisition != 0 && sample != 0 && efficiency != 0 && channels != 0)
            break;
    }
    if (encoding == 0)
        encoding = acquisition;
    if (acquisition >= size || sample >= size || encoding >= size)
        return false;
    // xylib refuses by itself a file too short for the acquisition block.
    if (acquisition + 48 + 128 + 10 + 4 >= size)
        return true;
    const std::size_t calibration = encoding + 48 + 32;
    return calibration + Little(bytes, acquisition + 34, 2) + 48 <= size && calibration + 48 <= size;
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
    if (!BlocksInside(bytes))
        return Refused(kBlockOutside);
    // The data set is made here rather than by xylib::load_string, which
    // loses it when the file turns out damaged.
    const std::unique_ptr<xylib::DataSet> data(CnfFormat()->ctor());
    try {
        std::istringstream stream(std::string(bytes), std::ios::binary);
        data->load_data(stream, "");
    } catch (const std::exception& error) {
        return ReadResult::Fail(
            Translated("CnfReader", kNotCnf) + error.what() + Translated("CnfReader", kNotCnfAfter));
    }
    if (data->get_block_count() < 1 || data->get_block(0)->get_column_count() < 2)
        return Refused(kNoSpectrum);
    const xylib::Block& block = *data->get_block(0);
    const xylib::Column& counts = block.get_column(2);
    const int channels = counts.get_point_count();
    if (channels < 0 || !ChannelCountFits(static_cast<std::size_t>(channels)))
        return Refused(kChannelCount);

    Measurement m;
    m.format = MeasurementFormat::Cnf;
    Spectrum& s = m.foreground;
    s.counts.resize(channels);
    for (int c = 0; c < channels; ++c)
        s.counts[c] = counts.get_value(c); // 32-bit unsigned counts in the file
    const xylib::MetaData& meta = block.meta;
    if (!MetaNumber(meta, "live time (s)", s.liveTime) || !MetaNumber(meta, "real time (s)", s.realTime)
        || !(s.liveTime > 0) || !(s.realTime > 0))
        return Refused(kBadTime);
    // "Sun, 2014-01-12 15:12:28": the weekday goes.
    if (meta.has_key("date and time")) {
        const std::string& written = meta.get("date and time");
        const std::size_t comma = written.find(", ");
        if (comma == std::string::npos || !ParseStartTime(written.substr(comma + 2), s.start))
            return Refused(kBadStart);
    }
    // xylib states the coefficients only when the file has a calibration.
    if (meta.has_key("energy calib 1")) {
        double a[3] = { 0, 0, 0 };
        for (int i = 0; i < 3; ++i)
            if (!MetaNumber(meta, ("energy calib " + std::to_string(i)).c_str(), a[i]))
                return Refused(kBadCalibration);
        // E(n) = a0 + a1 n + a2 n^2 at xylib's channel n = c + 1.
        PolynomialCalibration({ a[0] + a[1] + a[2], a[1] + 2 * a[2], a[2] }, s.calibration);
    }
    m.sample = block.get_name();
    if (meta.has_key("description"))
        m.remark = meta.get("description");
    return ReadResult::Ok(std::move(m));
}
