// The update pipeline: from the stored measurements and the display controls
// to what the three graphs show, recomputed from scratch at every run.
#include "ui/CTesseloDlg.h"

#include "app/Folders.h"
#include "graph/CGraphView.h"
#include "platform/ModalSeam.h"
#include "platform/WaitCursor.h"
#include "settings/PrefRecord.h"
#include "spectrum/DerivedSpectra.h"
#include "spectrum/Smoothing.h"
#include "translation/TextLookup.h"
#include "ui/ExploreMenus.h"
#include "ui/GraphPipeline.h"

#include <algorithm>
#include <iterator>

namespace {

// Legends of the main graph, 18 bytes each; the blanks are full-width spaces
// and one ASCII space, placed so that the columns line up in the
// fixed-pitch title font. Translated under "CTesseloDlgUpdate", likewise
// 18 characters wide.
constexpr char kLegendMeasured1[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その1：測定　　　 ");
constexpr char kLegendMeasured2[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その2：測定　　　 ");
constexpr char kLegendBackgroundA1[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その1：ＢＧ　　 　");
constexpr char kLegendBackgroundA2[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その2：ＢＧ　　 　");
// The same words as kLegendBackgroundA2 with the ASCII space in last place: this one labels curve
// 3 when the spectrum kind is 1, the other always labels curve 4.
constexpr char kLegendBackgroundB2[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その2：ＢＧ　　　 ");
constexpr char kLegendDifference1[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その1：[測定-ＢＧ]");
constexpr char kLegendDifference2[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その2：[測定-ＢＧ]");

constexpr char kShiftNote1[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その1スペクトルシフト表示中！");
constexpr char kShiftNote2[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "その2スペクトルシフト表示中！");
constexpr char kNormalizedWarning[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "スケール正規化表示中。波高比較できません。");
constexpr char kCountWarning[] = QT_TRANSLATE_NOOP("CTesseloDlgUpdate", "スケール [count] 表示中。波高比較できません。");

// The energy window of each graph: first sample (keV) and number of samples.
struct GraphWindow {
    // Also an index into the derived curves, where sample i belongs to i keV.
    int first;
    // first + count must not exceed kKeVSamples, because HandOver indexes the curves without a
    // check.
    int count;
    double xGridStep;
};
constexpr GraphWindow kMainWindow{0, kKeVSamples, 250.0};
// Covers 200 to 899 keV (200 + 700 - 1).
constexpr GraphWindow kLowZoomWindow{200, 700, 50.0};
// Covers 1340 to 1579 keV, with the 1461 keV line of K-40 near the middle.
constexpr GraphWindow kPotassiumWindow{1340, 240, 50.0};

std::string Text(const char* cp932) { return Translated("CTesseloDlgUpdate", cp932); }

// A slot whose curve was derived: it has data and is switched on.
bool HasMain(const DerivedSlot& slot)
{
    // The exact length is also what allows HandOver to read any of the three windows from the
    // curve.
    return slot.main.size() == static_cast<size_t>(kKeVSamples);
}

void SetPoints(CGraphView& graph, const GraphWindow& window)
{
    // The count goes first so that the points exist when their x values are set. In the low zoom,
    // point 0 gets 200 and point 699 gets 899.
    graph.SetPointCount(window.count);
    for (int i = 0; i < window.count; ++i)
        graph.SetXValue(i, window.first + i);
}

// One slot's curves (spectrum, then its background) on one graph.
void HandOver(CGraphView& graph, const GraphWindow& window, int curve, const DerivedSlot& slot, bool withBackground)
{
    graph.SetCurveVisible(curve, 1);
    for (int i = 0; i < window.count; ++i)
        graph.SetCurveValue(curve, i, slot.main[window.first + i]);
    // The background curve then stays hidden, as ShowOnGraphs has hidden all four before.
    if (!withBackground)
        return;
    graph.SetCurveVisible(curve + 1, 1);
    for (int i = 0; i < window.count; ++i)
        graph.SetCurveValue(curve + 1, i, slot.background[window.first + i]);
}

void FitRanges(CGraphView& graph, double xGridStep)
{
    // Needs the curve values already in place. The vertical range is read back from the data and
    // replaced by the widened one, so these calls cannot change places.
    graph.AutoScale(1);
    double lo = 0.0;
    double hi = 0.0;
    graph.GetYDataRange(lo, hi);
    WidenVerticalRange(lo, hi);
    graph.SetYRange(lo, hi);
    graph.SetXGridStep(xGridStep);
    graph.Invalidate();
}

} // namespace

// A null slot stands for an empty one; the three graphs must exist. The steps depend on each
// other: curves are hidden and x values set, then the derived values are handed over, and only
// then are the ranges fitted to them.
void ShowOnGraphs(const GraphSet& graphSet, const Measurement* slot1, const Measurement* slot2,
    const DisplayOptions& options, bool markers)
{
    CGraphView& mainGraph = *graphSet.main;
    // Curves 2 and 4 are the backgrounds of slots 1 and 2 whatever the spectrum kind; only the
    // legends of curves 1 and 3 follow it below.
    mainGraph.SetLegendText(2, Text(kLegendBackgroundA1).c_str());
    mainGraph.SetLegendText(4, Text(kLegendBackgroundA2).c_str());
    switch (options.spectrumKind) {
    case 0:
        mainGraph.SetLegendText(1, Text(kLegendMeasured1).c_str());
        mainGraph.SetLegendText(3, Text(kLegendMeasured2).c_str());
        break;
    case 1:
        mainGraph.SetLegendText(1, Text(kLegendBackgroundA1).c_str());
        mainGraph.SetLegendText(3, Text(kLegendBackgroundB2).c_str());
        break;
    // Any kind other than 0 and 1 is labelled as the difference.
    default:
        mainGraph.SetLegendText(1, Text(kLegendDifference1).c_str());
        mainGraph.SetLegendText(3, Text(kLegendDifference2).c_str());
        break;
    }

    mainGraph.SetMarkerLines(markers);
    graphSet.lowZoom->SetMarkerLines(markers);
    graphSet.lowZoom->SetMarkerTicks(markers);
    graphSet.potassiumZoom->SetMarkerLines(markers);

    const std::pair<CGraphView*, GraphWindow> graphs[] = { { graphSet.main, kMainWindow },
        { graphSet.lowZoom, kLowZoomWindow }, { graphSet.potassiumZoom, kPotassiumWindow } };
    SetPoints(mainGraph, kMainWindow);
    // HandOver only ever turns curves on, so without this a slot since emptied or switched off
    // would keep its old curve.
    for (const auto& [graph, window] : graphs)
        graph->SetCurvesVisible(0, 0, 0, 0, 1);
    SetPoints(*graphSet.lowZoom, kLowZoomWindow);
    SetPoints(*graphSet.potassiumZoom, kPotassiumWindow);

    // Derived once over the full energy range; each graph then takes its own section, so the zooms
    // show the same values as the main graph.
    const DerivedCurves curves = DeriveCurves(slot1, slot2, options);

    // The number is the slot's spectrum curve, its background being the next: 1 and 2 for slot 1,
    // 3 and 4 for slot 2.
    const std::pair<const DerivedSlot*, int> slotCurves[] = {{&curves.slot1, 1}, {&curves.slot2, 3}};
    for (const auto& [slot, curve] : slotCurves) {
        if (!HasMain(*slot))
            continue; // its curves stay hidden
        // The option can be on for a slot without a full background; the length check keeps
        // HandOver from reading past its end.
        const bool withBackground
            = options.alwaysBg && slot->background.size() == static_cast<size_t>(kKeVSamples);
        for (const auto& [graph, window] : graphs)
            HandOver(*graph, window, curve, *slot, withBackground);
    }

    // Empty text clears the note of an earlier run. The translated string lives until the call has
    // returned, so its pointer is valid throughout.
    mainGraph.SetNoteText(1, curves.slot1.shiftShown ? Text(kShiftNote1).c_str() : "");
    mainGraph.SetNoteText(2, curves.slot2.shiftShown ? Text(kShiftNote2).c_str() : "");
    mainGraph.SetWarningText("");
    // Heights are compared only when both slots show a curve. Normalising takes precedence;
    // otherwise counts over unequal live times mislead: at the same rate, a live time of 1200
    // gives twice the counts of 600. With unit 1, [cps], or equal live times there is no warning.
    if (HasMain(curves.slot1) && HasMain(curves.slot2)) {
        if (options.normalizeScale)
            mainGraph.SetWarningText(Text(kNormalizedWarning).c_str());
        else if (options.yUnit != 1 && slot1->foreground.liveTime != slot2->foreground.liveTime)
            mainGraph.SetWarningText(Text(kCountWarning).c_str());
    }

    mainGraph.SetXTitle("Energy [KeV]");
    // As with the warning, normalising overrides the chosen unit.
    if (options.normalizeScale)
        mainGraph.SetYTitle("(Each rate)");
    else
        mainGraph.SetYTitle(options.yUnit == 1 ? "[cps]" : "[Count]");

    for (const auto& [graph, window] : graphs)
        FitRanges(*graph, window.xGridStep);
}

void ApplyCurveAppearance(CGraphView& graph)
{
    // Curves count from 1 and these arrays from 0, so curve 3, the spectrum of slot 2, takes
    // color3 and style3.
    const platform::Color colours[]
        = { prefRecord.color1, prefRecord.color2, prefRecord.color3, prefRecord.color4 };
    const int styles[] = { prefRecord.style1, prefRecord.style2, prefRecord.style3, prefRecord.style4 };
    for (int curve = 1; curve <= 4; ++curve) {
        graph.SetCurveColor(curve, colours[curve - 1]);
        graph.SetCurveStyle(curve, styles[curve - 1]);
    }
}

// Both arrays are completely filled on every path. The result is 0 for plain averages or a filter
// file that was read, otherwise the code from ReadFilterDef.
int SetUpSmoothingWeights(bool gw, double weights5[5], double weights7[7])
{
    if (!gw) {
        std::fill(weights5, weights5 + 5, 1.0);
        std::fill(weights7, weights7 + 7, 1.0);
        return 0;
    }
    // The built-in weights go in first, so any failure to read the file leaves them standing.
    std::copy(std::begin(kDefaultWeights5), std::end(kDefaultWeights5), weights5);
    std::copy(std::begin(kDefaultWeights7), std::end(kDefaultWeights7), weights7);
    // Read into a buffer of its own, so values from a file that fails halfway never mix with the
    // built-in weights.
    int values[kFilterDefValueCount];
    const int read = ReadFilterDef(workFolder, values);
    if (read == 0) {
        // The file's values run on in one row: indices 0 to 4 are the five-point weights, those
        // from 5 on the seven-point ones.
        std::copy(values, values + 5, weights5);
        std::copy(values + 5, values + kFilterDefValueCount, weights7);
    }
    return read;
}

void CTesseloDlg::UpdateGraphs()
{
    const platform::ScopedWaitCursor wait;
    // The order matters: SetUpWeights needs the "GW" state read here, and CurrentDisplayOptions
    // copies the weights it leaves.
    UpdateData(true);
    SetUpWeights();
    ShowOnGraphs({ m_pMainGraph, m_pLowZoom, m_pPotassiumZoom }, m_slot1 ? &*m_slot1 : nullptr,
        m_slot2 ? &*m_slot2 : nullptr, CurrentDisplayOptions(), m_bMarkers != 0);
    // Runs once the graphs hold their new curves and ranges, and before listeners to the signal
    // are told.
    AfterGraphsUpdated(*this);
    emit GraphsUpdated();
}

DisplayOptions CTesseloDlg::CurrentDisplayOptions() const
{
    DisplayOptions options;
    options.show1 = m_bShow1 != 0;
    options.show2 = m_bShow2 != 0;
    options.spectrumKind = m_nSpectrumKind;
    options.yUnit = m_nYUnit;
    options.normalizeScale = m_bNormalizeScale != 0;
    options.alwaysBg = m_bAlwaysBg != 0;
    options.filterKind = m_nFilterKind;
    // Copied by value, so the options keep their weights when a later update changes the members.
    std::copy(std::begin(m_weights5), std::end(m_weights5), options.weights5);
    std::copy(std::begin(m_weights7), std::end(m_weights7), options.weights7);
    options.shiftOn1 = m_bShiftOn1 != 0;
    options.shiftOn2 = m_bShiftOn2 != 0;
    options.shift1 = m_nShift1;
    options.shift2 = m_nShift2;
    return options;
}

// Plain moving averages without "GW"; with it the weights of the filter
// file, read again at every update, or the built-in ones when the file is
// missing or faulty (a faulty one is reported every time).
void CTesseloDlg::SetUpWeights()
{
    // Only -1 is reported; any other failure code falls back to the built-in weights silently.
    if (SetUpSmoothingWeights(m_bGw != 0, m_weights5, m_weights7) == -1)
        platform::ShowMessageBox(
            this, Translated("Smoothing", kFilterDefErrorMessage).c_str(), platform::MessageButtons::Ok,
            platform::MessageIcon::Stop);
}
