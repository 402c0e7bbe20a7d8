// Files dropped onto the main window.
#include "ui/CTesseloDlg.h"

#include "platform/ModalSeam.h"
#include "translation/TextLookup.h"
#include "ui/CChoiceMsNoDlg.h"
#include "ui/DropSlot.h"


namespace {

constexpr char kOneFileOnlyMessage[] = QT_TRANSLATE_NOOP("CTesseloDlgDrop",
    "申し訳ないですが一度にひとつの ats ファイルのみしか受け付けられません。\n"
    "最後に受け付けた ats ファイルを読み込みます。");

} // namespace

void CTesseloDlg::ShowSeveralFilesNotice()
{
    platform::ShowMessageBox(
        this, Translated("CTesseloDlgDrop", kOneFileOnlyMessage).c_str(), platform::MessageButtons::Ok,
        platform::MessageIcon::Exclamation);
}

// Runs from the event loop after the drop has ended, so the file manager
// does not wait on the conversion or on the user's answers. Only the last of
// several dropped files is loaded. A file that fails to load changes no slot;
// the panels and graphs are refreshed all the same.
void CTesseloDlg::OnDropFiles(const platform::DroppedFiles& drop)
{
    if (drop.paths.size() > 1)
        ShowSeveralFilesNotice();

    std::optional<Measurement> dropped;
    if (LoadATSFile(drop.paths.back().c_str(), dropped) == 0) {
        const platform::Rect info1 = GetItemClientRect(1011);
        const platform::Rect info2 = GetItemClientRect(1012);
        MoveDlgItem(1011, info1, true);
        MoveDlgItem(1012, info2, true);
        std::optional<Measurement>* target = nullptr;
        switch (ChooseDropSlot(drop.point, info1, info2, m_slot1.has_value(), m_slot2.has_value())) {
        case DropSlot::Slot1:
            target = &m_slot1;
            break;
        case DropSlot::Slot2:
            target = &m_slot2;
            break;
        case DropSlot::Ask: {
            CChoiceMsNoDlg choice(this);
            const int answer = choice.DoModal();
            if (answer == CChoiceMsNoDlg::kChoseSlot1)
                target = &m_slot1;
            else if (answer == CChoiceMsNoDlg::kChoseSlot2)
                target = &m_slot2;
            break;
        }
        }
        if (target != nullptr) {
            *target = std::move(dropped);
            (target == &m_slot1 ? m_slot1FileName : m_slot2FileName) = drop.paths.back();
        }
    }
    ShowMeasurementInfo();
    UpdateGraphs();
    Invalidate();
}
