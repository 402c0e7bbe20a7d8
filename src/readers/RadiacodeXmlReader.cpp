/*
 * Turns a ResultDataFile XML document into a Measurement with a foreground spectrum and, where
 * present, a background. ReadRadiacodeXml loads the XML, checks the root element and hands over to
 * ResultDataReader, which works on the first ResultData and passes both spectra through the same
 * ReadSpectrum. The helpers return false on the first problem and leave its reason and line in the
 * reader, from where Read builds the failed result. A fault in either spectrum fails the whole
 * read, so no partial measurement comes back.
 */
#include "readers/RadiacodeXmlReader.h"

#include "measurement/StrictNumber.h"
#include "readers/IsoTime.h"
#include "readers/SpectrumParts.h"
#include "readers/XmlInput.h"
#include "translation/TextLookup.h"

namespace {

// QT_TRANSLATE_NOOP only marks the literals for translation and leaves them as they are; the
// lookup happens in Reason when a failure is reported.
constexpr char kNotResultData[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "ResultDataFileの文書ではありません。");
constexpr char kNoSpectrum[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "EnergySpectrumがありません。");
constexpr char kNoData[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "スペクトルにSpectrumのDataPointがありません。");
constexpr char kBadCount[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "カウントが数値ではないか負の値です。");
constexpr char kBadChannelCount[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "チャンネル数が読めません。");
constexpr char kChannelCountMismatch[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "NumberOfChannelsとデータの数が合いません。");
constexpr char kChannelCount[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "チャンネル数が1～65536の範囲にありません。");
constexpr char kBadTime[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "MeasurementTimeが読めません。");
constexpr char kNoTime[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "MeasurementTimeがありません。");
constexpr char kZeroTime[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "MeasurementTimeが0です。");
constexpr char kBadStart[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "開始時刻が読めません。");
constexpr char kBadCoefficient[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "エネルギー校正の係数が読めません。");
constexpr char kBadOrder[] = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "PolynomialOrderが読めません。");
constexpr char kOrderMismatch[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "PolynomialOrderと係数の数が合いません。");
constexpr char kCalibrationOrder[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "エネルギー校正が三次を超えています。");
constexpr char kEnergyOverflow[]
    = QT_TRANSLATE_NOOP("RadiacodeXmlReader", "エネルギー校正が有限のエネルギーになりません。");

// The context string must equal the one in the QT_TRANSLATE_NOOP marks above, or the lookup finds
// no translation.
std::string Reason(const char* cp932) { return Translated("RadiacodeXmlReader", cp932); }

class ResultDataReader {
public:
    explicit ResultDataReader(const XmlInput& xml)
        : xml_(xml)
    {
    }

    ReadResult Read()
    {
        const std::vector<pugi::xml_node> results = Descendants(xml_.Root(), "ResultData");
        const pugi::xml_node result = results.empty() ? pugi::xml_node() : results.front();
        const pugi::xml_node foreground = Child(result, "EnergySpectrum");
        // The failure points at the ResultData element if there is one, otherwise at the root.
        if (!foreground)
            return ReadResult::Fail(Reason(kNoSpectrum), xml_.Line(result ? result : xml_.Root()));
        Measurement m;
        m.format = MeasurementFormat::RadiacodeXml;
        if (!ReadSpectrum(foreground, Child(result, "StartTime"), m.foreground))
            return ReadResult::Fail(reason_, line_);
        if (const pugi::xml_node background = Child(result, "BackgroundEnergySpectrum")) {
            m.background.emplace();
            // The empty fallback means the background does not borrow the start time of
            // ResultData, which belongs to the foreground.
            if (!ReadSpectrum(background, {}, *m.background))
                return ReadResult::Fail(reason_, line_);
        }
        m.device = Text(Child(Child(result, "DeviceConfigReference"), "Name"));
        m.serial = Text(Child(foreground, "SerialNumber"));
        m.sample = Text(Child(foreground, "SpectrumName"));
        if (const pugi::xml_node sample = Child(result, "SampleInfo")) {
            // A non-empty sample name replaces the spectrum's name; an empty one leaves
            // SpectrumName in place.
            if (const std::string name = Text(Child(sample, "Name")); !name.empty())
                m.sample = name;
            m.remark = Text(Child(sample, "Note"));
        }
        return ReadResult::Ok(std::move(m));
    }

private:
    // The constant false lets callers record the reason and leave in one statement, also behind ||
    // as in CalibrationFinite.
    bool Fail(const char* reason, pugi::xml_node where)
    {
        reason_ = Reason(reason);
        line_ = xml_.Line(where);
        return false;
    }

    bool ReadSpectrum(pugi::xml_node spectrum, pugi::xml_node fallbackStart, Spectrum& out)
    {
        const pugi::xml_node data = Child(spectrum, "Spectrum");
        std::vector<pugi::xml_node> points;
        for (pugi::xml_node point = data.first_child(); point; point = point.next_sibling())
            if (point.type() == pugi::node_element && LocalName(point.name()) == "DataPoint")
                points.push_back(point);
        if (points.empty())
            return Fail(kNoData, data ? data : spectrum);
        // The index is valid because there are more than kMaxChannels points; it names the first
        // one over the limit. The check comes before the counts are allocated.
        if (points.size() > kMaxChannels)
            return Fail(kChannelCount, points[kMaxChannels]);
        out.counts.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!ParseCount(Text(points[i]), out.counts[i]))
                return Fail(kBadCount, points[i]);
        // The stated count is optional, but must match when given: 1024 with 1023 DataPoints
        // fails.
        if (const pugi::xml_node stated = Child(spectrum, "NumberOfChannels")) {
            long long channels = 0;
            if (!ParseInteger(Text(stated), channels))
                return Fail(kBadChannelCount, stated);
            if (channels != static_cast<long long>(points.size()))
                return Fail(kChannelCountMismatch, stated);
        }
        const pugi::xml_node time = Child(spectrum, "MeasurementTime");
        if (!time)
            return Fail(kNoTime, spectrum);
        if (!ParseDuration(Text(time), out.liveTime))
            return Fail(kBadTime, time);
        // Written as a negated comparison so that a NaN would be refused along with zero and
        // negative times.
        if (!(out.liveTime > 0))
            return Fail(kZeroTime, time);
        // MeasurementTime is the one duration read here, so it serves as both live and real time.
        out.realTime = out.liveTime;
        pugi::xml_node start = Child(spectrum, "StartTime");
        if (!start)
            start = fallbackStart;
        // A missing or empty start time is accepted and leaves out.start as it was. The fallback
        // stands in for a missing StartTime element, not for an empty one.
        if (const std::string text = Text(start); !text.empty() && !ParseStartTime(text, out.start))
            return Fail(kBadStart, start);
        // The finiteness check needs the calibration and the channel count already in out, so it
        // runs last, and only if the calibration was read.
        return ReadCalibration(Child(spectrum, "EnergyCalibration"), out.calibration)
            && CalibrationFinite(spectrum, out);
    }

    bool ReadCalibration(pugi::xml_node calibration, EnergyCalibration& out)
    {
        // A spectrum without calibration is valid, and out keeps its default.
        if (!calibration)
            return true;
        std::vector<double> terms;
        for (pugi::xml_node term : Descendants(Child(calibration, "Coefficients"), "Coefficient")) {
            double value = 0;
            if (!ParseNumber(Text(term), value))
                return Fail(kBadCoefficient, term);
            terms.push_back(value);
        }
        if (const pugi::xml_node order = Child(calibration, "PolynomialOrder")) {
            long long stated = 0;
            if (!ParseInteger(Text(order), stated) || stated < 0)
                return Fail(kBadOrder, order);
            // A polynomial has one more coefficient than its order, so order 2 needs three. A
            // stated order with no coefficients fails too, as even order 0 needs one.
            if (stated + 1 != static_cast<long long>(terms.size()))
                return Fail(kOrderMismatch, order);
        }
        if (!PolynomialCalibration(terms, out))
            return Fail(kCalibrationOrder, calibration);
        return true;
    }

    bool CalibrationFinite(pugi::xml_node spectrum, const Spectrum& s)
    {
        return EnergiesFinite(s.calibration, s.counts.size()) || Fail(kEnergyOverflow, spectrum);
    }

    // Held by reference, so the XmlInput must outlive the reader.
    const XmlInput& xml_;
    std::string reason_;
    int line_ = 0;
};

} // namespace

// Decides by the root element alone; the file name plays no part.
bool IsRadiacodeXml(std::string_view bytes, std::string_view /*fileName*/)
{
    return RootElementName(bytes) == "ResultDataFile";
}

ReadResult ReadRadiacodeXml(std::string_view bytes)
{
    XmlInput xml;
    std::string reason;
    int line = 0;
    if (!xml.Load(bytes, reason, line))
        return ReadResult::Fail(reason, line);
    // Checked again here, so the function does not depend on IsRadiacodeXml having been called
    // first.
    if (LocalName(xml.Root().name()) != "ResultDataFile")
        return ReadResult::Fail(Reason(kNotResultData), xml.Line(xml.Root()));
    return ResultDataReader(xml).Read();
}
