// Comma-separated records as spreadsheet programs write them: a field in
// double quotes may hold commas, line ends and doubled quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // the line on which the record begins, counting from 1
    std::vector<std::string> fields;
};

// Splits text (LF or CRLF line ends) into records; blank lines are skipped.
// false with the line of the fault for a quote left open or text after a
// closing quote.
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, int& faultLine);

// The fields joined by commas and ended by LF, each quoted when it holds a
// comma, a quote or a line end.
std::string CsvLine(const std::vector<std::string>& fields);
