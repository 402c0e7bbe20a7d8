/*
 * Shows the nuclide results of up to two loaded measurements in one table, lets the user change
 * the energy windows, sampling dates and screening level there, and keeps these in files in the
 * work folder. A change to one of them updates the stored state, then Recount analyses the slots
 * again and FillTable redraws the cells, the notes and the bands on the graphs. m_results points
 * into m_values, so code that replaces m_values must run Recount before the results are read
 * again. OnInitDialog therefore reads the register, settings, references and efficiencies before
 * its first Recount.
 */
#include "ui/CNuclideWindowDlg.h"

#include "app/Folders.h"
#include "fit/AnalysisDefFile.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/MeasurementTime.h"
#include "measurement/AnalysisRefusal.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "platform/ControlWrappers.h"
#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "sample/FullWidthNumber.h"
#include "spectrum/ChannelCount.h"
#include "spectrum/WindowChannels.h"
#include "spectrum/WindowDefFile.h"
#include "spectrum/WindowEdit.h"
#include "translation/FillIn.h"
#include "translation/TextLookup.h"
#include "ui/CEfficiencyCalibrationDlg.h"
#include "ui/CSampleDetailsDlg.h"
#include "ui/GraphExport.h"
#include "ui/KeptDialogSize.h"
#include "ui/SamplingDateEdit.h"
#include "ui/WindowBandOverlay.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// These ids must match the controls of dialog 140. The ones named as frames only mark a place:
// OnInitDialog puts a Qt widget there instead, the table and the level's spin box taking over
// their frame's geometry before it is hidden.
constexpr int kTableFrameId = 1200;
constexpr int kNotesId = 1201;
constexpr int kSaveCsvId = 1202;
constexpr int kResetId = 1203;
constexpr int kShowOnGraphsId = 1206;
constexpr int kCalibrateId = 1207;
constexpr int kHintId = 1208;
constexpr int kSampleDetailsId = 1211;
// Per slot: the check box "その1 採取日時:" and the frame of its date's editor.
constexpr int kSampledIds[2] = { 1204, 1209 };
constexpr int kSamplingDateFrameIds[2] = { 1205, 1210 };
constexpr int kScreeningLevelFrameId = 1212;
constexpr int kScreeningLevelLabelId = 1213;
constexpr int kScreeningLevelUnitId = 1214;

// Translated under "CNuclideWindowDlg".
constexpr char kRegisterDamaged[] = QT_TRANSLATE_NOOP(
    "CNuclideWindowDlg", "SampleRegister.csv の記述に間違いがあるため、入力した試料情報は使われません。\n\n");
// Ends in a blank line because the reason for the failure is appended to it.
constexpr char kSampledNotSaved[]
    = QT_TRANSLATE_NOOP("CNuclideWindowDlg", "採取日時を SampleRegister.csv に保存できませんでした。\n\n");

// The lines of the two windows in place of the "%s"s.
constexpr char kOverlapNote[] = QT_TRANSLATE_NOOP("CNuclideWindowDlg",
    "%s keV / %s keV のウィンドウが重なっています。共有するチャンネルは両方に数えられます。");
// The order of the two energies matters here, unlike in the overlap note: first the line whose
// side band reaches over, then the line whose window it covers.
constexpr char kSideBandNote[] = QT_TRANSLATE_NOOP("CNuclideWindowDlg",
    "%s keV の側帯が %s keV のウィンドウにかかっています。"
    "そのピークが連続部に数えられ、正味が小さく出ます。");
constexpr char kCsvName[] = "ATSWindowCount.csv";
constexpr char kDamagedReferences[] = QT_TRANSLATE_NOOP("CNuclideWindowDlg",
    "ATSReferenceDef.txt の記述に間違いがあるため、参照スペクトルは使われず、ウィンドウ法で計数します。");
// The level of 50 is part of the text, so a change of the default in AnalysisDef needs a change
// here and in the translations.
constexpr char kDamagedAnalysisDef[] = QT_TRANSLATE_NOOP("CNuclideWindowDlg",
    "ATSAnalysisDef.txt の記述に間違いがあるため、スクリーニングレベルは初期値の 50 Bq/kg です。");
constexpr char kAnalysisDefReplaceQuestion[] = QT_TRANSLATE_NOOP("CNuclideWindowDlg",
    "ATSAnalysisDef.txt の記述に間違いがあります。\n\n"
    "このスクリーニングレベルを記したファイルに置き換えますか？");
constexpr char kSizeFileName[] = "NuclideWindowSize.txt";

// Looks up texts of this dialog only. Messages defined with another module, such as those for the
// window file, are translated under that module's own context by calling Translated directly.
std::string Tr(const char* cp932) { return Translated("CNuclideWindowDlg", cp932); }

// A note on the windows of two lines, their energies in text's "%s"s.
std::string LinesNote(const char* text, int first, int second)
{
    return FillIn(Tr(text), { std::to_string(first), std::to_string(second) });
}

// Gives null when the id is not that of a button. Callers use the result without a test, so pass
// only ids of check boxes or push buttons.
QAbstractButton* Button(const platform::CDialog& dialog, int id)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

// Where the dialog's size is kept; none without a work folder.
std::string SizeFilePath()
{
    // The name is appended without a separator, so workFolder has to end in one.
    return workFolder[0] == '\0' ? std::string() : workFolder + std::string(kSizeFileName);
}

// The CSV goes beside the measurement of slot 1 (or of slot 2 alone).
std::string ProposedCsvPath(const std::string& measurement)
{
    if (measurement.empty())
        return kCsvName;
    // File names are in the file system's encoding, not CP932 like the dialog's texts, hence
    // decodeName and encodeName around the path work.
    const QFileInfo file(QFile::decodeName(measurement.c_str()));
    return QFile::encodeName(file.dir().filePath(QString::fromLatin1(kCsvName))).toStdString();
}

// The width of text's longest line with a cell's margins.
int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    // Measured line by line, since a label's line breaks would not count as breaks in a single
    // advance. Lines of 80 and 100 pixels give 100 + 12 = 112.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + 12;
}

} // namespace

// A slot's measurement must point to an optional, empty when nothing is loaded; the pointer itself
// is followed without a null test. The slots are copied but not what they point to, so the
// measurements have to live as long as the dialog.
CNuclideWindowDlg::CNuclideWindowDlg(const Slot& slot1, const Slot& slot2,
    const EnergyWindow windows[kNuclideLineCount], QWidget* parent)
    : platform::CDialog(140, parent)
    , m_slots { slot1, slot2 }
{
    // The dialog works on its own copy, so edits do not reach the caller's array.
    std::copy(windows, windows + kNuclideLineCount, m_windows);
    MapClicked(kSaveCsvId, [this] { OnSaveCsv(); });
    MapClicked(kResetId, [this] { OnResetWindows(); });
    MapClicked(kCalibrateId, [this] { OnCalibrate(); });
    MapClicked(kSampleDetailsId, [this] { OnSampleDetails(); });
    for (int slot = 0; slot < 2; ++slot)
        MapClicked(kSampledIds[slot], [this, slot] {
            // Ticking the box is a complete edit and is saved at once. Typing in the date's editor
            // only recounts, and the save waits until the editor is left.
            OnSamplingDateChanged(slot);
            SaveSamplingDate(slot);
        });
    MapClicked(kShowOnGraphsId, [this] { ShowOverlays(); });
}

// Defined here, where WindowBandOverlay is a complete type, as destroying the owned overlays
// requires.
CNuclideWindowDlg::~CNuclideWindowDlg() = default;

bool CNuclideWindowDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    QWidget* frame = GetDlgItem(kTableFrameId);
    m_table = new QTableWidget(0, ColumnCount, frame->parentWidget());
    m_table->setGeometry(frame->geometry());
    frame->hide();
    m_table->setHorizontalHeaderLabels(ResultHeaders());
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->show();
    connect(
        m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { OnWindowEdited(item); });

    // Each slot's sampling date, kept in the register when it is left.
    ReadSamples();
    for (int slot = 0; slot < 2; ++slot) {
        m_samplingDates[slot]
            = PlaceSamplingDateEdit(GetDlgItem(kSamplingDateFrameIds[slot]), nullptr, std::nullopt);
        connect(m_samplingDates[slot], &QDateTimeEdit::dateTimeChanged, this, [this, slot] {
            // While the box is off the sample counts as undated, so a change of the editor's value
            // must not bring a date into the analysis.
            if (Button(*this, kSampledIds[slot])->isChecked())
                OnSamplingDateChanged(slot);
        });
        connect(m_samplingDates[slot], &QDateTimeEdit::editingFinished, this,
            [this, slot] { SaveSamplingDate(slot); });
    }
    ShowSamplingDates();
    Button(*this, kShowOnGraphsId)->setChecked(true);

    QWidget* levelFrame = GetDlgItem(kScreeningLevelFrameId);
    m_screeningLevel = new QSpinBox(levelFrame->parentWidget());
    m_screeningLevel->setGeometry(levelFrame->geometry());
    // The range comes before the stored level is read, because a spin box clamps what it is given:
    // with Qt's default maximum of 99, a stored 100 would turn into 99. The change handler is
    // connected only after that, so loading the level is not taken for an edit.
    m_screeningLevel->setRange(kScreeningLevelMin, kScreeningLevelMax);
    levelFrame->hide();
    ReadAnalysisSettings();
    m_screeningLevel->show();
    connect(m_screeningLevel, qOverload<int>(&QSpinBox::valueChanged), this,
        [this](int level) { OnScreeningLevelChanged(level); });
    {
        // The inner block ends the wait cursor before ReadEfficiencies, which may open a message
        // box. The library is loaded once here and serves every later Recount.
        const platform::ScopedWaitCursor wait;
        m_references = LoadReferenceLibrary(workFolder, LoadMeasurement);
    }

    // The table takes what the window grows by; the rest stays below it.
    m_layout = StretchLayout(ClientArea()->size());
    m_layout.Add(m_table, StretchLayout::Wider | StretchLayout::Taller);
    m_layout.Add(GetDlgItem(kNotesId), StretchLayout::Wider | StretchLayout::FollowBottom);
    for (QWidget* control :
        { GetDlgItem(kSampledIds[0]), static_cast<QWidget*>(m_samplingDates[0]), GetDlgItem(kSampledIds[1]),
            static_cast<QWidget*>(m_samplingDates[1]), GetDlgItem(kShowOnGraphsId),
            GetDlgItem(kScreeningLevelLabelId), static_cast<QWidget*>(m_screeningLevel),
            GetDlgItem(kScreeningLevelUnitId), GetDlgItem(kHintId) })
        m_layout.Add(control, StretchLayout::FollowBottom);
    for (int id : { kSampleDetailsId, kCalibrateId, kSaveCsvId, static_cast<int>(platform::IDCANCEL) })
        m_layout.Add(GetDlgItem(id), StretchLayout::FollowRight | StretchLayout::FollowBottom);

    ReadEfficiencies();
    Recount();
    FillTable();
    ShowOverlays();
    // Comes last because it is given the filled table, and because a resize goes through OnSize,
    // which needs m_layout complete.
    OpenAtKeptSize(*this, *m_table, SizeFilePath());
    return true;
}

void CNuclideWindowDlg::OnDestroy()
{
    KeepDialogSize(*this, SizeFilePath());
    // A date still being typed may not have raised editingFinished yet, so both slots are saved
    // once more. This costs nothing when the date is already registered, as SaveSamplingDate then
    // returns early.
    for (int slot = 0; slot < 2; ++slot)
        SaveSamplingDate(slot);
    m_overlays.clear();
    platform::CDialog::OnDestroy();
}

void CNuclideWindowDlg::OnSize(platform::SizeType, int cx, int cy) { m_layout.Apply(QSize(cx, cy)); }

void CNuclideWindowDlg::ReadEfficiencies()
{
    // Only -1 means a damaged file. The flag makes Recount pass no efficiencies at all, so
    // whatever a partly read file left in m_efficiencies is not used, and it is renewed on each
    // read, so a repaired file counts again.
    m_efficienciesDamaged = ReadEfficiencyDef(workFolder, m_efficiencies) == -1;
    if (m_efficienciesDamaged)
        platform::ShowMessageBox(this, Translated("EfficiencyDefFile", kEfficiencyDefErrorMessage).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

// The register's details of each loaded slot; a damaged register is told
// of and the files' own values are used.
void CNuclideWindowDlg::ReadSamples()
{
    std::string error;
    // Starts from an empty register, so entries of an earlier read do not survive into this one.
    m_register = SampleRegister();
    if (ReadSampleRegister(workFolder, m_register, error) == RegisterState::Damaged)
        platform::ShowMessageBox(this, (Tr(kRegisterDamaged) + Utf8ToCP932(error)).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    for (int slot = 0; slot < 2; ++slot) {
        const Slot& s = m_slots[slot];
        // An unloaded slot is left without values, and the other methods take that as the sign to
        // skip it. Replacing the values also invalidates the measurement pointers in m_results
        // until the next Recount.
        m_values[slot].reset();
        if (*s.measurement)
            m_values[slot] = EffectiveSampleValues(**s.measurement, m_register.Find(s.sha256), nullptr);
    }
}

void CNuclideWindowDlg::ShowSamplingDates()
{
    for (int slot = 0; slot < 2; ++slot) {
        // Without the blocker, filling the editor would raise dateTimeChanged and, with the box
        // ticked, be handled as an edit by the user, with a recount in the middle of the update.
        const QSignalBlocker quiet(m_samplingDates[slot]);
        const std::optional<SampleValues>& values = m_values[slot];
        QAbstractButton* sampled = Button(*this, kSampledIds[slot]);
        sampled->setEnabled(values.has_value());
        sampled->setChecked(values && values->details.sampled);
        m_samplingDates[slot]->setEnabled(values && values->details.sampled);
        ShowSamplingDate(m_samplingDates[slot], values ? &values->measurement : nullptr,
            values ? values->details.sampled : std::nullopt);
    }
}

// The slot's sampling date as its check box and editor show it.
void CNuclideWindowDlg::OnSamplingDateChanged(int slot)
{
    std::optional<SampleValues>& values = m_values[slot];
    const bool dated = Button(*this, kSampledIds[slot])->isChecked();
    m_samplingDates[slot]->setEnabled(dated);
    if (!values)
        return;
    // Both forms of the date are cleared first and then set together, so they cannot disagree:
    // samplingTime is always derived from details.sampled, and an unticked box leaves neither.
    values->details.sampled.reset();
    values->samplingTime.reset();
    if (dated) {
        values->details.sampled = SamplingDateOf(m_samplingDates[slot]->dateTime());
        values->samplingTime = LocalMoment(*values->details.sampled);
    }
    Recount();
    FillTable();
}

// Keeps the slot's sampling date in the register when it differs from the
// one kept there.
void CNuclideWindowDlg::SaveSamplingDate(int slot)
{
    const std::optional<SampleValues>& values = m_values[slot];
    const std::string& sha256 = m_slots[slot].sha256;
    // The digest is the register's key, so a slot without one cannot be kept there.
    if (!values || sha256.empty())
        return;
    const SampleEntry* registered = m_register.Find(sha256);
    // Starts from the registered entry, so the sample's other details are written back unchanged
    // along with the new date.
    SampleEntry entry = registered ? *registered : SampleEntry();
    const auto text = [](const std::optional<::SamplingDate>& date) {
        return date ? SamplingDateText(*date) : std::string();
    };
    // Compared as text, with no date as the empty string. An unregistered sample left undated
    // compares equal and so gets no entry, while removing a registered date differs and is saved.
    if (text(entry.sampled) == text(values->details.sampled))
        return;
    entry.sampled = values->details.sampled;
    std::string error;
    if (!SaveSampleEntry(workFolder, sha256, entry, error)) {
        platform::ShowMessageBox(this, (Tr(kSampledNotSaved) + Utf8ToCP932(error)).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
        return;
    }
    // Updated only after the file was written. After a failure the comparison above still finds a
    // difference, so the next call tries again, while the analysis goes on with the date entered.
    m_register.Put(sha256, entry);
}

void CNuclideWindowDlg::OnSampleDetails()
{
    // ReadSamples below rebuilds the values from the register, so a date not yet saved would be
    // lost when the details dialog returns with changes.
    for (int slot = 0; slot < 2; ++slot)
        SaveSamplingDate(slot);
    CSampleDetailsDlg details(m_slots[0], m_slots[1], this);
    details.DoModal();
    if (!details.Saved())
        return;
    ReadSamples();
    ShowSamplingDates();
    Recount();
    FillTable();
}

// A damaged file keeps the default level until the user sets one.
void CNuclideWindowDlg::ReadAnalysisSettings()
{
    AnalysisDef settings;
    if (ReadAnalysisDef(workFolder, settings) == -1)
        m_analysisDefSaving = FileSaving::AsksFirst;
    const QSignalBlocker quiet(m_screeningLevel);
    m_screeningLevel->setValue(settings.screeningLevel);
}

// The level counts at once and is saved; a damaged file is replaced only
// when the user agrees, asked once.
void CNuclideWindowDlg::OnScreeningLevelChanged(int level)
{
    if (m_analysisDefSaving == FileSaving::AsksFirst) {
        const bool replace = platform::ShowMessageBox(this, Tr(kAnalysisDefReplaceQuestion).c_str(),
                                 platform::MessageButtons::OkCancel, platform::MessageIcon::Exclamation)
            == platform::IDOK;
        // The answer stands for as long as the dialog does. After Declined, new levels still count
        // in the analysis but are not written.
        m_analysisDefSaving = replace ? FileSaving::Saves : FileSaving::Declined;
    }
    AnalysisDef settings;
    settings.screeningLevel = level;
    if (m_analysisDefSaving == FileSaving::Saves && !WriteAnalysisDef(workFolder, settings))
        ShowWriteFailure(this, std::string(workFolder) + kAnalysisDefFileName);
    Recount();
    FillTable();
}

// Builds results, rows and refusals anew from the current state and draws nothing; FillTable must
// follow, since the rows on screen are looked up in m_rows when a cell is edited.
void CNuclideWindowDlg::Recount()
{
    MeasurementAnalysisSettings settings;
    AnalysisSettings& window = settings.window;
    std::copy(m_windows, m_windows + kNuclideLineCount, window.windows);
    // Null tells the analysis that there are no usable efficiencies.
    window.efficiencies = m_efficienciesDamaged ? nullptr : &m_efficiencies;
    settings.references = &m_references;
    // The spin box exists only once OnInitDialog has made it; before that the settings' own
    // default level stands.
    if (m_screeningLevel != nullptr)
        settings.screeningLevel = m_screeningLevel->value();

    m_results.clear();
    m_rows.clear();
    m_refusals.clear();
    for (int slot = 1; slot <= 2; ++slot) {
        const Slot& s = m_slots[slot - 1];
        const std::optional<SampleValues>& values = m_values[slot - 1];
        if (!values)
            continue;
        const std::string refusal = AnalysisRefusal(s.fileName, values->measurement);
        if (!refusal.empty()) {
            // A refused slot gets no rows, and its reason appears at the top of the notes instead.
            m_refusals += refusal + '\n';
            continue;
        }
        m_results.push_back({ slot, s.fileName, s.shift, &values->measurement,
            AnalyseSampleValues(*values, s.shift, settings) });
        // Rows refer to their results by position in m_results, not by slot number: with only slot
        // 2 loaded, its rows carry 0 while the result's slot is 2. An index also stays valid when
        // the vector grows for the second slot.
        const int index = static_cast<int>(m_results.size()) - 1;
        for (const ResultRow& row : ResultRows(m_results.back()))
            m_rows.push_back({ index, row });
    }
}

void CNuclideWindowDlg::FillTable()
{
    // Placing cells raises itemChanged, which would enter OnWindowEdited and from there FillTable
    // again.
    const QSignalBlocker quiet(m_table);
    m_table->clearSpans();
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    const auto isSum = [this](int r) { return m_rows[r].result.kind == ResultRow::Kind::Sum; };
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const Row& row = m_rows[r];
        const QStringList cells = RowCells(m_results[row.slot], row.result);
        const bool firstOfSlot = r == 0 || m_rows[r - 1].slot != row.slot;
        for (int column = 0; column < ColumnCount; ++column) {
            const bool spanned = (column == MeasurementSlot || column == Method) && !firstOfSlot;
            auto* item = new QTableWidgetItem(spanned ? QString() : cells[column]);
            // The hint gives the label its full width but a height of 1, so a label of several
            // lines widens the column without stretching the row.
            if (column == MeasurementSlot && firstOfSlot)
                item->setSizeHint(QSize(WidestLine(m_table->fontMetrics(), cells[column]), 1));
            // Only the two window edges of a row that has a window of its own can be edited;
            // OnWindowEdited applies the same test.
            if (row.WindowLine() < 0 || (column != Low && column != High))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column >= (isSum(r) ? ActivityWithUncertainty : Energy) && column <= ActivityLimit)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, column, item);
        }
    }
    // The sum's description of the analysis takes the cells from the energy
    // to the detection limit, and its verdict may wrap; the columns get their
    // widths without them.
    std::vector<QString> descriptions(m_rows.size()), verdicts(m_rows.size());
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (isSum(r)) {
            descriptions[r] = m_table->takeItem(r, kSumTextFirst)->text();
            verdicts[r] = m_table->takeItem(r, Decision)->text();
        }
    }
    m_table->resizeColumnsToContents();
    // The column is kept at least wide enough for this verdict, because the sums' verdicts were
    // taken out before the widths were worked out.
    const int verdictWidth
        = m_table->fontMetrics().horizontalAdvance(platform::FromCP932(VerdictText(Verdict::Unreliable)))
        + 12;
    m_table->setColumnWidth(Decision, std::max(m_table->columnWidth(Decision), verdictWidth));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (!isSum(r))
            continue;
        const std::pair<int, QString> cells[] = { { kSumTextFirst, descriptions[r] }, { Decision, verdicts[r] } };
        for (const auto& [column, text] : cells) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_table->setItem(r, column, item);
        }
        m_table->setSpan(r, kSumTextFirst, 1, kSumTextLast - kSumTextFirst + 1);
    }
    // A slot's label and method once, beside all its rows; the label's
    // lines do not make its first row taller.
    for (int first = 0, r = 1; r <= m_table->rowCount(); ++r) {
        // The loop runs one step past the last row to close the last group, and the row count is
        // tested first so that m_rows is not read there. Rows of results 0, 0, 0, 1, 1 give a span
        // of 3 rows from row 0 when r is 3, and one of 2 rows from row 3 when r is 5.
        if (r < m_table->rowCount() && m_rows[r].slot == m_rows[first].slot)
            continue;
        for (int column : { static_cast<int>(MeasurementSlot), static_cast<int>(Method) })
            m_table->setSpan(first, column, r - first, 1);
        first = r;
    }
    ShowNotes();
    ShowOverlays();
}

// The notice of a damaged window file that still stands, every pair of
// windows that overlap, every side band that takes channels of another
// window (with the first slot's calibration), damaged settings and the
// references of the slots' containers that cannot be used, then what the
// results lack.
void CNuclideWindowDlg::ShowNotes()
{
    // The notice of the window file stays after the user declined to replace it, since the file is
    // then still damaged.
    std::string overlaps = m_refusals
        + (m_fileSaving == FileSaving::Saves ? ""
                                             : Translated("WindowDefFile", kWindowDefDamagedNote) + '\n');
    for (int i = 0; i < kNuclideLineCount; ++i) {
        for (int j = i + 1; j < kNuclideLineCount; ++j) {
            // Overlap is mutual, so each pair is tested once. The side band test below has a
            // direction and runs over both orders: the band of one line may reach the other's
            // window without the reverse being true.
            if (WindowsOverlap(m_windows[i], m_windows[j]))
                overlaps += LinesNote(kOverlapNote, kNuclideLines[i].energy, kNuclideLines[j].energy) + '\n';
        }
    }
    // Side bands are judged in channels, which takes a measurement's energy calibration; with no
    // results there is none to use.
    if (!m_results.empty()) {
        const std::vector<double> energies = ChannelEnergies(*m_results.front().measurement);
        for (int i = 0; i < kNuclideLineCount; ++i) {
            for (int j = 0; j < kNuclideLineCount; ++j) {
                if (i != j
                    && SideBandTakesWindow(energies.data(), static_cast<int>(energies.size()), m_windows[i].low,
                        m_windows[i].high, m_windows[j].low, m_windows[j].high))
                    overlaps
                        += LinesNote(kSideBandNote, kNuclideLines[i].energy, kNuclideLines[j].energy) + '\n';
            }
        }
    }
    // Shown only until the user first changes the level. After that the level is the user's own,
    // even if replacing the file was declined, and a note that the default applies would be wrong.
    if (m_analysisDefSaving == FileSaving::AsksFirst)
        overlaps += Tr(kDamagedAnalysisDef) + '\n';
    if (m_references.state == -1)
        overlaps += Tr(kDamagedReferences) + '\n';
    std::vector<std::string> problems;
    for (const SlotResults& results : m_results) {
        if (const GeometryResponses* references = m_references.GeometryFor(results.measurement->geometry)) {
            for (const std::string& problem : references->problems) {
                // Two slots measured in the same container share its references, so each problem
                // would otherwise be listed twice.
                if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                    problems.push_back(problem);
            }
        }
    }
    for (const std::string& problem : problems)
        overlaps += problem + '\n';
    const QString notes
        = platform::FromCP932(overlaps.c_str()) + ResultNotes(m_results, m_efficienciesDamaged);
    platform::SetWindowTextOf(GetDlgItem(kNotesId), platform::ToCP932(notes.trimmed()).c_str());
}

// The windows at the channels of the first loaded slot's calibration, on
// every graph given, while "ウィンドウをグラフに表示" is on.
void CNuclideWindowDlg::ShowOverlays()
{
    // Turning the bands off, or having no results, destroys the overlays rather than emptying
    // them; they are made again when next needed.
    if (!IsCreated() || m_results.empty() || !Button(*this, kShowOnGraphsId)->isChecked()) {
        m_overlays.clear();
        return;
    }
    std::vector<WindowOnGraph> bands;
    const Measurement& first = *m_results.front().measurement;
    const std::vector<double> energies = ChannelEnergies(first);
    for (const EnergyWindow& window : m_windows) {
        WindowOnGraph place {};
        // A window that has no place on the graph is left out, so a position in bands does not
        // tell which nuclide line it belongs to.
        if (PlaceWindowOnGraph(energies.data(), static_cast<int>(energies.size()), window.low, window.high,
                PlacementOf(first), place))
            bands.push_back(place);
    }
    // Existing overlays are kept and only given new bands, so each graph has one overlay from this
    // dialog however often the table is refilled.
    if (m_overlays.empty()) {
        for (CGraphView* graph : m_graphs)
            m_overlays.push_back(std::make_unique<WindowBandOverlay>(*graph));
    }
    for (const auto& overlay : m_overlays)
        overlay->SetBands(bands);
}

// An edit sets the window of that line for every slot and is saved at once.
// A refused edit, or one the user does not confirm, puts the old value back.
void CNuclideWindowDlg::OnWindowEdited(QTableWidgetItem* item)
{
    const int column = item->column();
    const int line = m_rows[item->row()].WindowLine();
    if ((column != Low && column != High) || line < 0)
        return;
    // Typed with a Japanese input method: "６４０" is 640.
    const std::string text
        = platform::ToCP932(QString::fromStdString(AsciiNumberText(item->text().toStdString())));
    // The check works on the current window plus the one edge typed, and its edited member is the
    // whole window to store.
    const WindowEditCheck check = CheckWindowEdit(line, m_windows[line], column == Low, text);
    if (check.refusal != WindowEditRefusal::None) {
        platform::ShowMessageBox(this, WindowEditRefusalMessage(line, text, check).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    } else {
        // An empty question means the edit needs no confirmation.
        const std::string question = WindowEditQuestion(line, check);
        if (question.empty()
            || platform::ShowMessageBox(this, question.c_str(), platform::MessageButtons::OkCancel,
                   platform::MessageIcon::Exclamation)
                == platform::IDOK) {
            m_windows[line] = check.edited;
            SaveWindows();
        }
    }
    // Runs for accepted and refused edits alike: the cells are redrawn from m_windows, which is
    // how a refused text disappears. FillTable replaces the table's items, so the item passed in
    // must not be used after it.
    Recount();
    FillTable();
}

void CNuclideWindowDlg::OnResetWindows()
{
    if (platform::ShowMessageBox(this, Translated("WindowEdit", kResetWindowsQuestion).c_str(),
            platform::MessageButtons::OkCancel, platform::MessageIcon::Exclamation)
        != platform::IDOK)
        return;
    // The defaults take effect at once, even if SaveWindows then fails or the user declines to
    // replace a damaged file.
    SetDefaultWindows(m_windows);
    SaveWindows();
    Recount();
    FillTable();
}

// A damaged file is replaced only when the user agrees, asked once.
void CNuclideWindowDlg::SaveWindows()
{
    if (m_fileSaving == FileSaving::AsksFirst) {
        const bool replace
            = platform::ShowMessageBox(this, Translated("WindowDefFile", kWindowDefReplaceQuestion).c_str(),
                  platform::MessageButtons::OkCancel, platform::MessageIcon::Exclamation)
            == platform::IDOK;
        m_fileSaving = replace ? FileSaving::Saves : FileSaving::Declined;
    }
    // WriteWindowDef reports success as 0, whereas WriteAnalysisDef returns true for it, so the
    // two tests look opposite.
    if (m_fileSaving == FileSaving::Saves && WriteWindowDef(workFolder, m_windows) != 0)
        ShowWriteFailure(this, std::string(workFolder) + kWindowDefFileName);
}

CsvTable CNuclideWindowDlg::TableAsCsv() const { return ResultsCsv(m_results); }

void CNuclideWindowDlg::OnSaveCsv()
{
    const std::string& measurement = *m_slots[0].measurement ? m_slots[0].fileName : m_slots[1].fileName;
    SaveCsvAs(this, ProposedCsvPath(measurement), TableAsCsv());
}

// The reference is calibrated in the container its details give.
void CNuclideWindowDlg::OnCalibrate()
{
    // Only a measurement that can be analysed calibrates.
    std::optional<Measurement> measurements[2];
    // The copies keep name, digest and shift but are pointed at the local measurements, which
    // carry the registered details instead of the file's own. Those locals have to outlive
    // DoModal. A refused slot is passed as an empty optional, just like one that was not loaded.
    Slot references[2] = { m_slots[0], m_slots[1] };
    for (int slot = 0; slot < 2; ++slot) {
        if (m_values[slot] && AnalysisRefusal(m_slots[slot].fileName, m_values[slot]->measurement).empty())
            measurements[slot] = m_values[slot]->measurement;
        references[slot].measurement = &measurements[slot];
    }
    if (!measurements[0] && !measurements[1]) {
        platform::ShowMessageBox(
            this, m_refusals.c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
        return;
    }
    CEfficiencyCalibrationDlg calibration(references[0], references[1], m_windows, this);
    calibration.DoModal();
    if (!calibration.Saved())
        return;
    // The calibration dialog hands back only whether it saved, so the new efficiencies are read
    // from the file it wrote.
    ReadEfficiencies();
    Recount();
    FillTable();
}
