// The report commands of "解析(&A)": the customer's report of a loaded
// measurement with the sample details the window holds for it, the memo
// page when asked for, and the report settings dialog.
#include "LocaleLanguage.h"
#include "MainWindowTestBase.h"

#include "fit/MeasurementAnalysis.h"
#include "fit/MeasurementTime.h"
#include "measurement/TextEncoding.h"
#include "platform/Text.h"
#include "report/ReportContent.h"
#include "report/ReportTemplate.h"
#include "report/ReportText.h"
#include "sample/FileDigest.h"
#include "sample/SampleRegister.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/SampleAnalysis.h"
#include "spectrum/WindowDefFile.h"
#include "ui/CReportTemplateDlg.h"
#include "ui/ReportCommand.h"
#include "ui/ReportPdf.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

// Drives the report commands by their menu texts and checks the saved PDFs by their extracted
// text. It needs the pdftotext program on the path; without it the extraction fails its
// expectation and the text comes back empty.
class ReportMenuTest : public MainWindowTestBase {
protected:
    // Fires the first item with exactly this text, mnemonic included, as in "(&T)". If none
    // matches, the test is marked failed but carries on, so the expectations after it may fail as
    // well.
    void Trigger(const char* itemText)
    {
        for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
            if (menu->text() != platform::FromCP932("解析(&A)"))
                continue;
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == platform::FromCP932(itemText)) {
                    item->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no item " << itemText;
    }

    // The text of a PDF's pages first ... last (0: all).
    static QString PdfText(const std::string& pdf, int first = 0, int last = 0)
    {
        // With first at 0 no page options are passed and the whole document is read. PdfText(pdf,
        // 2, 2) runs "pdftotext -f 2 -l 2 pdf -", where the last dash sends the text to standard
        // output.
        QStringList arguments;
        if (first > 0)
            arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                      << QString::number(last);
        QProcess text;
        text.start(
            QStringLiteral("pdftotext"), arguments << QString::fromStdString(pdf) << QStringLiteral("-"));
        EXPECT_TRUE(text.waitForFinished(60000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // The text of a PDF's bytes.
    QString PdfText(const QByteArray& bytes)
    {
        // The same name is used at each call, and opening with WriteOnly truncates what an earlier
        // call left.
        const QString path = out.filePath(QStringLiteral("bytes.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closing flushes the buffered bytes, which pdftotext needs as it opens the file from
        // another process.
        file.close();
        return PdfText(path.toStdString());
    }

    // Kept apart from workFolder, so the PDFs do not mix with the definition files and the
    // register; removed with the fixture.
    QTemporaryDir out;
};

// Written to the work folder before Start and read back by the tests with ReadEfficiencyDef, so
// the window and the expected values work from the same efficiencies.
constexpr char kEfficiencies[]
    = "0 365 0.05 0.03\n0 605 0.04 0.03\n0 662 0.035 0.02\n0 796 0.03 0.03\n0 1460 0.012 0.05\n";

QString FromCp932(const std::string& text) { return platform::FromCP932(text.c_str()); }

// The register's sampling date and weight for the file are what the report
// states and what its activities are corrected with.
TEST_F(ReportMenuTest, ReportStatesTheSampleAsRegisteredAndCorrectsForIt)
{
    std::ofstream(workFolder + std::string(kEfficiencyDefFileName)) << kEfficiencies;
    Start();
    const std::string file = MakeFile("sample.ats");
    ChooseFile(1, file);
    std::string digest, error;
    // The register is keyed by the digest of the file's bytes and not by its path, so it must be
    // taken from the very file that was loaded.
    ASSERT_TRUE(Sha256OfFile(file, digest));
    SampleEntry entry;
    entry.sampleId = "S-0042";
    entry.weightGrams = 1000;
    entry.sampled = SamplingDate { 2011, 3, 15, 10, 0 };
    entry.customer = u8"株式会社 東雲農園";
    // Saved after ChooseFile, so the report has to pick up details registered when the measurement
    // is already loaded.
    ASSERT_TRUE(SaveSampleEntry(workFolder, digest, entry, error)) << error;

    const std::string pdf = out.filePath(QStringLiteral("report.pdf")).toStdString();
    answerer.savePaths.push_back(pdf);
    Trigger("報告書をPDFで保存...");
    ASSERT_TRUE(answerer.messages.empty()) << answerer.messages[0].text;
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("S-0042")));
    EXPECT_TRUE(text.contains(QString::fromUtf8(u8"株式会社 東雲農園")));
    EXPECT_TRUE(text.contains(FromCp932(ReportDateText(*entry.sampled)))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1000 g")));
    // Without the memo the report is a single page, and the memo's heading must not appear in it.
    EXPECT_TRUE(text.contains(QStringLiteral("1 / 1")));
    EXPECT_FALSE(text.contains(QString::fromUtf8(u8"解析メモ")));

    // Works out the expected activity independently of the report, on a copy so that the window's
    // measurement keeps its own weight. The weight, the efficiencies and the sampling time must
    // match what was registered above, or the two values differ.
    Measurement described = *Window().m_slot1;
    described.weightGrams = 1000;
    EfficiencyTable efficiencies {};
    ASSERT_EQ(0, ReadEfficiencyDef(workFolder, efficiencies));
    AnalysisSettings settings {};
    SetDefaultWindows(settings.windows);
    // settings keeps only a pointer, so efficiencies has to live until the analysis is done.
    settings.efficiencies = &efficiencies;
    settings.decayCorrection = true;
    settings.samplingTime = LocalMoment(*entry.sampled);
    const ActivityResult cesium137 = AnalyseSample(described, 0, settings).lines[2].activity;
    // Demands a detected result, because one below the detection limit is reported as a limit and
    // there would be no value with uncertainty to look for.
    ASSERT_TRUE(cesium137.valid && cesium137.detected);
    EXPECT_TRUE(text.contains(FromCp932(MeasuredValueText(cesium137.value, cesium137.uncertainty))))
        << MeasuredValueText(cesium137.value, cesium137.uncertainty);

    // The same with the memo: a second page, numbered on.
    const std::string withMemo = out.filePath(QStringLiteral("memo.pdf")).toStdString();
    answerer.savePaths.push_back(withMemo);
    Trigger("報告書と解析メモをPDFで保存...");
    EXPECT_TRUE(PdfText(withMemo, 1, 1).contains(QStringLiteral("1 / 2")));
    const QString memo = PdfText(withMemo, 2, 2);
    EXPECT_TRUE(memo.contains(QString::fromUtf8(u8"解析メモ")));
    EXPECT_TRUE(memo.contains(QStringLiteral("2 / 2")));
    // Each saved report takes the next number: the first PDF has 0001 and the one with the memo
    // 0002. No template was written in this test, so the pattern with the year is the default one.
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_TRUE(text.contains(QStringLiteral("R-%1-0001").arg(year)));
    EXPECT_TRUE(memo.contains(QStringLiteral("R-%1-0002").arg(year)));
}

// Under an English locale the customer's page, the memo page and a batch's
// summary are English: the lab's texts as written, dates in the one form
// no reader takes for another date, results below the detection limit
// with their limit, and none of the program's Japanese words.
TEST_F(ReportMenuTest, PagesAreEnglishUnderAnEnglishLocale)
{
    // Set before the window is started and held to the end of the test, so the window, the pages
    // and the batch summary are all made under it.
    const ScopedLocaleLanguage english("en_US.UTF-8");
    ASSERT_TRUE(english.Installed());
    std::ofstream(workFolder + std::string(kEfficiencyDefFileName)) << kEfficiencies;
    // Three n in the pattern give three digits, so the first report is EN-001.
    std::ofstream(workFolder + std::string(kReportTemplateName))
        << "lab_name=Dawn Food Testing Laboratory\nreport_number=EN-{nnn}\noperator=Jane Smith\n";
    Start();
    const std::string file = MakeFile("sample.ats");
    ChooseFile(1, file);
    std::string digest, error;
    ASSERT_TRUE(Sha256OfFile(file, digest));
    SampleEntry entry;
    entry.sampleId = "S-0042";
    entry.weightGrams = 1000;
    entry.sampled = SamplingDate { 2011, 3, 15, 10, 0 };
    ASSERT_TRUE(SaveSampleEntry(workFolder, digest, entry, error)) << error;

    const std::string pdf = out.filePath(QStringLiteral("english.pdf")).toStdString();
    answerer.savePaths.push_back(pdf);
    // Called directly, since Trigger looks for the menu items by their Japanese texts.
    SaveReportWithMemoPdf(Window());
    ASSERT_TRUE(answerer.messages.empty()) << answerer.messages[0].text;
    const QString page = PdfText(pdf, 1, 1);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    for (const char* expected : { "Dawn Food Testing Laboratory", "Test Report: Radioactivity Measurement",
             "Report No. EN-001", "Sampling date", "2011-03-15 10:00", "Bq/kg (detection limit)", "(k = 2)",
             "Measured by", "Jane Smith", "1 / 2" })
        EXPECT_TRUE(page.contains(QLatin1String(expected))) << expected << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Issued ") + today)) << page.toStdString();
    // Matches a result such as "< 1.2 Bq/kg (detection limit)"; the brackets are escaped because
    // they would otherwise form a group.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("< [0-9.]+ Bq/kg \\(detection limit\\)"))))
        << page.toStdString();
    const QString memo = PdfText(pdf, 2, 2);
    // The memo carries EN-001 too: page and memo are one report and use up one number.
    for (const char* expected :
        { "Analysis Memo", "Report No. EN-001", "Analysis: nuclide windows", "2 / 2" })
        EXPECT_TRUE(memo.contains(QLatin1String(expected))) << expected << "\n" << memo.toStdString();

    // A batch's combined report opens with its summary.
    AnalysisSettings settings {};
    SetDefaultWindows(settings.windows);
    EfficiencyTable efficiencies {};
    ASSERT_EQ(0, ReadEfficiencyDef(workFolder, efficiencies));
    settings.efficiencies = &efficiencies;
    // A reference to the window's own measurement. The report below stores its address, so slot 1
    // must not be reloaded before ReportPdfBytes has run.
    const Measurement& measurement = *Window().m_slot1;
    ReportInputs inputs;
    inputs.lab.labName = "Dawn Food Testing Laboratory";
    inputs.reportNumber = "EN-002";
    // A fixed date that the summary must repeat as 2027-01-03 10:37, whatever day the test is run
    // on.
    inputs.issued = { 2027, 1, 3, 10, 37 };
    inputs.sample.sampleId = "S-0043";
    inputs.sample.weightGrams = 1000;
    const MeasurementReport report { ReportContentFor(inputs, measurement,
                                         AnalyseMeasurement(measurement, 0, { settings, nullptr, 60 })),
        &measurement };
    ReportOptions options;
    options.summary = true;
    const QString combined = PdfText(ReportPdfBytes({ report }, options));
    for (const char* expected : { "Summary of Results", "Report No.", "Sample ID", "S-0043", "EN-002",
             "2027-01-03 10:37", "Verdict" })
        EXPECT_TRUE(combined.contains(QLatin1String(expected))) << expected << "\n" << combined.toStdString();

    // None of the program's own Japanese words is left on any page.
    for (const char* japanese : { "放射性物質測定結果報告書", "報告書番号", "発行日", "検出限界値",
             "採取日時", "測定者", "承認者", "解析メモ", "解析方法", "測定結果一覧", "試料ID", "年" })
        EXPECT_FALSE((page + memo + combined).contains(platform::FromCP932(japanese)))
            << CP932ToUtf8(japanese);
}

// The settings dialog saves what is entered; a pattern without a number
// is refused and nothing saved.
TEST_F(ReportMenuTest, SettingsDialogSavesTheTemplate)
{
    Start();
    // In the order of the dialog's fields, which the indexes below depend on: 3 is the report
    // number's pattern and 7 the method's remark field checked on reopening.
    const char* const values[CReportTemplateDlg::kFieldCount]
        = { u8"東雲食品検査センター", u8"東京都江東区", "03-1234-5678", "Q-{yy}{mm}-{nnn}", u8"山田 花子",
              u8"佐藤 一郎", u8"スクリーニング法", "NaI(Tl) 2x2", "ISO 11929-3" };
    bool refused = false;
    // Stands in for the user while the dialog is open and makes two attempts in one visit, first
    // with a pattern that has no running number, then with all fields valid.
    answerer.onDialog = [&](platform::CDialog& dialog) {
        auto& settings = static_cast<CReportTemplateDlg&>(dialog);
        settings.Field(3)->setText(QStringLiteral("Q-{yy}"));
        qobject_cast<QAbstractButton*>(settings.GetDlgItem(1))->click();
        // A modal result of -1 means the dialog has not ended. Together with exactly one message
        // this shows that the entry was refused and the dialog stayed open for correction.
        refused = settings.GetModalResult() == -1 && answerer.messages.size() == 1;
        // Fills every field again, which also replaces the refused pattern with one that contains
        // {nnn}.
        for (int i = 0; i < CReportTemplateDlg::kFieldCount; ++i)
            settings.Field(i)->setText(QString::fromUtf8(values[i]));
        qobject_cast<QAbstractButton*>(settings.GetDlgItem(1))->click();
        return settings.GetModalResult();
    };
    Trigger("報告書の設定(&T)...");
    EXPECT_TRUE(refused);
    ReportTemplate saved;
    std::string error;
    // Reads the template back from the work folder, so the checks below cover what reached the
    // disk and not what the dialog still holds.
    ASSERT_EQ(TemplateState::Read, ReadReportTemplate(workFolder, saved, error)) << error;
    EXPECT_EQ(values[0], saved.labName);
    EXPECT_EQ(values[3], saved.reportNumber);
    EXPECT_EQ(values[4], saved.operatorName);
    EXPECT_EQ(values[8], saved.limits);

    // Opened again, it shows what was saved.
    answerer.onDialog = [&](platform::CDialog& dialog) {
        auto& settings = static_cast<CReportTemplateDlg&>(dialog);
        EXPECT_EQ(QString::fromUtf8(values[7]), settings.Field(7)->text());
        return int(platform::IDCANCEL);
    };
    // The handler above cancels, so this second visit only looks at the stored text.
    Trigger("報告書の設定(&T)...");
}

} // namespace
