#include "app/AnalyseTable.h"

#include "platform/Text.h"
#include "settings/Utf8Bytes.h"
#include "spectrum/NuclideData.h"
#include "spectrum/NumberText.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

constexpr const char* kHeader[] = { "file", "date", "geometry", "weight_g", "time_s", "bgnd_time_s",
    "nuclide", "line_keV", "low_keV", "high_keV", "channels", "gross", "continuum", "net", "net_u",
    "decision_threshold", "detection_limit", "detected", "activity_bq_kg", "activity_u",
    "activity_decision_threshold", "activity_detection_limit" };

QString Number(double value) { return QString::fromStdString(ShortestNumber(value)); }

QString NumberIf(bool exists, double value) { return exists ? Number(value) : QString(); }

// The columns that name the file and the measurement, the same in each of
// its rows.
QStringList FileCells(const AnalysedFile& file)
{
    const ATSInfo& record = file.result->record;
    return { QString::fromStdString(EscapeInvalidUtf8(file.path)), platform::FromCP932(record.date),
        QString::number(record.geometry), Number(record.weight), QString::number(record.time),
        QString::number(record.bgndTime) };
}

QStringList LineCells(const LineAnalysis& line, int index, const EnergyWindow& window)
{
    const PeakCount& c = line.count;
    const ActivityResult& a = line.activity;
    return { platform::FromCP932(kNuclideLines[index].label), QString::number(kNuclideLines[index].energy),
        Number(window.low), Number(window.high), QString::number(c.channels), NumberIf(c.valid, c.gross),
        NumberIf(c.valid, c.continuum), NumberIf(c.valid, c.net), NumberIf(c.valid, c.netUncertainty),
        NumberIf(c.valid, c.decisionThreshold), NumberIf(c.valid, c.detectionLimit),
        QString::number(c.detected ? 1 : 0), NumberIf(a.valid, a.value), NumberIf(a.valid, a.uncertainty),
        NumberIf(a.valid, a.decisionThreshold), NumberIf(a.valid && a.limitValid, a.detectionLimit) };
}

// The sum fills only the nuclide, the activity and its uncertainty.
QStringList SumCells(const CesiumSum& sum, qsizetype firstLineColumn)
{
    QStringList cells(std::size(kHeader) - firstLineColumn);
    const auto at = [&cells, firstLineColumn](const char* column) -> QString& {
        return cells[std::find(std::begin(kHeader), std::end(kHeader), std::string_view(column))
            - std::begin(kHeader) - firstLineColumn];
    };
    at("nuclide") = QStringLiteral("134Cs+137Cs");
    at("activity_bq_kg") = NumberIf(sum.valid, sum.value);
    at("activity_u") = NumberIf(sum.valid, sum.uncertainty);
    return cells;
}

} // namespace

CsvTable AnalyseTable(const std::vector<AnalysedFile>& files, const EnergyWindow windows[kNuclideLineCount])
{
    CsvTable table;
    for (const char* column : kHeader)
        table.header << QLatin1String(column);
    for (const AnalysedFile& file : files) {
        const QStringList fileCells = FileCells(file);
        for (int line = 0; line < kNuclideLineCount; ++line)
            table.rows.push_back(
                fileCells + LineCells(file.result->analysis.lines[line], line, windows[line]));
        table.rows.push_back(fileCells + SumCells(file.result->analysis.cesium, fileCells.size()));
    }
    return table;
}
