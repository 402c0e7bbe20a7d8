/*
 * Turns the analysis results of the measurement slots into text: the cells of the results table,
 * the notes below it and the CSV export. ResultRows decides which rows a slot has, and the row's
 * kind and index then tell RowCells, RowNotes and CsvCells where in the analysis to look. An index
 * means nothing without its kind and the SlotResults it was made from, so the three must stay
 * together. The screen cells are rounded and may hide limits, whereas the CSV keeps full precision
 * and all limits that exist.
 */
#include "ui/NuclideResults.h"

#include "fit/AnalysisNotes.h"
#include "measurement/TextEncoding.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "spectrum/ChannelCount.h"
#include "spectrum/DerivedSpectra.h"
#include "spectrum/WindowChannels.h"
#include "ui/MeasurementInfoText.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>

namespace {

// Marks a value that does not exist on screen. The CSV leaves such cells empty instead.
constexpr char kNotApplicable[] = "—";
// Translated under "NuclideResults".
constexpr char kDetected[] = QT_TRANSLATE_NOOP("NuclideResults", "検出");
constexpr char kNotDetected[] = QT_TRANSLATE_NOOP("NuclideResults", "不検出");
constexpr char kPeakWithoutBackground[] = QT_TRANSLATE_NOOP("NuclideResults", "ピークあり (BG未補正)");
constexpr char kPlusMinus[] = " ± ";
// Indexed by slot - 1, as slots are numbered 1 and 2.
constexpr const char* kSlotNames[2]
    = { QT_TRANSLATE_NOOP("NuclideResults", "その1"), QT_TRANSLATE_NOOP("NuclideResults", "その2") };
constexpr char kShift[] = QT_TRANSLATE_NOOP("NuclideResults", "シフト ");
constexpr char kCesiumSum[] = "134Cs+137Cs";
constexpr char kFitMethod[] = QT_TRANSLATE_NOOP("NuclideResults", "フィット");
constexpr char kWindowMethod[] = QT_TRANSLATE_NOOP("NuclideResults", "ウィンドウ法");
constexpr char kContainer[] = QT_TRANSLATE_NOOP("NuclideResults", "容器 ");
constexpr char kUnknownContainer[] = QT_TRANSLATE_NOOP("NuclideResults", "容器不明");
constexpr char kGain[] = QT_TRANSLATE_NOOP("NuclideResults", "ゲイン ");
constexpr char kChiSquarePerDof[] = "χ2/ν ";
constexpr char kFitFailed[] = QT_TRANSLATE_NOOP("NuclideResults", "フィットできません");
constexpr char kReferencesOf[] = QT_TRANSLATE_NOOP("NuclideResults", " の参照");
constexpr char kNoReferences[] = QT_TRANSLATE_NOOP("NuclideResults", " の参照スペクトルなし");
constexpr char kInseparable[] = QT_TRANSLATE_NOOP("NuclideResults", " の参照では分離できない核種: ");
constexpr char kScreeningLevel[] = QT_TRANSLATE_NOOP("NuclideResults", "スクリーニングレベル ");
constexpr char kListSeparator[] = QT_TRANSLATE_NOOP("NuclideResults", "、");
// In place of the activity whose efficiency was made with another window.
constexpr char kWindowChanged[] = QT_TRANSLATE_NOOP("NuclideResults", "校正時と異なるウィンドウ");

// Two lines each where that keeps the columns narrow.
constexpr const char* kHeaders[ColumnCount] = { QT_TRANSLATE_NOOP("NuclideResults", "測定"),
    QT_TRANSLATE_NOOP("NuclideResults", "核種"), QT_TRANSLATE_NOOP("NuclideResults", "解析法"), "E\n[keV]",
    QT_TRANSLATE_NOOP("NuclideResults", "下限\n[keV]"), QT_TRANSLATE_NOOP("NuclideResults", "上限\n[keV]"),
    QT_TRANSLATE_NOOP("NuclideResults", "ch数"), QT_TRANSLATE_NOOP("NuclideResults", "グロス"),
    QT_TRANSLATE_NOOP("NuclideResults", "連続部"), QT_TRANSLATE_NOOP("NuclideResults", "正味 ± 1σ"),
    QT_TRANSLATE_NOOP("NuclideResults", "決定\nしきい値"), QT_TRANSLATE_NOOP("NuclideResults", "検出\n限界"),
    QT_TRANSLATE_NOOP("NuclideResults", "放射能濃度 ± 1σ\n[Bq/kg]"),
    QT_TRANSLATE_NOOP("NuclideResults", "決定しきい値\n[Bq/kg]"),
    QT_TRANSLATE_NOOP("NuclideResults", "検出限界\n[Bq/kg]"), QT_TRANSLATE_NOOP("NuclideResults", "判定"),
    QT_TRANSLATE_NOOP("NuclideResults", "注記") };

// 27 columns in the order ResultsCsv writes them: 6 for the slot, 20 from CsvCells and the note
// labels last. A column added here needs its cell in every branch of CsvCells, or the later ones
// shift.
constexpr const char* kCsvHeaders[] = { QT_TRANSLATE_NOOP("NuclideResults", "測定"),
    QT_TRANSLATE_NOOP("NuclideResults", "ファイル"), QT_TRANSLATE_NOOP("NuclideResults", "シフト [ch]"),
    QT_TRANSLATE_NOOP("NuclideResults", "解析法"), QT_TRANSLATE_NOOP("NuclideResults", "ゲイン"),
    QT_TRANSLATE_NOOP("NuclideResults", "χ2/ν"), QT_TRANSLATE_NOOP("NuclideResults", "核種"), "E [keV]",
    QT_TRANSLATE_NOOP("NuclideResults", "下限 [keV]"), QT_TRANSLATE_NOOP("NuclideResults", "上限 [keV]"),
    QT_TRANSLATE_NOOP("NuclideResults", "ch数"), QT_TRANSLATE_NOOP("NuclideResults", "グロス"),
    QT_TRANSLATE_NOOP("NuclideResults", "連続部"), QT_TRANSLATE_NOOP("NuclideResults", "ピーク"),
    QT_TRANSLATE_NOOP("NuclideResults", "ピーク 1σ"), QT_TRANSLATE_NOOP("NuclideResults", "BGピーク"),
    QT_TRANSLATE_NOOP("NuclideResults", "BGピーク 1σ"), QT_TRANSLATE_NOOP("NuclideResults", "正味"),
    QT_TRANSLATE_NOOP("NuclideResults", "正味 1σ"), QT_TRANSLATE_NOOP("NuclideResults", "決定しきい値"),
    QT_TRANSLATE_NOOP("NuclideResults", "検出限界"),
    QT_TRANSLATE_NOOP("NuclideResults", "放射能濃度 [Bq/kg]"),
    QT_TRANSLATE_NOOP("NuclideResults", "放射能濃度 1σ [Bq/kg]"),
    QT_TRANSLATE_NOOP("NuclideResults", "決定しきい値 [Bq/kg]"),
    QT_TRANSLATE_NOOP("NuclideResults", "検出限界 [Bq/kg]"), QT_TRANSLATE_NOOP("NuclideResults", "判定"),
    QT_TRANSLATE_NOOP("NuclideResults", "注記") };

constexpr char kNotWholeKeV[] = QT_TRANSLATE_NOOP("NuclideResults",
    ": 校正のエネルギーが 0 keV から整数 keV の刻みではありません。グラフのエネルギー軸は整数 keV "
    "の刻みで描かれるため、計数に使う校正エネルギーとずれます。");
constexpr char kDamagedEfficiencies[] = QT_TRANSLATE_NOOP(
    "NuclideResults", "ATSEfficiencyDef.txt の記述に間違いがあるため、放射能濃度は求められません。");

// Only converts, without looking up a translation: for symbols, names and texts that other modules
// supply.
QString Text(const char* cp932) { return platform::FromCP932(cp932); }
QString Text(const std::string& cp932) { return platform::FromCP932(cp932.c_str()); }
// A text of this file's, in the user interface's language.
QString Tr(const char* cp932) { return platform::Translate("NuclideResults", cp932); }

QString Counts(double value) { return QString::number(value, 'f', 1); }

// Both numbers are rounded to one decimal separately: 12.34 and 1.26 give "12.3 ± 1.3".
QString WithUncertainty(double value, double uncertainty)
{
    return Counts(value) + Text(kPlusMinus) + Counts(uncertainty);
}

// Both conditions count: a line without a gap can still have an invalid activity.
bool HasActivity(const LineAnalysis& line) { return line.gap == ActivityGap::None && line.activity.valid; }

bool IsFit(const SlotResults& results) { return results.analysis.method == AnalysisMethod::Fit; }

// The slot must be 1 or 2, as it indexes the names unchecked.
QString SlotName(const SlotResults& results) { return Tr(kSlotNames[results.slot - 1]); }

QString BaseName(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).fileName(); }

QString MethodName(const SlotResults& results) { return Tr(IsFit(results) ? kFitMethod : kWindowMethod); }

// Without a background measurement a detected peak is reported only as a peak that is not
// background-corrected, since it may not come from the sample.
QString DetectionText(const SlotResults& results, bool detected)
{
    if (!detected)
        return Tr(kNotDetected);
    return Tr(results.analysis.hasBackground ? kDetected : kPeakWithoutBackground);
}

// Appends the codes not yet present, keeping the order of first appearance. The lists are short,
// so a linear search will do.
void AddCodes(std::vector<std::string>& codes, const std::vector<std::string>& more)
{
    for (const std::string& code : more) {
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
}

// The note codes of row: its own, then the file's. The sum's row says
// "no background" even where no verdict was reached for other reasons.
std::vector<std::string> RowNotes(const SlotResults& results, const ResultRow& row)
{
    const MeasurementAnalysis& analysis = results.analysis;
    std::vector<std::string> codes;
    switch (row.kind) {
    case ResultRow::Kind::WindowLine:
        codes = analysis.windowScreening.lineNotes[row.index];
        break;
    case ResultRow::Kind::FitNuclide:
        codes = FitNuclideNotes(analysis.fit, static_cast<std::size_t>(row.index));
        break;
    case ResultRow::Kind::Sum:
        // Put in first, and AddCodes keeps it from appearing twice should SumNotes return it as
        // well.
        if (!analysis.hasBackground)
            codes.emplace_back(kNoteNoBackground);
        AddCodes(codes, SumNotes(analysis));
        break;
    }
    // File notes go onto every row of the slot, after the row's own.
    AddCodes(codes, analysis.fileNotes);
    return codes;
}

// Short labels for the note column. ResultNotes gives the full sentences for the same codes.
QString NoteLabels(const std::vector<std::string>& codes)
{
    QString labels;
    for (const std::string& code : codes)
        labels += (labels.isEmpty() ? QString() : Tr(kListSeparator)) + Text(NoteLabel(code));
    return labels;
}

// The 605 keV row beside detected 137Cs keeps its limits off the screen.
bool LimitsHidden(const SlotResults& results, const ResultRow& row)
{
    // The index is used as a window line, so this may be asked for WindowLine rows only.
    const std::vector<std::string>& notes = results.analysis.windowScreening.lineNotes[row.index];
    return std::find(notes.begin(), notes.end(), kNoteCesium137Interference) != notes.end();
}

QString ContainerLabel(const Measurement& m)
{
    // Checked before the .ats code, so an empty geometry reads as unknown whatever the code says.
    if (m.geometry.empty())
        return Tr(kUnknownContainer);
    // ContainerText pads its texts to equal length, hence trimmed(): code 1 gives "容器 500 [ml]".
    // Codes outside 0 to 2 fall through to the geometry as written, rather than showing
    // "(unknown)".
    if (m.ats && m.ats->geometryCode >= 0 && m.ats->geometryCode <= 2)
        return Tr(kContainer) + Text(ContainerText(m.ats->geometryCode)).trimmed();
    return Tr(kContainer) + Text(Utf8ToCP932(m.geometry));
}

QString NuclideNames(const std::vector<FitNuclide>& nuclides)
{
    QStringList names;
    for (FitNuclide nuclide : nuclides)
        names << QLatin1String(FitNuclideName(nuclide));
    return names.join(QStringLiteral(", "));
}

QString GainText(const SpectrumFit& fit) { return QString::number(fit.gain, 'f', 4); }

// With no degrees of freedom there is nothing to divide by, so a dash is shown. Otherwise 53 over
// 50 gives "1.06".
QString ChiSquareText(const SpectrumFit& fit)
{
    return fit.degreesOfFreedom > 0 ? QString::number(fit.chiSquare / fit.degreesOfFreedom, 'f', 2)
                                    : Text(kNotApplicable);
}

// "フィット (容器 1000 [ml] の参照): ゲイン 1.0029、χ2/ν 1.06 / スクリーニングレベル 50 Bq/kg",
// or the window method's with what the container's references lack.
QString SumText(const SlotResults& results)
{
    const MeasurementAnalysis& analysis = results.analysis;
    QString text = MethodName(results) + QStringLiteral(" (") + ContainerLabel(*results.measurement);
    if (IsFit(results)) {
        const SpectrumFit& fit = analysis.fit.fit;
        // The fit's text closes the parenthesis right after the references and puts the gain or
        // the failure behind it. The window method's text keeps its remark inside and closes the
        // parenthesis at the end of its branch.
        text += Tr(kReferencesOf) + QStringLiteral("): ")
            + (fit.valid ? Tr(kGain) + GainText(fit) + Tr(kListSeparator) + Text(kChiSquarePerDof)
                        + ChiSquareText(fit)
                         : Tr(kFitFailed));
    } else {
        // Nothing is said about references when the container is unknown, as the sentence would
        // have no container to refer to.
        if (!results.measurement->geometry.empty())
            text += analysis.references ? Tr(kInseparable) + NuclideNames(analysis.references->inseparable)
                                        : Tr(kNoReferences);
        text += QLatin1Char(')');
    }
    return text + QStringLiteral(" / ") + Tr(kScreeningLevel) + QString::number(analysis.screeningLevel)
        + QStringLiteral(" Bq/kg");
}

// The value and decision threshold are taken as present in any estimate. Only the detection limit
// can be missing, and then shows a dash.
void SetActivityCells(QString cells[ColumnCount], const FitEstimate& estimate)
{
    cells[ActivityWithUncertainty] = WithUncertainty(estimate.value, estimate.uncertainty);
    cells[ActivityThreshold] = Counts(estimate.decisionThreshold);
    cells[ActivityLimit] = estimate.limitExists ? Counts(estimate.detectionLimit) : Text(kNotApplicable);
}

void WindowLineCells(const SlotResults& results, const ResultRow& row, QString cells[ColumnCount])
{
    // One index serves the line's analysis, its energy window and its entry in kNuclideLines, so
    // the three arrays must keep the same order.
    const int line = row.index;
    const LineAnalysis& analysis = results.analysis.window.lines[line];
    const EnergyWindow& window = results.analysis.windows[line];
    const PeakCount& c = analysis.count;
    const ActivityResult& a = analysis.activity;
    cells[Nuclide] = Text(kNuclideLines[line].label);
    cells[Energy] = QString::number(kNuclideLines[line].energy);
    cells[Low] = QString::number(window.low, 'f', 1);
    cells[High] = QString::number(window.high, 'f', 1);
    cells[Channels] = QString::number(c.channels);
    // Dashes first, then the blocks below overwrite what exists. This relies on the columns from
    // Gross to Decision following one another, the activity columns included.
    for (int column = Gross; column <= Decision; ++column)
        cells[column] = Text(kNotApplicable);
    // A hidden limit becomes an empty cell, not a dash: the value exists but is withheld. The
    // counts, the activity and the verdict stay visible.
    const bool hidden = LimitsHidden(results, row);
    if (c.valid) {
        cells[Gross] = Counts(c.gross);
        cells[Continuum] = Counts(c.continuum);
        cells[NetWithUncertainty] = WithUncertainty(c.net, c.netUncertainty);
        cells[Threshold] = hidden ? QString() : Counts(c.decisionThreshold);
        cells[Limit] = hidden ? QString() : Counts(c.detectionLimit);
        cells[Decision] = DetectionText(results, c.detected);
    }
    // The other reasons for a missing activity keep the dash. This block and the next exclude each
    // other, because HasActivity requires that there is no gap.
    if (analysis.gap == ActivityGap::WindowChanged)
        cells[ActivityWithUncertainty] = Tr(kWindowChanged);
    if (HasActivity(analysis)) {
        cells[ActivityWithUncertainty] = WithUncertainty(a.value, a.uncertainty);
        cells[ActivityThreshold] = hidden ? QString() : Counts(a.decisionThreshold);
        // When the limit is not valid the dash stays, even in a row whose limits are hidden.
        if (a.limitValid)
            cells[ActivityLimit] = hidden ? QString() : Counts(a.detectionLimit);
    }
}

void FitNuclideCells(const SlotResults& results, const ResultRow& row, QString cells[ColumnCount])
{
    // A fit has no window of its own per nuclide, so the columns from the energy to the counting
    // limits are not set and stay empty.
    const FitNuclideResult& nuclide = results.analysis.fit.nuclides[static_cast<std::size_t>(row.index)];
    cells[Nuclide] = QLatin1String(FitNuclideName(nuclide.nuclide));
    for (int column = ActivityWithUncertainty; column <= ActivityLimit; ++column)
        cells[column] = Text(kNotApplicable);
    if (nuclide.concentration)
        SetActivityCells(cells, *nuclide.concentration);
    // The verdict comes from the becquerel estimate, so it is given even when there is no
    // concentration and the activity cells show dashes.
    cells[Decision] = DetectionText(results, nuclide.becquerel.detected);
}

void SumCells(const SlotResults& results, QString cells[ColumnCount])
{
    cells[Nuclide] = Text(kCesiumSum);
    // The summary sentence takes a single cell. The other cells up to the activity columns stay
    // empty.
    cells[kSumTextFirst] = SumText(results);
    for (int column = ActivityWithUncertainty; column <= Decision; ++column)
        cells[column] = Text(kNotApplicable);
    if (const std::optional<CesiumSumResult> sum = CesiumSumOf(results.analysis)) {
        cells[ActivityWithUncertainty] = WithUncertainty(sum->value, sum->uncertainty);
        // A sum without a decision threshold leaves this cell empty, whereas a missing detection
        // limit keeps its dash.
        cells[ActivityThreshold] = sum->decisionThreshold ? Counts(*sum->decisionThreshold) : QString();
        if (sum->detectionLimit)
            cells[ActivityLimit] = Counts(*sum->detectionLimit);
    }
    // The verdict is fetched apart from the sum, so either can be present without the other.
    // Without a verdict the dash stays.
    if (const std::optional<ScreeningResult>& screening = ScreeningOf(results.analysis))
        cells[Decision] = Text(VerdictText(screening->verdict));
}

// The value is evaluated by the caller even when exists is false, so an optional has to be passed
// with value_or, not dereferenced.
QString CsvIf(bool exists, double value) { return exists ? CsvNumber(value) : QString(); }

// The CSV cells from "核種" to "判定" of row, at full precision.
QStringList CsvCells(const SlotResults& results, const ResultRow& row)
{
    const MeasurementAnalysis& analysis = results.analysis;
    QStringList cells;
    // Each branch below must add exactly 20 cells, and this fills the columns that do not apply to
    // a row kind.
    const auto empty = [&cells](int count) {
        for (int i = 0; i < count; ++i)
            cells << QString();
    };
    // Four cells: value, uncertainty, decision threshold and detection limit, in the order of the
    // Bq/kg columns.
    const auto estimate = [&cells](const FitEstimate& e) {
        cells << CsvNumber(e.value) << CsvNumber(e.uncertainty) << CsvNumber(e.decisionThreshold)
              << CsvIf(e.limitExists, e.detectionLimit);
    };
    switch (row.kind) {
    case ResultRow::Kind::WindowLine: {
        const int line = row.index;
        const LineAnalysis& l = analysis.window.lines[line];
        const PeakCount& c = l.count;
        const ActivityResult& a = l.activity;
        const bool activity = HasActivity(l);
        cells << Text(kNuclideLines[line].label) << QString::number(kNuclideLines[line].energy)
              << CsvNumber(analysis.windows[line].low) << CsvNumber(analysis.windows[line].high)
              << QString::number(c.channels);
        // Ten cells in header order, from the gross counts to the detection limit. LimitsHidden is
        // not consulted here, so the CSV has limits that the table withholds.
        for (double value : { c.gross, c.continuum, c.peak, c.peakUncertainty, c.backgroundPeak,
                 c.backgroundPeakUncertainty, c.net, c.netUncertainty, c.decisionThreshold, c.detectionLimit })
            cells << CsvIf(c.valid, value);
        for (double value : { a.value, a.uncertainty, a.decisionThreshold })
            cells << CsvIf(activity, value);
        // The limit needs its own flag besides the activity, as an activity can be valid without
        // one. The verdict is left empty when the count is not valid.
        cells << CsvIf(activity && a.limitValid, a.detectionLimit)
              << (c.valid ? DetectionText(results, c.detected) : QString());
        break;
    }
    case ResultRow::Kind::FitNuclide: {
        const FitNuclideResult& nuclide = analysis.fit.nuclides[static_cast<std::size_t>(row.index)];
        cells << QLatin1String(FitNuclideName(nuclide.nuclide));
        // The 14 columns from "E [keV]" to the detection limit in counts: 1 + 14 + 4 + 1 makes the
        // 20 cells.
        empty(14);
        if (nuclide.concentration)
            estimate(*nuclide.concentration);
        else
            empty(4);
        cells << DetectionText(results, nuclide.becquerel.detected);
        break;
    }
    case ResultRow::Kind::Sum: {
        cells << Text(kCesiumSum);
        empty(14);
        const std::optional<CesiumSumResult> sum = CesiumSumOf(analysis);
        // The threshold and the limit are optional separately, so a sum can have either one empty.
        if (sum)
            cells << CsvNumber(sum->value) << CsvNumber(sum->uncertainty)
                  << CsvIf(sum->decisionThreshold.has_value(), sum->decisionThreshold.value_or(0))
                  << CsvIf(sum->detectionLimit.has_value(), sum->detectionLimit.value_or(0));
        else
            empty(4);
        const std::optional<ScreeningResult>& screening = ScreeningOf(analysis);
        cells << (screening ? Text(VerdictText(screening->verdict)) : QString());
        break;
    }
    }
    return cells;
}

} // namespace

// Translated at each call, so the headers follow the language in use at that moment.
QStringList ResultHeaders()
{
    QStringList headers;
    for (const char* header : kHeaders)
        headers << Tr(header);
    return headers;
}

QString SlotLabel(const SlotResults& results)
{
    // A slot without a file name shows only its own name, as there is no file or shift to tell.
    if (results.fileName.empty())
        return SlotName(results);
    // QString::number writes a minus sign but no plus, so that is added: 3 gives "+3ch", -2 gives
    // "-2ch" and 0 gives "0ch".
    const QString shift
        = (results.shift > 0 ? QStringLiteral("+") : QString()) + QString::number(results.shift);
    return SlotName(results) + QLatin1Char('\n') + BaseName(results.fileName) + QLatin1Char('\n') + Tr(kShift)
        + shift + QStringLiteral("ch");
}

std::vector<ResultRow> ResultRows(const SlotResults& results)
{
    std::vector<ResultRow> rows;
    // A fit has one row per fitted nuclide, the window method one per nuclide line, present or
    // not. The sum always comes last, and its index is not used.
    if (IsFit(results)) {
        for (std::size_t j = 0; j < results.analysis.fit.nuclides.size(); ++j)
            rows.push_back({ ResultRow::Kind::FitNuclide, static_cast<int>(j) });
    } else {
        for (int line = 0; line < kNuclideLineCount; ++line)
            rows.push_back({ ResultRow::Kind::WindowLine, line });
    }
    rows.push_back({ ResultRow::Kind::Sum, 0 });
    return rows;
}

QStringList RowCells(const SlotResults& results, const ResultRow& row)
{
    // Cells that the functions below do not set remain null strings and show as empty.
    QString cells[ColumnCount];
    cells[MeasurementSlot] = SlotLabel(results);
    cells[Method] = MethodName(results);
    switch (row.kind) {
    case ResultRow::Kind::WindowLine:
        WindowLineCells(results, row, cells);
        break;
    case ResultRow::Kind::FitNuclide:
        FitNuclideCells(results, row, cells);
        break;
    case ResultRow::Kind::Sum:
        SumCells(results, cells);
        break;
    }
    cells[Note] = NoteLabels(RowNotes(results, row));
    return QStringList(std::begin(cells), std::end(cells));
}

QString ResultNotes(const std::vector<SlotResults>& measurements, bool efficiencyFileDamaged)
{
    QString notes;
    // This concerns the efficiency file and not a slot, so it comes first and without a slot name.
    if (efficiencyFileDamaged)
        notes += Tr(kDamagedEfficiencies) + QLatin1Char('\n');
    for (const SlotResults& results : measurements) {
        const Measurement& m = *results.measurement;
        const auto note = [&](const QString& text) { notes += SlotName(results) + text + QLatin1Char('\n'); };
        // Checked only where the channels themselves are the keV steps. There, energies that are
        // not whole keV from 0 differ from the graph's axis.
        const std::vector<double> energies = ChannelEnergies(m);
        if (PlacementOf(m) == KeVPlacement::ChannelSteps
            && !IsWholeKeVFromZero(energies.data(), static_cast<int>(energies.size())))
            note(Tr(kNotWholeKeV));
        // File notes are on every row and line notes may recur, so the codes are gathered over all
        // rows first. Each sentence then appears once per slot, but can appear again for the other
        // slot.
        std::vector<std::string> codes;
        for (const ResultRow& row : ResultRows(results))
            AddCodes(codes, RowNotes(results, row));
        for (const std::string& code : codes)
            note(QStringLiteral(": ") + Text(NoteSentence(code)));
    }
    return notes;
}

CsvTable ResultsCsv(const std::vector<SlotResults>& measurements)
{
    CsvTable table;
    for (const char* header : kCsvHeaders)
        table.header << Tr(header);
    for (const SlotResults& results : measurements) {
        const SpectrumFit& fit = results.analysis.fit.fit;
        // Under the window method, or when the fit failed, the gain and χ2/ν cells stay empty.
        const bool fitted = IsFit(results) && fit.valid;
        // These six cells are repeated on each row of the slot, so every CSV line can be read or
        // sorted by itself.
        const QStringList slot { SlotName(results), BaseName(results.fileName), QString::number(results.shift),
            MethodName(results), CsvIf(fitted, fit.gain),
            CsvIf(fitted && fit.degreesOfFreedom > 0, fit.chiSquare / fit.degreesOfFreedom) };
        // + binds tighter than <<, so the row's cells are joined to the slot's first and the note
        // labels become the last cell: 6 + 20 + 1 = 27, as in kCsvHeaders.
        for (const ResultRow& row : ResultRows(results))
            table.rows.push_back(slot + CsvCells(results, row) << NoteLabels(RowNotes(results, row)));
    }
    return table;
}
