/*
 * Turns an N42 XML document of the 2006 or the 2011 edition into a Measurement. ReadN42 loads the
 * XML and picks the edition by the root element; N42File then chooses a foreground and a
 * background spectrum, reads each through the same steps, and adds the instrument and sample texts
 * that belong to the foreground. The editions differ in where a value stands: 2011 files are read
 * at fixed places and through id references, while 2006 values are often looked up from the
 * spectrum outwards through its ancestors. Any step that fails records a reason and a line, and
 * the whole reading ends with them.
 */
#include "readers/N42Reader.h"

#include "measurement/StrictNumber.h"
#include "readers/IsoTime.h"
#include "readers/SpectrumParts.h"
#include "readers/XmlInput.h"
#include "translation/TextLookup.h"

#include <algorithm>
#include <cmath>

namespace {

// QT_TRANSLATE_NOOP just marks the text for extraction; the translation happens in Reason, at the
// time of the failure. The context "N42Reader" has to be the same in both places, or the lookup
// finds nothing.
constexpr char kNotN42[] = QT_TRANSLATE_NOOP("N42Reader", "N42の文書ではありません。");
constexpr char kNoForeground[] = QT_TRANSLATE_NOOP("N42Reader", "測定スペクトルがありません。");
constexpr char kNoChannelData[] = QT_TRANSLATE_NOOP("N42Reader", "スペクトルにChannelDataがありません。");
constexpr char kBadNumber[] = QT_TRANSLATE_NOOP("N42Reader", "数値ではない値があります。");
constexpr char kNegativeCount[] = QT_TRANSLATE_NOOP("N42Reader", "カウントが負の値です。");
constexpr char kBadZeroRun[] = QT_TRANSLATE_NOOP("N42Reader", "CountedZeroesの0の個数が正しくありません。");
constexpr char kUnknownCompression[]
    = QT_TRANSLATE_NOOP("N42Reader", "ChannelDataの圧縮方式が分かりません。");
constexpr char kChannelCount[] = QT_TRANSLATE_NOOP("N42Reader", "チャンネル数が1～65536の範囲にありません。");
constexpr char kBadDuration[] = QT_TRANSLATE_NOOP("N42Reader", "時間が読めません。");
constexpr char kNoTime[] = QT_TRANSLATE_NOOP("N42Reader", "測定時間がありません。");
constexpr char kZeroDuration[] = QT_TRANSLATE_NOOP("N42Reader", "測定時間が0です。");
constexpr char kBadStart[] = QT_TRANSLATE_NOOP("N42Reader", "開始時刻が読めません。");
constexpr char kCalibrationOrder[] = QT_TRANSLATE_NOOP("N42Reader", "エネルギー校正が三次を超えています。");
constexpr char kBoundaryCount[]
    = QT_TRANSLATE_NOOP("N42Reader", "エネルギー境界の数がチャンネル数と合いません。");
constexpr char kDeviationPairs[] = QT_TRANSLATE_NOOP("N42Reader", "エネルギー偏差の組が正しくありません。");
constexpr char kMissingCalibration[]
    = QT_TRANSLATE_NOOP("N42Reader", "参照されたエネルギー校正がありません。");
constexpr char kPointList[]
    = QT_TRANSLATE_NOOP("N42Reader", "エネルギー校正点が正しくありません（2点以上、チャンネル昇順）。");
constexpr char kUnknownModel[] = QT_TRANSLATE_NOOP("N42Reader", "エネルギー校正の式が多項式ではありません。");
constexpr char kBadWeight[] = QT_TRANSLATE_NOOP("N42Reader", "重量が読めません。");
constexpr char kEnergyOverflow[]
    = QT_TRANSLATE_NOOP("N42Reader", "エネルギー校正が有限のエネルギーになりません。");

std::string Reason(const char* cp932) { return Translated("N42Reader", cp932); }

// The value a writer puts in a required name it does not know.
constexpr char kUnknownName[] = "Unknown";

// The classes that cannot become the foreground. Any other text, including an empty or unknown
// class, can. "Background" is listed here as well, but Read has a separate slot for it.
bool IsSkippedClass(const std::string& sourceClass)
{
    return sourceClass == "Background" || sourceClass == "Calibration" || sourceClass == "IntrinsicActivity";
}

// The first child named name of node or of its nearest ancestor that has one.
pugi::xml_node Nearest(pugi::xml_node node, std::string_view name)
{
    for (; node; node = node.parent())
        if (pugi::xml_node child = Child(node, name))
            return child;
    return {};
}

// Linear interpolation in points sorted by x; the end segments go on
// beyond the ends.
double ThroughPoints(const std::vector<double>& x, const std::vector<double>& y, double at)
{
    // Needs at least two points with strictly rising x. With x = {10, 20, 40} and y = {1, 3, 9},
    // at = 20 gives upper = 2 and the result 3. For at = 50 upper_bound returns 3, which the clamp
    // brings back to 2, so the last segment goes on to 3 + 6 * 30 / 20 = 12. For at = 0 the clamp
    // raises 0 to 1, and the first segment gives -1.
    std::size_t upper = std::upper_bound(x.begin(), x.end(), at) - x.begin();
    upper = std::clamp<std::size_t>(upper, 1, x.size() - 1);
    const std::size_t lower = upper - 1;
    return y[lower] + (y[upper] - y[lower]) * (at - x[lower]) / (x[upper] - x[lower]);
}

// Linear interpolation in points sorted by x, held at the end values.
double HeldAtEnds(const std::vector<double>& x, const std::vector<double>& y, double at)
{
    // A single point is enough here: a number lies at or below it or at or above it, so
    // ThroughPoints, which needs two, is not reached.
    if (at <= x.front())
        return y.front();
    if (at >= x.back())
        return y.back();
    return ThroughPoints(x, y, at);
}

bool StrictlyIncreasing(const std::vector<double>& values)
{
    // Looks for a neighbour pair with left >= right, so equal values fail as well. Empty and
    // one-element lists pass; callers that need more points check the size themselves.
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<double>()) == values.end();
}

// Reads one loaded document. Read drives the work; the helpers return false after Fail has stored
// reason_ and line_, and Read turns these into the result through Failed. is2011_ selects the
// edition's lookup wherever the two differ.
class N42File {
public:
    N42File(const XmlInput& xml, bool edition2011)
        : xml_(xml)
        , is2011_(edition2011)
    {
    }

    // The first spectrum of a class that is not skipped becomes the foreground and the first
    // "Background" one the background, in either order; the rest are counted. The classes
    // Calibration, Foreground, Background, Foreground give one of each and spectraSkipped = 2.
    ReadResult Read()
    {
        const std::vector<pugi::xml_node> spectra = MeasuredSpectra();
        pugi::xml_node foreground;
        pugi::xml_node background;
        int skipped = 0;
        for (pugi::xml_node spectrum : spectra) {
            const std::string sourceClass = ClassOf(spectrum);
            if (!foreground && !IsSkippedClass(sourceClass))
                foreground = spectrum;
            else if (!background && sourceClass == "Background")
                background = spectrum;
            else
                ++skipped;
        }
        if (!foreground)
            return ReadResult::Fail(Reason(kNoForeground));

        Measurement m;
        m.format = is2011_ ? MeasurementFormat::N42_2011 : MeasurementFormat::N42_2006;
        m.spectraSkipped = skipped;
        if (!ReadSpectrum(foreground, m.foreground))
            return Failed();
        if (background) {
            // The optional needs a value before ReadSpectrum can fill it. A faulty background
            // fails the whole file rather than being dropped.
            m.background.emplace();
            if (!ReadSpectrum(background, *m.background))
                return Failed();
        }
        if (!(is2011_ ? Describe2011(foreground, m) : Describe2006(foreground, m)))
            return Failed();
        return ReadResult::Ok(std::move(m));
    }

private:
    // Returns false in every case, so that a caller can record the fault and leave with a single
    // "return Fail(...)".
    bool Fail(const char* reason, int line)
    {
        reason_ = Reason(reason);
        line_ = line;
        return false;
    }
    bool Fail(const char* reason, pugi::xml_node where) { return Fail(reason, xml_.Line(where)); }
    ReadResult Failed() const { return ReadResult::Fail(reason_, line_); }

    // 2011: the spectra of the measurements (derived data is no
    // measurement); 2006: every spectrum.
    std::vector<pugi::xml_node> MeasuredSpectra() const
    {
        std::vector<pugi::xml_node> spectra = Descendants(xml_.Root(), "Spectrum");
        if (is2011_)
            spectra.erase(
                std::remove_if(spectra.begin(), spectra.end(),
                    [](pugi::xml_node s) { return LocalName(s.parent().name()) != "RadMeasurement"; }),
                spectra.end());
        return spectra;
    }

    // In 2011 the class stands on the enclosing measurement, so all spectra of one measurement
    // share it. In 2006 it is the spectrum's own or that of the closest ancestor that has one.
    std::string ClassOf(pugi::xml_node spectrum) const
    {
        if (is2011_)
            return Text(Child(spectrum.parent(), "MeasurementClassCode"));
        return Text(Nearest(spectrum, "SourceType"));
    }

    // The counts have to be read first: the calibration steps use their number to check boundary
    // lists and to size per-channel tables, and EnergiesFinite gets the same number.
    bool ReadSpectrum(pugi::xml_node spectrum, Spectrum& out)
    {
        const pugi::xml_node channelData = Child(spectrum, "ChannelData");
        if (!channelData)
            return Fail(kNoChannelData, spectrum);
        if (!ReadCounts(channelData, out.counts))
            return false;
        if (!(is2011_ ? ReadCalibration2011(spectrum, out) : ReadCalibration2006(spectrum, out)))
            return false;
        if (!EnergiesFinite(out.calibration, out.counts.size()))
            return Fail(kEnergyOverflow, spectrum);
        // In 2011 the live time belongs to the spectrum, but the real time and the start belong to
        // the measurement around it.
        const pugi::xml_node holder = is2011_ ? spectrum.parent() : spectrum;
        const pugi::xml_node live
            = is2011_ ? Child(spectrum, "LiveTimeDuration") : Nearest(spectrum, "LiveTime");
        const pugi::xml_node real
            = is2011_ ? Child(holder, "RealTimeDuration") : Nearest(spectrum, "RealTime");
        const pugi::xml_node start
            = is2011_ ? Child(holder, "StartDateTime") : Nearest(spectrum, "StartTime");
        bool hasLive = false;
        bool hasReal = false;
        if (!ReadDuration(live, out.liveTime, hasLive) || !ReadDuration(real, out.realTime, hasReal))
            return false;
        // One of the two times is enough and then stands for both. A file with neither is refused.
        if (!hasLive && !hasReal)
            return Fail(kNoTime, spectrum);
        if (!hasLive)
            out.liveTime = out.realTime;
        if (!hasReal)
            out.realTime = out.liveTime;
        // A missing or empty start time is accepted and leaves start as it was; text that is there
        // but cannot be parsed is a fault.
        const std::string startText = Text(start);
        if (!startText.empty() && !ParseStartTime(startText, out.start))
            return Fail(kBadStart, start);
        return true;
    }

    // The return value and present say different things: an absent element returns true with
    // present false, and false means that a fault has been recorded.
    bool ReadDuration(pugi::xml_node element, double& seconds, bool& present)
    {
        present = false;
        if (!element)
            return true;
        if (!ParseDuration(Text(element), seconds))
            return Fail(kBadDuration, element);
        // A spectrum measured for no time has no count rate.
        if (!(seconds > 0))
            return Fail(kZeroDuration, element);
        present = true;
        return true;
    }

    // lines runs parallel to values: lines[i] is the line on which values[i] stands, so that a
    // fault found later can still be located.
    bool Numbers(pugi::xml_node element, std::vector<double>& values, std::vector<int>& lines)
    {
        int badLine = 0;
        if (!xml_.Numbers(element, values, lines, badLine))
            return Fail(kBadNumber, badLine);
        return true;
    }

    bool Numbers(pugi::xml_node element, std::vector<double>& values)
    {
        std::vector<int> lines;
        return Numbers(element, values, lines);
    }

    // Expands the channel data into one count per channel. No attribute, an empty one and "None"
    // all mean plain counts, in which a 0 is an ordinary channel. With "CountedZeroes" a 0 is
    // followed by the length of its run: "5 0 3 7" becomes 5, 0, 0, 0, 7.
    bool ReadCounts(pugi::xml_node channelData, std::vector<double>& counts)
    {
        pugi::xml_attribute compression = Attribute(channelData, "compressionCode");
        if (!compression)
            compression = Attribute(channelData, "Compression");
        const std::string_view method = compression ? TrimBlanks(compression.value()) : std::string_view();
        const bool countedZeroes = method == "CountedZeroes";
        if (!countedZeroes && !method.empty() && method != "None")
            return Fail(kUnknownCompression, channelData);
        std::vector<double> values;
        std::vector<int> lines;
        if (!Numbers(channelData, values, lines))
            return false;
        counts.clear();
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] < 0)
                return Fail(kNegativeCount, lines[i]);
            if (!countedZeroes || values[i] != 0) {
                counts.push_back(values[i]);
            } else {
                // "0 n": n channels of zero counts.
                if (i + 1 == values.size() || values[i + 1] < 1 || values[i + 1] != std::floor(values[i + 1]))
                    return Fail(kBadZeroRun, lines[std::min(i + 1, values.size() - 1)]);
                // Compared as a double before the cast, so an enormous run length is refused
                // before it is converted or any memory is taken. The subtraction cannot wrap,
                // because the check at the end of each pass keeps counts.size() within
                // kMaxChannels.
                if (values[i + 1] > static_cast<double>(kMaxChannels - counts.size()))
                    return Fail(kChannelCount, lines[i + 1]);
                counts.resize(counts.size() + static_cast<std::size_t>(values[i + 1]), 0.0);
                // Steps over the run length, which would otherwise be taken for a count.
                ++i;
            }
            if (counts.size() > kMaxChannels)
                return Fail(kChannelCount, lines[i]);
        }
        // The loop has already refused anything above kMaxChannels; what is left for this test is
        // an element without numbers.
        if (!ChannelCountFits(counts.size()))
            return Fail(kChannelCount, channelData);
        return true;
    }

    bool Polynomial(pugi::xml_node coefficients, EnergyCalibration& calibration)
    {
        std::vector<double> terms;
        if (!Numbers(coefficients, terms))
            return false;
        if (!PolynomialCalibration(terms, calibration))
            return Fail(kCalibrationOrder, coefficients);
        return true;
    }

    // A reference must lead to a calibration, and the first with a matching id is taken. Without a
    // reference the document's first calibration applies, and a document with none leaves the
    // spectrum uncalibrated, which is no fault.
    bool ReadCalibration2011(pugi::xml_node spectrum, Spectrum& out)
    {
        const std::vector<pugi::xml_node> calibrations = Descendants(xml_.Root(), "EnergyCalibration");
        pugi::xml_node calibration;
        if (const pugi::xml_attribute reference = Attribute(spectrum, "energyCalibrationReference")) {
            const std::string_view id = TrimBlanks(reference.value());
            for (pugi::xml_node c : calibrations)
                if (!calibration && TrimBlanks(Attribute(c, "id").value()) == id)
                    calibration = c;
            if (!calibration)
                return Fail(kMissingCalibration, spectrum);
        } else if (!calibrations.empty()) {
            calibration = calibrations.front();
        }
        if (!calibration)
            return true;
        EnergyCalibration& result = out.calibration;
        // Coefficients win when a calibration has both forms; the boundaries are then not read.
        if (const pugi::xml_node coefficients = Child(calibration, "CoefficientValues")) {
            if (!Polynomial(coefficients, result))
                return false;
        } else if (const pugi::xml_node boundaries = Child(calibration, "EnergyBoundaryValues")) {
            std::vector<double> edges;
            if (!Numbers(boundaries, edges))
                return false;
            const std::size_t channels = out.counts.size();
            // For 1024 channels both 1024 and 1025 edges are accepted. The extra one is the upper
            // edge of the last channel, which the resize below drops.
            if (edges.size() != channels && edges.size() != channels + 1)
                return Fail(kBoundaryCount, boundaries);
            edges.resize(channels); // channel k at its lower edge
            result.table = edges;
        }
        // Comes last because the deviations move the energies that the coefficients or boundaries
        // have just given.
        return ApplyDeviations(calibration, out);
    }

    // 2011 deviation pairs: each channel's energy moved by the deviation
    // interpolated at that energy.
    bool ApplyDeviations(pugi::xml_node calibration, Spectrum& out)
    {
        const pugi::xml_node energyNode = Child(calibration, "EnergyValues");
        const pugi::xml_node deviationNode = Child(calibration, "EnergyDeviationValues");
        if (!energyNode || !deviationNode)
            return true;
        std::vector<double> energies;
        std::vector<double> deviations;
        if (!Numbers(energyNode, energies) || !Numbers(deviationNode, deviations))
            return false;
        // Checked before asking whether there is anything to move, so malformed pairs are refused
        // even when the spectrum has no calibration.
        if (energies.size() != deviations.size() || energies.empty() || !StrictlyIncreasing(energies))
            return Fail(kDeviationPairs, deviationNode);
        // Without a calibration, or with deviations that are all zero, the calibration keeps its
        // form; a polynomial is not turned into a table for nothing.
        if (!out.calibration.Present()
            || std::all_of(deviations.begin(), deviations.end(), [](double d) { return d == 0; }))
            return true;
        // With the pairs 0 keV: 0 and 1000 keV: 10, a channel at 500 keV moves to 505. One at 2000
        // keV moves to 2010, since the deviation is held at its end value.
        std::vector<double> table = out.calibration.Energies(out.counts.size());
        for (double& e : table)
            e += HeldAtEnds(energies, deviations, e);
        // The moved energies no longer follow the polynomial, so the table takes its place and the
        // coefficients must go.
        out.calibration.coefficients.clear();
        out.calibration.table = std::move(table);
        return true;
    }

    // The spectrum's own energy calibration, else the one its CalibrationIDs
    // name, else the nearest one around it.
    pugi::xml_node Calibration2006(pugi::xml_node spectrum) const
    {
        // A calibration without a Type counts as an energy calibration.
        const auto isEnergy = [](pugi::xml_node c) {
            const pugi::xml_attribute type = Attribute(c, "Type");
            return !type || TrimBlanks(type.value()) == "Energy";
        };
        // All children are walked, not just the first Calibration, because that one may be of
        // another type.
        for (pugi::xml_node child = spectrum.first_child(); child; child = child.next_sibling())
            if (LocalName(child.name()) == "Calibration" && isEnergy(child))
                return child;
        if (const pugi::xml_attribute ids = Attribute(spectrum, "CalibrationIDs")) {
            // The spaces at both ends make whole ids match: in " 12 3 " the id "3" is found as " 3
            // ", but "1" is not found inside "12". Ids that lead nowhere are no fault here; the
            // search goes on to the ancestors.
            const std::string list = std::string(" ") + ids.value() + " ";
            for (pugi::xml_node c : Descendants(xml_.Root(), "Calibration")) {
                const std::string id = std::string(TrimBlanks(Attribute(c, "ID").value()));
                if (isEnergy(c) && !id.empty() && list.find(" " + id + " ") != std::string::npos)
                    return c;
            }
        }
        // Starts at the parent, as the spectrum's own children have been tried above, and goes
        // outwards, so the closest holder wins.
        for (pugi::xml_node holder = spectrum.parent(); holder; holder = holder.parent())
            for (pugi::xml_node child = holder.first_child(); child; child = child.next_sibling())
                if (LocalName(child.name()) == "Calibration" && isEnergy(child))
                    return child;
        return {};
    }

    // An Equation takes precedence over an ArrayXY. An Equation without Coefficients, or a
    // calibration with neither form, succeeds and leaves the spectrum uncalibrated.
    bool ReadCalibration2006(pugi::xml_node spectrum, Spectrum& out)
    {
        const pugi::xml_node calibration = Calibration2006(spectrum);
        if (const pugi::xml_node equation = Child(calibration, "Equation")) {
            const pugi::xml_attribute model = Attribute(equation, "Model");
            if (model && TrimBlanks(model.value()) != "Polynomial")
                return Fail(kUnknownModel, equation);
            const pugi::xml_node coefficients = Child(equation, "Coefficients");
            return !coefficients || Polynomial(coefficients, out.calibration);
        }
        if (const pugi::xml_node points = Child(calibration, "ArrayXY"))
            return PointTable(points, out);
        return true;
    }

    // X is the channel and Y its energy. The points are spread to a table with one energy per
    // channel, the end segments reaching beyond the points: (100, 300) and (200, 600) put channel
    // 50 at 150 and channel 250 at 750.
    bool PointTable(pugi::xml_node array, Spectrum& out)
    {
        std::vector<double> channels;
        std::vector<double> energies;
        for (pugi::xml_node point : Descendants(array, "PointXY")) {
            double x = 0;
            double y = 0;
            const pugi::xml_node xNode = Child(point, "X");
            const pugi::xml_node yNode = Child(point, "Y");
            if (!ParseNumber(Text(xNode), x))
                return Fail(kBadNumber, xNode ? xNode : point);
            if (!ParseNumber(Text(yNode), y))
                return Fail(kBadNumber, yNode ? yNode : point);
            channels.push_back(x);
            energies.push_back(y);
        }
        // ThroughPoints needs two points, and two equal channels would make it divide by zero.
        if (channels.size() < 2 || !StrictlyIncreasing(channels))
            return Fail(kPointList, array);
        std::vector<double> table(out.counts.size());
        for (std::size_t c = 0; c < table.size(); ++c)
            table[c] = ThroughPoints(channels, energies, static_cast<double>(c));
        out.calibration.table = std::move(table);
        return true;
    }

    // Fills the descriptive fields from the instrument, the measured item and the foreground's
    // measurement. Most texts are optional; a quantity whose value is no number or is negative
    // fails the file.
    bool Describe2011(pugi::xml_node foreground, Measurement& m)
    {
        const pugi::xml_node root = xml_.Root();
        const pugi::xml_node instrument = Child(root, "RadInstrumentInformation");
        const std::string model = Text(Child(instrument, "RadInstrumentModelName"));
        // The placeholder is not taken as a device name; device then stays unset.
        if (model != kUnknownName)
            m.device = model;
        m.serial = Text(Child(instrument, "RadInstrumentIdentifier"));

        // The item the foreground's measurement names, else the first one.
        pugi::xml_node item;
        const std::string references
            = std::string(TrimBlanks(Attribute(foreground.parent(), "radItemInformationReferences").value()));
        // The attribute may list several ids separated by white space; the first one decides. An
        // id that matches no item leaves item empty instead of falling back to the first.
        const std::string firstReference = references.substr(0, references.find_first_of(" \t\r\n"));
        for (pugi::xml_node candidate : Descendants(root, "RadItemInformation"))
            if (!item
                && (firstReference.empty()
                    || TrimBlanks(Attribute(candidate, "id").value()) == firstReference))
                item = candidate;
        m.sample = Text(Child(item, "RadItemDescription"));
        m.geometry = Text(Child(item, "RadItemMeasurementGeometryDescription"));
        m.remark = Text(Child(item, "Remark"));
        if (m.remark.empty())
            m.remark = Text(Child(foreground.parent(), "Remark"));
        if (const pugi::xml_node quantity = Child(item, "RadItemQuantity")) {
            const pugi::xml_node value = Child(quantity, "RadItemQuantityValue");
            double amount = 0;
            if (!ParseNumber(Text(value), amount) || amount < 0)
                return Fail(kBadWeight, value ? value : quantity);
            // Converts to grams: 0.5 kg gives 500 and 250 mg gives 0.25. With any other unit the
            // weight stays unset, without an error.
            const std::string units = Text(Child(quantity, "RadItemQuantityUnits"));
            if (units == "g")
                m.weightGrams = amount;
            else if (units == "kg")
                m.weightGrams = amount * 1000;
            else if (units == "mg")
                m.weightGrams = amount / 1000;
        }
        return true;
    }

    // Has nothing that can fail; it returns true so that Read can treat both editions alike. The
    // first InstrumentInformation anywhere in the document is used, and the remark is the one
    // closest to the foreground.
    bool Describe2006(pugi::xml_node foreground, Measurement& m)
    {
        const std::vector<pugi::xml_node> instruments = Descendants(xml_.Root(), "InstrumentInformation");
        const pugi::xml_node instrument = instruments.empty() ? pugi::xml_node() : instruments.front();
        m.device = Text(Child(instrument, "InstrumentModel"));
        if (m.device.empty())
            m.device = Text(Child(instrument, "InstrumentType"));
        m.serial = Text(Child(instrument, "InstrumentID"));
        m.remark = Text(Nearest(foreground, "Remark"));
        return true;
    }

    // A reference, not a copy: the XmlInput must outlive this object, as the local one in ReadN42
    // does.
    const XmlInput& xml_;
    const bool is2011_;
    std::string reason_;
    int line_ = 0;
};

} // namespace

bool IsN42Edition2006(std::string_view bytes, std::string_view /*fileName*/)
{
    return RootElementName(bytes) == "N42InstrumentData";
}

bool IsN42Edition2011(std::string_view bytes, std::string_view /*fileName*/)
{
    return RootElementName(bytes) == "RadInstrumentData";
}

// A loading error is passed on with the reason and line that Load gives. The root is checked again
// here, so the function can be called without one of the IsN42 tests before it.
ReadResult ReadN42(std::string_view bytes)
{
    XmlInput xml;
    std::string reason;
    int line = 0;
    if (!xml.Load(bytes, reason, line))
        return ReadResult::Fail(reason, line);
    const std::string_view root = LocalName(xml.Root().name());
    if (root != "N42InstrumentData" && root != "RadInstrumentData")
        return ReadResult::Fail(Reason(kNotN42), xml.Line(xml.Root()));
    return N42File(xml, root == "RadInstrumentData").Read();
}
