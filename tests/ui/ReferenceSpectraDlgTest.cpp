// "参照スペクトル(&R)...": the lab's references added, listed and removed
// from the window through the registry the command line uses, its refusals
// told in Japanese with the file's name, nothing written when refused; each
// reference added goes into the calibration log.
#include "MainWindowTestBase.h"
#include "SyntheticMeasurementFiles.h"
#include "UiAnswerer.h"

#include "app/Folders.h"
#include "calibration/CalibrationLog.h"
#include "fit/ReferenceDefFile.h"
#include "platform/Text.h"
#include "ui/CReferenceSpectraDlg.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using Col = CReferenceSpectraDlg::Column;

// Reads the file as raw bytes. A file that is missing or cannot be opened gives an empty string,
// so a comparison with it fails instead of throwing.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The row of nuclide in the activity table.
int RowOf(FitNuclide nuclide) { return static_cast<int>(nuclide); }

// Points the global workFolder at a temporary directory, generates the reference files in a second
// one and drives a created but never executed dialog by clicking its buttons. Message boxes and
// file choices go to answerer, so what a test wants answered has to be set before the click that
// asks.
class ReferenceSpectraDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole buffer is kept, since workFolder is a global that outlives the test; TearDown
        // puts it back so that later tests do not point at a deleted directory.
        std::memcpy(saved, workFolder, sizeof workFolder);
        // Done before the dialog is made, so that whatever it reads from the work folder comes
        // from this test's directory.
        std::strcpy(workFolder, Work().c_str());
        for (const synthetic::ReferenceFile& file : synthetic::WriteLabReferenceFiles(Sources(), engine))
            activities[file.name] = file.activities;
        ASSERT_TRUE(WriteN42File(Sources() + "nobackground.n42",
            synthetic::SampleMeasurement({ { FitNuclide::Cs137, 2000 } }, 3600, 0, engine, "1000", 1000,
                "2026-04-10T10:00:00")));
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before anything reads it.
        std::ofstream(Sources() + "notes.txt") << "no spectrum here\n";
        dialog = std::make_unique<CReferenceSpectraDlg>();
        ASSERT_TRUE(dialog->Create());
    }
    void TearDown() override { std::memcpy(workFolder, saved, sizeof workFolder); }

    // The trailing slash matters: callers append file names directly, as in Work() + "references".
    std::string Work() const { return (work.path() + QLatin1Char('/')).toStdString(); }
    std::string Sources() const { return (files.path() + QLatin1Char('/')).toStdString(); }
    // Reads the registry file from disk at each call, so a test sees what was really written and
    // not what the dialog remembers; no registry file reads as empty.
    std::string Stored() const { return Contents(Work() + kReferenceDefFileName); }
    std::string Resolved() const { return platform::GetWindowTextOf(dialog->GetDlgItem(1401)); }
    // QAbstractButton::click does nothing on a disabled button, so a test that clicks one finds no
    // effect and fails at the expectation that follows.
    void Click(int id) const { qobject_cast<QAbstractButton*>(dialog->GetDlgItem(id))->click(); }

    // Chooses file and fills in the activities and the certificate date, then "追加".
    void Add(const std::string& file, const std::vector<std::tuple<FitNuclide, const char*, const char*>>& entered,
        const char* certified = synthetic::kLabCertified)
    {
        // Queued first, because the click on 1404 asks for the file at once and takes this answer.
        answerer.chosenFiles.push_back(Sources() + file);
        Click(1404);
        // Blanks the whole table before filling in, so that entries left by an earlier refused
        // Add, or put there by choosing the file, cannot join this reference.
        for (int row = 0; row < kFitNuclideCount; ++row) {
            for (int column : { Col::Becquerel, Col::RelativeUncertainty })
                dialog->Activities()->item(row, column)->setText(QString());
        }
        for (const auto& [nuclide, becquerel, relative] : entered) {
            dialog->Activities()->item(RowOf(nuclide), Col::Becquerel)->setText(QString::fromLatin1(becquerel));
            dialog->Activities()->item(RowOf(nuclide), Col::RelativeUncertainty)->setText(QString::fromLatin1(relative));
        }
        // Set after the file is chosen, so this date is the one standing when 1407 is clicked.
        dialog->Certified()->setText(QString::fromLatin1(certified));
        Click(1407);
    }

    // Members are destroyed in reverse order: the dialog goes first, then the scoped registration,
    // then the answerer it refers to. Keep answerer above scopedAnswerer and dialog last.
    UiAnswerer answerer;
    platform::ScopedModalAnswerer scopedAnswerer { answerer };
    QTemporaryDir work, files;
    char saved[kFolderPathSize];
    // The fixed seed gives each test the same sequence, as the fixture is built anew for each of
    // them.
    std::mt19937 engine { 41 };
    std::map<std::string, std::string> activities; // of each reference file, as "--activity" gives them
    std::unique_ptr<CReferenceSpectraDlg> dialog;
};

TEST_F(ReferenceSpectraDlgTest, AddsListsAndRemovesAsTheCommandLineDoes)
{
    EXPECT_EQ(0, dialog->References()->rowCount());
    EXPECT_EQ("参照スペクトルは登録されていません。この間はどの容器もウィンドウ法で計数します。", Resolved());
    // One row for each nuclide, which RowOf relies on when it uses the enum value as the row
    // index.
    EXPECT_EQ(kFitNuclideCount, dialog->Activities()->rowCount());

    Add("ref_cs137.n42", { { FitNuclide::Cs137, "2000", "0.03" } });
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(answerer.messages.empty()) << answerer.MessageTexts().front();
    EXPECT_EQ("1000\tref_cs137.n42\t2026-04-10 10:00\t137Cs=2000:0.03\n", Stored());
    EXPECT_TRUE(fs::exists(Work() + "references/ref_cs137.n42"));
    ASSERT_EQ(1, dialog->References()->rowCount());
    EXPECT_EQ(platform::FromCP932("容器「1000」"), dialog->References()->item(0, 0)->text());
    EXPECT_EQ(QStringLiteral("137Cs = 2000 (0.03)"), dialog->References()->item(0, 3)->text());
    EXPECT_EQ("容器「1000」: 分離できる核種 137Cs、分離できない核種 なし\n", Resolved());
    // A successful add clears the entries, so the next reference does not start with the last
    // one's activity.
    EXPECT_EQ(QString(), dialog->Activities()->item(RowOf(FitNuclide::Cs137), Col::Becquerel)->text());

    // The mixed source alone could not tell the two apart; beside the pure 137Cs it can.
    Add("ref_cs134.n42", { { FitNuclide::Cs134, "1500", "0.03" }, { FitNuclide::Cs137, "400", "0.03" } });
    EXPECT_EQ("1000\tref_cs137.n42\t2026-04-10 10:00\t137Cs=2000:0.03\n"
              "1000\tref_cs134.n42\t2026-04-10 10:00\t134Cs=1500:0.03\t137Cs=400:0.03\n",
        Stored());
    EXPECT_EQ("容器「1000」: 分離できる核種 134Cs, 137Cs、分離できない核種 なし\n", Resolved());

    // The row and the answer to the confirmation have to be in place before the click, which asks
    // and removes in one go.
    dialog->References()->selectRow(0);
    answerer.messageAnswer = platform::IDOK;
    Click(1402);
    // Neither Add raised a message, so the question about removal is the first in the list.
    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ("「ref_cs137.n42」を参照スペクトルから削除しますか？", answerer.messages[0].text);
    EXPECT_EQ("1000\tref_cs134.n42\t2026-04-10 10:00\t134Cs=1500:0.03\t137Cs=400:0.03\n", Stored());
    EXPECT_FALSE(fs::exists(Work() + "references/ref_cs137.n42"));
    // Only the mixed source is left. One spectrum holding 134Cs and 137Cs at a fixed 1500 to 400
    // cannot tell them apart, so both turn inseparable and the container falls back to the window
    // method.
    EXPECT_EQ("容器「1000」: 分離できる核種 なし、分離できない核種 134Cs, 137Cs (この容器はウィンドウ法で計数します)\n",
        Resolved());
}

// What a Japanese input method types for the numbers and the date is read
// as the ASCII it stands for.
TEST_F(ReferenceSpectraDlgTest, FullWidthEntriesAreReadAsTheirNumbers)
{
    // The steps of Add are written out here because Add converts its texts with fromLatin1, which
    // cannot carry full-width characters.
    answerer.chosenFiles.push_back(Sources() + "ref_cs137.n42");
    Click(1404);
    dialog->Activities()
        ->item(RowOf(FitNuclide::Cs137), Col::Becquerel)
        ->setText(QStringLiteral(u"２０００"));
    // Begins with an ideographic space (U+3000), which has to be dropped before the number is
    // read.
    dialog->Activities()
        ->item(RowOf(FitNuclide::Cs137), Col::RelativeUncertainty)
        ->setText(QStringLiteral(u"\u3000０．０３"));
    dialog->Certified()->setText(QStringLiteral(u"２０２６－０４－１０ １０:００"));
    Click(1407);
    EXPECT_TRUE(answerer.messages.empty()) << answerer.MessageTexts().front();
    // The same row that the ASCII entries give in the first test.
    EXPECT_EQ("1000\tref_cs137.n42\t2026-04-10 10:00\t137Cs=2000:0.03\n", Stored());
}

// The reference is kept in the log of calibrations; a log that cannot be
// written is told of, and the reference stays stored.
TEST_F(ReferenceSpectraDlgTest, AddedReferencesGoIntoTheCalibrationLog)
{
    Add("ref_cs137.n42", { { FitNuclide::Cs137, "2000", "0.03" } });
    std::vector<CalibrationRecord> log;
    std::string error;
    ASSERT_EQ(LogState::Read, ReadCalibrationLog(Work(), log, error)) << error;
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ("1000", log[0].geometry);

    // A directory in the log's place makes opening it for writing fail for any account, which
    // removing write permission would not do for root.
    fs::remove(Work() + kCalibrationLogName);
    fs::create_directory(Work() + kCalibrationLogName);
    Add("ref_cs134.n42", { { FitNuclide::Cs134, "1500", "0.03" }, { FitNuclide::Cs137, "400", "0.03" } });
    const std::vector<std::string> messages = answerer.MessageTexts();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u,
        messages[0].find(
            "参照スペクトルは追加しましたが、校正の履歴 (CalibrationLog.csv) に記録できませんでした。"))
        << messages[0];
    EXPECT_NE(std::string::npos, Stored().find("\tref_cs134.n42\t"));
}

// Runs a table of refused entries against a registry that already holds one good reference, so
// that "nothing written" is checked against real content. Each case must raise exactly one stop
// message, leave the registry text as it was and leave no copied file behind.
TEST_F(ReferenceSpectraDlgTest, RefusalsNameTheFileAndWriteNothing)
{
    Add("ref_cs137.n42", { { FitNuclide::Cs137, "2000", "0.03" } });
    ASSERT_TRUE(answerer.messages.empty());
    const std::string before = Stored();
    struct Case {
        const char* file;
        std::vector<std::tuple<FitNuclide, const char*, const char*>> entered;
        const char* certified;
        const char* message;
    };
    const auto cesium = [](const char* becquerel, const char* relative) {
        return std::vector<std::tuple<FitNuclide, const char*, const char*>> { { FitNuclide::Cs137, becquerel, relative } };
    };
    // The cases sit on the edges of the rules: an activity of 0 fails because it must be greater
    // than 0, an uncertainty of 1 fails because the range is 0 up to but not including 1, and a
    // blank one gets the same text. A certificate time of 10:01 is one minute too late for the
    // measurement.
    for (const Case& row : std::vector<Case> {
             { "nobackground.n42", cesium("2000", "0.03"), synthetic::kLabCertified,
                 "「nobackground.n42」を参照スペクトルとして追加できません。\n\nBGスペクトルがありません。" },
             { "ref_i131.n42", cesium("0", "0.03"), synthetic::kLabCertified,
                 "「ref_i131.n42」を参照スペクトルとして追加できません。\n\n137Cs の放射能が 0 より大きい数ではありません。" },
             { "ref_i131.n42", cesium("2000", "1"), synthetic::kLabCertified,
                 "「ref_i131.n42」を参照スペクトルとして追加できません。\n\n137Cs の相対標準不確かさが 0 以上 1 未満の数ではありません。" },
             { "ref_i131.n42", cesium("2000", ""), synthetic::kLabCertified,
                 "「ref_i131.n42」を参照スペクトルとして追加できません。\n\n137Cs の相対標準不確かさが 0 以上 1 未満の数ではありません。" },
             { "ref_i131.n42", {}, synthetic::kLabCertified,
                 "「ref_i131.n42」を参照スペクトルとして追加できません。\n\n放射能が入力された核種がありません。" },
             { "ref_i131.n42", cesium("2000", "0.03"), "2026/04/10 10:00",
                 "「ref_i131.n42」を参照スペクトルとして追加できません。\n\n校正日時「2026/04/10 10:00」が「YYYY-MM-DD HH:MM」の形ではありません。" },
             { "ref_i131.n42", cesium("2000", "0.03"), "2026-04-10 10:01",
                 "「ref_i131.n42」を参照スペクトルとして追加できません。\n\n校正日時 2026-04-10 10:01 が測定日時 (DATE) より後です。" },
         }) {
        // Cleared for each case, or the count of one below would include the refusals before it.
        answerer.messages.clear();
        Add(row.file, row.entered, row.certified);
        ASSERT_EQ(1u, answerer.messages.size()) << row.message;
        EXPECT_EQ(row.message, answerer.messages[0].text);
        EXPECT_EQ(platform::MessageIcon::Stop, answerer.messages[0].icon);
        EXPECT_EQ(before, Stored()) << row.message;
        // The single file is the copy of ref_cs137.n42 from the start of the test; a second would
        // mean that a refused file was copied before it was checked.
        EXPECT_EQ(1, std::distance(fs::directory_iterator(Work() + "references"), fs::directory_iterator()));
    }

    // A file that does not load says so through the loading path, naming it.
    answerer.messages.clear();
    Add("notes.txt", cesium("2000", "0.03"));
    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_NE(std::string::npos, answerer.messages[0].text.find("notes.txt」")) << answerer.messages[0].text;
    EXPECT_EQ(before, Stored());
}

class ReferenceMenuTest : public MainWindowTestBase { };

TEST_F(ReferenceMenuTest, TheAnalysisMenuOpensTheReferencesWithoutAMeasurement)
{
    Start();
    QAction* command = nullptr;
    for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
        if (menu->text() != platform::FromCP932("解析(&A)"))
            continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == platform::FromCP932("参照スペクトル(&R)..."))
                command = item;
        }
    }
    // Has to be fatal, since the lines below use the pointer.
    ASSERT_NE(nullptr, command);
    EXPECT_TRUE(command->isEnabled());
    bool shown = false;
    // Called in place of showing the dialog, so it must be set before the trigger. The
    // dynamic_cast gives null for any other dialog, and returning IDCANCEL ends this one without a
    // change.
    answerer.onDialog = [&](platform::CDialog& d) {
        shown = dynamic_cast<CReferenceSpectraDlg*>(&d) != nullptr;
        return platform::IDCANCEL;
    };
    command->trigger();
    EXPECT_TRUE(shown);
}

} // namespace
