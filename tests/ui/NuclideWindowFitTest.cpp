// The nuclide dialog on measurements of the synthetic detector whose
// container has the lab's references stored in the work folder: the fit's
// rows, gain, chi^2/nu and verdict as the core analysis gives them, the
// screening level set in the dialog and kept, and the window method's
// notes beside it.
#include "LocaleLanguage.h"
#include "SyntheticMeasurementFiles.h"
#include "UiAnswerer.h"

#include "app/Folders.h"
#include "fit/AnalysisDefFile.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/ReferenceRegistry.h"
#include "measurement/LoadMeasurement.h"
#include "platform/ControlWrappers.h"
#include "platform/Text.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/NuclideData.h"
#include "spectrum/WindowDefFile.h"
#include "ui/CNuclideWindowDlg.h"

#include <QSpinBox>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Col = CNuclideWindowDlg::Column;
using synthetic::Source;

// Reads the file in binary mode, so line ends are compared as they were written. A file that
// cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Each test gets its own fixture: SetUp points the global workFolder at a fresh temporary folder
// and stores the references there, the test fills slot1 and, where it needs it, slot2, and Open
// then builds the dialog on them. Expected runs the core on the same windows and references, so
// its results can be compared with the table cells.
class NuclideWindowFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole buffer is kept, because workFolder is shared by the process and TearDown has
        // to put it back for later tests. TearDown runs even when an ASSERT below ends SetUp
        // early.
        std::memcpy(saved, workFolder, sizeof workFolder);
        // The closing slash is needed: the tests form paths by appending a file name straight to
        // workFolder.
        const std::string folder = (work.path() + QLatin1Char('/')).toStdString();
        std::strcpy(workFolder, folder.c_str());
        SetDefaultWindows(windows);
        // The lab's references for container "1000", stored as the command line stores them.
        const std::string sources = (files.path() + QLatin1Char('/')).toStdString();
        for (const synthetic::ReferenceFile& file : synthetic::WriteLabReferenceFiles(sources, engine)) {
            const LoadResult loaded = LoadMeasurement(sources + file.name);
            // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
            // runs on an incomplete set of references.
            ASSERT_TRUE(loaded.measurement) << loaded.message;
            std::vector<ReferenceActivity> activities;
            std::string error;
            ASSERT_TRUE(ParseReferenceActivities(file.activities, ',', activities, error)) << error;
            const ReferenceChange added = AddReference(
                folder, sources + file.name, *loaded.measurement, activities, synthetic::kLabCertified);
            ASSERT_TRUE(added.done) << added.error;
        }
        // Loaded after the loop, so that it holds each reference just added. It is read back from
        // the folder, not built from the measurements in memory.
        library = LoadReferenceLibrary(folder, LoadMeasurement);
        ASSERT_NE(nullptr, library.ResponsesFor("1000"));
    }
    void TearDown() override { std::memcpy(workFolder, saved, sizeof workFolder); }

    // The slots hold pointers to slot1 and slot2, so a test fills these before calling this.
    // Calling it again replaces the dialog with one built anew from the same slots, windows and
    // work folder.
    void Open()
    {
        dialog = std::make_unique<CNuclideWindowDlg>(CNuclideWindowDlg::Slot { &slot1, 0, "sample1.n42" },
            CNuclideWindowDlg::Slot { &slot2, 0, "sample2.n42" }, windows);
        ASSERT_TRUE(dialog->Create());
    }

    // The core's analysis of m as the dialog should show it.
    MeasurementAnalysis Expected(const Measurement& m, int level = kDefaultScreeningLevel) const
    {
        // The settings point at the fixture's library and at its efficiency table, which stays
        // zeroed. The result therefore matches the dialog just in tests that write no efficiency
        // file; the two that write one do not call this.
        MeasurementAnalysisSettings settings;
        std::copy(windows, windows + kNuclideLineCount, settings.window.windows);
        settings.window.efficiencies = &efficiencies;
        settings.references = &library;
        settings.screeningLevel = level;
        return AnalyseMeasurement(m, 0, settings);
    }

    // QTableWidget::item gives null for a cell that holds no item, so row and column have to name
    // a filled cell.
    QString Cell(int row, int column) const { return dialog->Table()->item(row, column)->text(); }
    // The literals and the core's texts are narrow strings while the cells are QString; converting
    // here lets the two be compared.
    static QString Text(const char* cp932) { return platform::FromCP932(cp932); }
    std::string Notes() const { return platform::GetWindowTextOf(dialog->GetDlgItem(1201)); }
    // The row of the sum of the slot whose rows begin at first.
    int SumRow(int first) const
    {
        // The search has no end of its own, so a sum row must exist at or after first. It stops at
        // the first match: from 0 it finds the first slot's sum, from the row after that the
        // second slot's.
        int row = first;
        while (Cell(row, Col::Nuclide) != QStringLiteral("134Cs+137Cs"))
            ++row;
        return row;
    }

    // Stands in for the user at message boxes: it records them in messages and replies with
    // messageAnswer. It is declared before scopedAnswerer, which is built from it, and so is
    // destroyed after it.
    UiAnswerer answerer;
    platform::ScopedModalAnswerer scopedAnswerer { answerer };
    QTemporaryDir work, files;
    char saved[kFolderPathSize];
    // The fixed seed starts each test from the same random numbers, so a failure can be repeated.
    std::mt19937 engine { 31 };
    EnergyWindow windows[kNuclideLineCount];
    EfficiencyTable efficiencies {};
    ReferenceLibrary library;
    std::optional<Measurement> slot1, slot2;
    // Declared last and so destroyed first, while the slots it points to and the answerer still
    // exist.
    std::unique_ptr<CNuclideWindowDlg> dialog;
};

TEST_F(NuclideWindowFitTest, AContainerWithReferencesShowsTheFitsNuclidesGainAndVerdict)
{
    // The caesium activities add up to 60 + 50 = 110 Bq/kg, well above the default level of 50.
    // 40K has a row of its own but no part in the sum.
    slot1 = synthetic::SampleMeasurement(
        { { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 }, { FitNuclide::K40, 80 } }, 3600, 7200, engine);
    slot2 = synthetic::SampleMeasurement({ { FitNuclide::Cs137, 60 } }, 3600, 7200, engine, "500");
    Open();
    const MeasurementAnalysis expected = Expected(*slot1);
    // Without this check a core that fell back to the window method would leave nothing meaningful
    // in expected.fit to compare with.
    ASSERT_EQ(AnalysisMethod::Fit, expected.method);
    const FitAnalysis& fit = expected.fit;
    // One row for each nuclide of the fit plus the sum row. The second slot adds kNuclideLineCount
    // rows and its own sum, which gives the row count below.
    const int fitRows = static_cast<int>(fit.nuclides.size()) + 1;
    ASSERT_EQ(fitRows + kNuclideLineCount + 1, dialog->Table()->rowCount());

    EXPECT_EQ(Text("フィット"), Cell(0, Col::Method));
    // The method is written once, in the slot's first row, and its cell spans the rows down to the
    // sum.
    EXPECT_EQ(fitRows, dialog->Table()->rowSpan(0, Col::Method));
    // Stops one short of fitRows, because the last of these rows is the sum.
    for (int r = 0; r + 1 < fitRows; ++r) {
        const FitNuclideResult& nuclide = fit.nuclides[r];
        SCOPED_TRACE(FitNuclideName(nuclide.nuclide));
        EXPECT_EQ(QLatin1String(FitNuclideName(nuclide.nuclide)), Cell(r, Col::Nuclide));
        for (int column = Col::Energy; column <= Col::Limit; ++column)
            EXPECT_EQ(QString(), Cell(r, column)) << column; // no window counts
        ASSERT_TRUE(nuclide.concentration);
        EXPECT_EQ(QString::number(nuclide.concentration->value, 'f', 1) + Text(" ± ")
                + QString::number(nuclide.concentration->uncertainty, 'f', 1),
            Cell(r, Col::ActivityWithUncertainty));
        EXPECT_EQ(QString::number(nuclide.concentration->detectionLimit, 'f', 1), Cell(r, Col::ActivityLimit));
        EXPECT_EQ(Text(nuclide.becquerel.detected ? "検出" : "不検出"), Cell(r, Col::Decision));
        if (nuclide.nuclide == FitNuclide::Cs137) {
            // The other checks compare the dialog with the core and would pass if both were wrong.
            // This one compares with the 60 Bq/kg put into the sample, within three standard
            // uncertainties.
            EXPECT_NEAR(60, nuclide.concentration->value, 3 * nuclide.concentration->uncertainty);
        }
    }

    const int sum = fitRows - 1;
    // The gain is shown with four decimals and the reduced chi-square with two. The text begins in
    // column kSumTextFirst of the sum row.
    EXPECT_EQ(Text("フィット (容器 1000 の参照): ゲイン ") + QString::number(fit.fit.gain, 'f', 4) + Text("、χ2/ν ")
            + QString::number(fit.fit.chiSquare / fit.fit.degreesOfFreedom, 'f', 2)
            + Text(" / スクリーニングレベル 50 Bq/kg"),
        Cell(sum, kSumTextFirst));
    EXPECT_EQ(QString::number(fit.sum->value, 'f', 1) + Text(" ± ") + QString::number(fit.sum->uncertainty, 'f', 1),
        Cell(sum, Col::ActivityWithUncertainty));
    EXPECT_EQ(Text("要確定検査 (Ge)"), Cell(sum, Col::Decision));

    // The other container has no references: the window method, saying so.
    EXPECT_EQ(Text("ウィンドウ法"), Cell(fitRows, Col::Method));
    EXPECT_EQ(Text("ウィンドウ法 (容器 500 の参照スペクトルなし) / スクリーニングレベル 50 Bq/kg"),
        Cell(SumRow(fitRows), kSumTextFirst));

    // The CSV holds the fit's method, gain and chi^2/nu on its rows.
    const CsvTable csv = dialog->TableAsCsv();
    ASSERT_EQ(static_cast<std::size_t>(dialog->Table()->rowCount()), csv.rows.size());
    // The bare numbers pin the CSV's column order: method 3, gain 4, concentration 21, verdict 25.
    // A column inserted ahead of one of these shifts it and fails here.
    EXPECT_EQ(Text("フィット"), csv.rows[0][3]);
    EXPECT_EQ(CsvNumber(fit.fit.gain), csv.rows[0][4]);
    EXPECT_EQ(CsvNumber(fit.nuclides[0].concentration->value), csv.rows[0][21]);
    EXPECT_EQ(Text("要確定検査 (Ge)"), csv.rows[sum][25]);
}

TEST_F(NuclideWindowFitTest, TheScreeningLevelIsSetInTheDialogAndKept)
{
    // 35 + 30 = 65 Bq/kg lies between the two levels used below, so going from 50 to 80 has to
    // turn the verdict round.
    slot1 = synthetic::SampleMeasurement({ { FitNuclide::Cs137, 35 }, { FitNuclide::Cs134, 30 } }, 3600, 7200, engine);
    // Checked on the core first, so that a random spectrum falling on the wrong side of a level is
    // not taken for a fault of the dialog.
    ASSERT_EQ(Verdict::Confirm, ScreeningOf(Expected(*slot1, 50))->verdict);
    ASSERT_EQ(Verdict::BelowScreening, ScreeningOf(Expected(*slot1, 80))->verdict);
    Open();
    const int sum = SumRow(0);
    ASSERT_NE(nullptr, dialog->ScreeningLevel());
    // The work folder is new and holds no settings file yet, so the box starts at the default.
    EXPECT_EQ(50, dialog->ScreeningLevel()->value());
    EXPECT_EQ(kScreeningLevelMin, dialog->ScreeningLevel()->minimum());
    EXPECT_EQ(kScreeningLevelMax, dialog->ScreeningLevel()->maximum());
    EXPECT_EQ(Text("要確定検査 (Ge)"), Cell(sum, Col::Decision));

    // The spin box signals the change within setValue, so the table and the file are read straight
    // afterwards without running an event loop.
    dialog->ScreeningLevel()->setValue(80);
    EXPECT_EQ(Text("スクリーニングレベル未満"), Cell(sum, Col::Decision));
    EXPECT_TRUE(Cell(sum, kSumTextFirst).endsWith(Text("スクリーニングレベル 80 Bq/kg")));
    EXPECT_EQ("screening_level=80\n", Contents(std::string(workFolder) + kAnalysisDefFileName));

    Open(); // again: the kept level
    EXPECT_EQ(80, dialog->ScreeningLevel()->value());
    EXPECT_EQ(Text("スクリーニングレベル未満"), Cell(SumRow(0), Col::Decision));
    // Neither creating the settings file nor reopening with a valid one may ask the user anything.
    EXPECT_TRUE(answerer.messages.empty());
}

// A damaged file gives the default level and is replaced only when the user agrees.
TEST_F(NuclideWindowFitTest, ADamagedSettingsFileIsReplacedOnlyWhenTheUserAgrees)
{
    slot1 = synthetic::SampleMeasurement({ { FitNuclide::Cs137, 35 } }, 3600, 7200, engine);
    const std::string path = std::string(workFolder) + kAnalysisDefFileName;
    for (const bool agree : { false, true }) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Open. It also truncates the file, so the second pass starts from the damaged text again,
        // whatever the first pass left.
        std::ofstream(path, std::ios::binary) << "screening_level=40\n";
        answerer.messages.clear();
        answerer.messageAnswer = agree ? platform::IDOK : platform::IDCANCEL;
        Open();
        // The 40 in the file is not taken over, although the line has the usual form.
        EXPECT_EQ(50, dialog->ScreeningLevel()->value());
        EXPECT_NE(std::string::npos, Notes().find("ATSAnalysisDef.txt の記述に間違いがあるため")) << Notes();
        // Two changes in a row show that the answer holds for the dialog's life: after a refusal
        // the second change must neither ask again nor write, after consent it writes without
        // asking.
        dialog->ScreeningLevel()->setValue(60);
        dialog->ScreeningLevel()->setValue(70);
        ASSERT_EQ(1u, answerer.messages.size()) << "asked once";
        EXPECT_EQ(platform::MessageButtons::OkCancel, answerer.messages[0].buttons);
        // The new level applies to the table in both passes; a refusal just keeps it out of the
        // file.
        EXPECT_TRUE(Cell(SumRow(0), kSumTextFirst).endsWith(Text("スクリーニングレベル 70 Bq/kg")));
        EXPECT_EQ(agree ? "screening_level=70\n" : "screening_level=40\n", Contents(path)) << agree;
    }
}

// Beside a fit without a background, the window method on a container
// without references, with 134Cs biasing its 137Cs.
TEST_F(NuclideWindowFitTest, EveryNoteIsShownWithTheVerdictItWithholds)
{
    // Written before Open, because the dialog is handed no efficiency table and has to find this
    // file in the work folder.
    std::ofstream(std::string(workFolder) + kEfficiencyDefFileName)
        << "0 365 0.045 0.05\n0 605 0.030 0.05\n0 662 0.028 0.05\n0 796 0.024 0.05\n0 1460 0.014 0.05\n";
    slot1 = synthetic::SampleMeasurement({ { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 } }, 3600, 7200, engine, "0");
    // The 0 in place of 7200 leaves this measurement without a usable background.
    slot2 = synthetic::SampleMeasurement({ { FitNuclide::Cs137, 60 } }, 3600, 0, engine);
    Open();
    ASSERT_EQ(Text("ウィンドウ法"), Cell(0, Col::Method));
    // The first slot starts at row 0 with its lines in index order, so a line index serves as its
    // row number.
    const int cesium137 = kCesium137Line, cesium134 = kCesium134SumLine;
    EXPECT_EQ(Text("検出"), Cell(cesium134, Col::Decision));
    // Position 0 means the note begins with this text; more may follow it. The sum row below has
    // to hold this text alone.
    EXPECT_EQ(0, Cell(cesium137, Col::Note).indexOf(Text("134Cs干渉")));
    const int windowSum = SumRow(0);
    // 60 + 50 = 110 Bq/kg would exceed the level of 50, yet the biased 137Cs withholds the
    // verdict.
    EXPECT_EQ(Text("判定不可 (信頼できない解析)"), Cell(windowSum, Col::Decision));
    EXPECT_EQ(Text("134Cs干渉"), Cell(windowSum, Col::Note));
    EXPECT_NE(std::string::npos,
        Notes().find("その1: 134Cs (796 keV) が検出されました。662 keV のウィンドウの側帯が 134Cs の 605 keV "
                     "ピークにかかるため、137Cs と合計は低く出ます。判定はしません。"))
        << Notes();

    const int fitFirst = windowSum + 1;
    ASSERT_EQ(Text("フィット"), Cell(fitFirst, Col::Method));
    const int fitSum = SumRow(fitFirst);
    // Without background correction a peak may come from the background itself, so no nuclide row
    // may say detected; 137Cs is reported as an uncorrected peak instead.
    for (int r = fitFirst; r < fitSum; ++r) {
        if (Cell(r, Col::Nuclide) == QStringLiteral("137Cs")) {
            EXPECT_EQ(Text("ピークあり (BG未補正)"), Cell(r, Col::Decision));
        }
        EXPECT_NE(Text("検出"), Cell(r, Col::Decision));
    }
    EXPECT_EQ(Text("判定不可 (BG未補正)"), Cell(fitSum, Col::Decision));
    EXPECT_NE(std::string::npos, Notes().find("その2: BGスペクトルがないため (またはその測定時間がないため)")) << Notes();
}

// The same two slots under an English locale: the headers, every cell, the
// notes and the CSV in English, none of the Japanese left.
TEST_F(NuclideWindowFitTest, UnderAnEnglishLocaleTheTableNotesAndCsvAreEnglish)
{
    // Set before Open, so that the dialog builds its texts in English, and held to the end of the
    // test so that the CSV is made under it too.
    const ScopedLocaleLanguage english("en_US.UTF-8");
    ASSERT_TRUE(english.Installed());
    std::ofstream(std::string(workFolder) + kEfficiencyDefFileName)
        << "0 365 0.045 0.05\n0 605 0.030 0.05\n0 662 0.028 0.05\n0 796 0.024 0.05\n0 1460 0.014 0.05\n";
    slot1 = synthetic::SampleMeasurement(
        { { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 } }, 3600, 7200, engine, "0");
    slot2 = synthetic::SampleMeasurement({ { FitNuclide::Cs137, 60 } }, 3600, 0, engine);
    // Lowering the 662 keV window's start to 5 below the end of the 605 keV window adds the
    // overlap note to those of the test before. It must precede Open, which passes the windows on.
    windows[kCesium137Line].low
        = windows[NuclideLineIndex(605)].high - 5; // the 605 and 662 keV windows overlap
    Open();
    const QTableWidget& table = *dialog->Table();
    for (int column = 0; column < table.columnCount(); ++column) {
        const QString header = table.horizontalHeaderItem(column)->text();
        EXPECT_FALSE(HasJapanese(header)) << header.toStdString();
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            EXPECT_FALSE(HasJapanese(Cell(row, column)))
                << row << "," << column << ": " << Cell(row, column).toStdString();
        }
    }
    EXPECT_EQ(QStringLiteral("Verdict"), table.horizontalHeaderItem(Col::Decision)->text());
    EXPECT_EQ(QStringLiteral("Window method"), Cell(0, Col::Method));
    // The nuclide names are the same in both languages, so SumRow works here unchanged.
    const int windowSum = SumRow(0);
    EXPECT_EQ(Text(VerdictText(Verdict::Unreliable).c_str()), Cell(windowSum, Col::Decision));
    EXPECT_EQ(QStringLiteral("Fit"), Cell(windowSum + 1, Col::Method));

    // The notes share one text, so each is looked up by its opening words.
    const QString notes = Text(Notes().c_str());
    EXPECT_FALSE(HasJapanese(notes)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("The 605 keV and 662 keV windows overlap")))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("Slot 1: 134Cs (796 keV) was detected.")))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("Slot 2: Without a background spectrum")))
        << notes.toStdString();

    // The CSV is produced by its own call and has headers of its own, so a clean table does not
    // prove it free of Japanese.
    const CsvTable csv = dialog->TableAsCsv();
    for (const QString& header : csv.header)
        EXPECT_FALSE(HasJapanese(header)) << header.toStdString();
    for (const QStringList& row : csv.rows) {
        for (const QString& cell : row)
            EXPECT_FALSE(HasJapanese(cell)) << cell.toStdString();
    }
}

} // namespace
