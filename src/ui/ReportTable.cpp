/*
 * Turns an analysis into a table of ready-made strings, with column titles, widths and alignments
 * beside them. Each gamma line gives one row, and its cells follow the order of the titles. Values
 * the analysis marks as not valid are replaced by a dash.
 */
#include "ui/ReportTable.h"

#include "platform/Text.h"

namespace {

constexpr char kNotApplicable[] = "—";
constexpr char kDetected[] = "検出";
constexpr char kNotDetected[] = "不検出";

QString Text(const char* cp932) { return platform::FromCP932(cp932); }

QString Counts(double value) { return QString::number(value, 'f', 1); }

QString PerKg(double value) { return QString::number(value, 'f', 2); }

QString WithUncertainty(const QString& value, const QString& uncertainty)
{
    return value + QStringLiteral(" ± ") + uncertainty;
}

} // namespace

ReportTable BuildReportTable(const SampleAnalysis& analysis, const EnergyWindow windows[kNuclideLineCount])
{
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment centre = Qt::AlignHCenter;
    ReportTable table;
    // The widths in mm add up to 180. A column added here needs a cell at the same place in each
    // row below.
    const std::pair<const char*, double> titles[] = { { "核種", 11 }, { "E\n[keV]", 9 },
        { "ウィンドウ\n[keV]", 20 }, { "ch数", 7 }, { "グロス", 13 }, { "連続部", 13 }, { "正味 ± 1σ", 21 },
        { "決定\nしきい値", 14 }, { "検出限界", 13 }, { "放射能 ± 1σ\n[Bq/kg]", 22 },
        { "決定しきい値\n[Bq/kg]", 14 }, { "検出限界\n[Bq/kg]", 14 }, { "判定", 9 } };
    for (const auto& [title, width] : titles)
        table.columns.push_back({ Text(title), width, right });
    // Columns start out right-aligned for numbers; the first and last hold words.
    table.columns.front().alignment = Qt::AlignLeft;
    table.columns.back().alignment = centre;

    const QString none = Text(kNotApplicable);
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const PeakCount& c = analysis.lines[line].count;
        const ActivityResult& a = analysis.lines[line].activity;
        // The argument is formatted before the check, so an invalid number is still turned into
        // text and then dropped.
        const auto ifCount = [&](const QString& text) { return c.valid ? text : none; };
        const auto ifActivity = [&](const QString& text) { return a.valid ? text : none; };
        // Counts and activity have separate validity: a line may show counts and a verdict with
        // dashes for its activity. The activity's detection limit also needs limitValid, so it
        // alone can be missing.
        table.rows.push_back({ Text(kNuclideLines[line].label), QString::number(kNuclideLines[line].energy),
            QString::number(windows[line].low, 'f', 1) + QStringLiteral("–")
                + QString::number(windows[line].high, 'f', 1),
            QString::number(c.channels), ifCount(Counts(c.gross)), ifCount(Counts(c.continuum)),
            ifCount(WithUncertainty(Counts(c.net), Counts(c.netUncertainty))),
            ifCount(Counts(c.decisionThreshold)), ifCount(Counts(c.detectionLimit)),
            ifActivity(WithUncertainty(PerKg(a.value), PerKg(a.uncertainty))),
            ifActivity(PerKg(a.decisionThreshold)), a.valid && a.limitValid ? PerKg(a.detectionLimit) : none,
            c.valid ? Text(c.detected ? kDetected : kNotDetected) : none });
    }
    return table;
}
