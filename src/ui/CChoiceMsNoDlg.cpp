/*
 * Ends the modal loop with the code of the button clicked.
 */
#include "ui/CChoiceMsNoDlg.h"

CChoiceMsNoDlg::CChoiceMsNoDlg(QWidget* parent)
    : platform::CDialog(129, parent)
{
    MapClicked(1009, [this] { EndDialog(kChoseSlot1); });
    MapClicked(1010, [this] { EndDialog(kChoseSlot2); });
}
