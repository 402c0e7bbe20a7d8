// The spectrum graph: a self-painting control holding up to four curves over
// one array of x values, with ranges, grid steps, texts, colours and flags.
// It repaints itself completely from this state and takes no input.
#pragma once

#include "platform/CP932Text.h"
#include "platform/Color.h"
#include "platform/DrawSurface.h"
#include "platform/DrawTools.h"
#include "platform/StaticControl.h"

#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

class CGraphView : public platform::CStatic {
    Q_OBJECT

public:
    static constexpr int kCurveCount = 4;
    static constexpr int kNoteCount = 2;
    // Longest axis title in bytes.
    static constexpr int kMaxTitleBytes = 63;

    explicit CGraphView(QWidget* parent = nullptr);

    // Points and curves. Curves are numbered 1 to 4, points from 0; calls
    // outside these bounds are ignored.
    void FreeBuffers();
    void SetPointCount(int n);
    void SetXValue(int index, double x);
    void SetCurveValue(int curve, int index, double y);
    void SetCurveVisible(int curve, int visible);
    void SetCurvesVisible(int visible1, int visible2, int visible3, int visible4, int redraw);

    // Appearance.
    void SetCurveColor(int curve, platform::Color color);
    void SetCurveStyle(int curve, int style);
    void SetPointMarks(int on);
    void SetAxisLines(int xAxisLine, int yAxisLine, int redraw);
    void SetMargins(const platform::Rect& margins, int redraw);
    void SetMarkerLines(int on);
    void SetMarkerTicks(int on);

    // Texts, CP932. Titles keep at most their first 63 bytes; a null text is
    // empty.
    void SetXTitle(const char* text);
    void SetYTitle(const char* text);
    void SetLegendText(int curve, const char* text);
    void SetNoteText(int note, const char* text);
    void SetWarningText(const char* text);

    // Ranges, steps and layout.
    void SetYRange(double yMin, double yMax);
    void SetXGridStep(double step);
    void AutoScale(int fit);
    void ComputeGridSteps();
    void GetXDataRange(double& lo, double& hi) const;
    void GetYDataRange(double& lo, double& hi) const;
    void RecalcLayout();
    QPoint DataToPoint(double x, double y) const;

    // Beyond the design (CGraphViewExplore.cpp). AutoScale(fit) for the
    // points whose x lies in [xLo, xHi], with that window as the x range.
    void AutoScaleWithin(double xLo, double xHi);
    // GetYDataRange over the points whose x lies in [xLo, xHi].
    void GetYDataRangeWithin(double xLo, double xHi, double& lo, double& hi) const;
    // The smallest positive and the largest value of the visible curves
    // within the x range; false when none is positive.
    bool GetPositiveYDataRange(double& lo, double& hi) const;
    // A logarithmic y axis: the y range (set as usual) is then positive, the
    // grid lies at powers of ten and their multiples, and curves break at
    // values that are not positive.
    void SetLogScale(int on);
    int GetLogScale() const { return m_bLogScale; }

    // Draws the whole picture as the control would show it at size.
    void Render(platform::DrawSurface& dc, QSize size);

    // Read-only views of the state.
    int GetPointCount() const { return m_nPoints; }
    const double* GetXValues() const { return m_pX.get(); }
    const double* GetCurveValues(int curve) const;
    bool IsCurveVisible(int curve) const { return IsCurve(curve) && m_bCurveVisible[curve - 1] != 0; }
    const char* GetXTitle() const { return m_szXTitle.Bytes().c_str(); }
    const char* GetYTitle() const { return m_szYTitle.Bytes().c_str(); }
    const char* GetLegendText(int curve) const;
    platform::Color GetCurveColor(int curve) const { return IsCurve(curve) ? m_crCurve[curve - 1] : 0; }
    int GetCurveStyle(int curve) const { return IsCurve(curve) ? m_nCurveStyle[curve - 1] : 0; }
    const char* GetNoteText(int note) const;
    const char* GetWarningText() const { return m_strWarning.Bytes().c_str(); }
    double GetXMin() const { return m_xMin; }
    double GetXMax() const { return m_xMax; }
    double GetYMin() const { return m_yMin; }
    double GetYMax() const { return m_yMax; }
    double GetXStep() const { return m_xStep; }
    double GetYStep() const { return m_yStep; }
    double GetXScale() const { return m_xScale; }
    double GetYScale() const { return m_yScale; }
    QPoint GetOrigin() const { return m_ptOrigin; }
    QPoint GetXAxisEnd() const { return m_ptXAxisEnd; }
    QPoint GetYAxisEnd() const { return m_ptYAxisEnd; }

protected:
    // Renders off-screen and copies the finished picture in one transfer.
    void OnPaint() override;

private:
    void RecalcLayout(const platform::Rect& client);
    static bool IsCurve(int curve) { return curve >= 1 && curve <= kCurveCount; }
    // AutoScale's padding of a fitted y range.
    void PadFittedYRange();
    // A y value's distance above m_yMin in the axis' own measure: data units,
    // or decades on the logarithmic axis.
    double YDistance(double y) const;

    // The tools of one repaint.
    struct Pens;
    // The steps of Render, in drawing order.
    void DrawFrameAndTitles(platform::DrawSurface& dc, const Pens& pens);
    void DrawHorizontalGrid(platform::DrawSurface& dc, const Pens& pens);
    // With the grid pen selected.
    void DrawLogGrid(platform::DrawSurface& dc);
    // The label of the horizontal grid line at row y.
    void DrawYGridLabel(platform::DrawSurface& dc, const platform::CP932Text& label, int y);
    void DrawVerticalGrid(platform::DrawSurface& dc, const Pens& pens);
    void DrawCurves(platform::DrawSurface& dc, const Pens& pens);
    // Draws the polyline gathered so far, with its point marks, and empties it.
    void DrawCurvePiece(platform::DrawSurface& dc);
    void DrawLegendAndNotes(platform::DrawSurface& dc, const Pens& pens);
    void DrawMarkers(platform::DrawSurface& dc);

    platform::Rect m_rcMargin{50, 32, 10, 32};
    int m_nPoints = 0;
    platform::Color m_crCurve[kCurveCount];
    int m_nCurveStyle[kCurveCount] = {platform::PenSolid, platform::PenDot, platform::PenSolid,
                                      platform::PenDot};
    platform::CP932Text m_strLegend[kCurveCount];
    platform::CP932Text m_strNote[kNoteCount];
    platform::CP932Text m_strWarning;
    const platform::Color m_crBack;
    const platform::Color m_crFore;
    const platform::BkMode m_nBkMode = platform::BkMode::Opaque;
    platform::CP932Text m_szXTitle;
    platform::CP932Text m_szYTitle;
    std::unique_ptr<double[]> m_pX;
    std::unique_ptr<double[]> m_pY[kCurveCount];
    double m_xMin = 0.0;
    double m_xMax = 0.0;
    double m_yMin = 0.0;
    double m_yMax = 0.0;
    double m_xStep = 10.0;
    double m_yStep = 10.0;
    int m_bXAxisLine = 1;
    int m_bYAxisLine = 1;
    const int m_bXLabels = 1;
    const int m_bYLabels = 1;
    const int m_bXZeroLine = 1;
    const int m_bYZeroLine = 1;
    int m_bPointMarks = 1;
    const int m_nFontHeight = 12;
    const int m_nDivisions = 10;
    double m_xScale = 1.0;
    double m_yScale = 1.0;
    platform::Rect m_rcClient;
    QPoint m_ptXAxisEnd;
    QPoint m_ptOrigin;
    QPoint m_ptYAxisEnd;
    int m_bCurveVisible[kCurveCount] = {1, 1, 1, 1};
    int m_bMarkerLines = 0;
    int m_bMarkerTicks = 0;
    int m_bLogScale = 0;

    // Shared by all views; they live as long as the last view.
    std::shared_ptr<const platform::Font> m_titleFont;
    std::shared_ptr<const platform::Font> m_tickLabelFont;
    // Reused by every curve of every repaint.
    std::vector<QPoint> m_polyline;
};
