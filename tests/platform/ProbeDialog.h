// A dialog on the main window's template that records what the window layer
// hands it; the layer's tests drive it.
#pragma once

#include "platform/ControlWrappers.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"

#include <QWidget>
#include <vector>

// The handlers mapped in the constructor capture this, so a probe has to stay where it was built.
// Its counters start at zero and are never reset: a test needs a fresh probe or has to compare
// differences.
class ProbeDialog : public platform::CDialog {
public:
    ProbeDialog()
        : CDialog(102)
    {
        MapClicked(1009, [this] { ++clicks1009; });
        MapDeltaPos(1021, [this](int delta) { deltas.push_back(delta); });
        MapSelChange(1033, [this] { ++selectionChanges; });
    }

    int check = 0;
    int radio = 0;
    int combo = 0;
    QWidget view;
    platform::CButton showButton;

    int clicks1009 = 0;
    int selectionChanges = 0;
    int destroyed = 0;
    std::vector<int> deltas;
    std::vector<unsigned> commands;
    std::vector<platform::DroppedFiles> drops;

protected:
    // Id 1016 is bound twice, once to the button wrapper and once to the value of its check state,
    // so a test can reach the same control either way.
    void DoDataExchange(platform::DataExchange& dx) override
    {
        dx.Control(1000, view);
        dx.Control(1016, showButton);
        dx.Check(1016, check);
        dx.Radio(1005, radio);
        dx.ComboIndex(1033, combo);
    }
    void OnDestroy() override { ++destroyed; }
    void OnSysCommand(unsigned id) override { commands.push_back(id); }
    void OnDropFiles(const platform::DroppedFiles& drop) override { drops.push_back(drop); }
};
