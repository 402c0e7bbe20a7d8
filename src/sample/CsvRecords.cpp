/*
 * Reads comma-separated text into records and writes one record as a line. ParseCsv makes a single
 * pass with the index i, which the outer loop moves record by record and the inner one field by
 * field, while line counts the line feeds passed, also those inside quotes. On false, records
 * holds the ones completed before the fault.
 */
#include "sample/CsvRecords.h"

namespace {

// A lone CR also gets quotes, although ParseCsv ends a line only at LF or CRLF.
bool NeedsQuotes(std::string_view field) { return field.find_first_of(",\"\r\n") != std::string_view::npos; }

} // namespace

bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, int& faultLine)
{
    records.clear();
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += text[i] == '\r' ? 2 : 1; // a blank line
            ++line;
            continue;
        }
        CsvRecord record;
        record.line = line;
        std::string field;
        bool recordEnded = false;
        while (!recordEnded) {
            if (i < text.size() && text[i] == '"') {
                // An open quote is noticed only at the end of the text, so the line where it began
                // is kept for the report.
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        faultLine = opened;
                        return false;
                    }
                    // The pair has to be tested for before the single quote: in "a""b" the first
                    // of the two would otherwise end the field.
                    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                    } else if (text[i] == '"') {
                        ++i;
                        break;
                    } else {
                        line += text[i] == '\n';
                        field += text[i++];
                    }
                }
                const bool atEnd = i >= text.size() || text[i] == ',' || text[i] == '\n'
                    || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
                if (!atEnd) {
                    faultLine = line;
                    return false;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n'
                    && !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                    field += text[i++];
            }
            record.fields.push_back(std::move(field));
            field.clear();
            // After a comma another field follows even at the end of the text: a line "a," gives
            // two fields, the second empty.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            recordEnded = true;
            if (i < text.size()) {
                i += text[i] == '\r' ? 2 : 1;
                ++line;
            }
        }
        records.push_back(std::move(record));
    }
    return true;
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        if (!NeedsQuotes(fields[i])) {
            line += fields[i];
            continue;
        }
        line += '"';
        for (const char c : fields[i]) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    line += '\n';
    return line;
}
