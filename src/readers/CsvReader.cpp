/*
 * Turns two-column text into a Measurement with one foreground spectrum. FindHeader walks the
 * leading lines to the header, whose separator and first column name then decide how the rows are
 * split and read. ReadCsv takes the times from the lines before the header and one count from each
 * data row after it, and gives up at the first faulty row. IsCsv runs the same header search on
 * the start of the file, so detection and reading agree on what a header is.
 */
#include "readers/CsvReader.h"

#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"
#include "readers/TextFields.h"
#include "readers/TextReaderMessages.h"

#include <optional>

namespace {

namespace msg = text_reader_message;

struct Header {
    bool energyColumn; // energy_keV rather than channel
    char separator;
};

// The two fields of a line; false unless the separator splits it in exactly
// two.
bool SplitInTwo(std::string_view line, char separator, std::string_view& first, std::string_view& second)
{
    const std::size_t at = line.find(separator);
    if (at == std::string_view::npos || line.find(separator, at + 1) != std::string_view::npos)
        return false;
    first = line.substr(0, at);
    second = line.substr(at + 1);
    return true;
}

// Each separator is tried in turn and must occur exactly once: "channel;counts" fails for the
// comma and matches at the semicolon. Upper or lower case and blanks around the names make no
// difference.
std::optional<Header> ReadHeader(std::string_view line)
{
    for (const char separator : { ',', ';', '\t' }) {
        std::string_view first, second;
        if (!SplitInTwo(line, separator, first, second) || !EqualsIgnoringCase(TrimBlanks(second), "counts"))
            continue;
        first = TrimBlanks(first);
        if (EqualsIgnoringCase(first, "channel"))
            return Header { false, separator };
        if (EqualsIgnoringCase(first, "energy_keV"))
            return Header { true, separator };
    }
    return std::nullopt;
}

// What may stand before the header: blank lines, comments and key=value.
bool IsPreambleLine(std::string_view line)
{
    line = TrimBlanks(line);
    return line.empty() || line.front() == '#' || line.find('=') != std::string_view::npos;
}

// The index of the header line, or lines.size() when the preamble ends
// without one.
std::size_t FindHeader(const std::vector<std::string_view>& lines, Header& header)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The header test must come before the preamble test: a header has neither "#" in front
        // nor "=", so the other order would end the search on it.
        if (const std::optional<Header> found = ReadHeader(lines[i])) {
            header = *found;
            return i;
        }
        if (!IsPreambleLine(lines[i]))
            break;
    }
    return lines.size();
}

// A time line "live_time_s=600" or "real_time_s=600", also after a "#":
// its key and value.
bool ReadTimeLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    line = TrimBlanks(line);
    if (!line.empty() && line.front() == '#')
        line.remove_prefix(1);
    const std::size_t at = line.find('=');
    if (at == std::string_view::npos)
        return false;
    // The key must match in exact case, unlike the header names. The value is passed on untrimmed.
    key = TrimBlanks(line.substr(0, at));
    value = line.substr(at + 1);
    return key == "live_time_s" || key == "real_time_s";
}

} // namespace

bool IsCsv(std::string_view bytes, std::string_view)
{
    // A header that starts beyond these 16384 bytes is not recognised here, though ReadCsv would
    // still find it.
    const std::string head = DecodeToUtf8(bytes.substr(0, 16384), "UTF-8");
    const std::vector<std::string_view> lines = SplitLines(head);
    Header header {};
    return FindHeader(lines, header) < lines.size();
}

ReadResult ReadCsv(std::string_view bytes)
{
    const std::string text = DecodeToUtf8(bytes, "UTF-8");
    // The lines are views into text, which therefore has to live until the last row is read.
    const std::vector<std::string_view> lines = SplitLines(text);
    Header header {};
    const std::size_t headerAt = FindHeader(lines, header);
    if (headerAt == lines.size())
        return TextReadFailure(msg::kNoCsvHeader);

    std::optional<double> liveTime, realTime;
    for (std::size_t i = 0; i < headerAt; ++i) {
        std::string_view key, value;
        if (!ReadTimeLine(lines[i], key, value))
            continue;
        double seconds = 0;
        // Zero and negative times are refused. When a key is repeated, each value is checked and
        // the last one stays.
        if (!ParseNumber(value, seconds) || seconds <= 0)
            return TextReadFailure(msg::kBadTime, static_cast<int>(i + 1));
        (key == "live_time_s" ? liveTime : realTime) = seconds;
    }
    if (!liveTime)
        return TextReadFailure(msg::kNoLiveTime);

    Measurement measurement;
    measurement.format = MeasurementFormat::Csv;
    Spectrum& spectrum = measurement.foreground;
    spectrum.liveTime = *liveTime;
    // The live time is required above; a missing real time takes its value.
    spectrum.realTime = realTime.value_or(*liveTime);
    std::vector<double> energies;
    // -1 means that no row has been read yet, which works because negative channel numbers are
    // refused.
    long long lastChannel = -1;
    int blankLine = 0; // the first blank line after a row
    for (std::size_t i = headerAt + 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const std::string_view line = lines[i];
        if (IsBlankLine(line)) {
            if (blankLine == 0 && !spectrum.counts.empty())
                blankLine = lineNumber;
            continue;
        }
        if (TrimBlanks(line).front() == '#')
            continue;
        if (blankLine != 0)
            return TextReadFailure(msg::kEmptyField, blankLine);
        std::string_view first, second;
        if (!SplitInTwo(line, header.separator, first, second))
            return TextReadFailure(msg::kWrongFieldCount, lineNumber);
        if (TrimBlanks(first).empty())
            return TextReadFailure(msg::kEmptyField, lineNumber);
        // Checked before the row is stored: exactly kMaxChannels rows pass, and the next one is
        // refused with its own line number.
        if (spectrum.counts.size() == kMaxChannels)
            return TextReadFailure(msg::kTooManyChannels, lineNumber);
        if (header.energyColumn) {
            double energy = 0;
            if (!ParseNumber(first, energy))
                return TextReadFailure(msg::kNotANumber, lineNumber);
            // Equal neighbours are refused too, so the table rises strictly.
            if (!energies.empty() && energy <= energies.back())
                return TextReadFailure(msg::kEnergiesNotRising, lineNumber);
            energies.push_back(energy);
        } else {
            long long channel = 0;
            if (!ParseInteger(first, channel))
                return TextReadFailure(msg::kNotANumber, lineNumber);
            if (channel < 0 || (lastChannel >= 0 && channel != lastChannel + 1))
                return TextReadFailure(msg::kBadChannelNumber, lineNumber);
            lastChannel = channel;
        }
        double count = 0;
        if (const char* reason = CountFault(second, count))
            return TextReadFailure(reason, lineNumber);
        spectrum.counts.push_back(count);
    }
    if (spectrum.counts.empty())
        return TextReadFailure(msg::kNoData, static_cast<int>(headerAt + 1));
    // After a channel column energies is empty, and so the table stays empty.
    spectrum.calibration.table = std::move(energies);
    return ReadResult::Ok(std::move(measurement));
}
