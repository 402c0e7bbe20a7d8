// Nuclide markers: coloured lines at gamma-line energies with their labels at
// the top of the plot, and short black decay-series ticks at its bottom.
#include "graph/CGraphView.h"

using platform::DrawSurface;
using platform::HAlign;
using platform::Pen;
using platform::Rect;
using platform::VAlign;

namespace {

// Where a marker line's label stands, around the line's top end.
enum class LabelPlace {
    LeftOfLine,     // ends at the line
    RightLower,     // begins 5 pixels right of the line, 10 pixels lower
    FromLeft,       // begins 4 pixels left of the line
    Centred,        // centred on the line
    LeftOneRowDown, // centred 5 pixels left of the line, one text row lower
};

struct MarkerLine {
    double energy; // keV
    platform::CP932Text label;
    platform::Color color;
    LabelPlace place;
};

const MarkerLine kMarkerLines[] = {
    {605.0, platform::CP932Text("134Cs"), platform::MakeColor(172, 64, 0), LabelPlace::LeftOfLine},
    {796.0, platform::CP932Text("134Cs"), platform::MakeColor(172, 64, 0), LabelPlace::RightLower},
    {662.0, platform::CP932Text("137Cs"), platform::MakeColor(255, 0, 0), LabelPlace::FromLeft},
    {1460.0, platform::CP932Text("40K"), platform::MakeColor(0, 192, 0), LabelPlace::Centred},
    {365.0, platform::CP932Text("131I"), platform::MakeColor(0, 118, 210), LabelPlace::LeftOneRowDown},
};

// The label rectangle for a line at x whose top is t; w and h measure "134Cs".
Rect LabelRect(LabelPlace place, int x, int t, int w, int h)
{
    switch (place) {
    case LabelPlace::LeftOfLine:
        return Rect{x - w, t, x, t + h + 5};
    case LabelPlace::RightLower:
        return Rect{x + 5, t + 10, x + 5 + w, t + h + 15};
    case LabelPlace::FromLeft:
        return Rect{x - 4, t, x - 4 + w, t + h + 5};
    case LabelPlace::Centred:
        return Rect{x - w / 2, t, x + w / 2, t + h + 5};
    case LabelPlace::LeftOneRowDown:
        return Rect{x - w / 2 - 5, t + h, x + w / 2 - 5, t + 2 * h + 5};
    }
    return Rect{};
}

HAlign LabelAlignment(LabelPlace place)
{
    return place == LabelPlace::RightLower || place == LabelPlace::FromLeft ? HAlign::Left : HAlign::Center;
}

// A decay-series tick; a labelled one carries its label under the x axis,
// either starting at the tick or centred on it.
struct MarkerTick {
    double energy; // keV
    platform::CP932Text label;
    bool labelCentred;
};

const MarkerTick kMarkerTicks[] = {
    {238.0, platform::CP932Text(), false}, {242.0, platform::CP932Text("212,214Pb"), false},
    {295.0, platform::CP932Text(), false}, {352.0, platform::CP932Text(), false},
    {609.0, platform::CP932Text("214Bi"), true},
};

// All five marker labels are placed by the size of this text.
const platform::CP932Text kMeasuredLabel("134Cs");

constexpr int kTickLength = 10;

} // namespace

void CGraphView::DrawMarkers(DrawSurface& dc)
{
    const int top = m_ptYAxisEnd.y();
    const int bottom = m_ptOrigin.y();
    if (m_bMarkerLines) {
        dc.SelectFont(*m_titleFont);
        dc.SetTextColor(m_crFore);
        const QSize size = dc.MeasureText(kMeasuredLabel);
        for (const MarkerLine& marker : kMarkerLines) {
            const Pen pen(platform::PenSolid, 2, marker.color);
            const int x = DataToPoint(marker.energy, 0.0).x();
            dc.SelectPen(pen);
            dc.Line(QPoint(x, bottom), QPoint(x, top + size.height() + 5));
            dc.DrawText(marker.label,
                        LabelRect(marker.place, x, top, size.width(), size.height()),
                        LabelAlignment(marker.place), VAlign::Bottom);
        }
    }
    if (m_bMarkerTicks) {
        dc.SelectFont(*m_titleFont);
        dc.SetTextColor(m_crFore);
        const Pen pen(platform::PenSolid, 2, m_crFore);
        dc.SelectPen(pen);
        for (const MarkerTick& tick : kMarkerTicks) {
            const int x = DataToPoint(tick.energy, 0.0).x();
            dc.Line(QPoint(x, bottom), QPoint(x, bottom - kTickLength));
            if (tick.label.IsEmpty())
                continue;
            const QSize size = dc.MeasureText(tick.label);
            const int left = tick.labelCentred ? x - size.width() / 2 : x;
            const int right = tick.labelCentred ? x + size.width() / 2 + 5 : x + size.width() + 5;
            dc.DrawText(tick.label, Rect{left, bottom + 12, right, bottom + size.height() + 17}, HAlign::Center,
                        VAlign::Bottom);
        }
    }
}
