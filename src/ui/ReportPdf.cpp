/*
 * Lays out measurement reports on A4 pages and turns them into a PDF. ReportPdfBytes builds the
 * document in memory, an optional summary first, then a page for each report with an optional memo
 * page after it; WriteReportPdf puts the result into a file. The layout functions work in
 * millimetres and pass a vertical position down the page, while Page converts to the writer's
 * dots. The font and pen are state shared through the painter, so text has to be measured with the
 * font it is later drawn in.
 */
#include "ui/ReportPdf.h"

#include "app/ProgramOptions.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "report/ReportSummary.h"
#include "settings/PrefRecord.h"
#include "ui/CsvFile.h"
#include "ui/GraphPipeline.h"
#include "ui/ReportGraphs.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("ReportPdf", "放射性物質測定結果報告書");
constexpr char kMemoTitle[] = QT_TRANSLATE_NOOP("ReportPdf", "解析メモ");
constexpr char kMemoPurpose[]
    = QT_TRANSLATE_NOOP("ReportPdf", "作業者のための記録です。報告書の一部ではありません。");
constexpr char kSummaryTitle[] = QT_TRANSLATE_NOOP("ReportPdf", "測定結果一覧");
constexpr char kReportNumber[] = QT_TRANSLATE_NOOP("ReportPdf", "報告書番号 ");
constexpr char kIssued[] = QT_TRANSLATE_NOOP("ReportPdf", "発行日 ");
constexpr char kPhone[] = QT_TRANSLATE_NOOP("ReportPdf", "TEL ");
constexpr char kSampleSection[] = QT_TRANSLATE_NOOP("ReportPdf", "試料");
constexpr char kResultSection[] = QT_TRANSLATE_NOOP("ReportPdf", "測定結果");
constexpr char kMethodSection[] = QT_TRANSLATE_NOOP("ReportPdf", "測定・解析の方法");
constexpr char kNuclideHeader[] = QT_TRANSLATE_NOOP("ReportPdf", "核種");
constexpr char kLineHeader[] = QT_TRANSLATE_NOOP("ReportPdf", "測定したγ線");
constexpr char kResultHeader[] = QT_TRANSLATE_NOOP("ReportPdf", "放射能濃度 [Bq/kg]");
constexpr char kRemarkHeader[] = QT_TRANSLATE_NOOP("ReportPdf", "備考");
constexpr char kSumLabel[] = QT_TRANSLATE_NOOP("ReportPdf", "放射性セシウム");
constexpr char kVerdictLabel[] = QT_TRANSLATE_NOOP("ReportPdf", "判定");
constexpr char kScreeningLevel[]
    = QT_TRANSLATE_NOOP("ReportPdf", "スクリーニングレベル %d Bq/kg (放射性セシウム合計に対して)");
constexpr char kNoResults[] = QT_TRANSLATE_NOOP("ReportPdf", "解析できませんでした。");
constexpr char kCaption[] = QT_TRANSLATE_NOOP("ReportPdf", "測定スペクトル (チャンネルシフト: %s)");
constexpr char kNoShift[] = QT_TRANSLATE_NOOP("ReportPdf", "なし");
constexpr char kOperator[] = QT_TRANSLATE_NOOP("ReportPdf", "測定者");
constexpr char kApprover[] = QT_TRANSLATE_NOOP("ReportPdf", "承認者");
constexpr char kSeal[] = QT_TRANSLATE_NOOP("ReportPdf", "印");
constexpr char kSampleOf[] = QT_TRANSLATE_NOOP("ReportPdf", "試料 ");
constexpr char kBullet[] = QT_TRANSLATE_NOOP("ReportPdf", "・");

// Used both for the writer's resolution and in Page::Dots; the two have to agree or every
// millimetre on the page is scaled wrongly.
constexpr int kResolution = 600; // dots per inch of the page's coordinates
constexpr double kMargin = 15; // mm
constexpr double kPageWidth = 210; // A4, mm
constexpr double kPageHeight = 297;
// 210 - 2 * 15 = 180 mm; the column widths of the tables below add up to this.
constexpr double kWidth = kPageWidth - 2 * kMargin;
// 297 - 15 - 20 = 262 mm. The signature boxes are 16 mm high and end at 278, above the footer at
// 287.
constexpr double kSignatureTop = kPageHeight - kMargin - 20; // mm
constexpr double kFooterTop = kPageHeight - 10;
constexpr double kPadding = 0.8; // mm inside a cell
constexpr qreal kGraphRatio = 2.5; // about 270 dpi on the page
constexpr char kFace[] = "IPAGothic";

QString Text(const char* cp932) { return platform::Translate("ReportPdf", cp932); }
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Draws on a page in millimetres from its top left corner.
class Page {
public:
    explicit Page(QPainter& painter)
        : m_painter(painter)
    {
        m_painter.setPen(Pen(Qt::black));
    }

    // 25.4 mm are 600 dots, so the full text width of 180 mm is about 4252.
    static double Dots(double mm) { return mm / 25.4 * kResolution; }

    void Font(double points, bool bold = false)
    {
        // The size is in points, which Qt scales by the device's resolution, so it does not go
        // through Dots. The style hint steers Qt to a sans serif face when kFace is not installed.
        QFont font { QString::fromLatin1(kFace) };
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setStyleHint(QFont::SansSerif);
        m_painter.setFont(font);
    }

    // The height in mm that text takes wrapped into width.
    double Height(double width, const QString& text) const
    {
        // Measured in the current font, so Font has to be called first. The page-high box is only
        // room to wrap in; the result is the height the text really takes, back in mm, with 0.8 mm
        // of padding above and below.
        const QRectF box(0, 0, Dots(width - 2 * kPadding), Dots(kPageHeight));
        return m_painter.boundingRect(box, Qt::TextWordWrap, text).height() / Dots(1) + 2 * kPadding;
    }

    // text wrapped into [left, left + width) from top; its height in mm.
    double Write(double left, double top, double width, const QString& text, int align = Qt::AlignLeft)
    {
        // The height returned includes the padding, so a caller can add it to its position as it
        // is and the next text follows without overlap.
        const double height = Height(width, text);
        const QRectF box(Dots(left + kPadding), Dots(top + kPadding), Dots(width - 2 * kPadding),
            Dots(height - 2 * kPadding));
        m_painter.drawText(box, align | Qt::TextWordWrap, text);
        return height;
    }

    // text centred vertically in the cell.
    void Cell(
        double left, double top, double width, double height, const QString& text, int align = Qt::AlignLeft)
    {
        // Padded at the sides only, as the centring spreads the spare height above and below.
        const QRectF box(Dots(left + kPadding), Dots(top), Dots(width - 2 * kPadding), Dots(height));
        m_painter.drawText(box, align | Qt::AlignVCenter | Qt::TextWordWrap, text);
    }

    void Box(double left, double top, double width, double height)
    {
        // The painter's brush is left at its default of none, so only the outline is drawn and
        // text already in the box stays visible.
        m_painter.drawRect(QRectF(Dots(left), Dots(top), Dots(width), Dots(height)));
    }

    void Rule(double top)
    {
        m_painter.drawLine(QPointF(Dots(kMargin), Dots(top)), QPointF(Dots(kMargin + kWidth), Dots(top)));
    }

    void Picture(const QImage& image, double left, double top, double width, double height)
    {
        m_painter.drawImage(QRectF(Dots(left), Dots(top), Dots(width), Dots(height)), image);
    }

    // The pen stays changed until the next call and colours text and borders alike; whoever turns
    // grey on has to turn it off again.
    void Grey(bool grey) { m_painter.setPen(Pen(grey ? QColor(150, 150, 150) : QColor(Qt::black))); }

private:
    // Rules of 0.2 mm; text takes the pen's colour.
    static QPen Pen(const QColor& colour) { return QPen(colour, Dots(0.2)); }

    QPainter& m_painter;
};

// A row of cells with borders; the row is as high as its highest cell.
double TableRow(Page& page, double top, const std::vector<double>& widths, const QStringList& cells,
    int align = Qt::AlignLeft, double minHeight = 6)
{
    // All cells are measured before the first is drawn, because every border needs the final row
    // height. widths needs an entry for each cell, and the caller's font has to be set already.
    // Returned is the row's height, not the position below it.
    double height = minHeight;
    for (int i = 0; i < cells.size(); ++i)
        height = std::max(height, page.Height(widths[i], cells[i]));
    double left = kMargin;
    for (int i = 0; i < cells.size(); ++i) {
        page.Box(left, top, widths[i], height);
        page.Cell(left, top, widths[i], height, cells[i], align);
        left += widths[i];
    }
    return height;
}

double Section(Page& page, double top, const char* title)
{
    // The bold 10 point font stays set, so the caller chooses its own before going on. Unlike
    // Write and TableRow this returns the new position, with 0.5 mm of space below the title.
    page.Font(10, true);
    return top + page.Write(kMargin, top, kWidth, Text(title)) + 0.5;
}

// The lab on the left, the report's number (when numbered) and date on the
// right, then the title; where the page goes on.
double LabHeader(Page& page, const ReportContent& content, const char* title, bool numbered = true)
{
    // left and right are vertical positions: the two columns run down the page independently, both
    // from the top margin. The left one is 110 mm wide from 15 and ends at 125, where the right
    // one starts; that one ends at 195, the right margin.
    double left = kMargin;
    page.Font(12, true);
    left += page.Write(kMargin, left, 110, Utf8(content.labName));
    page.Font(8);
    if (!content.labAddress.empty())
        left += page.Write(kMargin, left, 110, Utf8(content.labAddress));
    if (!content.labPhone.empty())
        left += page.Write(kMargin, left, 110, Text(kPhone) + Utf8(content.labPhone));
    double right = kMargin;
    page.Font(9);
    if (numbered)
        right += page.Write(125, right, 70, Text(kReportNumber) + Utf8(content.reportNumber), Qt::AlignRight);
    right += page.Write(125, right, 70, Text(kIssued) + Utf8(content.issued), Qt::AlignRight);
    // The rule goes below the longer column, so a wrapped address on the left or number on the
    // right cannot run into the title.
    double y = std::max(left, right) + 1;
    page.Rule(y);
    y += 3;
    page.Font(16, true);
    y += page.Write(kMargin, y, kWidth, Text(title), Qt::AlignHCenter);
    return y + 2;
}

void Footer(Page& page, int number, int count)
{
    // Drawn at a fixed height, whatever the page holds. The page number in the centre and the
    // program's version at the right share one line, hence the separate alignments over the same
    // full width.
    page.Font(8);
    page.Write(
        kMargin, kFooterTop, kWidth, QStringLiteral("%1 / %2").arg(number).arg(count), Qt::AlignHCenter);
    page.Font(6.5);
    page.Grey(true);
    page.Write(kMargin, kFooterTop, kWidth, QStringLiteral("Vellumir ") + QLatin1String(ProgramVersion()),
        Qt::AlignRight);
    page.Grey(false);
}

double SampleBlock(Page& page, double top, const ReportContent& content)
{
    double y = Section(page, top, kSampleSection);
    const std::vector<double> widths { 22, 68, 22, 68 };
    // Two fields share a row, each as label and value: 22 + 68 + 22 + 68 = 180 mm. With five
    // fields the third row gets two empty cells on the right, so its borders still reach the
    // margin.
    for (size_t i = 0; i < content.sample.size(); i += 2) {
        QStringList cells;
        for (size_t j = i; j < i + 2; ++j) {
            const bool present = j < content.sample.size();
            cells << (present ? Utf8(content.sample[j].label) : QString())
                  << (present ? Utf8(content.sample[j].value) : QString());
        }
        page.Font(8.5);
        y += TableRow(page, y, widths, cells);
    }
    return y;
}

double ResultBlock(Page& page, double top, const ReportContent& content)
{
    double y = Section(page, top, kResultSection);
    const bool lines = content.method == ReportMethod::Window;
    // The fit has no line per nuclide: its column goes to the nuclide's.
    const std::vector<double> widths
        = lines ? std::vector<double> { 32, 26, 66, 56 } : std::vector<double> { 40, 84, 56 };
    // Leaves out the line's cell for the fit, to match the three widths above. TableRow pairs
    // cells and widths by index, so a new column has to be added to both layouts and here.
    const auto cells
        = [lines](const QString& nuclide, const QString& line, const QString& result, const QString& remark) {
              return lines ? QStringList { nuclide, line, result, remark }
                           : QStringList { nuclide, result, remark };
          };
    page.Font(8.5, true);
    y += TableRow(page, y, widths,
        cells(Text(kNuclideHeader), Text(kLineHeader), Text(kResultHeader), Text(kRemarkHeader)),
        Qt::AlignHCenter);
    page.Font(9);
    // One cell over the full width stands in for the nuclide rows; the sum and the verdict below
    // are still drawn.
    if (content.results.empty())
        y += TableRow(page, y, { kWidth }, { Text(kNoResults) });
    for (const ReportResultRow& row : content.results)
        y += TableRow(
            page, y, widths, cells(Utf8(row.nuclide), Utf8(row.line), Utf8(row.result), Utf8(row.remark)));
    page.Font(9, true);
    const ReportResultRow& sum = content.sum;
    y += TableRow(page, y, widths,
        cells(Text(kSumLabel) + QLatin1Char('\n') + Utf8(sum.nuclide), Utf8(sum.line), Utf8(sum.result),
            Utf8(sum.remark)));
    // The translated text is itself the format, so a translation has to keep its %d. asprintf
    // reads the format as UTF-8, hence the conversion.
    const QString level
        = QString::asprintf(Text(kScreeningLevel).toUtf8().constData(), content.screeningLevel);
    page.Font(9.5, true);
    // The label keeps the first column's width and the verdict takes the rest: 180 - 32 = 148 mm
    // for the window method, 140 for the fit.
    y += TableRow(page, y, { widths[0], kWidth - widths[0] },
        { Text(kVerdictLabel), Utf8(content.verdict) + QLatin1Char('\n') + level }, Qt::AlignLeft, 8);
    return y;
}

double FieldList(Page& page, double top, const std::vector<ReportField>& fields, double labelWidth)
{
    double y = top;
    for (const ReportField& field : fields) {
        page.Font(8, true);
        // The label is written, and its height taken, before the font changes for the value. The
        // next field starts below the taller of the two, so either side may wrap.
        const double label = page.Write(kMargin, y, labelWidth, Utf8(field.label));
        page.Font(8);
        y += std::max(label, page.Write(kMargin + labelWidth, y, kWidth - labelWidth, Utf8(field.value)));
    }
    return y;
}

void Signatures(Page& page, const ReportContent& content)
{
    // Each box is (180 - 4) / 2 = 88 mm wide: the first runs from 15 to 103, the second from 107
    // to 195. The 13 mm seal square leaves 1.5 mm above, below and to its right in the 16 mm
    // height.
    const double width = (kWidth - 4) / 2, height = 16, seal = 13;
    const std::pair<const char*, const std::string*> people[]
        = { { kOperator, &content.operatorName }, { kApprover, &content.approver } };
    double left = kMargin;
    for (const auto& [role, name] : people) {
        page.Box(left, kSignatureTop, width, height);
        page.Font(8, true);
        page.Write(left, kSignatureTop, 20, Text(role));
        page.Font(10);
        // Ends 4 mm before the seal's left edge, so a long name wraps instead of running into the
        // square.
        page.Cell(left + 2, kSignatureTop + 3, width - seal - 6, height - 3, Utf8(*name));
        page.Box(left + width - seal - 1.5, kSignatureTop + 1.5, seal, seal);
        page.Grey(true);
        page.Font(9);
        page.Cell(left + width - seal - 1.5, kSignatureTop + 1.5, seal, seal, Text(kSeal), Qt::AlignHCenter);
        page.Grey(false);
        left += width + 4;
    }
}

void DrawReportPage(Page& page, const MeasurementReport& report, const ReportOptions& options, int count)
{
    const ReportContent& content = report.content;
    // From here y is where the next block starts. The header, sample, result and method blocks
    // return the new position themselves; Write returns a height that has to be added. The
    // signatures and the footer have fixed places and do not use y.
    double y = LabHeader(page, content, kTitle);
    y = SampleBlock(page, y, content) + 2;
    y = ResultBlock(page, y, content) + 2;
    y = Section(page, y, kMethodSection);
    y = FieldList(page, y, content.methodBlock, 38) + 2;

    // The sign is always printed for a shift, as in "+3 ch"; zero gets the word for none instead.
    const QString shift = content.shift == 0 ? Text(kNoShift) : QString::asprintf("%+d ch", content.shift);
    page.Font(8);
    y += page.Write(kMargin, y, kWidth,
        QString::asprintf(Text(kCaption).toUtf8().constData(), shift.toUtf8().constData()));
    // The graph takes the room left above the signatures, keeping its shape.
    const QImage graph
        = DrawReportGraph(*report.measurement, content.shift, options.display, options.markers, kGraphRatio);
    // 250 / 760 is about 0.33, so at the full 180 mm the graph is about 59 mm high. It may reach
    // down to 260 mm: with y at 210 it gets 50 mm, becomes 152 mm wide and is centred with 14 mm
    // free on each side.
    const double aspect = static_cast<double>(kReportGraphHeight) / kReportGraphWidth;
    const double height = std::min(kWidth * aspect, kSignatureTop - 2 - y);
    // With 10 mm or less the picture is left out; this also catches a negative height, when the
    // text ends below 260 mm.
    if (height > 10)
        page.Picture(graph, kMargin + (kWidth - height / aspect) / 2, y, height / aspect, height);

    Signatures(page, content);
    Footer(page, 1, count);
}

void DrawMemoPage(Page& page, const ReportContent& content, int count)
{
    double y = kMargin;
    page.Font(14, true);
    y += page.Write(kMargin, y, kWidth, Text(kMemoTitle));
    page.Font(9);
    // The sample fields are picked by their fixed positions, so content.sample has to contain the
    // ID and the name at these indexes.
    y += page.Write(kMargin, y, kWidth,
        Text(kReportNumber) + Utf8(content.reportNumber) + QStringLiteral("    ") + Text(kSampleOf)
            + Utf8(content.sample[SampleIdField].value) + QStringLiteral("  ")
            + Utf8(content.sample[SampleNameField].value));
    page.Font(8);
    y += page.Write(kMargin, y, kWidth, Text(kMemoPurpose));
    page.Rule(y + 1);
    y += 3;
    page.Font(9);
    for (const std::string& line : content.memo)
        y += page.Write(kMargin, y, kWidth, Text(kBullet) + Utf8(line));
    y += 3;
    // The check has to come before front(), which needs at least one row.
    if (!content.memoTable.empty()) {
        // The first row sets the number of equal columns, for example 30 mm each for six. No later
        // row may have more cells than it, as TableRow would read past the widths. That first row
        // is the heading: bold and centred, with the rows after it aligned right.
        const size_t columns = content.memoTable.front().size();
        const std::vector<double> widths(columns, kWidth / columns);
        for (size_t r = 0; r < content.memoTable.size(); ++r) {
            QStringList cells;
            for (const std::string& cell : content.memoTable[r])
                cells << Utf8(cell);
            page.Font(7.5, r == 0);
            y += TableRow(page, y, widths, cells, r == 0 ? Qt::AlignHCenter : Qt::AlignRight, 5);
        }
    }
    Footer(page, 2, count);
}

// The summary's rows laid onto as many pages as they need.
class SummaryPages {
public:
    // The cells are converted once and kept, so Breaks measures exactly the text that Draw later
    // puts on the page.
    explicit SummaryPages(const std::vector<MeasurementReport>& reports)
    {
        for (const std::string& cell : ReportSummaryHeader())
            m_header << Utf8(cell);
        for (const MeasurementReport& report : reports) {
            QStringList cells;
            for (const std::string& cell : ReportSummaryCells(report.content))
                cells << Utf8(cell);
            m_rows.push_back(cells);
        }
    }

    // The first row of each page, measured with the page's fonts.
    std::vector<size_t> Breaks(Page& page, double top) const
    {
        // Page one starts at row 0 even when there are no rows. With top at 50 and every row 6 mm
        // high, rows start at 56 and may reach 284, so 38 fit and the result is {0, 38}.
        std::vector<size_t> breaks { 0 };
        page.Font(7.5, true);
        const double header = RowHeight(page, m_header);
        double y = top + header;
        page.Font(7.5);
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const double height = RowHeight(page, m_rows[r]);
            // The second condition keeps at least one row on each page: a row too high for any
            // page stays where it is instead of leaving an empty page before it.
            if (y + height > kFooterTop - 3 && r > breaks.back()) {
                breaks.push_back(r);
                y = top + header;
            }
            y += height;
        }
        return breaks;
    }

    void Draw(Page& page, double top, size_t first, size_t end) const
    {
        // The same fonts as in Breaks, bold for the header and plain for the rows. If only one of
        // the two changed, the rows could wrap differently and miss the page ends worked out
        // there.
        page.Font(7.5, true);
        double y = top + TableRow(page, top, kWidths, m_header, Qt::AlignHCenter);
        page.Font(7.5);
        for (size_t r = first; r < end; ++r)
            y += TableRow(page, y, kWidths, m_rows[r]);
    }

    size_t Rows() const { return m_rows.size(); }

private:
    double RowHeight(Page& page, const QStringList& cells) const
    {
        // Has to give the height TableRow will use, including its default minimum of 6.
        double height = 6;
        for (int i = 0; i < cells.size(); ++i)
            height = std::max(height, page.Height(kWidths[i], cells[i]));
        return height;
    }

    // Seven columns, 180 mm together; the summary's header and rows may not have more cells than
    // that.
    inline static const std::vector<double> kWidths { 24, 20, 31, 27, 27, 27, 24 };
    QStringList m_header;
    std::vector<QStringList> m_rows;
};

} // namespace

ReportOptions ReportOptionsFromPrefs()
{
    // Only the markers and display settings come from the preferences; memo and summary keep their
    // defaults for the caller to set. The shift is not set either, as DrawReportGraph takes it
    // from each report.
    ReportOptions options;
    options.markers = prefRecord.markers != 0;
    DisplayOptions& display = options.display;
    display.show1 = prefRecord.show1 != 0;
    display.show2 = prefRecord.show2 != 0;
    display.spectrumKind = prefRecord.spectrumKind;
    display.yUnit = prefRecord.yUnit;
    display.normalizeScale = prefRecord.normalizeScale != 0;
    display.alwaysBg = prefRecord.alwaysBg != 0;
    display.filterKind = prefRecord.filterKind;
    SetUpSmoothingWeights(prefRecord.gw != 0, display.weights5, display.weights7);
    return options;
}

QByteArray ReportPdfBytes(const std::vector<MeasurementReport>& reports, const ReportOptions& options)
{
    // An empty array tells the caller that painting could not begin or end.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // No margins in the writer, so that the origin is the corner of the sheet; kMargin is applied
    // in the layout instead. With margins here too, everything would be moved twice.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Vellumir ") + QLatin1String(ProgramVersion()));
    writer.setTitle(Text(options.summary ? kSummaryTitle : kTitle));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    // Qt would store the graphs as JPEG: larger than the lossless picture of
    // a line drawing, and blurred.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Made after begin, which resets the painter's state and would drop the pen that Page sets.
    Page page(painter);
    bool first = true;
    const auto newPage = [&] {
        // The writer already has its first page open once painting begins; asking for another
        // there would leave a blank sheet in front.
        if (!first)
            writer.newPage();
        first = false;
    };
    // The summary's header takes the lab and date from the first report, so there has to be one.
    if (options.summary && !reports.empty()) {
        const SummaryPages summary(reports);
        newPage();
        // Drawn before the page count is known, because where it ends decides how many rows fit.
        // Later pages repeat the same header and so can use the same top. It shows no report
        // number, as the page covers several reports.
        const double top = LabHeader(page, reports.front().content, kSummaryTitle, false);
        std::vector<size_t> breaks = summary.Breaks(page, top);
        // The row count closes the last page's range: 40 rows with breaks {0, 38} become {0, 38,
        // 40}, two pages with rows 0 to 37 and 38 to 39.
        breaks.push_back(summary.Rows());
        const int count = static_cast<int>(breaks.size()) - 1;
        for (int p = 0; p < count; ++p) {
            if (p > 0) {
                newPage();
                LabHeader(page, reports.front().content, kSummaryTitle, false);
            }
            summary.Draw(page, top, breaks[p], breaks[p + 1]);
            Footer(page, p + 1, count);
        }
    }
    for (const MeasurementReport& report : reports) {
        // Page numbers start again with each report, so it can be handed on alone: "1 / 2" and "2
        // / 2" with the memo, "1 / 1" without.
        const int count = options.memo ? 2 : 1;
        newPage();
        DrawReportPage(page, report, options, count);
        if (options.memo) {
            newPage();
            DrawMemoPage(page, report.content, count);
        }
    }
    // Ending the painter completes the PDF in the buffer, so the bytes may be used only after
    // this.
    if (!painter.end())
        return {};
    buffer.close();
    return bytes;
}

OutputResult WriteReportPdf(const QString& path, const std::vector<MeasurementReport>& reports,
    const ReportOptions& options, const std::vector<FileIdentity>& inputs)
{
    // The document is complete before path is touched: if drawing fails, a file already there
    // stays as it was.
    const QByteArray bytes = ReportPdfBytes(reports, options);
    if (bytes.isEmpty())
        return {};
    return WriteFileWhole(path, bytes, inputs);
}
