// Net counts in the nuclide windows: one row per loaded slot and marker
// line with its window, gross, background, net, decision threshold,
// detection limit and decision. The windows can be edited in the table and
// are kept in "ATSWindowDef.txt"; the table can be saved as CSV.
#pragma once

#include "ats/ATSInfo.h"
#include "platform/Dialog.h"
#include "spectrum/NuclideWindow.h"
#include "ui/CsvFile.h"

#include <vector>

class QTableWidget;
class QTableWidgetItem;

class CNuclideWindowDlg : public platform::CDialog {
    Q_OBJECT

public:
    // A measurement slot as the dialog counts it.
    struct Slot {
        const ATSInfo* record;
        int shift; // channels, as the display shifts the measured spectrum
    };

    // Columns of the table.
    enum Column {
        Measurement,
        Nuclide,
        Energy,
        Low,
        High,
        Channels,
        Gross,
        Background,
        NetWithUncertainty,
        NetRate,
        Threshold,
        Limit,
        Decision,
        ColumnCount
    };

    CNuclideWindowDlg(const Slot& slot1, const Slot& slot2, int nChannels,
        const EnergyWindow windows[kNuclideLineCount], QWidget* parent = nullptr);

    QTableWidget* Table() const { return m_table; }
    const EnergyWindow* Windows() const { return m_windows; }
    // The table as the CSV button writes it.
    CsvTable TableAsCsv() const;

protected:
    bool OnInitDialog() override;

private:
    struct Row {
        int slot; // 1 or 2
        int line; // index into kNuclideLines
        WindowCount count;
    };

    void Recount();
    void FillTable();
    void ShowOverlaps();
    void OnWindowEdited(QTableWidgetItem* item);
    void OnSaveCsv();
    const ATSInfo& Record(const Row& row) const;

    Slot m_slots[2];
    int m_nChannels;
    EnergyWindow m_windows[kNuclideLineCount];
    std::vector<Row> m_rows;
    QTableWidget* m_table = nullptr;
};
