// "校正の履歴(&H)...": every calibration saved, as the work folder's
// CalibrationLog.csv holds it, one row per line or nuclide, oldest first.
#pragma once

#include "platform/Dialog.h"
#include "ui/StretchLayout.h"

class QTableWidget;

class CCalibrationHistoryDlg : public platform::CDialog {
    Q_OBJECT

public:
    enum Column {
        Saved,
        Login,
        Kind,
        Container,
        Nuclide,
        Line,
        Window,
        Efficiency,
        ReferenceFile,
        ReferenceSha256,
        Certificate,
        Certified,
        ColumnCount
    };

    explicit CCalibrationHistoryDlg(QWidget* parent = nullptr);

    QTableWidget* Table() const { return m_table; }

protected:
    bool OnInitDialog() override;
    void OnSize(platform::SizeType type, int cx, int cy) override;

private:
    QTableWidget* m_table = nullptr;
    StretchLayout m_layout;
};
