#include "ui/NuclideResults.h"

#include "platform/Text.h"
#include "spectrum/ChannelCount.h"
#include "spectrum/WindowChannels.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kNotApplicable[] = "—";
constexpr char kDetected[] = "検出";
constexpr char kNotDetected[] = "不検出";
constexpr char kPlusMinus[] = " ± ";
constexpr char kSlotNames[2][8] = { "その1", "その2" };
constexpr char kShift[] = "シフト ";
constexpr char kCesiumSum[] = "134Cs+137Cs";
constexpr char kBelowLimit[] = "基準値以下";
constexpr char kOverLimit[] = "基準値超過";
constexpr char kScreeningBefore[] = "基準値 100 Bq/kg。検出限界 25 Bq/kg 以下: 134Cs ";
constexpr char kScreeningBetween[] = "、137Cs ";
constexpr char kMeets[] = "満たす";
constexpr char kFails[] = "満たさない";

// Two lines each where that keeps the columns narrow.
constexpr const char* kHeaders[ColumnCount] = { "測定", "核種", "E\n[keV]", "下限\n[keV]", "上限\n[keV]",
    "ch数", "グロス", "連続部", "正味 ± 1σ", "決定\nしきい値", "検出\n限界", "放射能濃度 ± 1σ\n[Bq/kg]",
    "決定しきい値\n[Bq/kg]", "検出限界\n[Bq/kg]", "判定" };

constexpr const char* kCsvHeaders[] = { "測定", "ファイル", "シフト [ch]", "核種", "E [keV]", "下限 [keV]",
    "上限 [keV]", "ch数", "グロス", "連続部", "ピーク", "ピーク 1σ", "BGピーク", "BGピーク 1σ", "正味",
    "正味 1σ", "決定しきい値", "検出限界", "放射能濃度 [Bq/kg]", "放射能濃度 1σ [Bq/kg]",
    "決定しきい値 [Bq/kg]", "検出限界 [Bq/kg]", "判定" };

constexpr char kNoBackground[] = ": BGの測定時間がないため、環境由来のピークは差し引かれていません。";
constexpr char kNotWholeKeV[]
    = ": 校正のエネルギーが 0 keV から整数 keV の刻みではありません。グラフのエネルギー軸は整数 keV "
      "の刻みで描かれるため、計数に使う校正エネルギーとずれます。";
constexpr char kDamagedEfficiencies[]
    = "ATSEfficiencyDef.txt の記述に間違いがあるため、放射能濃度は求められません。";
constexpr char kNoEfficiency[] = ": 効率が登録されていない線があります (「—」)。標準線源を測定し、"
                                 "「効率の校正...」で求めて保存してください。";
constexpr char kNoDate[] = ": DATE が「yyyy/mm/dd hh:mm:ss」の形でないため、採取日への減衰補正ができません。";
constexpr char kNoWeight[] = ": 重量 (WEIGHT) がないため、放射能濃度は求められません。";
constexpr char kWindowChanged[] = "校正時と異なるウィンドウ";
constexpr char kWindowChangedNote[] = ": "
                                      "「校正時と異なるウィンドウ」の線の効率は使っていません。ウィンドウを校"
                                      "正時に戻すか、校正し直してください。";

QString Text(const char* cp932) { return platform::FromCP932(cp932); }

QString Counts(double value) { return QString::number(value, 'f', 1); }

QString WithUncertainty(double value, double uncertainty)
{
    return Counts(value) + Text(kPlusMinus) + Counts(uncertainty);
}

bool HasActivity(const LineAnalysis& line) { return line.gap == ActivityGap::None && line.activity.valid; }

QString SlotName(const SlotResults& results) { return Text(kSlotNames[results.slot - 1]); }

QString BaseName(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).fileName(); }

QString Verdict(const CesiumSum& sum) { return Text(sum.overLimit ? kOverLimit : kBelowLimit); }

} // namespace

QStringList ResultHeaders()
{
    QStringList headers;
    for (const char* header : kHeaders)
        headers << Text(header);
    return headers;
}

QString SlotLabel(const SlotResults& results)
{
    if (results.fileName.empty())
        return SlotName(results);
    const QString shift
        = (results.shift > 0 ? QStringLiteral("+") : QString()) + QString::number(results.shift);
    return SlotName(results) + QStringLiteral(" (") + BaseName(results.fileName) + QStringLiteral(", ")
        + Text(kShift) + shift + QStringLiteral("ch)");
}

QStringList LineCells(const SlotResults& results, int line, const EnergyWindow& window)
{
    const LineAnalysis& analysis = results.analysis.lines[line];
    const PeakCount& c = analysis.count;
    const ActivityResult& a = analysis.activity;
    const QString none = Text(kNotApplicable);
    QString cells[ColumnCount];
    cells[MeasurementSlot] = SlotLabel(results);
    cells[Nuclide] = Text(kNuclideLines[line].label);
    cells[Energy] = QString::number(kNuclideLines[line].energy);
    cells[Low] = QString::number(window.low, 'f', 1);
    cells[High] = QString::number(window.high, 'f', 1);
    cells[Channels] = QString::number(c.channels);
    for (int column = Gross; column < ColumnCount; ++column)
        cells[column] = none;
    if (c.valid) {
        cells[Gross] = Counts(c.gross);
        cells[Continuum] = Counts(c.continuum);
        cells[NetWithUncertainty] = WithUncertainty(c.net, c.netUncertainty);
        cells[Threshold] = Counts(c.decisionThreshold);
        cells[Limit] = Counts(c.detectionLimit);
        cells[Decision] = Text(c.detected ? kDetected : kNotDetected);
    }
    if (analysis.gap == ActivityGap::WindowChanged)
        cells[ActivityWithUncertainty] = Text(kWindowChanged);
    if (HasActivity(analysis)) {
        cells[ActivityWithUncertainty] = WithUncertainty(a.value, a.uncertainty);
        cells[ActivityThreshold] = Counts(a.decisionThreshold);
        if (a.limitValid)
            cells[ActivityLimit] = Counts(a.detectionLimit);
    }
    return QStringList(std::begin(cells), std::end(cells));
}

QStringList SummaryCells(const SlotResults& results)
{
    const CesiumSum& sum = results.analysis.cesium;
    QString cells[ColumnCount];
    cells[MeasurementSlot] = SlotLabel(results);
    cells[Nuclide] = Text(kCesiumSum);
    cells[Energy] = QStringLiteral("796+662");
    cells[Low] = Text(kScreeningBefore) + Text(sum.limitMeetsScreening[0] ? kMeets : kFails)
        + Text(kScreeningBetween) + Text(sum.limitMeetsScreening[1] ? kMeets : kFails);
    cells[ActivityWithUncertainty]
        = sum.valid ? WithUncertainty(sum.value, sum.uncertainty) : Text(kNotApplicable);
    cells[Decision] = sum.valid ? Verdict(sum) : Text(kNotApplicable);
    return QStringList(std::begin(cells), std::end(cells));
}

QString ResultNotes(const std::vector<SlotResults>& measurements, bool efficiencyFileDamaged)
{
    QString notes;
    if (efficiencyFileDamaged)
        notes += Text(kDamagedEfficiencies) + QLatin1Char('\n');
    for (const SlotResults& results : measurements) {
        const Measurement& m = *results.measurement;
        const auto note
            = [&](const char* text) { notes += SlotName(results) + Text(text) + QLatin1Char('\n'); };
        if (!m.background || m.background->liveTime <= 0)
            note(kNoBackground);
        const std::vector<double> energies = ChannelEnergies(m);
        if (PlacementOf(m) == KeVPlacement::ChannelSteps
            && !IsWholeKeVFromZero(energies.data(), static_cast<int>(energies.size())))
            note(kNotWholeKeV);
        bool noEfficiency = false, noDate = false, windowChanged = false;
        for (const LineAnalysis& line : results.analysis.lines) {
            noEfficiency = noEfficiency || line.gap == ActivityGap::NoEfficiency;
            noDate = noDate || line.gap == ActivityGap::NoMeasurementDate;
            windowChanged = windowChanged || line.gap == ActivityGap::WindowChanged;
        }
        if (noEfficiency)
            note(kNoEfficiency);
        if (windowChanged)
            note(kWindowChangedNote);
        if (noDate)
            note(kNoDate);
        if (!(m.weightGrams > 0))
            note(kNoWeight);
    }
    return notes;
}

CsvTable ResultsCsv(
    const std::vector<SlotResults>& measurements, const EnergyWindow windows[kNuclideLineCount])
{
    CsvTable table;
    for (const char* header : kCsvHeaders)
        table.header << Text(header);
    for (const SlotResults& results : measurements) {
        const QStringList slot { SlotName(results), BaseName(results.fileName),
            QString::number(results.shift) };
        for (int line = 0; line < kNuclideLineCount; ++line) {
            const LineAnalysis& analysis = results.analysis.lines[line];
            const PeakCount& c = analysis.count;
            const ActivityResult& a = analysis.activity;
            const auto ifValid = [&c](double value) { return c.valid ? CsvNumber(value) : QString(); };
            const auto ifActivity
                = [&analysis](double value) { return HasActivity(analysis) ? CsvNumber(value) : QString(); };
            table.rows.push_back(slot
                + QStringList { Text(kNuclideLines[line].label), QString::number(kNuclideLines[line].energy),
                    CsvNumber(windows[line].low), CsvNumber(windows[line].high), QString::number(c.channels),
                    ifValid(c.gross), ifValid(c.continuum), ifValid(c.peak), ifValid(c.peakUncertainty),
                    ifValid(c.backgroundPeak), ifValid(c.backgroundPeakUncertainty), ifValid(c.net),
                    ifValid(c.netUncertainty), ifValid(c.decisionThreshold), ifValid(c.detectionLimit),
                    ifActivity(a.value), ifActivity(a.uncertainty), ifActivity(a.decisionThreshold),
                    HasActivity(analysis) && a.limitValid ? CsvNumber(a.detectionLimit) : QString(),
                    c.valid ? Text(c.detected ? kDetected : kNotDetected) : QString() });
        }
        const CesiumSum& sum = results.analysis.cesium;
        QStringList summary = slot;
        summary << Text(kCesiumSum) << QStringLiteral("796+662");
        while (summary.size() < table.header.size() - 5)
            summary << QString();
        summary << (sum.valid ? CsvNumber(sum.value) : QString())
                << (sum.valid ? CsvNumber(sum.uncertainty) : QString()) << QString() << QString()
                << (sum.valid ? Verdict(sum) : QString());
        table.rows.push_back(summary);
    }
    return table;
}
