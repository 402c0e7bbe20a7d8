#include "SampleGraphs.h"

#include "graph/CGraphView.h"

#include <cmath>

namespace samples {

namespace {

struct Peak {
    double energy; // keV
    double height; // counts at the top, slot 1
};

// Lines a soil sample would show: caesium, potassium and the radium and
// thorium series.
const Peak kPeaks[] = {{238, 900}, {295, 350}, {352, 600}, {605, 250}, {609, 550},
                       {662, 1600}, {796, 200}, {1460, 420}, {1765, 90}, {2614, 60}};

// Counts per keV of a made-up measurement: a falling continuum with
// photopeaks whose width grows with energy. The background has the lines of
// the natural series only and no caesium.
double Counts(double energy, double scale, bool background)
{
    double counts = 2200.0 * std::exp(-energy / 260.0) + 40.0 * std::exp(-energy / 1400.0);
    for (const Peak& peak : kPeaks) {
        const bool caesium = peak.energy == 605 || peak.energy == 662 || peak.energy == 796;
        if (background && caesium)
            continue;
        const double sigma = 4.0 + 0.008 * peak.energy;
        const double d = (energy - peak.energy) / sigma;
        counts += peak.height * (background ? 0.35 : 1.0) * std::exp(-0.5 * d * d);
    }
    return counts * scale;
}

struct GraphSetup {
    int firstPoint;
    int pointCount;
    double xGridStep;
};

GraphSetup SetupOf(GraphKind kind)
{
    switch (kind) {
    case GraphKind::LowZoom:
        return {200, 700, 50.0};
    case GraphKind::PotassiumZoom:
        return {1340, 240, 50.0};
    case GraphKind::Main:
        break;
    }
    return {0, 3500, 250.0};
}

} // namespace

void FillSampleGraph(CGraphView& view, GraphKind kind)
{
    const GraphSetup setup = SetupOf(kind);
    view.SetPointMarks(0);
    if (kind != GraphKind::Main) {
        view.SetAxisLines(1, 0, 0);
        view.SetMargins(platform::Rect{5, 5, 5, 32}, 0);
    }
    if (kind == GraphKind::Main) {
        view.SetLegendText(1, "その1：測定　　　 ");
        view.SetLegendText(2, "その1：ＢＧ　　 　");
        view.SetLegendText(3, "その2：測定　　　 ");
        view.SetLegendText(4, "その2：ＢＧ　　 　");
    }
    view.SetMarkerLines(1);
    view.SetMarkerTicks(kind == GraphKind::LowZoom);

    view.SetPointCount(setup.pointCount);
    for (int i = 0; i < setup.pointCount; ++i)
        view.SetXValue(i, setup.firstPoint + i);
    view.SetCurvesVisible(1, 1, 1, 1, 0);
    // Slot 2 counted half as long as slot 1.
    const double slotScale[2] = {1.0, 0.5};
    for (int slot = 0; slot < 2; ++slot) {
        for (int i = 0; i < setup.pointCount; ++i) {
            const double energy = setup.firstPoint + i;
            view.SetCurveValue(2 * slot + 1, i, Counts(energy, slotScale[slot], false));
            view.SetCurveValue(2 * slot + 2, i, Counts(energy, slotScale[slot], true));
        }
    }

    if (kind == GraphKind::Main) {
        view.SetNoteText(1, "その1スペクトルシフト表示中！");
        view.SetNoteText(2, "その2スペクトルシフト表示中！");
        view.SetWarningText("スケール [count] 表示中。波高比較できません。");
        view.SetXTitle("Energy [KeV]");
        view.SetYTitle("[Count]");
    }

    // The main window's fit: the data range, then 11 % below zero and 10 %
    // above the top.
    view.AutoScale(1);
    double lo = 0.0;
    double hi = 0.0;
    view.GetYDataRange(lo, hi);
    view.SetYRange(-hi * 0.11, hi * 1.1);
    view.SetXGridStep(setup.xGridStep);
}

} // namespace samples
