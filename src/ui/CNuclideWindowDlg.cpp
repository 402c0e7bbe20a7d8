#include "ui/CNuclideWindowDlg.h"

#include "app/Folders.h"
#include "platform/ControlWrappers.h"
#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "sample/FullWidthNumber.h"
#include "spectrum/ChannelCount.h"
#include "spectrum/MeasurementDate.h"
#include "spectrum/WindowChannels.h"
#include "spectrum/WindowDefFile.h"
#include "spectrum/WindowEdit.h"
#include "ui/CEfficiencyCalibrationDlg.h"
#include "ui/GraphExport.h"
#include "ui/KeptDialogSize.h"
#include "ui/WindowBandOverlay.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kTableFrameId = 1200;
constexpr int kNotesId = 1201;
constexpr int kSaveCsvId = 1202;
constexpr int kResetId = 1203;
constexpr int kDecayCorrectionId = 1204;
constexpr int kSamplingDateFrameId = 1205;
constexpr int kShowOnGraphsId = 1206;
constexpr int kCalibrateId = 1207;
constexpr int kHintId = 1208;

constexpr char kOverlapNote[] = " keV のウィンドウが重なっています。共有するチャンネルは両方に数えられます。";
constexpr char kSideBandNote[]
    = " keV のウィンドウにかかっています。そのピークが連続部に数えられ、正味が小さく出ます。";
constexpr char kSideBandOf[] = " keV の側帯が ";
constexpr char kCsvName[] = "ATSWindowCount.csv";
constexpr char kSizeFileName[] = "NuclideWindowSize.txt";

QAbstractButton* Button(const platform::CDialog& dialog, int id)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

// Where the dialog's size is kept; none without a work folder.
std::string SizeFilePath()
{
    return workFolder[0] == '\0' ? std::string() : workFolder + std::string(kSizeFileName);
}

// The CSV goes beside the measurement of slot 1 (or of slot 2 alone).
std::string ProposedCsvPath(const std::string& measurement)
{
    if (measurement.empty())
        return kCsvName;
    const QFileInfo file(QFile::decodeName(measurement.c_str()));
    return QFile::encodeName(file.dir().filePath(QString::fromLatin1(kCsvName))).toStdString();
}

} // namespace

CNuclideWindowDlg::CNuclideWindowDlg(const Slot& slot1, const Slot& slot2,
    const EnergyWindow windows[kNuclideLineCount], QWidget* parent)
    : platform::CDialog(140, parent)
    , m_slots { slot1, slot2 }
{
    std::copy(windows, windows + kNuclideLineCount, m_windows);
    MapClicked(kSaveCsvId, [this] { OnSaveCsv(); });
    MapClicked(kResetId, [this] { OnResetWindows(); });
    MapClicked(kCalibrateId, [this] { OnCalibrate(); });
    MapClicked(kDecayCorrectionId, [this] {
        Recount();
        FillTable();
    });
    MapClicked(kShowOnGraphsId, [this] { ShowOverlays(); });
}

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

    // The sampling date starts at slot 1's measurement date, or now.
    QWidget* dateFrame = GetDlgItem(kSamplingDateFrameId);
    m_samplingDate = new QDateTimeEdit(QDateTime::currentDateTime(), dateFrame->parentWidget());
    m_samplingDate->setGeometry(dateFrame->geometry());
    m_samplingDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
    m_samplingDate->setCalendarPopup(true);
    dateFrame->hide();
    for (const Slot& slot : m_slots) {
        std::time_t measured = 0;
        if (*slot.measurement && ParseStartTime((*slot.measurement)->foreground.start, measured)) {
            m_samplingDate->setDateTime(QDateTime::fromSecsSinceEpoch(measured));
            break;
        }
    }
    m_samplingDate->show();
    connect(m_samplingDate, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (Button(*this, kDecayCorrectionId)->isChecked()) {
            Recount();
            FillTable();
        }
    });
    Button(*this, kShowOnGraphsId)->setChecked(true);

    // The table takes what the window grows by; the rest stays below it.
    m_layout = StretchLayout(ClientArea()->size());
    m_layout.Add(m_table, StretchLayout::Wider | StretchLayout::Taller);
    m_layout.Add(GetDlgItem(kNotesId), StretchLayout::Wider | StretchLayout::FollowBottom);
    for (QWidget* control : { GetDlgItem(kDecayCorrectionId), static_cast<QWidget*>(m_samplingDate),
             GetDlgItem(kShowOnGraphsId), GetDlgItem(kHintId) })
        m_layout.Add(control, StretchLayout::FollowBottom);
    for (int id : { kCalibrateId, kSaveCsvId, static_cast<int>(platform::IDCANCEL) })
        m_layout.Add(GetDlgItem(id), StretchLayout::FollowRight | StretchLayout::FollowBottom);

    ReadEfficiencies();
    Recount();
    FillTable();
    ShowOverlays();
    OpenAtKeptSize(*this, *m_table, SizeFilePath());
    return true;
}

void CNuclideWindowDlg::OnDestroy()
{
    KeepDialogSize(*this, SizeFilePath());
    m_overlays.clear();
    platform::CDialog::OnDestroy();
}

void CNuclideWindowDlg::OnSize(platform::SizeType, int cx, int cy) { m_layout.Apply(QSize(cx, cy)); }

void CNuclideWindowDlg::ReadEfficiencies()
{
    m_efficienciesDamaged = ReadEfficiencyDef(workFolder, m_efficiencies) == -1;
    if (m_efficienciesDamaged)
        platform::ShowMessageBox(
            this, kEfficiencyDefErrorMessage, platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

void CNuclideWindowDlg::Recount()
{
    AnalysisSettings settings {};
    std::copy(m_windows, m_windows + kNuclideLineCount, settings.windows);
    settings.efficiencies = m_efficienciesDamaged ? nullptr : &m_efficiencies;
    settings.decayCorrection = m_samplingDate != nullptr && Button(*this, kDecayCorrectionId)->isChecked();
    settings.samplingTime = m_samplingDate == nullptr ? 0 : m_samplingDate->dateTime().toSecsSinceEpoch();

    m_results.clear();
    m_rows.clear();
    for (int slot = 1; slot <= 2; ++slot) {
        const Slot& s = m_slots[slot - 1];
        if (!*s.measurement)
            continue;
        m_results.push_back(
            { slot, s.fileName, s.shift, &**s.measurement, AnalyseSample(**s.measurement, s.shift, settings) });
        const int index = static_cast<int>(m_results.size()) - 1;
        for (int line = 0; line < kNuclideLineCount; ++line)
            m_rows.push_back({ index, line });
        m_rows.push_back({ index, -1 });
    }
}

void CNuclideWindowDlg::FillTable()
{
    const QSignalBlocker quiet(m_table);
    m_table->clearSpans();
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const Row& row = m_rows[r];
        const SlotResults& results = m_results[row.slot];
        const QStringList cells
            = row.line < 0 ? SummaryCells(results) : LineCells(results, row.line, m_windows[row.line]);
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (row.line < 0 || (column != Low && column != High))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column >= Energy && column != Decision && row.line >= 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, column, item);
        }
    }
    // The summary's screening note takes the cells from the window to the
    // detection limit; the columns get their widths without it.
    std::vector<QString> screening(m_rows.size());
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (m_rows[r].line < 0)
            screening[r] = m_table->takeItem(r, Low)->text();
    }
    m_table->resizeColumnsToContents();
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (m_rows[r].line >= 0)
            continue;
        auto* item = new QTableWidgetItem(screening[r]);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(r, Low, item);
        m_table->setSpan(r, Low, 1, Limit - Low + 1);
    }
    ShowNotes();
    ShowOverlays();
}

// The notice of a damaged window file that still stands, every pair of
// windows that overlap, every side band that takes channels of another
// window (with the first slot's calibration), then what the results lack.
void CNuclideWindowDlg::ShowNotes()
{
    std::string overlaps = m_fileSaving == FileSaving::Saves ? "" : std::string(kWindowDefDamagedNote) + '\n';
    for (int i = 0; i < kNuclideLineCount; ++i) {
        for (int j = i + 1; j < kNuclideLineCount; ++j) {
            if (WindowsOverlap(m_windows[i], m_windows[j]))
                overlaps += std::to_string(kNuclideLines[i].energy) + " keV / "
                    + std::to_string(kNuclideLines[j].energy) + kOverlapNote + '\n';
        }
    }
    if (!m_results.empty()) {
        const std::vector<double> energies = ChannelEnergies(*m_results.front().measurement);
        for (int i = 0; i < kNuclideLineCount; ++i) {
            for (int j = 0; j < kNuclideLineCount; ++j) {
                if (i != j
                    && SideBandTakesWindow(energies.data(), static_cast<int>(energies.size()), m_windows[i].low,
                        m_windows[i].high, m_windows[j].low, m_windows[j].high))
                    overlaps += std::to_string(kNuclideLines[i].energy) + kSideBandOf
                        + std::to_string(kNuclideLines[j].energy) + kSideBandNote + '\n';
            }
        }
    }
    const QString notes
        = platform::FromCP932(overlaps.c_str()) + ResultNotes(m_results, m_efficienciesDamaged);
    platform::SetWindowTextOf(GetDlgItem(kNotesId), platform::ToCP932(notes.trimmed()).c_str());
}

// The windows at the channels of the first loaded slot's calibration, on
// every graph given, while "ウィンドウをグラフに表示" is on.
void CNuclideWindowDlg::ShowOverlays()
{
    if (!IsCreated() || m_results.empty() || !Button(*this, kShowOnGraphsId)->isChecked()) {
        m_overlays.clear();
        return;
    }
    std::vector<WindowOnGraph> bands;
    const Measurement& first = *m_results.front().measurement;
    const std::vector<double> energies = ChannelEnergies(first);
    for (const EnergyWindow& window : m_windows) {
        WindowOnGraph place {};
        if (PlaceWindowOnGraph(energies.data(), static_cast<int>(energies.size()), window.low, window.high,
                PlacementOf(first), place))
            bands.push_back(place);
    }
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
    const Row& row = m_rows[item->row()];
    if ((column != Low && column != High) || row.line < 0)
        return;
    const int line = row.line;
    // Typed with a Japanese input method: "６４０" is 640.
    const std::string text
        = platform::ToCP932(QString::fromStdString(AsciiNumberText(item->text().toStdString())));
    const WindowEditCheck check = CheckWindowEdit(line, m_windows[line], column == Low, text);
    if (check.refusal != WindowEditRefusal::None) {
        platform::ShowMessageBox(this, WindowEditRefusalMessage(line, text, check).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    } else {
        const std::string question = WindowEditQuestion(line, check);
        if (question.empty()
            || platform::ShowMessageBox(this, question.c_str(), platform::MessageButtons::OkCancel,
                   platform::MessageIcon::Exclamation)
                == platform::IDOK) {
            m_windows[line] = check.edited;
            SaveWindows();
        }
    }
    Recount();
    FillTable();
}

void CNuclideWindowDlg::OnResetWindows()
{
    if (platform::ShowMessageBox(this, kResetWindowsQuestion, platform::MessageButtons::OkCancel,
            platform::MessageIcon::Exclamation)
        != platform::IDOK)
        return;
    SetDefaultWindows(m_windows);
    SaveWindows();
    Recount();
    FillTable();
}

// A damaged file is replaced only when the user agrees, asked once.
void CNuclideWindowDlg::SaveWindows()
{
    if (m_fileSaving == FileSaving::AsksFirst) {
        const bool replace = platform::ShowMessageBox(this, kWindowDefReplaceQuestion,
                                 platform::MessageButtons::OkCancel, platform::MessageIcon::Exclamation)
            == platform::IDOK;
        m_fileSaving = replace ? FileSaving::Saves : FileSaving::Declined;
    }
    if (m_fileSaving == FileSaving::Saves && WriteWindowDef(workFolder, m_windows) != 0)
        ShowWriteFailure(this, std::string(workFolder) + kWindowDefFileName);
}

CsvTable CNuclideWindowDlg::TableAsCsv() const { return ResultsCsv(m_results, m_windows); }

void CNuclideWindowDlg::OnSaveCsv()
{
    const std::string& measurement = *m_slots[0].measurement ? m_slots[0].fileName : m_slots[1].fileName;
    SaveCsvAs(this, ProposedCsvPath(measurement), TableAsCsv());
}

void CNuclideWindowDlg::OnCalibrate()
{
    CEfficiencyCalibrationDlg calibration(m_slots[0], m_slots[1], m_windows, this);
    calibration.DoModal();
    if (!calibration.Saved())
        return;
    ReadEfficiencies();
    Recount();
    FillTable();
}
