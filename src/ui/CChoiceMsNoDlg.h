// Asks which slot a dropped file replaces when both hold a measurement.
// DoModal gives kChoseSlot1, kChoseSlot2, or IDCANCEL.
#pragma once

#include "platform/Dialog.h"

class CChoiceMsNoDlg : public platform::CDialog {
    Q_OBJECT

public:
    static constexpr int kChoseSlot1 = 1024;
    static constexpr int kChoseSlot2 = 1025;

    explicit CChoiceMsNoDlg(QWidget* parent = nullptr);
};
