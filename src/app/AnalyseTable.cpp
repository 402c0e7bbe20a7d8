#include "app/AnalyseTable.h"

#include "fit/AnalyseTableRows.h"
#include "fit/FitAnalysis.h"
#include "fit/WindowScreening.h"
#include "settings/Utf8Bytes.h"
#include "spectrum/NumberText.h"

namespace {

// The note on every row of a file of an .ats kind not seen before, whose
// values may be read wrongly.
constexpr char kUnfamiliarVariantNote[] = "unfamiliar_variant";

QString Number(double value) { return QString::fromStdString(ShortestNumber(value)); }

QString NumberIf(bool exists, double value) { return exists ? Number(value) : QString(); }

// The columns that name the file, the sample and the measurement, the same
// in each of its rows. An .ats file gives its GEOMETRY code and BGNDTIME as
// written; other kinds, and an entered container that is no code, their
// geometry and background time.
QStringList FileCells(const AnalysedFile& file)
{
    const Measurement& m = file.result->measurement;
    const SampleDetails& sample = file.result->sample;
    const Spectrum* background = m.background ? &*m.background : nullptr;
    // The start as YYYY-MM-DDTHH:MM:SS, whatever fraction or zone the file gives.
    const QString date = QString::fromStdString(m.foreground.start.substr(0, 19));
    const QString geometry = m.ats && m.ats->geometryCode >= 0 ? QString::number(m.ats->geometryCode)
                                                               : QString::fromStdString(m.geometry);
    const QString backgroundTime = m.ats
        ? QString::number(m.ats->bgndTime)
        : NumberIf(background != nullptr, background ? background->liveTime : 0);
    return { QString::fromStdString(EscapeInvalidUtf8(file.path)), QString::fromStdString(sample.sampleId),
        QString::fromStdString(sample.name), date, geometry, Number(m.weightGrams),
        Number(m.foreground.liveTime), backgroundTime };
}

QStringList Cells(const std::vector<std::string>& row)
{
    QStringList cells;
    for (const std::string& cell : row)
        cells << QString::fromStdString(cell);
    return cells;
}

std::vector<std::vector<std::string>> MethodRows(
    const FileAnalysis& result, const EnergyWindow windows[kNuclideLineCount], const AnalyseMethods& methods)
{
    const Measurement& m = result.measurement;
    std::vector<std::string> notes;
    if (IsUnfamiliarAtsVariant(m))
        notes.push_back(kUnfamiliarVariantNote);
    const ResponseSet* responses
        = methods.references ? methods.references->ResponsesFor(m.geometry) : nullptr;
    if (responses != nullptr)
        return FitTableRows(
            AnalyseByFit(m, *responses, { methods.screeningLevel, result.samplingTime }), notes);
    return WindowTableRows(result.analysis, windows,
        ScreenWindowAnalysis(result.analysis, m.background.has_value(), methods.screeningLevel), notes);
}

} // namespace

CsvTable AnalyseTable(const std::vector<AnalysedFile>& files, const EnergyWindow windows[kNuclideLineCount],
    const AnalyseMethods& methods)
{
    CsvTable table;
    for (const char* column : kAnalyseColumns)
        table.header << QLatin1String(column);
    for (const AnalysedFile& file : files) {
        const QStringList fileCells = FileCells(file);
        for (const std::vector<std::string>& row : MethodRows(*file.result, windows, methods))
            table.rows.push_back(fileCells + Cells(row));
    }
    return table;
}
