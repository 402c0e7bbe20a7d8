// The summary table that opens a combined report of a batch: one row per
// measurement's report, with its number, the sample, the caesium results
// and the verdict. UTF-8, in the user interface's language.
#pragma once

#include "report/ReportContent.h"

#include <string>
#include <vector>

std::vector<std::string> ReportSummaryHeader();

// The cells of report's row, in the order of the header.
std::vector<std::string> ReportSummaryCells(const ReportContent& report);
