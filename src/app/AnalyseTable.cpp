#include "app/AnalyseTable.h"

#include "fit/AnalyseTableRows.h"
#include "settings/Utf8Bytes.h"
#include "spectrum/NumberText.h"

namespace {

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

} // namespace

CsvTable AnalyseTable(const std::vector<AnalysedFile>& files)
{
    CsvTable table;
    for (const char* column : kAnalyseColumns)
        table.header << QLatin1String(column);
    for (const AnalysedFile& file : files) {
        const QStringList fileCells = FileCells(file);
        for (const std::vector<std::string>& row : AnalysisTableRows(file.result->analysis))
            table.rows.push_back(fileCells + Cells(row));
    }
    return table;
}
