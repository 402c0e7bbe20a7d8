// The main window: the two measurement slots, the three graphs, the display
// controls and the update pipeline that turns them into what the graphs
// show. Built on dialog template 102.
#pragma once

#include "measurement/Measurement.h"
#include "platform/ControlWrappers.h"
#include "platform/Dialog.h"
#include "platform/Rect.h"
#include "spectrum/DerivedSpectra.h"
#include "ui/MainLayout.h"

#include <QIcon>
#include <optional>
#include <string>

class CGraphView;

class CTesseloDlg : public platform::CDialog {
    Q_OBJECT

public:
    explicit CTesseloDlg(QWidget* parent = nullptr);
    ~CTesseloDlg() override;

    // The controls that the layout moves, in the order of m_rcLayout.
    static constexpr int kLayoutControlCount = kLayoutRects;
    static constexpr int kLayoutIds[kLayoutControlCount] = {
        1000, 1002, 1003, 1011, 1012, 1015, 1035, 1036, 1013, 1014, 1028, 1029, 1021, 1022, 1025, 1026,
        1016, 1017, 1005, 1006, 1007, 1008, 1009, 1010, 1018, 1019, 1020, 1027, 1030, 1033, 1034, 1037,
    };

    // Loading (CTesseloDlgLoad.cpp): the measurement file at path (file-system
    // bytes) into destination; 0 on success, -1 after the user has been told why.
    int LoadATSFile(const char* path, std::optional<Measurement>& destination);
    // Tells the user when the .ats measurement read from path is not of the
    // familiar kind; changes nothing.
    void WarnUnknownVariant(const Measurement& measurement, const char* path);
    // Tells the user that of several files only one is taken (CTesseloDlgDrop.cpp).
    void ShowSeveralFilesNotice();

    // Info panels and shift read-outs (CTesseloDlgInfo.cpp).
    void ShowMeasurementInfo();
    void RefreshShiftControls();

    // The update pipeline (CTesseloDlgUpdate.cpp).
    void UpdateGraphs();
    // The display controls' state as the last update read it.
    DisplayOptions CurrentDisplayOptions() const;

    // Preference record and window members (CTesseloDlgPrefs.cpp).
    void ApplyPrefs();
    void SavePrefs();

    // File buttons (CTesseloDlgLoad.cpp).
    void OnChooseFile1();
    void OnChooseFile2();

    // Window menu commands (CTesseloDlgSysCommands.cpp).
    void RunAboutBox();
    void RunPrefDialog();

    // Layout (CTesseloDlgLayout.cpp): lays the controls out for the window's
    // current size from the rectangles recorded at initialisation.
    void LayoutControls();

    // State (read by the tests and the benchmarks too).
    // The measurements in the slots; empty while a slot holds none.
    std::optional<Measurement> m_slot1;
    std::optional<Measurement> m_slot2;
    // The files in the slots (file-system bytes), for the export's proposals
    // and headers and for stepping through their folders; empty while a slot is.
    std::string m_slot1FileName;
    std::string m_slot2FileName;
    // The SHA-256 of each slot's file as it was loaded, the key of its
    // sample details (SampleRegister.h); empty while a slot is, or when the
    // file could not be read again for it.
    std::string m_slot1Sha256;
    std::string m_slot2Sha256;
    CGraphView* m_pMainGraph = nullptr;
    CGraphView* m_pLowZoom = nullptr;
    CGraphView* m_pPotassiumZoom = nullptr;
    double m_weights5[5] = {};
    double m_weights7[7] = {};
    int m_nShift1 = 0;
    int m_nShift2 = 0;
    int m_bShiftOn1 = 0;
    int m_bShiftOn2 = 0;
    int m_bShow1 = 1;
    int m_bShow2 = 1;
    int m_nSpectrumKind = 0;
    int m_bAlwaysBg = 0;
    int m_bNormalizeScale = 0;
    int m_nFilterKind = 0;
    int m_bMarkers = 0;
    int m_nYUnit = 0;
    int m_bGw = 0;
    QIcon m_hIcon;

    // Layout rectangles, zero until OnInitDialog has recorded them.
    platform::Rect m_rcInitialWindow;
    platform::Rect m_rcLayout[kLayoutControlCount];

    // Control objects.
    platform::CControl m_grpInfo1, m_grpInfo2, m_grpDisplay;
    platform::CControl m_stInfo1, m_stInfo2;
    platform::CButton m_chkShiftOn1, m_chkShiftOn2;
    platform::CSpinButtonCtrl m_spinShift1, m_spinShift2;
    platform::CControl m_stShift1, m_stShift2;
    platform::CButton m_rdoMeasured, m_rdoBackground, m_rdoDifference;
    platform::CButton m_chkAlwaysBg, m_btnChooseFile1, m_btnChooseFile2;
    platform::CButton m_chkShow1, m_chkShow2;
    platform::CButton m_rdoFilterOff, m_rdoFilter5, m_rdoFilter7;
    platform::CButton m_chkNormalizeScale, m_chkMarkers;
    platform::CComboBox m_cmbYUnit;
    platform::CControl m_stYUnit, m_grpSpectrumKind, m_grpFilter;
    platform::CButton m_chkGw;

signals:
    // At the end of every update, so after every load too.
    void GraphsUpdated();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnDestroy() override;
    void OnSysCommand(unsigned id) override;
    void OnSize(platform::SizeType type, int cx, int cy) override;
    void OnDropFiles(const platform::DroppedFiles& drop) override;

private:
    void MapDisplayControls();
    void ChooseFileInto(std::optional<Measurement>& slot);
    void SetUpWeights();
    void OnDeltaPosShift(int& shift, int delta);
    void OnShiftCheck();
    void OnDisplayChange();
    void OnSpectrumKindChange();
    void AddWindowMenuItems();
    void RecordLayout();
    void PlaceFromPrefs();
    void ApplyMinTrackSize();
    // The outer size at creation, from the template.
    QSize InitialSize() const;
    void HandCurveAppearanceToGraphs();
};
