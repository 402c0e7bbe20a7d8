// The about box: the logo button sized to its picture, and the web link that
// asks first and opens the maker's page only on OK.
#include "../spectrum/CaseName.h"
#include "UiAnswerer.h"

#include "platform/DialogUnits.h"
#include "ui/CAboutDlg.h"
#include "ui/LogoBitmap.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests run a real CAboutDlg whose questions go to a UiAnswerer and whose web addresses go to
// a UrlRecorder. SetUp loads the logo before it creates the dialog, since the button takes its
// size from that picture. A click on the button then runs from the question to the opened address
// within the test, and both ends are recorded for checking.
constexpr int kLogoButton = 1009;

// Stands in for the browser: Qt hands it every web address to be opened.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> urls;

public Q_SLOTS:
    // Qt calls this by the name given to setUrlHandler, so it must stay a slot with that name and
    // a single QUrl parameter.
    void Open(const QUrl& url) { urls.push_back(url); }
};

class AboutDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (logoBitmap.isNull()) { // loaded by the main window at start-up
            ASSERT_TRUE(logoBitmap.load(QStringLiteral(":/res/logo.png")));
        }
        for (const char* scheme : { "http", "https" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &browser, "Open");
        ASSERT_TRUE(about.Create());
    }

    void TearDown() override
    {
        // The handlers point to browser, which is destroyed with the fixture, so they are removed
        // first.
        for (const char* scheme : { "http", "https" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QAbstractButton* Logo() { return qobject_cast<QAbstractButton*>(about.GetDlgItem(kLogoButton)); }

    UrlRecorder browser;
    UiAnswerer answerer;
    // Members are destroyed in reverse order: the dialog goes first, then this object, then the
    // answerer it refers to.
    platform::ScopedModalAnswerer scoped { answerer };
    CAboutDlg about;
};

TEST_F(AboutDlgTest, LogoButtonHasThePictureSizeAndKeepsItsTemplateCorner)
{
    const platform::Rect placed = platform::DialogRectToPixels(197, 90, 87, 34, about.GetBaseUnits());
    const QRect button = Logo()->geometry();
    EXPECT_EQ(QSize(119, 48), button.size());
    // The bottom right corner is the one kept. x + width is used because QRect::right() is one
    // less than that sum.
    EXPECT_EQ(placed.right, button.x() + button.width());
    EXPECT_EQ(placed.bottom, button.y() + button.height());
    EXPECT_FALSE(Logo()->icon().isNull());
    EXPECT_TRUE(Logo()->text().isEmpty());
}

struct LinkCase {
    const char* name;
    int answer;
    bool opened;
};

class AboutLinkTest : public AboutDlgTest, public ::testing::WithParamInterface<LinkCase> { };

TEST_P(AboutLinkTest, AsksThenOpensTheWebPageOnlyOnOk)
{
    // The answer must be set before the click, which asks the question before it returns.
    answerer.messageAnswer = GetParam().answer;
    Logo()->click();

    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(
        "インターネットに接続して、OrvandelのWebを表示します。\nよろしいですか？", answerer.messages[0].text);
    EXPECT_EQ(platform::MessageButtons::OkCancel, answerer.messages[0].buttons);
    EXPECT_EQ(platform::MessageIcon::Exclamation, answerer.messages[0].icon);
    // Comparing the whole list also catches an address opened twice.
    const std::vector<QUrl> expected = GetParam().opened
        ? std::vector<QUrl> { QUrl(QLatin1String(CAboutDlg::kWebAddress)) }
        : std::vector<QUrl> {};
    EXPECT_EQ(expected, browser.urls);
    EXPECT_TRUE(about.IsCreated()); // the box stays open
}

INSTANTIATE_TEST_SUITE_P(Answers, AboutLinkTest,
    ::testing::Values(
        LinkCase { "Ok", platform::IDOK, true }, LinkCase { "Cancel", platform::IDCANCEL, false }),
    CaseName());

} // namespace

#include "AboutDlgTest.moc"
