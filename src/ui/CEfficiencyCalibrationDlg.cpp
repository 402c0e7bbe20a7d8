/*
 * Derives the efficiency of each nuclide line from a measured reference source of known activity
 * and stores it for the container of that measurement. The user types activity, uncertainty and
 * date; Evaluate combines one row with the chosen slot and gives a refusal, an efficiency or, for
 * an empty row, neither. ShowResults does so after each edit or change of slot, and OnSave
 * evaluates once more before it writes, so the table and the file follow the same rules. The
 * dialog must be opened with at least one measurement loaded, because the chosen slot is
 * dereferenced throughout.
 */
#include "ui/CEfficiencyCalibrationDlg.h"

#include "app/Folders.h"
#include "calibration/CalibrationRecords.h"
#include "fit/MeasurementTime.h"
#include "measurement/TextEncoding.h"
#include "platform/ControlWrappers.h"
#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "sample/FullWidthNumber.h"
#include "settings/Utf8Bytes.h"
#include "spectrum/Activity.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/MeasurementDate.h"
#include "spectrum/NuclideData.h"
#include "translation/TextLookup.h"
#include "ui/GraphExport.h"
#include "ui/TableOverFrame.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTableFrameId = 1300;
constexpr int kSlotIds[2] = { 1301, 1302 };
constexpr int kSlotInfoId = 1303;
constexpr int kSaveId = 1304;

// Translated under "CEfficiencyCalibrationDlg".
constexpr const char* kHeaders[CEfficiencyCalibrationDlg::ColumnCount]
    = { QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "核種"), "E [keV]",
          QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "放射能 [Bq]"),
          QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "相対標準不確かさ [%]"),
          QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "基準日"),
          QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "正味 ± 1σ"),
          QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "効率 (相対不確かさ)") };
constexpr const char* kContainers[kGeometryCount] = { "1000 ml", "500 ml", "100 ml" };
constexpr char kContainer[] = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "容器 ");
constexpr char kUnknownContainer[] = "(unknown)";

constexpr char kBadActivity[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "放射能が正の数ではありません。");
constexpr char kBadUncertainty[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "相対標準不確かさが 0 以上の数ではありません。");
constexpr char kBadDate[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "基準日が yyyy/mm/dd の形ではありません。");
constexpr char kNoMeasurementDate[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "測定の DATE を読めないため、減衰を補正できません。");
constexpr char kNotDetected[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "ピークが検出されないため、効率は求められません。");
constexpr char kNoEfficiency[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "効率は求められません (測定時間を確認してください)。");
constexpr char kMixedCesium[] = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg",
    "134Cs と 137Cs を両方含む線源からは効率を求められません (一方のピークが"
    "他方のウィンドウの側帯にかかります)。別々の線源で校正してください。");
constexpr char kUnknownGeometry[] = QT_TRANSLATE_NOOP(
    "CEfficiencyCalibrationDlg", "容器コード (GEOMETRY) が 0, 1, 2 のいずれでもないため、保存できません。");
constexpr char kNothingEntered[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "放射能が入力された線がありません。");
constexpr char kNotSaved[]
    = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg", "\n\n効率は保存されませんでした。");
constexpr char kNotLogged[] = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg",
    "効率は保存しましたが、校正の履歴 (CalibrationLog.csv) に記録できませんでした。\n\n");
constexpr char kReplaceDamaged[] = QT_TRANSLATE_NOOP("CEfficiencyCalibrationDlg",
    "ATSEfficiencyDef.txt ファイルの記述に間違いがあります。\n\n"
    "この測定の効率だけを記したファイルに置き換えますか？");

// Only converts from CP932 and does not translate; the program's own messages go through Tr first.
QString Text(const char* cp932) { return platform::FromCP932(cp932); }

std::string Tr(const char* cp932) { return Translated("CEfficiencyCalibrationDlg", cp932); }

std::string LineName(int line)
{
    return std::string(kNuclideLines[line].label) + ' ' + std::to_string(kNuclideLines[line].energy)
        + " keV: ";
}

// A cell's text, with what a Japanese input method types for digits,
// signs and points ("３７．５") in ASCII.
QString CellText(const QTableWidgetItem* item)
{
    // A missing item counts as an empty cell.
    return item == nullptr ? QString()
                           : QString::fromStdString(AsciiNumberText(item->text().toStdString())).trimmed();
}

// A cell's number; false when the cell holds something else.
bool CellNumber(const QTableWidgetItem* item, double& value)
{
    bool ok = false;
    value = CellText(item).toDouble(&ok);
    // The conversion also accepts "inf" and "nan", which are no use as an activity or an
    // uncertainty, hence the test for a finite value.
    return ok && std::isfinite(value);
}

} // namespace

CEfficiencyCalibrationDlg::CEfficiencyCalibrationDlg(const CNuclideWindowDlg::Slot& slot1,
    const CNuclideWindowDlg::Slot& slot2, const EnergyWindow windows[kNuclideLineCount],
    QWidget* parent)
    : platform::CDialog(141, parent)
    , m_slots { slot1, slot2 }
{
    // The windows are copied, but each slot still points to the caller's measurement, which must
    // stay alive as long as the dialog.
    std::copy(windows, windows + kNuclideLineCount, m_windows);
    // Slot 1 is preferred; slot 2 is taken only when slot 1 is empty.
    m_slot = *slot1.measurement ? 0 : 1;
    for (int slot = 0; slot < 2; ++slot)
        MapClicked(kSlotIds[slot], [this, slot] {
            m_slot = slot;
            ShowSlot();
        });
    MapClicked(kSaveId, [this] { OnSave(); });
}

bool CEfficiencyCalibrationDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    m_table = TableOverFrame(GetDlgItem(kTableFrameId), kNuclideLineCount, "CEfficiencyCalibrationDlg",
        std::vector<const char*>(std::begin(kHeaders), std::end(kHeaders)));
    for (int line = 0; line < kNuclideLineCount; ++line) {
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            // The three reference columns are for typing; the others are filled by the code and
            // locked.
            if (column != ReferenceBq && column != ReferenceUncertainty && column != ReferenceDate)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_table->setItem(line, column, item);
        }
        m_table->item(line, Nuclide)->setText(Text(kNuclideLines[line].label));
        m_table->item(line, Energy)->setText(QString::number(kNuclideLines[line].energy));
    }
    m_table->show();
    // Connected only after the cells are filled: setting a cell's text emits itemChanged, and
    // ShowResults would then reach rows that have no items yet.
    connect(m_table, &QTableWidget::itemChanged, this, [this] { ShowResults(); });
    for (int slot = 0; slot < 2; ++slot) {
        auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(kSlotIds[slot]));
        // An empty slot cannot be clicked, so m_slot keeps pointing to a loaded measurement.
        button->setEnabled(m_slots[slot].measurement->has_value());
        button->setChecked(slot == m_slot);
    }
    ShowSlot();
    return true;
}

const CNuclideWindowDlg::Slot& CEfficiencyCalibrationDlg::Chosen() const { return m_slots[m_slot]; }

std::array<bool, kNuclideLineCount> CEfficiencyCalibrationDlg::EnteredLines() const
{
    std::array<bool, kNuclideLineCount> entered {};
    // A row counts as entered as soon as its activity cell holds text, even if that is not a
    // number; Evaluate refuses it later.
    for (int line = 0; line < kNuclideLineCount; ++line)
        entered[line] = !CellText(m_table->item(line, ReferenceBq)).isEmpty();
    return entered;
}

std::array<bool, kNuclideLineCount> CEfficiencyCalibrationDlg::DetectedLines() const
{
    std::array<bool, kNuclideLineCount> detected {};
    for (int line = 0; line < kNuclideLineCount; ++line)
        detected[line] = Count(line).detected;
    return detected;
}

PeakCount CEfficiencyCalibrationDlg::Count(int line) const
{
    // The first star follows the slot's pointer, the second opens the optional, so the chosen slot
    // must hold a measurement.
    return CountPeak(**Chosen().measurement, Chosen().shift, m_windows[line].low, m_windows[line].high);
}

void CEfficiencyCalibrationDlg::ShowSlot()
{
    const int geometry = ContainerCode(**Chosen().measurement);
    // The code from the measurement is an index into kContainers only within this range. Code 1
    // shows "500 ml", while 3 shows "(unknown)" with its number; such a measurement can be viewed,
    // but OnSave refuses it.
    const bool known = geometry >= 0 && geometry < kGeometryCount;
    const std::string info = Tr(kContainer) + (known ? kContainers[geometry] : kUnknownContainer)
        + " (GEOMETRY " + std::to_string(geometry) + ")";
    platform::SetWindowTextOf(GetDlgItem(kSlotInfoId), info.c_str());
    ShowResults();
}

CEfficiencyCalibrationDlg::Outcome CEfficiencyCalibrationDlg::Evaluate(int line) const
{
    Outcome outcome;
    const QTableWidgetItem* activityCell = m_table->item(line, ReferenceBq);
    outcome.entered = !CellText(activityCell).isEmpty();
    // An empty row is not a mistake: with entered false and no refusal, it shows a blank result
    // and is skipped when saving.
    if (!outcome.entered)
        return outcome;
    // Looks at the entered and detected lines of the whole table, so an edit in one row can change
    // the result of another. This is why ShowResults evaluates all rows again each time.
    if (IsCesiumLine(line) && MixesCesium(EnteredLines().data(), DetectedLines().data())) {
        outcome.refusal = Tr(kMixedCesium);
        return outcome;
    }
    double activity = 0, uncertainty = 0;
    if (!CellNumber(activityCell, activity) || !(activity > 0)) {
        outcome.refusal = Tr(kBadActivity);
        return outcome;
    }
    const QTableWidgetItem* uncertaintyCell = m_table->item(line, ReferenceUncertainty);
    // An empty cell leaves the uncertainty at 0 and is accepted; text that is no number, or a
    // negative one, is refused.
    if (!CellText(uncertaintyCell).isEmpty()
        && (!CellNumber(uncertaintyCell, uncertainty) || uncertainty < 0)) {
        outcome.refusal = Tr(kBadUncertainty);
        return outcome;
    }
    // Without a reference date the factor stays 1 and certified stays unset, so the activity is
    // used as typed.
    double decay = 1;
    QString date = CellText(m_table->item(line, ReferenceDate));
    if (!date.isEmpty()) {
        // Ten characters are the length of a bare yyyy/mm/dd, which is completed to midnight
        // because the parser is given date and time together. Anything of another length goes to
        // it as typed.
        if (date.size() == 10)
            date += QStringLiteral(" 00:00:00");
        std::time_t reference = 0, measured = 0;
        if (!ParseMeasurementDate(date.toLatin1().constData(), reference)) {
            outcome.refusal = Tr(kBadDate);
            return outcome;
        }
        if (!ParseStartTime((*Chosen().measurement)->foreground.start, measured)) {
            outcome.refusal = Tr(kNoMeasurementDate);
            return outcome;
        }
        // Covers the time from the reference date to the start of the measurement, so both must
        // have been read by now. The factor is passed on beside the activity, which itself stays
        // as typed for the record.
        decay = DecayFactor(kNuclideData[line].halfLife, ElapsedSeconds(reference, measured));
        outcome.certified = LocalSamplingDate(reference);
    }
    outcome.activity = activity;
    // Typed in percent, kept as a fraction: 2.5 becomes 0.025.
    outcome.relativeUncertainty = uncertainty / 100;
    const PeakCount count = Count(line);
    // Tested before the efficiency is computed, so that a missing peak gets its own message and
    // not the one about the measuring time.
    if (!count.detected) {
        outcome.refusal = Tr(kNotDetected);
        return outcome;
    }
    outcome.efficiency = EfficiencyFromReference(count, (*Chosen().measurement)->foreground.liveTime,
        kNuclideData[line].emissionProbability, { activity, uncertainty / 100, decay });
    if (!outcome.efficiency.valid)
        outcome.refusal = Tr(kNoEfficiency);
    return outcome;
}

void CEfficiencyCalibrationDlg::ShowResults()
{
    // Writing the results would emit itemChanged and call this method again from within itself,
    // without end; the blocker keeps the table silent until the method returns.
    const QSignalBlocker quiet(m_table);
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const PeakCount count = Count(line);
        // The net count does not depend on what is typed, so it shows for rows without an activity
        // too; a count that is not valid shows a dash.
        m_table->item(line, Net)->setText(count.valid ? QString::number(count.net, 'f', 1)
                    + platform::FromCP932(" ± ") + QString::number(count.netUncertainty, 'f', 1)
                                                      : Text("—"));
        const Outcome outcome = Evaluate(line);
        QString result;
        if (!outcome.refusal.empty())
            result = Text(outcome.refusal.c_str());
        else if (outcome.entered)
            result = QString::number(outcome.efficiency.efficiency, 'g', 4) + QStringLiteral(" (")
                + QString::number(100 * outcome.efficiency.relativeUncertainty, 'f', 1)
                + QStringLiteral(" %)");
        m_table->item(line, Result)->setText(result);
    }
    m_table->resizeColumnsToContents();
    // Room for a whole date before one is typed.
    const int dateWidth
        = m_table->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")) + 12;
    // The resize above may have made the column narrower, so the minimum is applied again each
    // time, while a wider column keeps its width.
    m_table->setColumnWidth(ReferenceDate, std::max(m_table->columnWidth(ReferenceDate), dateWidth));
}

// Saves only when every entered line gives an efficiency, so that a file
// never holds half of one calibration.
void CEfficiencyCalibrationDlg::OnSave()
{
    const auto stop = [this](const std::string& text) {
        platform::ShowMessageBox(
            this, text.c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    };
    // Checked before anything else, as the code later indexes the table's entries.
    const int geometry = ContainerCode(**Chosen().measurement);
    if (geometry < 0 || geometry >= kGeometryCount)
        return stop(Tr(kUnknownGeometry));
    std::string refusals;
    bool any = false;
    Outcome outcomes[kNuclideLineCount];
    for (int line = 0; line < kNuclideLineCount; ++line) {
        // The outcomes are kept, so that the values written below are exactly those that passed
        // here. Refusals are gathered over all rows, which lets one message name every line to
        // correct.
        outcomes[line] = Evaluate(line);
        any = any || outcomes[line].entered;
        if (!outcomes[line].refusal.empty())
            refusals += LineName(line) + outcomes[line].refusal + '\n';
    }
    // Comes before the test for an empty table; one refused row is enough to stop the save, even
    // if other rows are good.
    if (!refusals.empty())
        return stop(refusals + Tr(kNotSaved));
    if (!any)
        return stop(Tr(kNothingEntered));

    EfficiencyTable table;
    // The stored table is read first so that other containers, and lines not entered now, keep
    // their efficiencies. If the file is damaged, the user has to agree before it is replaced; any
    // answer but OK leaves it untouched and the dialog open.
    if (ReadEfficiencyDef(workFolder, table) == -1
        && platform::ShowMessageBox(this, Tr(kReplaceDamaged).c_str(), platform::MessageButtons::OkCancel,
               platform::MessageIcon::Exclamation)
            != platform::IDOK)
        return;
    const std::string login = LoginName();
    // Login and time are taken once, so all lines of one save carry the same stamp.
    const std::string saved = LocalTimeText(std::time(nullptr));
    std::vector<CalibrationRecord> records;
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const Outcome& outcome = outcomes[line];
        if (!outcome.entered)
            continue;
        const EfficiencyOrigin origin { m_windows[line], Chosen().sha256, outcome.activity,
            outcome.relativeUncertainty, outcome.certified, login, saved };
        // Replaces this container's entry for the line as a whole, origin included, so that a
        // value never stands beside the origin of an earlier one.
        table.entries[geometry][line]
            = { true, outcome.efficiency.efficiency, outcome.efficiency.relativeUncertainty, origin };
        // Built from the entry just stored, so log and file agree. The file name may hold bytes
        // that are not UTF-8, so it is escaped first.
        records.push_back(EfficiencyRecord(
            geometry, line, table.entries[geometry][line], EscapeInvalidUtf8(Chosen().fileName)));
    }
    // If writing fails, nothing is logged, m_saved stays as it was, and the dialog remains open
    // with the typed values for another try.
    if (WriteEfficiencyDef(workFolder, table) != 0)
        return ShowWriteFailure(this, std::string(workFolder) + kEfficiencyDefFileName);
    // Set before logging because the efficiencies are already in their file. A failure of the log
    // is therefore only reported, and the dialog still closes with IDOK.
    m_saved = true;
    std::string error;
    if (!AppendCalibrations(workFolder, records, error))
        stop(Tr(kNotLogged) + Utf8ToCP932(error));
    EndDialog(platform::IDOK);
}
