// Efficiencies from a reference measurement of known activity: pick the slot
// holding it, enter each line's reference activity, its relative standard
// uncertainty and its reference date; "保存" writes the efficiencies of that
// slot's container code into "ATSEfficiencyDef.txt", each with how it was
// made (window, reference file's digest, certificate, login and time), keeps
// all others, and adds them to the calibration log. A reference that holds
// both 134Cs and 137Cs gives neither's efficiency.
#pragma once

#include "app/ProgramOptions.h"
#include "platform/Dialog.h"
#include "spectrum/EfficiencyCalibration.h"
#include "ui/CNuclideWindowDlg.h"

#include <array>
#include <optional>
#include <string>

class QTableWidget;

class CEfficiencyCalibrationDlg : public platform::CDialog {
    Q_OBJECT

public:
    enum Column {
        Nuclide,
        Energy,
        ReferenceBq,
        ReferenceUncertainty,
        ReferenceDate,
        Net,
        Result,
        ColumnCount
    };

    CEfficiencyCalibrationDlg(const CNuclideWindowDlg::Slot& slot1, const CNuclideWindowDlg::Slot& slot2,
        const EnergyWindow windows[kNuclideLineCount], QWidget* parent = nullptr);

    QTableWidget* Table() const { return m_table; }
    bool Saved() const { return m_saved; }

protected:
    bool OnInitDialog() override;

private:
    // One line's row worked out: empty when no activity is entered; refusal
    // (CP932) when it cannot be used.
    struct Outcome {
        bool entered = false;
        std::string refusal;
        EfficiencyResult efficiency {};
        double activity = 0; // Bq, as entered
        double relativeUncertainty = 0;
        std::optional<SamplingDate> certified; // none: no reference date entered
    };

    const CNuclideWindowDlg::Slot& Chosen() const;
    // The lines whose activity cell holds anything.
    std::array<bool, kNuclideLineCount> EnteredLines() const;
    // The lines whose peak the chosen measurement shows.
    std::array<bool, kNuclideLineCount> DetectedLines() const;
    PeakCount Count(int line) const;
    Outcome Evaluate(int line) const;
    void ShowSlot();
    void ShowResults();
    void OnSave();

    CNuclideWindowDlg::Slot m_slots[2];
    EnergyWindow m_windows[kNuclideLineCount];
    int m_slot = 0; // index into m_slots
    bool m_saved = false;
    QTableWidget* m_table = nullptr;
};
