/*
 * Reads a batch's sample sheet, a CSV file whose rows name a measurement file and give its
 * details. The bytes are brought to UTF-8, split into records, checked against the header and
 * turned into one SampleEntry per file, which Find then looks up by name. Unlike the register, the
 * sheet may have its columns in any order and leave some out, as long as "file" is among them. The
 * first fault ends the reading with its line number, and the caller's sheet is replaced only when
 * every row has passed.
 */
#include "sample/SampleSheet.h"

#include "app/BatchMessages.h"
#include "measurement/TextEncoding.h"
#include "sample/CsvRecords.h"
#include "sample/SampleRegister.h"
#include "settings/SettingsFile.h"

#include <algorithm>

namespace {

std::string LineError(int line, const std::string& why)
{
    return BatchText(BatchMessage::SheetLine, { std::to_string(line), why });
}

// Spreadsheet programs on Japanese systems save CSV in CP932 unless told
// otherwise: bytes that are no UTF-8 are read as CP932. (0xFF, which UTF-8
// never holds, marks what UTF-8 cannot decode.)
std::string SheetText(std::string_view bytes)
{
    // The mark settles the encoding at once, and it is removed so that the first column name
    // compares equal.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(bytes.substr(3));
    if (ConvertText("UTF-8", "UTF-8", bytes, "\xFF", 1).find('\xFF') == std::string::npos)
        return std::string(bytes);
    return CP932ToUtf8(bytes);
}

} // namespace

// The name must match the cell exactly, including case. The pointer leads into rows and lasts only
// as long as they stay unchanged.
const SampleEntry* SampleSheet::Find(const std::string& file) const
{
    const auto found
        = std::find_if(rows.begin(), rows.end(), [&file](const auto& row) { return row.first == file; });
    return found == rows.end() ? nullptr : &found->second;
}

bool ParseSampleSheet(std::string_view bytes, SampleSheet& sheet, std::string& error)
{
    std::vector<CsvRecord> records;
    int faultLine = 0;
    if (!ParseCsv(SheetText(bytes), records, faultLine)) {
        error = LineError(faultLine, BatchText(BatchMessage::SheetQuoteNotClosed));
        return false;
    }
    if (records.empty()) {
        error = LineError(1, BatchText(BatchMessage::SheetNoHeader));
        return false;
    }
    const CsvRecord& header = records.front();
    const std::vector<std::string>& columns = header.fields;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const bool known = columns[c] == "file"
            || std::find(kSampleColumns.begin(), kSampleColumns.end(), columns[c]) != kSampleColumns.end();
        if (!known) {
            error = LineError(header.line, BatchText(BatchMessage::SheetUnknownColumn, { columns[c] }));
            return false;
        }
        // Searches only the columns before c. With "file,name,name" and c = 2 it finds index 1,
        // which is not the end of that range, so the second "name" is refused.
        if (std::find(columns.begin(), columns.begin() + c, columns[c]) != columns.begin() + c) {
            error = LineError(header.line, BatchText(BatchMessage::SheetColumnTwice, { columns[c] }));
            return false;
        }
    }
    const auto fileColumn = std::find(columns.begin(), columns.end(), "file");
    if (fileColumn == columns.end()) {
        error = LineError(header.line, BatchText(BatchMessage::SheetNoFileColumn));
        return false;
    }
    SampleSheet read;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() != columns.size()) {
            error = LineError(record.line,
                BatchText(BatchMessage::SheetRowWidth,
                    { std::to_string(record.fields.size()), std::to_string(columns.size()) }));
            return false;
        }
        const std::string& file = record.fields[static_cast<std::size_t>(fileColumn - columns.begin())];
        if (file.empty()) {
            error = LineError(record.line, BatchText(BatchMessage::SheetNoFile));
            return false;
        }
        // A file named twice is refused, as nothing would tell which row should hold.
        if (read.Find(file) != nullptr) {
            error = LineError(record.line, BatchText(BatchMessage::SheetFileTwice, { file }));
            return false;
        }
        SampleEntry entry;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            std::string reason;
            // The file column is skipped because SetSampleCell does not know it and would reject
            // it.
            if (columns[c] != "file" && !SetSampleCell(entry, columns[c], record.fields[c], reason)) {
                error = LineError(record.line, reason);
                return false;
            }
        }
        read.rows.emplace_back(file, std::move(entry));
    }
    sheet = std::move(read);
    return true;
}

bool ReadSampleSheet(const std::string& path, SampleSheet& sheet, std::string& error)
{
    const SettingsFile file = ReadSettingsFile(path, kSampleRegisterLimit);
    if (file.state != SettingsFile::Read || !file.complete) {
        // The last case also covers a file that was read but is not complete, which means it
        // exceeds the limit shared with the register, 8 MiB.
        error = BatchText(file.state == SettingsFile::Missing ? BatchMessage::SheetCannotBeRead
                : file.state == SettingsFile::Damaged         ? BatchMessage::SheetNotRegular
                                                              : BatchMessage::SheetTooLong);
        return false;
    }
    return ParseSampleSheet(file.bytes, sheet, error);
}
