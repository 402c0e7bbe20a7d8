#include "ui/CNuclideWindowDlg.h"

#include "app/Folders.h"
#include "platform/ControlWrappers.h"
#include "platform/Text.h"
#include "spectrum/WindowDefFile.h"
#include "ui/GraphExport.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kTableFrameId = 1200;
constexpr int kOverlapNoteId = 1201;
constexpr int kSaveCsvId = 1202;

constexpr char kNotApplicable[] = "—";
constexpr char kDetected[] = "検出";
constexpr char kNotDetected[] = "不検出";
constexpr char kPlusMinus[] = " ± ";
constexpr char kSlotNames[2][8] = { "その1", "その2" };
constexpr char kOverlapNote[] = " keV のウィンドウが重なっています。共有するチャンネルは両方に数えられます。";
constexpr char kCsvName[] = "ATSWindowCount.csv";

constexpr const char* kHeaders[CNuclideWindowDlg::ColumnCount] = { "測定", "核種", "E [keV]", "下限 [keV]",
    "上限 [keV]", "ch数", "グロス", "BG", "正味 ± 1σ", "正味 [cps]", "決定しきい値", "検出限界", "判定" };
// The CSV splits the net and its uncertainty into two columns.
constexpr const char* kCsvNet = "正味";
constexpr const char* kCsvUncertainty = "1σ";

QString Text(const char* cp932) { return platform::FromCP932(cp932); }

QString Counts(double value) { return QString::number(value, 'f', 1); }

QString Rate(double value) { return QString::number(value, 'f', 4); }

QString Kev(double value) { return QString::number(value, 'f', 1); }

// The net rate exists only with a measuring time.
bool HasRate(const ATSInfo& record) { return record.time > 0; }

} // namespace

CNuclideWindowDlg::CNuclideWindowDlg(const Slot& slot1, const Slot& slot2, int nChannels,
    const EnergyWindow windows[kNuclideLineCount], QWidget* parent)
    : platform::CDialog(140, parent)
    , m_slots { slot1, slot2 }
    , m_nChannels(nChannels)
{
    std::copy(windows, windows + kNuclideLineCount, m_windows);
    MapClicked(kSaveCsvId, [this] { OnSaveCsv(); });
}

bool CNuclideWindowDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    QWidget* frame = GetDlgItem(kTableFrameId);
    m_table = new QTableWidget(0, ColumnCount, frame->parentWidget());
    m_table->setGeometry(frame->geometry());
    frame->hide();
    QStringList headers;
    for (const char* header : kHeaders)
        headers << Text(header);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->show();
    connect(
        m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { OnWindowEdited(item); });

    Recount();
    FillTable();
    return true;
}

const ATSInfo& CNuclideWindowDlg::Record(const Row& row) const { return *m_slots[row.slot - 1].record; }

void CNuclideWindowDlg::Recount()
{
    m_rows.clear();
    for (int slot = 1; slot <= 2; ++slot) {
        const Slot& s = m_slots[slot - 1];
        if (!s.record->loaded)
            continue;
        for (int line = 0; line < kNuclideLineCount; ++line) {
            const EnergyWindow& window = m_windows[line];
            m_rows.push_back(
                { slot, line, CountWindow(*s.record, m_nChannels, s.shift, window.low, window.high) });
        }
    }
}

void CNuclideWindowDlg::FillTable()
{
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const Row& row = m_rows[r];
        const WindowCount& c = row.count;
        const NuclideLine& line = kNuclideLines[row.line];
        const QString none = Text(kNotApplicable);
        QString cells[ColumnCount];
        cells[Measurement] = Text(kSlotNames[row.slot - 1]);
        cells[Nuclide] = Text(line.label);
        cells[Energy] = QString::number(line.energy);
        cells[Low] = Kev(m_windows[row.line].low);
        cells[High] = Kev(m_windows[row.line].high);
        cells[Channels] = QString::number(c.channels);
        cells[Gross] = Counts(c.gross);
        cells[Background] = c.hasBackground ? Counts(c.background) : none;
        cells[NetWithUncertainty] = Counts(c.net) + Text(kPlusMinus) + Counts(c.netUncertainty);
        cells[NetRate] = HasRate(Record(row)) ? Rate(c.net / Record(row).time) : none;
        cells[Threshold] = c.hasBackground ? Counts(c.decisionThreshold) : none;
        cells[Limit] = c.hasBackground ? Counts(c.detectionLimit) : none;
        cells[Decision] = c.hasBackground ? Text(c.detected ? kDetected : kNotDetected) : none;
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column != Low && column != High)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column >= Energy && column != Decision)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, column, item);
        }
    }
    m_table->resizeColumnsToContents();
    ShowOverlaps();
}

// Names every pair of windows that overlap.
void CNuclideWindowDlg::ShowOverlaps()
{
    std::string note;
    for (int i = 0; i < kNuclideLineCount; ++i) {
        for (int j = i + 1; j < kNuclideLineCount; ++j) {
            if (!WindowsOverlap(m_windows[i], m_windows[j]))
                continue;
            if (!note.empty())
                note += '\n';
            note += std::to_string(kNuclideLines[i].energy) + " keV / "
                + std::to_string(kNuclideLines[j].energy) + kOverlapNote;
        }
    }
    platform::SetWindowTextOf(GetDlgItem(kOverlapNoteId), note.c_str());
}

// A valid edit sets the window of that line for every slot and is saved at
// once; anything else puts the old value back.
void CNuclideWindowDlg::OnWindowEdited(QTableWidgetItem* item)
{
    const int column = item->column();
    if (column != Low && column != High)
        return;
    EnergyWindow& window = m_windows[m_rows[item->row()].line];
    bool ok = false;
    const double value = item->text().trimmed().toDouble(&ok);
    EnergyWindow edited = window;
    (column == Low ? edited.low : edited.high) = value;
    if (ok && std::isfinite(value) && edited.low <= edited.high) {
        window = edited;
        if (WriteWindowDef(m_windows) != 0)
            ShowWriteFailure(this, std::string(workFolder) + kWindowDefFileName);
    }
    Recount();
    FillTable();
}

CsvTable CNuclideWindowDlg::TableAsCsv() const
{
    CsvTable table;
    for (int column = 0; column < ColumnCount; ++column) {
        if (column == NetWithUncertainty)
            table.header << Text(kCsvNet) << Text(kCsvUncertainty);
        else
            table.header << Text(kHeaders[column]);
    }
    for (const Row& row : m_rows) {
        const WindowCount& c = row.count;
        const NuclideLine& line = kNuclideLines[row.line];
        const auto ifBackground
            = [&c](double value) { return c.hasBackground ? CsvNumber(value) : QString(); };
        table.rows.push_back(QStringList { Text(kSlotNames[row.slot - 1]), Text(line.label),
            QString::number(line.energy), CsvNumber(m_windows[row.line].low),
            CsvNumber(m_windows[row.line].high), QString::number(c.channels), CsvNumber(c.gross),
            ifBackground(c.background), CsvNumber(c.net), CsvNumber(c.netUncertainty),
            HasRate(Record(row)) ? CsvNumber(c.net / Record(row).time) : QString(),
            ifBackground(c.decisionThreshold), ifBackground(c.detectionLimit),
            c.hasBackground ? Text(c.detected ? kDetected : kNotDetected) : QString() });
    }
    return table;
}

void CNuclideWindowDlg::OnSaveCsv() { SaveCsvAs(this, kCsvName, TableAsCsv()); }
