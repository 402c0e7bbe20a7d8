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
    "activity_decision_threshold", "activity_detection_limit", "note" };

// The note on every row of a file of an .ats kind not seen before, whose
// values may be read wrongly.
constexpr char kUnfamiliarVariantNote[] = "unfamiliar_variant";

QString Number(double value) { return QString::fromStdString(ShortestNumber(value)); }

QString NumberIf(bool exists, double value) { return exists ? Number(value) : QString(); }

// The columns that name the file and the measurement, the same in each of
// its rows. An .ats file gives its DATE, GEOMETRY code and BGNDTIME as
// written; other kinds their start, geometry and background time.
QStringList FileCells(const AnalysedFile& file)
{
    const Measurement& m = file.result->measurement;
    const Spectrum* background = m.background ? &*m.background : nullptr;
    const QString date = QString::fromStdString(m.ats ? m.ats->date : m.foreground.start);
    const QString geometry
        = m.ats ? QString::number(m.ats->geometryCode) : QString::fromStdString(m.geometry);
    const QString backgroundTime = m.ats
        ? QString::number(m.ats->bgndTime)
        : NumberIf(background != nullptr, background ? background->liveTime : 0);
    return { QString::fromStdString(EscapeInvalidUtf8(file.path)), date, geometry, Number(m.weightGrams),
        Number(m.foreground.liveTime), backgroundTime };
}

QString NoteCell(const AnalysedFile& file)
{
    return IsUnfamiliarAtsVariant(file.result->measurement) ? QLatin1String(kUnfamiliarVariantNote)
                                                            : QString();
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
        const QString note = NoteCell(file);
        for (int line = 0; line < kNuclideLineCount; ++line)
            table.rows.push_back(
                fileCells + LineCells(file.result->analysis.lines[line], line, windows[line]) << note);
        QStringList sum = fileCells + SumCells(file.result->analysis.cesium, fileCells.size());
        sum.back() = note;
        table.rows.push_back(sum);
    }
    return table;
}
