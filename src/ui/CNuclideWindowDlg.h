// Peak counts and activities of the loaded slots, each by the method its
// container allows: the whole-spectrum fit where the lab's references for
// the container resolve its nuclides (one row per nuclide, with the gain and
// chi^2/nu), else the window method (one row per marker line with its
// window, gross, continuum, net, decision threshold, detection limit and
// activity per mass); per slot a row of the caesium sum with the screening
// verdict against the screening level, and under the table every note. Each
// slot is analysed with its effective sample details (SampleValues.h); its
// sampling date can be set here and is kept in the sample register, the
// other details through "試料情報(&S)...". The windows can be edited in the
// table (a doubtful edit asked about, a wrong one refused) or put back to
// their defaults, and are kept in "ATSWindowDef.txt"; the screening level is
// kept in "ATSAnalysisDef.txt"; efficiencies come from "ATSEfficiencyDef.txt"
// and can be calibrated here; the table can be saved as CSV, and the windows
// shown on the graphs while the dialog is open.
#pragma once

#include "fit/ReferenceLibrary.h"
#include "measurement/Measurement.h"
#include "platform/Dialog.h"
#include "sample/SampleRegister.h"
#include "sample/SampleValues.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/NuclideWindow.h"
#include "ui/CsvFile.h"
#include "ui/NuclideResults.h"
#include "ui/StretchLayout.h"

#include <memory>
#include <string>
#include <vector>

class CGraphView;
class QDateTimeEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class WindowBandOverlay;

class CNuclideWindowDlg : public platform::CDialog {
    Q_OBJECT

public:
    // A measurement slot as the dialog counts it.
    struct Slot {
        const std::optional<Measurement>* measurement; // empty: no measurement
        int shift; // channels, as the display shifts the measured spectrum
        std::string fileName = {}; // the measurement's path, file-system bytes
        std::string sha256 = {}; // the file's digest as loaded; empty: its details cannot be kept
    };

    using Column = ResultColumn;

    CNuclideWindowDlg(const Slot& slot1, const Slot& slot2, const EnergyWindow windows[kNuclideLineCount],
        QWidget* parent = nullptr);
    ~CNuclideWindowDlg() override;

    // The graphs that show the windows while the dialog is open.
    void ShowWindowsOn(std::vector<CGraphView*> graphs) { m_graphs = std::move(graphs); }

    // The window file could not be read, so the table starts from the
    // defaults: the dialog says so, and the first edit asks before the user's
    // file is replaced; declined, edits count but are not saved.
    void SetWindowFileDamaged() { m_fileSaving = FileSaving::AsksFirst; }

    QTableWidget* Table() const { return m_table; }
    const EnergyWindow* Windows() const { return m_windows; }
    // slot: 0 for slot 1, 1 for slot 2.
    QDateTimeEdit* SamplingDate(int slot) const { return m_samplingDates[slot]; }
    QSpinBox* ScreeningLevel() const { return m_screeningLevel; }
    const std::vector<std::unique_ptr<WindowBandOverlay>>& Overlays() const { return m_overlays; }
    // The table as the CSV button writes it.
    CsvTable TableAsCsv() const;

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnSize(platform::SizeType type, int cx, int cy) override;

private:
    struct Row {
        int slot; // index into m_results
        ResultRow result;
        // The window line whose window the row's low and high cells edit; -1 for none.
        int WindowLine() const { return result.kind == ResultRow::Kind::WindowLine ? result.index : -1; }
    };

    enum class FileSaving { Saves, AsksFirst, Declined };

    void ReadEfficiencies();
    void ReadSamples();
    void ShowSamplingDates();
    void OnSamplingDateChanged(int slot);
    void SaveSamplingDate(int slot);
    void OnSampleDetails();
    void ReadAnalysisSettings();
    void OnScreeningLevelChanged(int level);
    void Recount();
    void FillTable();
    void ShowNotes();
    void ShowOverlays();
    void OnWindowEdited(QTableWidgetItem* item);
    void SaveWindows();
    void OnSaveCsv();
    void OnCalibrate();
    void OnResetWindows();

    Slot m_slots[2];
    EnergyWindow m_windows[kNuclideLineCount];
    EfficiencyTable m_efficiencies {};
    bool m_efficienciesDamaged = false;
    ReferenceLibrary m_references;
    FileSaving m_analysisDefSaving = FileSaving::Saves;
    SampleRegister m_register;
    std::optional<SampleValues> m_values[2]; // per loaded slot
    QDateTimeEdit* m_samplingDates[2] = {};
    std::vector<SlotResults> m_results; // the slots that can be analysed
    std::string m_refusals; // why the others cannot, a line each (CP932)
    std::vector<Row> m_rows;
    std::vector<CGraphView*> m_graphs;
    std::vector<std::unique_ptr<WindowBandOverlay>> m_overlays;
    QTableWidget* m_table = nullptr;
    FileSaving m_fileSaving = FileSaving::Saves;
    QSpinBox* m_screeningLevel = nullptr;
    StretchLayout m_layout;
};
