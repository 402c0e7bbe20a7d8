/*
 * Edits the registered sample details of two measurement slots, each entry keyed by the digest of
 * the measurement's file. OnInitDialog reads the register once and ShowSlot fills the fields:
 * registered values as text, the measurement's own values as placeholders behind them. OnOK
 * gathers both slots through Entered before saving the changed ones, and m_saved records that at
 * least one entry was written.
 */
#include "ui/CSampleDetailsDlg.h"

#include "app/Folders.h"
#include "measurement/TextEncoding.h"
#include "platform/ControlWrappers.h"
#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "sample/SampleDetails.h"
#include "spectrum/NumberText.h"
#include "translation/TextLookup.h"
#include "ui/SamplingDateEdit.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtGlobal>
#include <algorithm>

namespace {

// Controls of slot s are kSlotBase[s] + offset.
constexpr int kSlotBase[2] = { 1500, 1520 };
constexpr int kFileLabel = 1;
// Indexed by Field, as kFieldColumns is. The offsets jump from 5 to 8 because 6 and 7 belong to
// the date's check box and frame; the customer of slot 2, for example, sits at 1520 + 8 = 1528.
constexpr int kFieldFrames[CSampleDetailsDlg::FieldCount] = { 2, 3, 4, 5, 8, 9 };
constexpr int kDatedBox = 6;
constexpr int kDateFrame = 7;

// The register's columns of the fields, in the order of Field.
constexpr const char* kFieldColumns[CSampleDetailsDlg::FieldCount]
    = { "sample_id", "name", "geometry", "weight_g", "customer", "remark" };

// Translated under "CSampleDetailsDlg".
constexpr char kNotLoaded[] = QT_TRANSLATE_NOOP("CSampleDetailsDlg", "(読み込まれていません)");
constexpr char kNoDigest[] = QT_TRANSLATE_NOOP("CSampleDetailsDlg", "(ファイルを読めないため保存できません)");
// Of slot 1 and slot 2.
constexpr const char* kBadWeight[2]
    = { QT_TRANSLATE_NOOP("CSampleDetailsDlg", "その1の「重量 [g]」は正の数で入力してください。"),
          QT_TRANSLATE_NOOP("CSampleDetailsDlg", "その2の「重量 [g]」は正の数で入力してください。") };
// Shown on opening and again when a save fails on a damaged register, each time with the error's
// details appended.
constexpr char kDamaged[] = QT_TRANSLATE_NOOP(
    "CSampleDetailsDlg", "SampleRegister.csv の記述に間違いがあるため、試料情報は保存できません。\n\n");
constexpr char kNotSaved[]
    = QT_TRANSLATE_NOOP("CSampleDetailsDlg", "試料情報を SampleRegister.csv に保存できませんでした。\n\n");

std::string Tr(const char* cp932) { return Translated("CSampleDetailsDlg", cp932); }

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

} // namespace

CSampleDetailsDlg::CSampleDetailsDlg(
    const CNuclideWindowDlg::Slot& slot1, const CNuclideWindowDlg::Slot& slot2, QWidget* parent)
    : platform::CDialog(151, parent)
    , m_slots { slot1, slot2 }
{
    // The slot is captured by value, since the handler runs long after the loop. It reads m_dates
    // at the click, when OnInitDialog has filled it.
    for (int slot = 0; slot < 2; ++slot)
        MapClicked(kSlotBase[slot] + kDatedBox,
            [this, slot] { m_dates[slot]->setEnabled(Dated(slot)->isChecked()); });
}

QAbstractButton* CSampleDetailsDlg::Dated(int slot) const
{
    return qobject_cast<QAbstractButton*>(GetDlgItem(kSlotBase[slot] + kDatedBox));
}

// The digest is the register's key, so a loaded measurement without one has nowhere to keep its
// details.
bool CSampleDetailsDlg::Editable(int slot) const
{
    return m_slots[slot].measurement->has_value() && !m_slots[slot].sha256.empty();
}

bool CSampleDetailsDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    std::string error;
    m_registerDamaged = ReadSampleRegister(workFolder, m_register, error) == RegisterState::Damaged;
    if (m_registerDamaged)
        platform::ShowMessageBox(this, (Tr(kDamaged) + Utf8ToCP932(error)).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    for (int slot = 0; slot < 2; ++slot) {
        const int base = kSlotBase[slot];
        for (int field = 0; field < FieldCount; ++field) {
            QWidget* frame = GetDlgItem(base + kFieldFrames[field]);
            m_edits[slot][field] = new QLineEdit(frame->parentWidget());
            m_edits[slot][field]->setGeometry(frame->geometry());
            frame->hide();
            m_edits[slot][field]->show();
        }
        const std::optional<Measurement>& measurement = *m_slots[slot].measurement;
        const SampleEntry* registered = m_register.Find(m_slots[slot].sha256);
        // The date field is placed for an empty slot as well, with a null measurement, so that
        // m_dates[slot] can be used without a test.
        m_dates[slot] = PlaceSamplingDateEdit(GetDlgItem(base + kDateFrame),
            measurement ? &*measurement : nullptr, registered ? registered->sampled : std::nullopt);
        ShowSlot(slot);
    }
    return true;
}

void CSampleDetailsDlg::ShowSlot(int slot)
{
    const std::optional<Measurement>& measurement = *m_slots[slot].measurement;
    auto* label = qobject_cast<QLabel*>(GetDlgItem(kSlotBase[slot] + kFileLabel));
    const bool editable = Editable(slot);
    if (!measurement)
        platform::SetWindowTextOf(label, Tr(kNotLoaded).c_str());
    else if (!editable)
        platform::SetWindowTextOf(label, Tr(kNoDigest).c_str());
    else
        label->setText(QFileInfo(QFile::decodeName(m_slots[slot].fileName.c_str())).fileName());
    for (int field = 0; field < FieldCount; ++field)
        m_edits[slot][field]->setEnabled(editable);
    Dated(slot)->setEnabled(editable);
    // Disabled first, so that the early return for a slot that cannot be edited leaves it so; a
    // registered date enables it at the end.
    m_dates[slot]->setEnabled(false);
    if (!editable)
        return;

    // With both other sources null, these details come from the measurement alone.
    const SampleDetails own = EffectiveSampleDetails(*measurement, nullptr, nullptr);
    // A weight that is not positive gives no placeholder instead of a misleading 0.
    const QString ownTexts[FieldCount] = { Utf8(own.sampleId), Utf8(own.name), Utf8(own.geometry),
        own.weightGrams > 0 ? Utf8(ShortestNumber(own.weightGrams)) : QString(), Utf8(own.customer),
        Utf8(own.remark) };
    const SampleEntry* registered = m_register.Find(m_slots[slot].sha256);
    // A file without an entry gets the cells of a blank one, so its fields stay empty and only the
    // placeholders show.
    const std::vector<std::string> cells = SampleCells(registered ? *registered : SampleEntry());
    for (int field = 0; field < FieldCount; ++field) {
        // The cell is found by its column's name, not by position, so the fields need not follow
        // the register's column order. Each name in kFieldColumns must occur in kSampleColumns, or
        // the index would lie past the last cell.
        const auto column = std::find(kSampleColumns.begin(), kSampleColumns.end(), kFieldColumns[field]);
        m_edits[slot][field]->setPlaceholderText(ownTexts[field]);
        m_edits[slot][field]->setText(Utf8(cells[static_cast<std::size_t>(column - kSampleColumns.begin())]));
    }
    const bool dated = registered && registered->sampled;
    Dated(slot)->setChecked(dated);
    m_dates[slot]->setEnabled(dated);
}

// Builds the entry from blank, not from the registered one, so clearing a field clears it in the
// register. After a false return the entry is only partly filled and must not be saved.
bool CSampleDetailsDlg::Entered(int slot, SampleEntry& entry)
{
    entry = SampleEntry();
    for (int field = 0; field < FieldCount; ++field) {
        std::string reason;
        const std::string text = m_edits[slot][field]->text().trimmed().toStdString();
        if (!SetSampleCell(entry, kFieldColumns[field], text, reason)) {
            platform::ShowMessageBox(this, Tr(kBadWeight[slot]).c_str(), platform::MessageButtons::Ok,
                platform::MessageIcon::Stop);
            m_edits[slot][field]->setFocus();
            return false;
        }
    }
    // Without the check mark the date stays empty, which removes a date registered earlier when
    // the entry is saved.
    if (Dated(slot)->isChecked())
        entry.sampled = SamplingDateOf(m_dates[slot]->dateTime());
    return true;
}

// Every slot's details are checked before any is saved; a slot whose
// details did not change leaves the register alone.
void CSampleDetailsDlg::OnOK()
{
    SampleEntry entries[2];
    for (int slot = 0; slot < 2; ++slot) {
        if (Editable(slot) && !Entered(slot, entries[slot]))
            return;
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (!Editable(slot))
            continue;
        const SampleEntry* registered = m_register.Find(m_slots[slot].sha256);
        // Both sides are compared as register cells. A file without an entry whose fields were
        // left blank equals SampleEntry(), so pressing OK adds no empty line for it.
        if (SampleCells(entries[slot]) == SampleCells(registered ? *registered : SampleEntry()))
            continue;
        std::string error;
        if (!SaveSampleEntry(workFolder, m_slots[slot].sha256, entries[slot], error)) {
            const std::string message = Tr(m_registerDamaged ? kDamaged : kNotSaved) + Utf8ToCP932(error);
            platform::ShowMessageBox(
                this, message.c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
            // The dialog stays open after a failed save. If slot 1 was written before slot 2
            // failed, its entry remains in the register.
            return;
        }
        // Set per slot, so it stays true even when the other slot then fails and the dialog is
        // cancelled.
        m_saved = true;
    }
    EndDialog(platform::IDOK);
}
