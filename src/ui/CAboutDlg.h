// The about box: the program's name, version and purpose, and the maker's
// logo as a button that opens the maker's web page after asking.
#pragma once

#include "platform/ControlWrappers.h"
#include "platform/Dialog.h"

class CAboutDlg : public platform::CDialog {
    Q_OBJECT

public:
    // The maker's web page.
    static const char kWebAddress[];
    // The question asked before the browser starts (CP932).
    static const char kWebConfirmation[];

    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnLogoClicked();

    platform::CButton m_btnLogo;
};
