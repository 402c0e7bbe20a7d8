#include "ui/ReportPdf.h"

#include "app/ProgramOptions.h"
#include "platform/Text.h"
#include "sample/SampleEntry.h"
#include "settings/PrefRecord.h"
#include "spectrum/CoverageFactor.h"
#include "spectrum/NuclideData.h"
#include "spectrum/NumberText.h"
#include "ui/CsvFile.h"
#include "ui/GraphPipeline.h"
#include "ui/MeasurementInfoText.h"
#include "ui/ReportGraphs.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr char kTitle[] = "測定結果報告書";
constexpr char kFileLabel[] = "ファイル: ";
constexpr char kBackgroundTime[] = "BG %s 秒測定";
constexpr char kSumLabel[] = "134Cs (796 keV) + 137Cs: ";
constexpr char kSettings[] = "設定";
constexpr char kWindow[] = "ウィンドウ ";
constexpr char kEfficiency[] = "効率 ";
constexpr char kNoEfficiency[] = "効率 —";
constexpr char kOtherWindow[] = " (校正時と異なるウィンドウ)";
constexpr char kContainer[] = "容器 ";
constexpr char kSampled[] = "試料採取日時: ";
constexpr char kNotSampled[] = "なし (減衰補正なし)";
constexpr char kReportDate[] = "報告日時: ";

constexpr int kResolution = 600; // dots per inch of the page's coordinates
constexpr double kMargin = 15; // mm
constexpr double kPageWidth = 210; // A4, mm
constexpr double kPageHeight = 297;
constexpr qreal kGraphRatio = 2.5; // pictures at 2.5 pixels per logical pixel: about 270 dpi on the page
constexpr char kFace[] = "IPAGothic";

QString Text(const char* cp932) { return platform::FromCP932(cp932); }

// Lays out one page from top to bottom in millimetres.
class PageWriter {
public:
    explicit PageWriter(QPainter& painter)
        : m_painter(painter)
    {
    }

    double Dots(double mm) const { return mm / 25.4 * kResolution; }

    void SetFont(double points, bool bold = false)
    {
        QFont font { QString::fromLatin1(kFace) };
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setStyleHint(QFont::SansSerif);
        m_painter.setFont(font);
    }

    // Lines of text at the left margin, each line's height from the font.
    void Lines(const QString& text, double indentMm = 0)
    {
        const QFontMetricsF metrics(m_painter.font(), m_painter.device());
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            m_y += metrics.ascent();
            m_painter.drawText(QPointF(Dots(kMargin + indentMm), m_y), line);
            m_y += metrics.descent() + metrics.leading();
        }
    }

    // text in the cell [left, left + width) of the current row, cut where it would not fit.
    void Cell(double leftMm, double widthMm, double heightMm, const QString& text, int flags)
    {
        const QRectF cell(Dots(leftMm), m_y, Dots(widthMm), Dots(heightMm));
        m_painter.drawText(cell.adjusted(Dots(0.6), 0, -Dots(0.6), 0), flags | Qt::AlignVCenter, text);
    }

    void Picture(const QImage& image, double leftMm, double widthMm)
    {
        const double height = widthMm * image.height() / image.width();
        m_painter.drawImage(QRectF(Dots(leftMm), m_y, Dots(widthMm), Dots(height)), image);
        m_rowHeight = std::max(m_rowHeight, Dots(height));
    }

    void RuleAcross(double leftMm, double widthMm)
    {
        m_painter.drawLine(QPointF(Dots(leftMm), m_y), QPointF(Dots(leftMm + widthMm), m_y));
    }

    void EndRow() { m_y += m_rowHeight, m_rowHeight = 0; }
    void Skip(double mm) { m_y += Dots(mm); }
    void MoveTo(double mm) { m_y = Dots(mm); }

private:
    QPainter& m_painter;
    double m_y = Dots(kMargin);
    double m_rowHeight = 0;
};

// Column widths in mm of the dialog's table without its measurement column,
// which the page's heading replaces.
constexpr double kColumnWidths[ColumnCount] = { 0, 11, 8, 11, 11, 7, 12, 12, 19, 12, 12, 22, 14, 14, 15 };

void DrawRow(PageWriter& page, const QStringList& cells, double height, bool header)
{
    double left = kMargin;
    for (int column = Nuclide; column < ColumnCount; ++column) {
        const int alignment = header ? Qt::AlignHCenter
            : column == Nuclide                ? Qt::AlignLeft
            : column == Decision               ? Qt::AlignHCenter
                                               : Qt::AlignRight;
        page.Cell(left, kColumnWidths[column], height, cells[column], alignment | Qt::TextWordWrap);
        left += kColumnWidths[column];
    }
    page.Skip(height);
}

// The nuclide dialog's rows for the measurement, its caesium sum and its notes.
void DrawResults(PageWriter& page, const ReportPage& report, const ReportSettings& settings)
{
    const double width = kPageWidth - 2 * kMargin;
    page.SetFont(6.5, true);
    page.RuleAcross(kMargin, width);
    DrawRow(page, ResultHeaders(), 7.5, true);
    page.RuleAcross(kMargin, width);
    page.SetFont(6.5);
    for (int line = 0; line < kNuclideLineCount; ++line)
        DrawRow(page, LineCells(report.results, line, settings.analysis.windows[line]), 4.6, false);
    page.RuleAcross(kMargin, width);

    const QStringList summary = SummaryCells(report.results);
    page.SetFont(9, true);
    page.Skip(2);
    page.Lines(Text(kSumLabel) + summary[ActivityWithUncertainty] + QStringLiteral(" Bq/kg    ")
        + summary[Decision]);
    page.SetFont(7.5);
    page.Lines(summary[Low]);
    page.Skip(1);
    const QString notes
        = ResultNotes({ report.results }, settings.analysis.efficiencies == nullptr);
    if (!notes.isEmpty())
        page.Lines(notes.trimmed());
}

QString SettingsText(
    const Measurement& measurement, const SampleDetails& sample, const AnalysisSettings& analysis)
{
    const int geometry = ContainerCode(measurement);
    QString text = Text(kSettings) + QStringLiteral(" (") + Text(kContainer) + Text(ContainerText(geometry))
        + QStringLiteral(", k = ") + QString::number(kCoverageFactor) + QStringLiteral(")\n");
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const EnergyWindow& window = analysis.windows[line];
        text += Text(kNuclideLines[line].label) + QLatin1Char(' ')
            + QString::number(kNuclideLines[line].energy) + QStringLiteral(" keV: ") + Text(kWindow)
            + QString::number(window.low, 'f', 1) + QStringLiteral(" – ")
            + QString::number(window.high, 'f', 1) + QStringLiteral(" keV, ");
        const Efficiency* efficiency
            = analysis.efficiencies ? FindEfficiency(*analysis.efficiencies, geometry, line) : nullptr;
        if (efficiency == nullptr)
            text += Text(kNoEfficiency);
        else if (MadeWithOtherWindow(*efficiency, window))
            text += Text(kNoEfficiency) + Text(kOtherWindow);
        else
            text += Text(kEfficiency) + CsvNumber(efficiency->value) + QStringLiteral(" ± ")
                + QString::number(100 * efficiency->relativeUncertainty, 'f', 1) + QStringLiteral(" %");
        text += QLatin1Char('\n');
    }
    text += Text(kSampled)
        + (sample.sampled ? QString::fromStdString(SamplingDateText(*sample.sampled)) : Text(kNotSampled));
    return text;
}

void DrawPage(QPainter& painter, const ReportPage& report, const ReportSettings& settings)
{
    PageWriter page(painter);
    const double width = kPageWidth - 2 * kMargin;
    page.SetFont(14, true);
    page.Lines(QStringLiteral("Vellumir ") + Text(kTitle));
    page.SetFont(9);
    page.Skip(1);
    const SlotResults& results = report.results;
    page.Lines(Text(kFileLabel) + QFile::decodeName(QByteArray::fromStdString(results.fileName)));
    page.Skip(1.5);

    const Measurement& m = *results.measurement;
    char background[64];
    std::snprintf(background, sizeof background, kBackgroundTime,
        ShortestNumber(m.ats ? m.ats->bgndTime : m.background ? m.background->liveTime : 0).c_str());
    page.Lines(Text(MeasurementInfoText(m).c_str()) + QLatin1Char('\n') + Text(background));
    page.Skip(2);

    const ReportGraphPictures pictures = DrawReportGraphs(
        m, results.slot, settings.display, settings.markers, kGraphRatio);
    page.Picture(pictures.main, kMargin, width);
    page.EndRow();
    page.Skip(1);
    const double zoomWidth = (width - 3) / 2;
    page.Picture(pictures.lowZoom, kMargin, zoomWidth);
    page.Picture(pictures.potassiumZoom, kMargin + zoomWidth + 3, zoomWidth);
    page.EndRow();
    page.Skip(3);

    DrawResults(page, report, settings);
    page.SetFont(8);
    page.Skip(2.5);
    page.Lines(SettingsText(m, report.sample, settings.analysis));

    page.SetFont(8);
    page.MoveTo(kPageHeight - kMargin + 3);
    page.Lines(QStringLiteral("Vellumir ") + QLatin1String(ProgramVersion()) + QStringLiteral("    ")
        + Text(kReportDate) + settings.date.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

} // namespace

ReportSettings ReportSettingsFromPrefs(const AnalysisSettings& analysis, const QDateTime& date)
{
    ReportSettings settings { analysis, {}, prefRecord.markers != 0, date };
    DisplayOptions& display = settings.display;
    display.show1 = prefRecord.show1 != 0;
    display.show2 = prefRecord.show2 != 0;
    display.spectrumKind = prefRecord.spectrumKind;
    display.yUnit = prefRecord.yUnit;
    display.normalizeScale = prefRecord.normalizeScale != 0;
    display.alwaysBg = prefRecord.alwaysBg != 0;
    display.filterKind = prefRecord.filterKind;
    display.shiftOn1 = prefRecord.shiftOn1 != 0;
    display.shiftOn2 = prefRecord.shiftOn2 != 0;
    display.shift1 = prefRecord.shift1;
    display.shift2 = prefRecord.shift2;
    SetUpSmoothingWeights(prefRecord.gw != 0, display.weights5, display.weights7);
    return settings;
}

OutputResult WriteReportPdf(const QString& path, const std::vector<ReportPage>& pages,
    const ReportSettings& settings, const std::vector<FileIdentity>& inputs)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Vellumir ") + QLatin1String(ProgramVersion()));
        writer.setTitle(Text(kTitle));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            DrawPage(painter, pages[i], settings);
        }
        if (!painter.end())
            return {};
    }
    return WriteFileWhole(path, bytes, inputs);
}
