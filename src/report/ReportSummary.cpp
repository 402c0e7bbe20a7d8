/*
 * Builds the header and the rows of the summary table as plain lists of cells. The two lists are
 * matched by position alone, so a column added, dropped or moved in one must change in the other.
 */
#include "report/ReportSummary.h"

#include "measurement/TextEncoding.h"
#include "translation/TextLookup.h"

namespace {

constexpr const char* kHeader[] = { QT_TRANSLATE_NOOP("ReportSummary", "報告書番号"),
    QT_TRANSLATE_NOOP("ReportSummary", "試料ID"), QT_TRANSLATE_NOOP("ReportSummary", "試料名"),
    "134Cs [Bq/kg]", "137Cs [Bq/kg]", "134Cs + 137Cs [Bq/kg]", QT_TRANSLATE_NOOP("ReportSummary", "判定") };
// CP932 like the other program texts, hence converted before it joins the UTF-8 cells.
constexpr char kNone[] = "—";

// The result of the nuclide's row; "—" when the report has none.
std::string ResultOf(const ReportContent& report, const char* nuclide)
{
    // The first row with the nuclide wins if there are several.
    for (const ReportResultRow& row : report.results) {
        if (row.nuclide == nuclide)
            return row.result;
    }
    return CP932ToUtf8(kNone);
}

} // namespace

std::vector<std::string> ReportSummaryHeader()
{
    std::vector<std::string> header;
    for (const char* cell : kHeader)
        header.push_back(CP932ToUtf8(Translated("ReportSummary", cell)));
    return header;
}

std::vector<std::string> ReportSummaryCells(const ReportContent& report)
{
    return { report.reportNumber, report.sample[SampleIdField].value, report.sample[SampleNameField].value,
        ResultOf(report, "134Cs"), ResultOf(report, "137Cs"), report.sum.result, report.verdict };
}
