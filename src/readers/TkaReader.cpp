/*
 * Recognises a file by its name alone and reads it as one flat list of numbers. The first two are
 * the times and each later one is a count, so the field at index c + 2 belongs to channel c. The
 * first fault ends the reading and is returned, with its line where it has one.
 */
#include "readers/TkaReader.h"

#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"
#include "readers/TextFields.h"
#include "readers/TextReaderMessages.h"

namespace msg = text_reader_message;

bool IsTka(std::string_view, std::string_view fileName)
{
    constexpr std::string_view kExtension = ".tka";
    // A name that is nothing but the extension does not match.
    return fileName.size() > kExtension.size()
        && EqualsIgnoringCase(fileName.substr(fileName.size() - kExtension.size()), kExtension);
}

ReadResult ReadTka(std::string_view bytes)
{
    const std::string text = DecodeToUtf8(bytes, "UTF-8");
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<LineField> fields;
    if (const int blankLine = CollectFields(lines, 0, lines.size(), fields))
        return TextReadFailure(msg::kEmptyField, blankLine);
    if (fields.empty())
        return TextReadFailure(msg::kNoLiveTime);
    if (fields.size() < 3)
        return TextReadFailure(msg::kNoData, fields.back().line);
    // At least three fields are certain here, so the subtraction cannot wrap. fields[2 +
    // kMaxChannels] is the first count too many.
    if (fields.size() - 2 > kMaxChannels)
        return TextReadFailure(msg::kTooManyChannels, fields[2 + kMaxChannels].line);

    Measurement measurement;
    measurement.format = MeasurementFormat::Tka;
    Spectrum& spectrum = measurement.foreground;
    double* const times[] = { &spectrum.liveTime, &spectrum.realTime };
    for (std::size_t i = 0; i < 2; ++i)
        if (!ParseNumber(fields[i].text, *times[i]) || *times[i] <= 0)
            return TextReadFailure(msg::kBadTime, fields[i].line);
    spectrum.counts.resize(fields.size() - 2);
    for (std::size_t c = 0; c < spectrum.counts.size(); ++c)
        if (const char* reason = CountFault(fields[c + 2].text, spectrum.counts[c]))
            return TextReadFailure(reason, fields[c + 2].line);
    return ReadResult::Ok(std::move(measurement));
}
