// The export: CSV and PNG writers, the picture of the graphs, and the
// "ファイル(&F)" menu of the main window driven through the modal seam.
#include "FileSizeLimit.h"
#include "MainWindowTestBase.h"

#include "graph/CGraphView.h"
#include "platform/Text.h"
#include "ui/CsvFile.h"
#include "ui/GraphExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A file that can't be opened reads as empty, so a comparison with expected content fails instead
// of passing unnoticed.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three points of which curves 1 and 3 are shown; 2 and 4 have legends only.
void FillSmallGraph(CGraphView& graph)
{
    graph.SetPointCount(3);
    // Curve 1 becomes 0, 0.5, 1 and curve 3 becomes 0, 1e-05, 2e-05, small enough to need the
    // exponent form in a CSV cell.
    for (int i = 0; i < 3; ++i) {
        graph.SetXValue(i, i);
        graph.SetCurveValue(1, i, 0.5 * i);
        graph.SetCurveValue(3, i, 1e-5 * i);
    }
    graph.SetCurvesVisible(1, 0, 1, 0, 0);
    // The table test expects "keV" in the header, so this spelling must not reach the file
    // unchanged.
    graph.SetXTitle("Energy [KeV]");
    graph.SetLegendText(1, "その1：測定　　　 ");
    graph.SetLegendText(2, "その1：ＢＧ　　 　");
    graph.SetLegendText(3, "その2：測定　　　 ");
    graph.SetLegendText(4, "その2：ＢＧ　　 　");
}

TEST(CsvFile, BytesAreUtf8WithMarkCrlfAndQuotedCells)
{
    CsvTable table;
    // One cell for each quoting rule: a plain one, one with a comma, which needs quotes, and one
    // with quotes inside, which are doubled as well.
    table.header << QStringLiteral("E") << QStringLiteral("a,b") << QStringLiteral("say \"x\"");
    table.rows.push_back({ QStringLiteral("1"), QStringLiteral("2.5"), QString() });
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows: "\xBFE" would be read as a single escape. The empty third cell leaves just its
    // comma before the line end.
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF"
                         "E,\"a,b\",\"say \"\"x\"\"\"\r\n1,2.5,\r\n"),
        CsvBytes(table));
}

TEST(CsvFile, NumbersKeepTheDecimalPointInAnyLocale)
{
    // A default-constructed QLocale copies the current default. The checks below are EXPECTs, so a
    // failing one still reaches the line that puts it back.
    const QLocale saved;
    // German writes 2.5 as "2,5", and that comma would split the cell in two.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(QStringLiteral("2.5"), CsvNumber(2.5));
    EXPECT_EQ(QStringLiteral("0.1"), CsvNumber(0.1));
    EXPECT_EQ(QStringLiteral("1e-05"), CsvNumber(1e-5));
    QLocale::setDefault(saved);
}

TEST(GraphExport, DisplayedSpectraTableHasEveryCurveColumn)
{
    CGraphView graph;
    FillSmallGraph(graph);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("spectra.csv"));
    // In the rows expected below, the hidden curves 2 and 4 keep their columns but have empty
    // cells: point 1 reads "1,0.5,,1e-05,".
    ASSERT_EQ(
        OutputStatus::Written, WriteFileWhole(path, CsvBytes(DisplayedSpectraTable(graph, "[cps]"))).status);
    // The legends' padding blanks (full-width and ASCII) go; the unit comes.
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF")
            + QStringLiteral(u"Energy [keV],その1：測定 [cps],その1：ＢＧ [cps],その2：測定 [cps],"
                             u"その2：ＢＧ [cps]\r\n")
                  .toUtf8()
            + "0,0,,0,\r\n1,0.5,,1e-05,\r\n2,1,,2e-05,\r\n",
        ReadAll(path));
}

TEST(GraphExport, PictureShowsTheGraphsWhereTheWindowHasThem)
{
    QWidget window;
    window.resize(300, 200);
    CGraphView left(&window), right(&window);
    left.setGeometry(10, 20, 150, 120);
    right.setGeometry(170, 20, 100, 170);
    for (CGraphView* graph : { &left, &right }) {
        FillSmallGraph(*graph);
        graph->AutoScale(1);
    }
    // The picture is the rectangle around both graphs: x from 10 to 270 and y from 20 to 190 give
    // 260 × 170, with the left graph at (0, 0) and the right one at (160, 0).
    const QImage picture = GraphsPicture(window, { &left, &right });
    ASSERT_EQ(QSize(260, 170), picture.size());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("graphs.png"));
    // PNG is lossless, so the file read back can be compared pixel by pixel.
    ASSERT_EQ(OutputStatus::Written, WritePng(path, picture).status);
    const QImage read(path);
    ASSERT_EQ(picture.size(), read.size());
    const QImage leftAlone = left.grab().toImage();
    const QImage rightAlone = right.grab().toImage();
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            // The background stays the expected colour where no graph lies: the gap at x 150 to
            // 159, and the area under the left graph from y 120 down.
            QRgb expected = window.palette().color(QPalette::Window).rgb();
            if (x < 150 && y < 120)
                expected = leftAlone.pixel(x, y);
            else if (x >= 160)
                expected = rightAlone.pixel(x - 160, y);
            // An ASSERT stops at the first wrong pixel; an EXPECT could report 44200 of them.
            ASSERT_EQ(expected, read.pixel(x, y)) << x << "," << y;
        }
    }
}

struct WriterCase {
    // It becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Returns true when the writer reports the file as written.
    std::function<bool(const QString&)> write;
};

class FailingWriteTest : public ::testing::TestWithParam<WriterCase> { };

// A write that fails part-way leaves the old file as it was and no
// temporary file beside it.
TEST_P(FailingWriteTest, LeavesTheFileUntouched)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out"));
    ASSERT_EQ(OutputStatus::Written, WriteFileWhole(path, "old").status);
    {
        // The old content is written before the limit starts, and the braces end the limit before
        // the folder is examined.
        const FileSizeLimit limit(64);
        EXPECT_FALSE(GetParam().write(path));
    }
    EXPECT_EQ(QByteArray("old"), ReadAll(path));
    // Hidden files are listed too, since a leftover whose name starts with a dot would otherwise
    // go unseen.
    EXPECT_EQ(
        QStringList { QStringLiteral("out") }, QDir(folder.path()).entryList(QDir::Files | QDir::Hidden));
}

INSTANTIATE_TEST_SUITE_P(Writers, FailingWriteTest,
    ::testing::Values(WriterCase { "Csv",
                          [](const QString& path) {
                              CsvTable table;
                              // Each row takes 11 bytes with its line end, so the table has at
                              // least 1100 bytes and can't fit into the 64 allowed.
                              table.rows.assign(100, QStringList { QStringLiteral("12345.678") });
                              return WriteFileWhole(path, CsvBytes(table)).status == OutputStatus::Written;
                          } },
        WriterCase { "Png",
            [](const QString& path) {
                QImage image(64, 64, QImage::Format_RGB32);
                // A varied pattern keeps the compressed picture above the limit; one flat colour
                // would shrink to very little. The factor 4 takes 63 to 252, within the range of a
                // colour channel.
                for (int y = 0; y < 64; ++y) {
                    for (int x = 0; x < 64; ++x)
                        image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
                }
                return WritePng(path, image).status == OutputStatus::Written;
            } }),
    [](const ::testing::TestParamInfo<WriterCase>& row) { return std::string(row.param.name); });

class ExportMenuTest : public MainWindowTestBase {
protected:
    // Finds a menu item by the full texts of menu and item, mnemonics and trailing dots included;
    // null when either doesn't match.
    QAction* Item(const char* menuTitle, const char* itemText)
    {
        for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
            if (menu->text() != platform::FromCP932(menuTitle))
                continue;
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == platform::FromCP932(itemText))
                    return item;
            }
        }
        return nullptr;
    }

    // Receives the exported files and is deleted along with the fixture.
    QTemporaryDir out;
};

// The sum of the SPECTR block of a measurement file, read as the text holds it.
double MeasuredCountsInFile(const std::string& path)
{
    // The text is parsed here without the program's own loader, so the export is checked against
    // the file itself.
    QFile file(QString::fromStdString(path));
    // No sum of counts is negative, so -1 can't pass for a real result.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    double sum = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("SPECTR ="))
            continue;
        // The block is the 512 lines after the marker line; the second bound keeps a shorter file
        // from being read past its end. trimmed() also drops a carriage return.
        for (qsizetype k = i + 1; k <= i + 512 && k < lines.size(); ++k)
            sum += lines[k].trimmed().toDouble();
    }
    return sum;
}

TEST_F(ExportMenuTest, MenusComeBeforeTheWindowMenu)
{
    Start();
    QStringList titles;
    for (QAction* menu : Window().findChild<QMenuBar*>()->actions())
        titles << menu->text();
    // The whole list is compared, so an additional menu fails as well as a changed order.
    EXPECT_EQ(
        (QStringList { platform::FromCP932("ファイル(&F)"), platform::FromCP932("表示(&V)"),
            platform::FromCP932("解析(&A)"), QCoreApplication::applicationName() + QStringLiteral("(&M)") }),
        titles);
}

TEST_F(ExportMenuTest, SavesTheDisplayedSpectraUnderTheProposedName)
{
    Start();
    ChooseFile(1, MakeFile("sample.ats"));
    const std::string target = out.filePath(QStringLiteral("spectra.csv")).toStdString();
    // The answer must be queued before trigger(), which asks for the path and writes the file
    // before it returns.
    answerer.savePaths.push_back(target);
    Item("ファイル(&F)", "表示中のスペクトルをCSVで保存(&C)...")->trigger();

    ASSERT_EQ(1u, answerer.saveRequests.size());
    // The proposal takes its name from the measurement, while the file goes to the path answered.
    EXPECT_EQ("sample.csv",
        QFileInfo(QString::fromStdString(answerer.saveRequests[0].proposedPath)).fileName().toStdString());
    const QList<QByteArray> lines = ReadAll(QString::fromStdString(target)).split('\n');
    ASSERT_EQ(3502, lines.size()); // header, 3500 rows, nothing after the last line end
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF")
            + QStringLiteral(u"Energy [keV],その1：測定 [count],その1：ＢＧ [count],その2：測定 [count],"
                             u"その2：ＢＧ [count]\r")
                  .toUtf8(),
        lines[0]);
    const double* curve = Main().GetCurveValues(1);
    EXPECT_EQ(QByteArray("662,") + CsvNumber(curve[662]).toUtf8() + ",,,\r", lines[663]);
    EXPECT_TRUE(answerer.messages.empty());
}

TEST_F(ExportMenuTest, NormalisedCurvesAreHeadedSo)
{
    Start();
    ChooseFile(1, MakeFile("sample.ats"));
    // The click comes before the export, since the unit in the header follows the state of the
    // display: "[正規化]" here, "[count]" in the test above.
    Click(1027); // スケール正規化
    const std::string target = out.filePath(QStringLiteral("spectra.csv")).toStdString();
    answerer.savePaths.push_back(target);
    Item("ファイル(&F)", "表示中のスペクトルをCSVで保存(&C)...")->trigger();
    // Encoded as UTF-8, U+FEFF is the same three-byte mark. This escape takes exactly four digits,
    // so the "E" after it needs no split literal.
    EXPECT_TRUE(ReadAll(QString::fromStdString(target))
                    .startsWith(QStringLiteral(u"\uFEFFEnergy [keV],その1：測定 [正規化],").toUtf8()));
}

// Raw counts, channel by channel: the column sums are the files' own.
TEST_F(ExportMenuTest, ChannelCountsAddUpToTheFiles)
{
    Start();
    AtsFile other;
    // A different peak gives the second file a sum of its own, so that exchanged columns would
    // show.
    other.peak = 2500;
    const std::string first = MakeFile("sample.ats");
    const std::string second = MakeFile("other.ats", other);
    ChooseFile(1, first);
    ChooseFile(2, second);
    Click(1028); // a shift on the display changes nothing here
    const std::string target = out.filePath(QStringLiteral("channels.csv")).toStdString();
    answerer.savePaths.push_back(target);
    Item("ファイル(&F)", "チャンネルごとの計数をCSVで保存(&H)...")->trigger();

    EXPECT_EQ("sample.channels.csv",
        QFileInfo(QString::fromStdString(answerer.saveRequests.at(0).proposedPath)).fileName().toStdString());
    const QList<QByteArray> lines = ReadAll(QString::fromStdString(target)).split('\n');
    ASSERT_EQ(514, lines.size()); // header, 512 channels, nothing after the last line end
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF")
            + QStringLiteral(u"ch,その1 (sample.ats) Energy [keV],その1 (sample.ats) 測定 [count],"
                             u"その1 (sample.ats) BG [count],その2 (other.ats) Energy [keV],"
                             u"その2 (other.ats) 測定 [count],その2 (other.ats) BG [count]\r")
                  .toUtf8(),
        lines[0]);
    double sums[2] = {};
    for (int channel = 0; channel < 512; ++channel) {
        // The offset of 1 skips the header, and trimmed() removes the carriage return from the
        // last cell. Cell 0 is the channel, 1 to 3 belong to slot 1 and 4 to 6 to slot 2, each as
        // energy, measurement and background.
        const QList<QByteArray> cells = lines[channel + 1].trimmed().split(',');
        ASSERT_EQ(7, cells.size());
        EXPECT_EQ(QByteArray::number(channel), cells[0]);
        // The energy rises by 7 a channel, so channel 100 stands at 700.
        EXPECT_EQ(7.0 * channel, cells[1].toDouble());
        // The background is a whole-number division: 200 at channel 0, and 2000 / 521 = 3 at
        // channel 511.
        EXPECT_EQ(2000 / (channel + 10), cells[3].toInt());
        sums[0] += cells[2].toDouble();
        sums[1] += cells[5].toDouble();
    }
    EXPECT_EQ(MeasuredCountsInFile(first), sums[0]);
    EXPECT_EQ(MeasuredCountsInFile(second), sums[1]);
    // Were both sums equal, the two checks above could not tell the slots apart.
    EXPECT_NE(sums[0], sums[1]);
}

TEST_F(ExportMenuTest, FailedWriteNamesTheFile)
{
    Start();
    // Loading slot 2 alone enables the export and leaves slot 1 without a file name to propose.
    ChooseFile(2, MakeFile("sample.ats"));
    // The folder "missing" is never created, so the file can't be opened for writing.
    const std::string target = out.filePath(QStringLiteral("missing/graphs.png")).toStdString();
    answerer.savePaths.push_back(target);
    Item("ファイル(&F)", "グラフを画像で保存(&P)...")->trigger();

    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(platform::MessageIcon::Stop, answerer.messages[0].icon);
    EXPECT_NE(std::string::npos, answerer.messages[0].text.find(target));
    EXPECT_EQ(QCoreApplication::applicationName() + QStringLiteral(".png"),
        QString::fromStdString(answerer.saveRequests.at(0).proposedPath)); // slot 1 is empty
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
}

TEST_F(ExportMenuTest, PictureIsTheThreeGraphsAtTheirPlaces)
{
    Start();
    ChooseFile(1, MakeFile("sample.ats"));
    const std::string target = out.filePath(QStringLiteral("graphs.png")).toStdString();
    answerer.savePaths.push_back(target);
    Item("ファイル(&F)", "グラフを画像で保存(&P)...")->trigger();

    const QImage read(QString::fromStdString(target));
    // A null rectangle united with another gives the other, so the first graph sets the bounds and
    // the next two widen them.
    QRect bounds;
    for (const CGraphView* graph : { &Main(), Window().m_pLowZoom, Window().m_pPotassiumZoom })
        bounds |= QRect(graph->mapTo(&Window(), QPoint(0, 0)), graph->size());
    ASSERT_EQ(bounds.size(), read.size());
    for (CGraphView* graph : { &Main(), Window().m_pLowZoom, Window().m_pPotassiumZoom }) {
        // The graph's place in the window, moved so that the corner of the common rectangle
        // becomes the picture's origin.
        const QPoint at = graph->mapTo(&Window(), QPoint(0, 0)) - bounds.topLeft();
        // Images of different formats never compare equal, whatever their pixels, so both sides
        // are brought to the same one.
        EXPECT_EQ(graph->grab().toImage().convertToFormat(QImage::Format_RGB32),
            read.copy(QRect(at, graph->size())).convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
