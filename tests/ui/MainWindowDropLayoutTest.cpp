// Files dropped onto the main window, and its layout when it is resized.
#include "MainWindowTestBase.h"

#include "app/StartupFiles.h"
#include "ui/GraphExport.h"
#include "ui/MainLayout.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <functional>
#include <vector>
#include <fstream>

namespace {

using platform::MessageIcon;

class MainWindowDropTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        Start();
    }

    // Drops the files at a point given in the window's client coordinates.
    void Drop(const std::vector<std::string>& paths, QPoint clientPoint)
    {
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
        QMimeData mime;
        mime.setUrls(urls);
        DropMime(mime, clientPoint);
    }

    // Drops and lets the event loop run the handling that the drop queued.
    void DropMime(const QMimeData& mime, QPoint clientPoint)
    {
        SendDrop(mime, clientPoint);
        QCoreApplication::sendPostedEvents(&Window(), QEvent::MetaCall);
    }

    // The drag's entry and the drop alone; true when the drop was accepted.
    bool SendDrop(const QMimeData& mime, QPoint clientPoint)
    {
        CTesseloDlg& dlg = Window();
        const QPoint point = dlg.ClientArea()->mapTo(&dlg, clientPoint);
        QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dlg, &enter);
        QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dlg, &drop);
        return drop.isAccepted();
    }

    QPoint CentreOf(int id) { return Window().GetItemClientRect(id).ToQRect().center(); }

    std::string File(const char* name, const char* id, int risingChannels = 512)
    {
        AtsFile m;
        m.id = id;
        m.risingChannels = risingChannels;
        return MakeFile(name, m);
    }
};

TEST_F(MainWindowDropTest, DropOntoTheSecondInfoAreaFillsSlotTwoEvenWithSlotOneEmpty)
{
    Drop({File("a.ats", "A")}, CentreOf(1012));
    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(Window().m_slot1.has_value(), false);
    EXPECT_EQ(Window().m_slot2.has_value(), true);
    EXPECT_EQ(Text(1014).find("\nA\n"), Text(1014).find('\n'));
    EXPECT_TRUE(Main().IsCurveVisible(3));
}

// Regression: a file dropped into slot 1 was loaded into a record of its own,
// and the exports went on proposing the name of the file slot 1 held before.
// The proposal follows every load into slot 1: by button, drop or command line.
TEST_F(MainWindowDropTest, ExportsProposeTheNameOfTheFileInSlotOne)
{
    const auto proposed = [this] {
        answerer.saveRequests.clear();
        SaveGraphsPicture(Window()); // cancelled once the proposal is seen
        return QFileInfo(QString::fromStdString(answerer.saveRequests.at(0).proposedPath))
            .fileName()
            .toStdString();
    };
    ChooseFile(1, File("button.ats", "B"));
    EXPECT_EQ(proposed(), "button.png");
    Drop({ File("dropped.ats", "D") }, CentreOf(1011));
    EXPECT_EQ(proposed(), "dropped.png");
    Drop({ File("other.ats", "O") }, CentreOf(1012));
    EXPECT_EQ(proposed(), "dropped.png") << "a drop into slot 2 keeps slot 1's name";
    LoadStartupFiles(Window(), { File("command.ats", "C") });
    EXPECT_EQ(proposed(), "command.png");
    EXPECT_TRUE(answerer.messages.empty());
}

// Onto the graphs: empty slots fill in order, then the user is asked. The
// answer decides the slot; cancelling stores nothing, but the channel count
// has followed the dropped file all the same.
TEST_F(MainWindowDropTest, DropsOntoTheGraphsFillEmptySlotsThenAsk)
{
    const struct {
        const char* name;
        std::function<void(platform::CDialog&)> answer;
        const char* expected1;
        const char* expected2;
    } cases[] = {
        {"Escape", [](platform::CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "A", "B"},
        {"Cancel", [](platform::CDialog& d) { qobject_cast<QAbstractButton*>(d.GetDlgItem(2))->click(); }, "A", "B"},
        {"Slot1", [](platform::CDialog& d) { qobject_cast<QAbstractButton*>(d.GetDlgItem(1009))->click(); }, "C", "B"},
        {"Slot2", [](platform::CDialog& d) { qobject_cast<QAbstractButton*>(d.GetDlgItem(1010))->click(); }, "A", "C"},
    };
    const std::string a = File("a.ats", "A");
    const std::string b = File("b.ats", "B");
    const std::string c = File("c.ats", "C", 333);
    for (const auto& testCase : cases) {
        Start();
        answerer.dialogsShown = 0;
        answerer.onDialog = [&](platform::CDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("測定情報の置き換え"));
            testCase.answer(d);
            return d.GetModalResult();
        };
        Drop({a}, CentreOf(1000));
        Drop({b}, CentreOf(1003));
        EXPECT_EQ(answerer.dialogsShown, 0) << testCase.name;
        Drop({c}, CentreOf(1002));
        EXPECT_EQ(answerer.dialogsShown, 1) << testCase.name;
        EXPECT_EQ(Window().m_slot1->ats->identifier, testCase.expected1) << testCase.name;
        EXPECT_EQ(Window().m_slot2->ats->identifier, testCase.expected2) << testCase.name;

    }
    EXPECT_TRUE(answerer.messages.empty());
}

TEST_F(MainWindowDropTest, SeveralFilesAtOnceLoadOnlyTheLast)
{
    Drop({File("a.ats", "A"), File("b.ats", "B"), File("c.ats", "C")}, CentreOf(1011));
    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.messages[0].text, "申し訳ないですが一度にひとつの ats ファイルのみしか受け付けられません。\n"
                                         "最後に受け付けた ats ファイルを読み込みます。");
    EXPECT_EQ(answerer.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Window().m_slot1->ats->identifier, "C");
    EXPECT_EQ(Window().m_slot2.has_value(), false);
}

TEST_F(MainWindowDropTest, AnythingButAMeasurementFileChangesNoSlot)
{
    Drop({File("a.ats", "A")}, CentreOf(1000));
    Drop({File("b.ats", "B")}, CentreOf(1000));
    answerer.messages.clear();

    const std::string notes = MakeFile("notes.txt");
    std::ofstream(notes, std::ios::trunc) << "not a measurement\n";
    Drop({notes}, CentreOf(1000));
    ASSERT_EQ(answerer.messages.size(), 1u);
    const std::string refused = "「" + notes + "」は読める形式の測定ファイルではありません。";
    EXPECT_EQ(answerer.messages[0].text.substr(0, refused.size()), refused);
    EXPECT_EQ(answerer.dialogsShown, 0);

    // Text and web links are no files: ignored without a word.
    QMimeData text;
    text.setText(QStringLiteral("c.ats"));
    DropMime(text, CentreOf(1000));
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.org/c.ats"))});
    DropMime(link, CentreOf(1000));
    EXPECT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.dialogsShown, 0);
    EXPECT_EQ(Window().m_slot1->ats->identifier, "A");
    EXPECT_EQ(Window().m_slot2->ats->identifier, "B");
}

// Regression: the whole load ran inside Qt's drop event, so the file
// manager's drag hung until the user had answered every box. The drop is
// accepted and over before any conversion starts; the handling follows from
// the event loop with the same file and point.
TEST_F(MainWindowDropTest, TheDropIsOverBeforeTheFileIsLoaded)
{
    const std::string script = std::string(workFolder) + "_do_nkf.sh";
    std::remove(script.c_str());
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(QString::fromStdString(File("a.ats", "A"))) });

    EXPECT_TRUE(SendDrop(mime, CentreOf(1012)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(script)));
    EXPECT_EQ(Window().m_slot2.has_value(), false);

    QCoreApplication::sendPostedEvents(&Window(), QEvent::MetaCall);
    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(Window().m_slot1.has_value(), false);
    EXPECT_EQ(Window().m_slot2->ats->identifier, "A");
}

// Regression: a name in Shift-JIS bytes (from an archive made on Windows)
// is no UTF-8; taken through a QString it named no file. The URI's
// percent-encoding carries its exact bytes.
TEST_F(MainWindowDropTest, NameInShiftJisBytesLoads)
{
    const std::string made = File("a.ats", "A");
    const std::string path = made.substr(0, made.rfind('/') + 1) + "\x91\xaa\x92\xe8.ats"; // 測定.ats
    ASSERT_EQ(std::rename(made.c_str(), path.c_str()), 0);
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"),
        "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");

    DropMime(mime, CentreOf(1011));
    EXPECT_TRUE(answerer.messages.empty()) << answerer.messages.front().text;
    EXPECT_EQ(Window().m_slot1->ats->identifier, "A");
}

// Template rectangles of the three graphs and one column control, in pixels.
platform::Rect RecordedRects(platform::Rect (&recorded)[kLayoutRects])
{
    recorded[0] = {10, 10, 577, 322};
    recorded[1] = {10, 327, 388, 728};
    recorded[2] = {391, 327, 577, 728};
    for (int i = 3; i < kLayoutRects; ++i)
        recorded[i] = {583 + i, 11 + 3 * i, 640 + i, 20 + 3 * i};
    return recorded[3];
}

TEST(MainLayoutTest, GraphsGrowAndTheColumnMovesWithTheRightEdge)
{
    platform::Rect recorded[kLayoutRects];
    const platform::Rect column = RecordedRects(recorded);
    // ratio = (1024 × 378 + 3 / 2) / 567 = 682
    const struct {
        int dW, dH;
        platform::Rect main, low, potassium;
    } cases[] = {
        {0, 0, {10, 10, 577, 322}, {10, 327, 388, 728}, {391, 327, 577, 728}},
        {200, 100, {10, 10, 777, 372}, {10, 377, 521, 828}, {524, 377, 777, 828}},
        {0, 101, {10, 10, 577, 372}, {10, 377, 388, 829}, {391, 377, 577, 829}},
        {-7, -3, {10, 10, 570, 321}, {10, 326, 384, 725}, {387, 326, 570, 725}},
        // A window millions of pixels wide (a damaged saved rectangle): no overflow.
        {4000000, 0, {10, 10, 4000577, 322}, {10, 327, 2664450, 728}, {2664453, 327, 4000577, 728}},
    };
    for (const auto& c : cases) {
        platform::Rect placed[kLayoutRects];
        ComputeMainLayout(recorded, c.dW, c.dH, placed);
        EXPECT_EQ(placed[0].ToQRect(), c.main.ToQRect()) << c.dW << "x" << c.dH;
        EXPECT_EQ(placed[1].ToQRect(), c.low.ToQRect()) << c.dW << "x" << c.dH;
        EXPECT_EQ(placed[2].ToQRect(), c.potassium.ToQRect()) << c.dW << "x" << c.dH;
        EXPECT_EQ(placed[3].ToQRect(), column.ToQRect().translated(c.dW, 0)) << c.dW << "x" << c.dH;
    }
}

class MainWindowLayoutTest : public MainWindowTestBase {
protected:
    std::vector<QRect> Places() const
    {
        std::vector<QRect> places;
        for (int id : CTesseloDlg::kLayoutIds)
            places.push_back(Window().GetItemClientRect(id).ToQRect());
        return places;
    }
};

TEST_F(MainWindowLayoutTest, TemplateSizeKeepsTemplatePlacesAndMaximisingComesBack)
{
    CTesseloDlg& dlg = Start();
    const std::vector<QRect> before = Places();
    for (int i = 0; i < CTesseloDlg::kLayoutControlCount; ++i)
        EXPECT_EQ(before[i], dlg.m_rcLayout[i].ToQRect()) << CTesseloDlg::kLayoutIds[i];
    EXPECT_EQ(dlg.minimumSize(), dlg.size());

    dlg.ShowMaximized();
    ASSERT_TRUE(dlg.IsZoomed());
    const std::vector<QRect> maximised = Places();
    const int dW = dlg.GetWindowRect().Width() - dlg.m_rcInitialWindow.Width();
    EXPECT_EQ(maximised[0].right(), before[0].right() + dW);
    EXPECT_EQ(maximised[3], before[3].translated(dW, 0));

    dlg.showNormal();
    EXPECT_FALSE(dlg.IsZoomed());
    EXPECT_EQ(Places(), before);
}

} // namespace
