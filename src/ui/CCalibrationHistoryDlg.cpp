/*
 * Shows the calibration log of the work folder as a table that cannot be edited, with a line of
 * text that gives the number of rows or says why there is nothing to read. OnInitDialog does the
 * work once, in order: build the table, read the log, turn each record into a row through Cells,
 * word the state, and record the layout that OnSize applies from then on. The log is not watched,
 * so a calibration saved later shows only when the dialog is opened again.
 */
#include "ui/CCalibrationHistoryDlg.h"

#include "app/Folders.h"
#include "calibration/CalibrationLog.h"
#include "measurement/TextEncoding.h"
#include "platform/ControlWrappers.h"
#include "platform/Translations.h"
#include "sample/SampleEntry.h"
#include "spectrum/NumberText.h"
#include "translation/FillIn.h"
#include "translation/TextLookup.h"
#include "ui/TableOverFrame.h"

#include <QTableWidget>
#include <QtGlobal>

namespace {

constexpr int kTableFrameId = 1600;
constexpr int kStateId = 1601;

// Translated under "CCalibrationHistoryDlg".
constexpr const char* kHeaders[CCalibrationHistoryDlg::ColumnCount]
    = { QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "保存日時"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "保存した人"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "種類"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "容器"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "核種"), "E [keV]",
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "ウィンドウ [keV]"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "効率 (相対不確かさ)"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "標準線源のファイル"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "その SHA-256"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "認証値 [Bq] (相対不確かさ)"),
          QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "基準日") };
constexpr char kEfficiency[] = QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "効率");
constexpr char kReference[] = QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "参照スペクトル");
constexpr char kNoDate[] = QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "(減衰補正なし)");
// FillIn puts the number of records in place of "%s", so a translation has to keep it.
constexpr char kCount[] = QT_TRANSLATE_NOOP("CCalibrationHistoryDlg",
    "CalibrationLog.csv の %s 行 (効率は線ごと、参照スペクトルは核種ごとに 1 行。追記のみで、消えません)。");
constexpr char kNone[] = QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "保存された校正はまだありません。");
constexpr char kDamaged[] = QT_TRANSLATE_NOOP("CCalibrationHistoryDlg", "CalibrationLog.csv を読めません: ");

// Stays in CP932 for the state line, which is joined from several parts; Text gives the QString
// that a table cell needs.
std::string Tr(const char* cp932) { return Translated("CCalibrationHistoryDlg", cp932); }

QString Text(const char* cp932) { return platform::Translate("CCalibrationHistoryDlg", cp932); }

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString Number(double value) { return Utf8(ShortestNumber(value)); }

// Takes a fraction: 0.025 becomes "2.5 %".
QString Percent(double relative) { return QString::number(100 * relative, 'f', 1) + QStringLiteral(" %"); }

QStringList Cells(const CalibrationRecord& record)
{
    // Indexed by Column, so the order of the assignments does not matter and a cell not assigned
    // stays empty. The headers in kHeaders must keep the order of the enum, or titles and contents
    // part ways.
    QString cells[CCalibrationHistoryDlg::ColumnCount];
    cells[CCalibrationHistoryDlg::Saved] = Utf8(record.saved);
    cells[CCalibrationHistoryDlg::Login] = Utf8(record.login);
    cells[CCalibrationHistoryDlg::Kind] = Text(record.efficiency ? kEfficiency : kReference);
    cells[CCalibrationHistoryDlg::Container] = Utf8(record.geometry);
    cells[CCalibrationHistoryDlg::Nuclide] = Utf8(record.nuclide);
    // Only an efficiency has a line, a window and a value; the row of a reference spectrum leaves
    // these three cells empty.
    if (record.efficiency) {
        const CalibratedEfficiency& made = *record.efficiency;
        cells[CCalibrationHistoryDlg::Line] = QString::number(made.lineKeV);
        cells[CCalibrationHistoryDlg::Window]
            = Number(made.window.low) + QStringLiteral(" – ") + Number(made.window.high);
        // Four significant digits: a value of 0.0123456 with a relative uncertainty of 0.05 reads
        // "0.01235 (5.0 %)".
        cells[CCalibrationHistoryDlg::Efficiency] = QString::number(made.value, 'g', 4) + QStringLiteral(" (")
            + Percent(made.relativeUncertainty) + QLatin1Char(')');
    }
    cells[CCalibrationHistoryDlg::ReferenceFile] = Utf8(record.referenceFile);
    cells[CCalibrationHistoryDlg::ReferenceSha256] = Utf8(record.referenceSha256);
    cells[CCalibrationHistoryDlg::Certificate] = Number(record.certificateBq) + QStringLiteral(" (")
        + Percent(record.certificateRelativeUncertainty) + QLatin1Char(')');
    // Without a certified date the cell says that no decay correction was made, rather than
    // staying blank.
    cells[CCalibrationHistoryDlg::Certified]
        = record.certified ? Utf8(SamplingDateText(*record.certified)) : Text(kNoDate);
    return QStringList(std::begin(cells), std::end(cells));
}

} // namespace

CCalibrationHistoryDlg::CCalibrationHistoryDlg(QWidget* parent)
    : platform::CDialog(152, parent)
{
}

bool CCalibrationHistoryDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    // Starts with no rows, as their number is known only after the log is read.
    m_table = TableOverFrame(GetDlgItem(kTableFrameId), 0, "CCalibrationHistoryDlg",
        std::vector<const char*>(std::begin(kHeaders), std::end(kHeaders)));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    std::vector<CalibrationRecord> records;
    std::string error;
    const LogState state = ReadCalibrationLog(workFolder, records, error);
    // The rows must exist before setItem fills them. The table then owns the items and deletes
    // them.
    m_table->setRowCount(static_cast<int>(records.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QStringList cells = Cells(records[static_cast<std::size_t>(row)]);
        for (int column = 0; column < ColumnCount; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    // The log runs from oldest to newest, so the latest calibrations come into view first.
    m_table->scrollToBottom();
    m_table->show();
    // Damage is tested before emptiness, so that an unreadable log without records is not reported
    // as one that holds no calibrations yet. The error is UTF-8 and is converted to match the
    // CP932 text before it.
    const std::string stateText = state == LogState::Damaged ? Tr(kDamaged) + Utf8ToCP932(error)
        : records.empty()                                    ? Tr(kNone)
                          : FillIn(Tr(kCount), { std::to_string(records.size()) });
    platform::SetWindowTextOf(GetDlgItem(kStateId), stateText.c_str());

    // Takes the present client size as the starting point for stretching. The assignment replaces
    // the whole layout, so the controls must be added after it.
    m_layout = StretchLayout(ClientArea()->size());
    m_layout.Add(m_table, StretchLayout::Wider | StretchLayout::Taller);
    m_layout.Add(GetDlgItem(kStateId), StretchLayout::Wider | StretchLayout::FollowBottom);
    m_layout.Add(GetDlgItem(platform::IDCANCEL), StretchLayout::FollowRight | StretchLayout::FollowBottom);
    return true;
}

void CCalibrationHistoryDlg::OnSize(platform::SizeType, int cx, int cy) { m_layout.Apply(QSize(cx, cy)); }
