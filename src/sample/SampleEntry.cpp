/*
 * Converts sample details between named text cells and the optional fields of a SampleEntry. The
 * register and the sample sheet both feed their cells through SetSampleCell, so one set of rules
 * applies to both, and SampleCells turns an entry back into cells for saving. An unset optional
 * and an empty cell stand for each other in both directions.
 */
#include "sample/SampleEntry.h"

#include "app/BatchMessages.h"
#include "measurement/StrictNumber.h"
#include "sample/FullWidthNumber.h"
#include "spectrum/NumberText.h"

#include <cstdio>

bool SampleEntry::Empty() const
{
    // Tests whether each detail is present, not its value: a text set to "" would still count as
    // entered.
    return !sampleId && !name && !geometry && !weightGrams && !sampled && !customer && !remark;
}

bool SetSampleCell(
    SampleEntry& entry, const std::string& column, const std::string& cell, std::string& reason)
{
    std::optional<std::string>* text = column == "sample_id" ? &entry.sampleId
        : column == "name"                                   ? &entry.name
        : column == "geometry"                               ? &entry.geometry
        : column == "customer"                               ? &entry.customer
        : column == "remark"                                 ? &entry.remark
                                                             : nullptr;
    if (text != nullptr) {
        // Text is stored untrimmed, so a cell holding one space is a value.
        if (!cell.empty())
            *text = cell;
        return true;
    }
    if (column == "weight_g") {
        // Folding comes before the blank test, so a cell with only an ideographic space counts as
        // empty, and "６４０" is parsed as "640".
        const std::string ascii = AsciiNumberText(cell);
        if (TrimBlanks(ascii).empty())
            return true;
        double weight = 0;
        if (!ParseNumber(ascii, weight) || weight <= 0) {
            reason = BatchText(BatchMessage::SheetBadWeight, { cell });
            return false;
        }
        entry.weightGrams = weight;
        return true;
    }
    if (column == "sampled") {
        const std::string ascii(TrimBlanks(AsciiNumberText(cell)));
        if (ascii.empty())
            return true;
        SamplingDate date;
        if (!ParseSamplingDate(ascii, date)) {
            reason = BatchText(BatchMessage::SheetBadDate, { cell });
            return false;
        }
        entry.sampled = date;
        return true;
    }
    reason = BatchText(BatchMessage::SheetUnknownColumn, { column });
    return false;
}

std::vector<std::string> SampleCells(const SampleEntry& entry)
{
    const auto text = [](const std::optional<std::string>& value) { return value.value_or(std::string()); };
    // The order must match kSampleColumns, because the register is read back by position.
    return { text(entry.sampleId), text(entry.name), text(entry.geometry),
        entry.weightGrams ? ShortestNumber(*entry.weightGrams) : std::string(),
        entry.sampled ? SamplingDateText(*entry.sampled) : std::string(), text(entry.customer),
        text(entry.remark) };
}

std::string SamplingDateText(const SamplingDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", date.year, date.month, date.day, date.hour,
        date.minute);
    return text;
}
