// The lab's reference measurements from the window: the stored references
// with their containers, certificate dates and activities, what they
// resolve per container, and adding or removing one. Changes go through the
// same registry as the command line's, with the same refusals, told in
// Japanese with the file's name.
#pragma once

#include "fit/ReferenceDefFile.h"
#include "platform/Dialog.h"

#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

class CReferenceSpectraDlg : public platform::CDialog {
    Q_OBJECT

public:
    // The activity table's columns; one row per nuclide of kFitNuclides.
    enum Column { Nuclide, Becquerel, RelativeUncertainty, ColumnCount };

    explicit CReferenceSpectraDlg(QWidget* parent = nullptr);

    QTableWidget* References() const { return m_references; }
    QTableWidget* Activities() const { return m_activities; }
    QLineEdit* Certified() const { return m_certified; }

protected:
    bool OnInitDialog() override;

private:
    void ShowReferences();
    void OnChooseFile();
    void OnAdd();
    void OnRemove();
    void ShowStop(const std::string& message);

    std::vector<ReferenceEntry> m_entries; // as the table lists them
    std::string m_file; // the measurement to add, file-system bytes
    QTableWidget* m_references = nullptr;
    QTableWidget* m_activities = nullptr;
    QLineEdit* m_certified = nullptr;
};
