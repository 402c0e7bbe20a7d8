/*
 * Turns the text of an SPE file into a Measurement in two passes. The first splits the decoded
 * text into lines and indexes the "$KEY:" sections; the second looks sections up by name, so their
 * order in the file does not matter, and parses them. The data section is parsed first, because
 * its channel range sets the size of the energy table and the shift of the calibration polynomial.
 * The parsing steps hand back a TextFault, and the first one set ends the reading and becomes the
 * refusal.
 */
#include "readers/SpeReader.h"

#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"
#include "readers/StartDateTime.h"
#include "readers/TextFields.h"
#include "readers/TextReaderMessages.h"

#include <algorithm>
#include <cmath>

namespace {

namespace msg = text_reader_message;

// "DATA" for the line "$DATA:"; empty for any other line.
std::string_view SectionName(std::string_view line)
{
    line = TrimBlanks(line);
    // Three characters leave room for a name of one, so "$:" is no header. Lower-case letters are
    // refused too: "$Data:" stays an ordinary line.
    if (line.size() < 3 || line.front() != '$' || line.back() != ':')
        return {};
    const std::string_view name = line.substr(1, line.size() - 2);
    const auto nameCharacter
        = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    return std::all_of(name.begin(), name.end(), nameCharacter) ? name : std::string_view {};
}

// A section's lines by index into the file's lines: its "$KEY:" line, then
// its content [begin, end).
struct Section {
    std::size_t header = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The file's lines and an index of its sections in file order. Names and lines are views, so the
// text given to the constructor must stay alive and unchanged while this is in use.
struct SpeText {
    std::vector<std::string_view> lines;
    std::vector<std::pair<std::string_view, Section>> sections;

    explicit SpeText(std::string_view text)
        : lines(SplitLines(text))
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view name = SectionName(lines[i]);
            if (name.empty())
                continue;
            // A new header ends the section before it. With "$SPEC_ID:" at index 0, its text at 1
            // and "$DATA:" at 2, the first section becomes { 0, 1, 2 }; the last section keeps the
            // end of the file as its end.
            if (!sections.empty())
                sections.back().second.end = i;
            sections.push_back({ name, { i, i + 1, lines.size() } });
        }
    }

    // The first section of that name, or nullptr.
    const Section* Find(std::string_view name) const
    {
        for (const auto& [sectionName, section] : sections)
            if (sectionName == name)
                return &section;
        return nullptr;
    }

    // The index of the section's first line that is not blank, or its end.
    std::size_t FirstContentLine(const Section& section) const
    {
        std::size_t i = section.begin;
        while (i < section.end && IsBlankLine(lines[i]))
            ++i;
        return i;
    }

    // The section's lines from the first to the last that is not blank,
    // each without blanks at either end, joined by line feeds.
    std::string Text(const Section* section) const
    {
        std::string text;
        if (section == nullptr)
            return text;
        // Blank lines at both ends are cut, while those in between stay as empty lines. For a
        // section of blanks only, FirstContentLine returns section->end, which is not below the
        // trimmed end, so the text stays empty.
        std::size_t end = section->end;
        while (end > section->begin && IsBlankLine(lines[end - 1]))
            --end;
        for (std::size_t i = FirstContentLine(*section); i < end; ++i)
            text.append(text.empty() ? "" : "\n").append(TrimBlanks(lines[i]));
        return text;
    }
};

int LineNumber(std::size_t index) { return static_cast<int>(index + 1); }

// $DATA: the first and last channel on one line, then a count per channel.
TextFault ReadData(
    const SpeText& spe, const Section& data, long long& firstChannel, std::vector<double>& counts)
{
    const std::size_t rangeAt = spe.FirstContentLine(data);
    if (rangeAt == data.end)
        return { msg::kBadChannelRange, LineNumber(data.header) };
    const int rangeLine = LineNumber(rangeAt);
    std::vector<LineField> range;
    CollectFields(spe.lines, rangeAt, rangeAt + 1, range);
    long long lastChannel = 0;
    if (range.size() != 2 || !ParseInteger(range[0].text, firstChannel)
        || !ParseInteger(range[1].text, lastChannel) || firstChannel < 0 || lastChannel < firstChannel)
        return { msg::kBadChannelRange, rangeLine };
    // Both ends are counted, so "0 65535" passes with 65536 channels and "0 65536" does not.
    // Neither end is negative, so the subtraction cannot overflow. The check stands before the
    // allocations that the stated range sizes.
    if (static_cast<unsigned long long>(lastChannel - firstChannel) >= kMaxChannels)
        return { msg::kTooManyChannels, rangeLine };
    const std::size_t channels = static_cast<std::size_t>(lastChannel - firstChannel) + 1;

    std::vector<LineField> fields;
    fields.reserve(channels);
    if (const int blankLine = CollectFields(spe.lines, rangeAt + 1, data.end, fields))
        return { msg::kEmptyField, blankLine };
    // With surplus counts, the first one too many gives the line: for the range "0 3" and five
    // counts that is fields[4]. With missing counts there is no such field, so the range line is
    // reported.
    if (fields.size() != channels)
        return { msg::kChannelCountDisagrees, fields.size() > channels ? fields[channels].line : rangeLine };
    counts.resize(channels);
    for (std::size_t c = 0; c < channels; ++c)
        if (const char* reason = CountFault(fields[c].text, counts[c]))
            return { reason, fields[c].line };
    return {};
}

// $MEAS_TIM: the live time and, when given, the real time, in seconds.
TextFault ReadTimes(const SpeText& spe, Spectrum& spectrum)
{
    const Section* section = spe.Find("MEAS_TIM");
    if (section == nullptr)
        return { msg::kNoLiveTime, 0 };
    const std::size_t at = spe.FirstContentLine(*section);
    if (at == section->end)
        return { msg::kNoLiveTime, LineNumber(section->header) };
    std::vector<LineField> fields;
    CollectFields(spe.lines, at, at + 1, fields);
    double times[2] = { 0, 0 };
    if (fields.size() > 2)
        return { msg::kBadTime, LineNumber(at) };
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!ParseNumber(fields[i].text, times[i]) || times[i] <= 0)
            return { msg::kBadTime, LineNumber(at) };
    // "300 305" gives a live time of 300 and a real time of 305, while "300" alone gives 300 for
    // both.
    spectrum.liveTime = times[0];
    spectrum.realTime = fields.size() == 2 ? times[1] : times[0];
    return {};
}

// Polynomial coefficients in keV; a unit may follow the numbers ("keV", or
// "MeV", which is scaled). stated is how many coefficients the file says it
// gives on statedLine, 0 when it does not say. Zeros above the third order
// are dropped.
TextFault ReadCoefficients(
    const std::vector<LineField>& fields, long long stated, int statedLine, std::vector<double>& coefficients)
{
    // A trailing unit is taken off before the numbers are counted, so "0 0.5 keV" holds two
    // coefficients. Without a unit the values are taken as keV.
    std::size_t numbers = fields.size();
    double scale = 1;
    if (numbers > 0 && EqualsIgnoringCase(fields.back().text, "keV")) {
        --numbers;
    } else if (numbers > 0 && EqualsIgnoringCase(fields.back().text, "MeV")) {
        --numbers;
        scale = 1000;
    }
    // Compared before zeros are dropped, so the stated number has to include them: 5 followed by
    // "0 0.5 0 0 0" agrees and ends up as four coefficients.
    if (stated != 0 && static_cast<unsigned long long>(stated) != numbers)
        return { msg::kCalibrationOrder, statedLine };
    coefficients.assign(numbers, 0.0);
    for (std::size_t i = 0; i < numbers; ++i) {
        if (!ParseNumber(fields[i].text, coefficients[i]))
            return { msg::kBadCalibration, fields[i].line };
        coefficients[i] *= scale;
    }
    while (coefficients.size() > 4 && coefficients.back() == 0)
        coefficients.pop_back();
    if (coefficients.size() > 4)
        return { msg::kCalibrationOrder, fields.front().line };
    return {};
}

// $MCA_CAL: the number of coefficients, then the coefficients.
TextFault ReadMcaCal(const SpeText& spe, const Section& section, std::vector<double>& coefficients)
{
    const std::size_t at = spe.FirstContentLine(section);
    if (at == section.end)
        return {};
    long long stated = 0;
    if (!ParseInteger(spe.lines[at], stated))
        return { msg::kBadCalibration, LineNumber(at) };
    if (stated < 1)
        return { msg::kCalibrationOrder, LineNumber(at) };
    std::vector<LineField> fields;
    if (const int blankLine = CollectFields(spe.lines, at + 1, section.end, fields))
        return { msg::kEmptyField, blankLine };
    return ReadCoefficients(fields, stated, LineNumber(at), coefficients);
}

// $ENER_FIT: the coefficients alone.
TextFault ReadEnerFit(const SpeText& spe, const Section& section, std::vector<double>& coefficients)
{
    std::vector<LineField> fields;
    if (const int blankLine = CollectFields(spe.lines, section.begin, section.end, fields))
        return { msg::kEmptyField, blankLine };
    return ReadCoefficients(fields, 0, 0, coefficients);
}

// $ENER_TABLE: the number of points, then a channel and its energy per
// point, channels rising. Each data channel's energy is interpolated (or
// extrapolated) linearly between neighbouring points, so a full table is
// taken as it is.
TextFault ReadEnergyTable(const SpeText& spe, const Section& section, long long firstChannel,
    std::size_t channels, std::vector<double>& table)
{
    const std::size_t at = spe.FirstContentLine(section);
    if (at == section.end)
        return {};
    long long points = 0;
    if (!ParseInteger(spe.lines[at], points) || points < 2
        || static_cast<unsigned long long>(points) > kMaxChannels)
        return { msg::kBadEnergyTable, LineNumber(at) };
    std::vector<LineField> fields;
    if (const int blankLine = CollectFields(spe.lines, at + 1, section.end, fields))
        return { msg::kEmptyField, blankLine };
    if (fields.size() != 2 * static_cast<std::size_t>(points))
        return { msg::kBadEnergyTable, LineNumber(at) };
    std::vector<double> pointChannels(points), pointEnergies(points);
    for (std::size_t p = 0; p < pointChannels.size(); ++p) {
        long long channel = 0;
        const LineField& channelField = fields[2 * p];
        const LineField& energyField = fields[2 * p + 1];
        // Strictly rising channels keep x1 - x0 above zero in the interpolation below, so a
        // repeated channel is refused as well as a falling one.
        if (!ParseInteger(channelField.text, channel) || !ParseNumber(energyField.text, pointEnergies[p])
            || (p > 0 && channel <= pointChannels[p - 1]))
            return { msg::kBadEnergyTable, channelField.line };
        pointChannels[p] = static_cast<double>(channel);
    }
    // A table of zeros counts as absent. Returning before table is sized leaves it empty, and
    // ReadCalibration then tries the polynomials.
    if (std::all_of(pointEnergies.begin(), pointEnergies.end(), [](double e) { return e == 0; }))
        return {};

    table.resize(channels);
    std::size_t segment = 0; // points segment and segment + 1 bracket the channel
    for (std::size_t c = 0; c < channels; ++c) {
        const double channel = static_cast<double>(firstChannel) + static_cast<double>(c);
        // The channels rise, so segment only moves forward. It stops at the last pair, from which
        // channels past the last point are extrapolated; channels before the first point use the
        // first pair. With the points 0: 0, 100: 50 and 200: 120, channel 50 gets 25, channel 150
        // gets 50 + 70 * 50 / 100 = 85 and channel 250 gets 50 + 70 * 150 / 100 = 155.
        while (segment + 2 < pointChannels.size() && pointChannels[segment + 1] < channel)
            ++segment;
        const double x0 = pointChannels[segment], x1 = pointChannels[segment + 1];
        const double e0 = pointEnergies[segment], e1 = pointEnergies[segment + 1];
        // A point's own channel gets its energy as written.
        table[c] = channel == x1 ? e1 : e0 + (e1 - e0) * (channel - x0) / (x1 - x0);
        if (!std::isfinite(table[c]))
            return { msg::kBadEnergyTable, LineNumber(at) };
    }
    return {};
}

// Rewrites p(n), n counted from firstChannel, as q(c) = p(c + firstChannel)
// over channels counted from 0 (a Taylor shift by repeated synthetic
// division).
bool ShiftToChannelZero(std::vector<double>& coefficients, long long firstChannel)
{
    const double shift = static_cast<double>(firstChannel);
    const std::size_t n = coefficients.size();
    // j runs downwards, so each coefficient takes in the one above it as already updated in this
    // round, and round k leaves coefficient k final. For the coefficients 1, 2, 3 and a shift of
    // 2, round 0 gives 17, 8, 3 and round 1 gives 17, 14, 3. Both polynomials give 34 for n = 3,
    // which is c = 1.
    for (std::size_t k = 0; k + 1 < n; ++k)
        for (std::size_t j = n - 1; j-- > k;)
            coefficients[j] += shift * coefficients[j + 1];
    return std::all_of(coefficients.begin(), coefficients.end(), [](double a) { return std::isfinite(a); });
}

// Stops at the first source that gives a calibration. An absent or empty source lets the next one
// try, but a damaged one refuses the file instead of falling back.
TextFault ReadCalibration(
    const SpeText& spe, long long firstChannel, std::size_t channels, EnergyCalibration& calibration)
{
    calibration = {};
    if (const Section* section = spe.Find("ENER_TABLE")) {
        if (const TextFault fault = ReadEnergyTable(spe, *section, firstChannel, channels, calibration.table))
            return fault;
        if (calibration.Present())
            return {};
    }
    using CoefficientReader = TextFault (*)(const SpeText&, const Section&, std::vector<double>&);
    const std::pair<const char*, CoefficientReader> polynomials[]
        = { { "MCA_CAL", ReadMcaCal }, { "ENER_FIT", ReadEnerFit } };
    for (const auto& [name, read] : polynomials) {
        const Section* section = spe.Find(name);
        if (section == nullptr)
            continue;
        if (const TextFault fault = read(spe, *section, calibration.coefficients))
            return fault;
        if (!calibration.Present())
            continue;
        // counts[0] belongs to firstChannel, so the polynomial is moved to count from there. The
        // table needs no such step, since ReadEnergyTable already works from firstChannel.
        if (!ShiftToChannelZero(calibration.coefficients, firstChannel))
            return { msg::kBadCalibration, LineNumber(section->header) };
        return {};
    }
    // Clears coefficients that an all-zero polynomial may have left, so that the result is an
    // empty calibration.
    calibration = {};
    return {};
}

// Remark lines such as "Device: ..." or "Serial: ..." name the instrument.
void ReadDeviceAndSerial(Measurement& measurement)
{
    static const char* const kDeviceKeys[] = { "device", "detector", "model", "DETDESC" };
    static const char* const kSerialKeys[] = { "serial", "serial number", "SN", "S/N" };
    const auto matches = [](std::string_view key, const auto& keys) {
        return std::any_of(
            std::begin(keys), std::end(keys), [&](const char* k) { return EqualsIgnoringCase(key, k); });
    };
    for (const std::string_view line : SplitLines(measurement.remark)) {
        // The first of the three separators splits the line, so "S/N: A:7" gives the key "S/N" and
        // the value "A:7".
        const std::size_t at = line.find_first_of(":=#");
        if (at == std::string_view::npos)
            continue;
        const std::string_view key = TrimBlanks(line.substr(0, at));
        const std::string_view value = TrimBlanks(line.substr(at + 1));
        if (value.empty())
            continue;
        // A field that is already set is not overwritten, so the first matching line wins.
        if (measurement.device.empty() && matches(key, kDeviceKeys))
            measurement.device = value;
        else if (measurement.serial.empty() && matches(key, kSerialKeys))
            measurement.serial = value;
    }
}

} // namespace

bool IsSpe(std::string_view bytes, std::string_view)
{
    // The prefix has an even length, so the two-byte units of UTF-16 stay whole.
    const std::string head = DecodeToUtf8(bytes.substr(0, 512), "UTF-8");
    for (const std::string_view line : SplitLines(head))
        if (!IsBlankLine(line))
            return !SectionName(line).empty();
    return false;
}

ReadResult ReadSpe(std::string_view bytes)
{
    const std::string text = DecodeToUtf8(bytes, "UTF-8");
    const SpeText spe(text);
    const Section* data = spe.Find("DATA");
    if (data == nullptr)
        return TextReadFailure(msg::kNoDataSection);

    Measurement measurement;
    measurement.format = MeasurementFormat::Spe;
    Spectrum& spectrum = measurement.foreground;
    long long firstChannel = 0;
    // ReadData has to run first: it sets firstChannel and the number of counts, which
    // ReadCalibration needs. Once a fault is set, the later steps are skipped.
    TextFault fault = ReadData(spe, *data, firstChannel, spectrum.counts);
    if (!fault)
        fault = ReadTimes(spe, spectrum);
    if (!fault)
        fault = ReadCalibration(spe, firstChannel, spectrum.counts.size(), spectrum.calibration);
    // A missing or empty date section is allowed and leaves the start time untouched; only a date
    // that cannot be read is a fault.
    if (const Section* date = spe.Find("DATE_MEA"); !fault && date != nullptr) {
        const std::size_t at = spe.FirstContentLine(*date);
        if (at != date->end && !DateTimeToIso(spe.lines[at], spectrum.start))
            fault = { msg::kBadDate, LineNumber(at) };
    }
    if (fault)
        return TextReadFailure(fault.reason, fault.line);

    measurement.sample = spe.Text(spe.Find("SPEC_ID"));
    measurement.remark = spe.Text(spe.Find("SPEC_REM"));
    // Searches the remark, so it has to come after the remark is stored.
    ReadDeviceAndSerial(measurement);
    return ReadResult::Ok(std::move(measurement));
}
