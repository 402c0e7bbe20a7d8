/*
 * Exports what the main window's graphs show, as a PNG picture or a CSV table. Both menu commands
 * take the same path: derive a proposed file name from slot 1, ask with a save dialog, hand the
 * bytes to WriteFileWhole, and report any status other than Written through ShowWriteFailure.
 * Paths travel as std::string in file-system encoding and become QString just before use, while
 * message texts and units are CP932.
 */
#include "ui/GraphExport.h"

#include "graph/CGraphView.h"
#include "platform/ModalSeam.h"
#include "platform/SaveFileDialog.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "translation/TextLookup.h"
#include "ui/CTesseloDlg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>

namespace {

// Translated under "GraphExport".
constexpr char kWriteFailedMessage[] = QT_TRANSLATE_NOOP("GraphExport", "ファイルを保存できませんでした。\n\n");
constexpr char kMeasurementKeptMessage[]
    = QT_TRANSLATE_NOOP("GraphExport", "測定ファイルには上書きできません。別の名前で保存してください。\n\n");
constexpr char kPngFilter[] = QT_TRANSLATE_NOOP("GraphExport", "PNG画像(*.png)|*.png||");
constexpr char kCsvFilter[] = QT_TRANSLATE_NOOP("GraphExport", "CSVファイル(*.csv)|*.csv||");
constexpr char kEnergyHeader[] = "Energy [keV]";
constexpr char kUnitCount[] = "[count]";
constexpr char kUnitRate[] = "[cps]";
constexpr char kUnitNormalized[] = QT_TRANSLATE_NOOP("GraphExport", "[正規化]");

std::string Text(const char* cp932) { return Translated("GraphExport", cp932); }

// Paths are file-system bytes, not CP932, so they need this decoding both for opening the file and
// before being shown in a message.
QString DecodePath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

} // namespace

QImage GraphsPicture(const QWidget& window, const std::vector<CGraphView*>& graphs)
{
    // The first pass finds the smallest rectangle in window coordinates that holds all the graphs,
    // and the second draws relative to its corner. mapTo() requires each graph to be a descendant
    // of window.
    QRect bounds;
    for (CGraphView* graph : graphs)
        bounds |= QRect(graph->mapTo(&window, QPoint(0, 0)), graph->size());

    // The image gets physical pixels: bounds of 800 × 600 at ratio 1.5 give 1200 × 900. Setting
    // the ratio before the painter starts lets the drawing below stay in logical coordinates.
    const qreal ratio = window.devicePixelRatioF();
    QImage image((QSizeF(bounds.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(window.palette().color(QPalette::Window));
    QPainter painter(&image);
    for (CGraphView* graph : graphs) {
        // grab() paints the graph as the screen shows it, at its ratio.
        const QPixmap picture = graph->grab();
        painter.drawPixmap(graph->mapTo(&window, QPoint(0, 0)) - bounds.topLeft(), picture);
    }
    return image;
}

CsvTable DisplayedSpectraTable(const CGraphView& mainGraph, const char* unit)
{
    CsvTable table;
    table.header << platform::FromCP932(kEnergyHeader);
    const QString unitSuffix = QLatin1Char(' ') + platform::Translate("GraphExport", unit);
    // Curves are numbered from 1 but stored from 0. A hidden curve keeps nullptr here, yet still
    // gets its header, so the columns stay the same whatever is shown.
    const double* shown[CGraphView::kCurveCount] = {};
    for (int curve = 1; curve <= CGraphView::kCurveCount; ++curve) {
        // trimmed() takes the full-width blanks too.
        table.header << platform::FromCP932(mainGraph.GetLegendText(curve)).trimmed() + unitSuffix;
        if (mainGraph.IsCurveVisible(curve))
            shown[curve - 1] = mainGraph.GetCurveValues(curve);
    }
    const double* x = mainGraph.GetXValues();
    // Without x values the table has its header and no rows.
    for (int i = 0; x != nullptr && i < mainGraph.GetPointCount(); ++i) {
        QStringList row { CsvNumber(x[i]) };
        for (const double* values : shown)
            row << (values != nullptr ? CsvNumber(values[i]) : QString());
        table.rows.push_back(row);
    }
    return table;
}

const char* DisplayedUnit(const CTesseloDlg& window)
{
    // Normalisation takes precedence: m_nYUnit is not looked at while it is on.
    if (window.m_bNormalizeScale)
        return kUnitNormalized;
    return window.m_nYUnit == 1 ? kUnitRate : kUnitCount;
}

OutputResult WritePng(const QString& path, const QImage& image)
{
    // Encoding goes to memory first, so a failure there returns before the target file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return WriteFileWhole(path, bytes);
}

std::string ProposedExportPath(const std::string& slot1File, const char* extension)
{
    const QString suffix = QLatin1Char('.') + QLatin1String(extension);
    if (slot1File.empty())
        return QFile::encodeName(QCoreApplication::applicationName() + suffix).toStdString();
    // completeBaseName() drops only the last suffix: "a.b.spe" becomes "a.b.csv" in the same
    // folder.
    const QFileInfo file(DecodePath(slot1File));
    return QFile::encodeName(file.dir().filePath(file.completeBaseName() + suffix)).toStdString();
}

void ShowWriteFailure(QWidget* owner, const std::string& path, OutputStatus status)
{
    // Every status but Failed gets the measurement-file message, so call this only when nothing
    // was written.
    const char* reason = status == OutputStatus::Failed ? kWriteFailedMessage : kMeasurementKeptMessage;
    const std::string text = Text(reason) + platform::ToCP932(DecodePath(path));
    platform::ShowMessageBox(owner, text.c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

void SaveGraphsPicture(CTesseloDlg& window)
{
    std::string path;
    if (!platform::ShowSaveFileDialog(
            &window, Text(kPngFilter).c_str(), ProposedExportPath(window.m_slot1FileName, "png"), path))
        return;
    // The picture is taken after the dialog has closed, so it shows the graphs as they are then.
    const QImage picture
        = GraphsPicture(window, { window.m_pMainGraph, window.m_pLowZoom, window.m_pPotassiumZoom });
    const OutputResult written = WritePng(DecodePath(path), picture);
    if (written.status != OutputStatus::Written)
        ShowWriteFailure(&window, path, written.status);
}

void SaveCsvAs(QWidget* owner, const std::string& proposedPath, const CsvTable& table)
{
    std::string path;
    if (!platform::ShowSaveFileDialog(owner, Text(kCsvFilter).c_str(), proposedPath, path))
        return;
    const OutputResult written = WriteFileWhole(DecodePath(path), CsvBytes(table));
    if (written.status != OutputStatus::Written)
        ShowWriteFailure(owner, path, written.status);
}

void SaveDisplayedSpectra(CTesseloDlg& window)
{
    // The table is an argument and therefore complete before SaveCsvAs opens its dialog, unlike
    // the picture above.
    SaveCsvAs(&window, ProposedExportPath(window.m_slot1FileName, "csv"),
        DisplayedSpectraTable(*window.m_pMainGraph, DisplayedUnit(window)));
}
