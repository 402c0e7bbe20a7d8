// The preferences dialog: one line colour per measurement slot, chosen on a
// colour swatch, and the pen style of each of the four curves. The caller
// hands the values in before DoModal and reads them back after it.
#pragma once

#include "platform/Color.h"
#include "platform/Dialog.h"
#include "ui/CColorStatic.h"

#include <memory>

class CPrefDlg : public platform::CDialog {
    Q_OBJECT

public:
    explicit CPrefDlg(QWidget* parent = nullptr);
    ~CPrefDlg() override;

    // Runs the dialog; afterwards, whatever the result, m_crColor1 and
    // m_crColor2 hold the swatches' colours. The styles are read back on OK
    // only.
    int DoModal();

    platform::Color m_crColor1 = 0; // slot 1: curves 1 and 2
    platform::Color m_crColor2 = 0; // slot 2: curves 3 and 4
    int m_nStyle[4] = {}; // pen styles of curves 1 to 4

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    // Outlive the dialog's window, so that their colours can be read after it.
    std::unique_ptr<CColorStatic> m_pSwatch1;
    std::unique_ptr<CColorStatic> m_pSwatch2;
};
