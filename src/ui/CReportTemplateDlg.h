// "解析(&A)" → "報告書の設定(&T)...": the lab's texts of the reports, one
// field per key of "ReportTemplate.txt" (lab name, address, phone, the
// report number's pattern, operator, approver, method, detector, limits).
// OK checks the pattern and saves the file through a safe replace; a file
// that cannot be read is said so, and the fields start from the defaults.
#pragma once

#include "platform/Dialog.h"
#include "report/ReportTemplate.h"

#include <string>

class QLineEdit;

class CReportTemplateDlg : public platform::CDialog {
    Q_OBJECT

public:
    // The fields in the template's key order.
    static constexpr int kFieldCount = 9;

    // folder (the work folder) ends with a separator.
    explicit CReportTemplateDlg(std::string folder, QWidget* parent = nullptr);

    QLineEdit* Field(int index) const { return m_fields[index]; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_workFolder;
    ReportTemplate m_template;
    QLineEdit* m_fields[kFieldCount] = {};
};

// The command: the dialog over the window, on the work folder.
void RunReportTemplateDialog(QWidget* window);
