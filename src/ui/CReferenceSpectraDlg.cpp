/*
 * Lists the registered reference spectra and what they resolve per container, and adds or removes
 * one entry at a time. OnInitDialog builds the tables and the date field over the template's
 * frames; OnChooseFile only remembers a path, which OnAdd later loads and registers with the typed
 * activities and date. OnAdd and OnRemove change the work folder through the registry and then
 * call ShowReferences, which reads everything back, so the list shows what is stored rather than
 * what was typed. m_entries has to stay in step with the table's rows, because OnRemove turns the
 * selected row into a file name through it.
 */
#include "ui/CReferenceSpectraDlg.h"

#include "app/Folders.h"
#include "fit/ReferenceLibrary.h"
#include "fit/ReferenceRegistry.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "platform/ControlWrappers.h"
#include "platform/ModalSeam.h"
#include "platform/OpenFileDialog.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "sample/FullWidthNumber.h"
#include "settings/LastFolder.h"
#include "spectrum/NumberText.h"
#include "translation/FillIn.h"
#include "translation/TextLookup.h"
#include "ui/MeasurementFileFilter.h"
#include "ui/TableOverFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QtGlobal>

namespace {

constexpr int kReferencesFrameId = 1400;
constexpr int kResolvedId = 1401;
constexpr int kRemoveId = 1402;
constexpr int kFileId = 1403;
constexpr int kChooseFileId = 1404;
constexpr int kActivitiesFrameId = 1405;
constexpr int kCertifiedFrameId = 1406;
constexpr int kAddId = 1407;

// Translated under "CReferenceSpectraDlg".
constexpr const char* kReferenceHeaders[] = { QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "容器 (GEOMETRY)"),
    QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "保存名"),
    QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "校正日時"),
    QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "核種 = 放射能 [Bq] (相対標準不確かさ)") };
// In the order of Column and sized by ColumnCount: a column added to the enum without a header
// here leaves a null pointer in the array.
constexpr const char* kActivityHeaders[CReferenceSpectraDlg::ColumnCount]
    = { QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "核種"),
          QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "放射能 [Bq]"),
          QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "相対標準不確かさ") };
constexpr char kUnknownContainer[] = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "容器不明");
constexpr char kContainerNamed[] = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "容器「%s」");
constexpr char kResolved[]
    = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "%s: 分離できる核種 %s、分離できない核種 %s");
constexpr char kNone[] = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "なし");
constexpr char kWindowMethod[]
    = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", " (この容器はウィンドウ法で計数します)");
constexpr char kNoReferences[] = QT_TRANSLATE_NOOP("CReferenceSpectraDlg",
    "参照スペクトルは登録されていません。この間はどの容器もウィンドウ法で計数します。");
constexpr char kDamaged[] = QT_TRANSLATE_NOOP(
    "CReferenceSpectraDlg", "ATSReferenceDef.txt の記述に間違いがあるため、参照スペクトルは使われません。");
constexpr char kNoFileChosen[]
    = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "追加するファイルを「選択...」で選んでください。");
// Ends with an empty line because the reason for the refusal is appended to it.
constexpr char kCannotAdd[]
    = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "「%s」を参照スペクトルとして追加できません。\n\n");
constexpr char kNotLogged[] = QT_TRANSLATE_NOOP("CReferenceSpectraDlg",
    "参照スペクトルは追加しましたが、校正の履歴 (CalibrationLog.csv) に記録できませんでした。\n\n");
constexpr char kNothingSelected[]
    = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "削除する参照スペクトルを一覧で選んでください。");
constexpr char kRemoveQuestion[]
    = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "「%s」を参照スペクトルから削除しますか？");
constexpr char kCannotRemove[] = QT_TRANSLATE_NOOP("CReferenceSpectraDlg", "「%s」を削除できません。\n\n");

// Takes and returns CP932, so a UTF-8 value such as a geometry is converted before it is joined to
// the result.
std::string Tr(const char* cp932) { return Translated("CReferenceSpectraDlg", cp932); }

QString Text(const std::string& cp932) { return platform::FromCP932(cp932.c_str()); }

// The geometry as written, for a table or a message (CP932).
std::string ContainerName(const std::string& geometry)
{
    return geometry.empty() ? Tr(kUnknownContainer) : FillIn(Tr(kContainerNamed), { Utf8ToCP932(geometry) });
}

// Two nuclides give "134Cs, 137Cs". An empty list gives the word for none, so that the sentence it
// is filled into has no gap.
std::string Names(const std::vector<FitNuclide>& nuclides)
{
    if (nuclides.empty())
        return Tr(kNone);
    std::string names;
    for (FitNuclide nuclide : nuclides)
        names += (names.empty() ? "" : ", ") + std::string(FitNuclideName(nuclide));
    return names;
}

// "容器「1000」: 分離できる核種 134Cs, 137Cs、分離できない核種 なし", the
// references' problems on the lines after.
std::string ResolvedText(const GeometryResponses& responses)
{
    // The values fill the placeholders of kResolved in order: container, separable, inseparable. A
    // container that could not be solved still gets its line, with the note that it is counted by
    // the window method.
    std::string text = FillIn(Tr(kResolved),
                           { ContainerName(responses.geometry), Names(responses.separability.resolved),
                               Names(responses.separability.inseparable) })
        + (responses.solved ? "" : Tr(kWindowMethod)) + '\n';
    for (const std::string& problem : responses.problems)
        text += "  " + problem + '\n';
    return text;
}

// Each activity reads "name = becquerel (relative uncertainty)", in the order of the entry, joined
// by commas; an entry without activities gives an empty cell.
std::string ActivitiesText(const ReferenceEntry& entry)
{
    std::string text;
    for (const ReferenceActivity& activity : entry.activities)
        text += (text.empty() ? "" : ", ") + std::string(FitNuclideName(activity.nuclide)) + " = "
            + ShortestNumber(activity.becquerel) + " (" + ShortestNumber(activity.relativeUncertainty) + ")";
    return text;
}

// An entered text, with what a Japanese input method types for digits,
// signs and points ("２０００") in ASCII.
QString EnteredText(const QString& text)
{
    // Trimming comes after the conversion and makes a cell of blanks count as empty, which OnAdd
    // reads as a nuclide without an activity.
    return QString::fromStdString(AsciiNumberText(text.toStdString())).trimmed();
}

// A cell that has no item reads as empty, the same as one whose item has no text.
QString CellText(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item == nullptr ? QString() : EnteredText(item->text());
}

QTableWidget* TableOver(QWidget* frame, int rows, const std::vector<const char*>& headers)
{
    QTableWidget* table = TableOverFrame(frame, rows, "CReferenceSpectraDlg", headers);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->show();
    return table;
}

} // namespace

CReferenceSpectraDlg::CReferenceSpectraDlg(QWidget* parent)
    : platform::CDialog(142, parent)
{
    // The buttons are tied to the handlers by control id; each handler works on the members that
    // OnInitDialog sets up.
    MapClicked(kChooseFileId, [this] { OnChooseFile(); });
    MapClicked(kAddId, [this] { OnAdd(); });
    MapClicked(kRemoveId, [this] { OnRemove(); });
}

bool CReferenceSpectraDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    m_references = TableOver(GetDlgItem(kReferencesFrameId), 0,
        std::vector<const char*>(std::begin(kReferenceHeaders), std::end(kReferenceHeaders)));
    m_references->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: the selected cells then belong to one row, and OnRemove can take
    // the row of the first of them.
    m_references->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_references->setSelectionMode(QAbstractItemView::SingleSelection);

    m_activities = TableOver(GetDlgItem(kActivitiesFrameId), kFitNuclideCount,
        std::vector<const char*>(std::begin(kActivityHeaders), std::end(kActivityHeaders)));
    m_activities->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < kFitNuclideCount; ++row) {
        auto* name = new QTableWidgetItem(QLatin1String(FitNuclideName(kFitNuclides[row])));
        // The names are fixed because a row stands for kFitNuclides[row] by its position; OnAdd
        // goes by the row and does not read the name.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_activities->setItem(row, Nuclide, name);
        // The entry cells get items at once, because OnAdd clears them through item() without
        // testing for null.
        m_activities->setItem(row, Becquerel, new QTableWidgetItem);
        m_activities->setItem(row, RelativeUncertainty, new QTableWidgetItem);
    }
    // The columns are first fitted to their contents; the two entry columns then stretch over the
    // width that is left, and the nuclide column keeps its fitted width.
    m_activities->resizeColumnsToContents();
    for (int column : { Becquerel, RelativeUncertainty })
        m_activities->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);

    QWidget* dateFrame = GetDlgItem(kCertifiedFrameId);
    // The field is a sibling of the frame, not its child: the frame's geometry is relative to that
    // same parent, and hiding the frame would hide a child with it.
    m_certified = new QLineEdit(dateFrame->parentWidget());
    m_certified->setGeometry(dateFrame->geometry());
    m_certified->setPlaceholderText(QStringLiteral("YYYY-MM-DD HH:MM"));
    dateFrame->hide();
    m_certified->show();

    ShowReferences();
    return true;
}

// The stored lines, then what they resolve per container, as the library
// the fit uses sees them.
void CReferenceSpectraDlg::ShowReferences()
{
    // Building the library is given LoadMeasurement to read the reference files with, which can
    // take a while.
    const platform::ScopedWaitCursor wait;
    const ReferenceLibrary library = LoadReferenceLibrary(workFolder, LoadMeasurement);
    // On a failed read the list is emptied, so that neither the previous entries nor a partly read
    // set stays on show.
    if (ReadReferenceDef(workFolder, m_entries) == -1)
        m_entries.clear();
    m_references->setRowCount(static_cast<int>(m_entries.size()));
    for (int row = 0; row < m_references->rowCount(); ++row) {
        // Row and index are the same number here, which OnRemove depends on.
        const ReferenceEntry& entry = m_entries[row];
        const QString cells[] = { Text(ContainerName(entry.geometry)), QString::fromStdString(entry.fileName),
            QString::fromStdString(entry.certified), QString::fromStdString(ActivitiesText(entry)) };
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            m_references->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_references->resizeColumnsToContents();

    std::string resolved;
    // The damaged state is tested before the empty library, so that a definition file with
    // mistakes is not reported as having no references registered. Any containers follow the
    // message, one block each.
    if (library.state == -1)
        resolved = Tr(kDamaged);
    else if (library.geometries.empty())
        resolved = Tr(kNoReferences);
    for (const GeometryResponses& responses : library.geometries)
        resolved += ResolvedText(responses);
    platform::SetWindowTextOf(GetDlgItem(kResolvedId), resolved.c_str());
}

void CReferenceSpectraDlg::ShowStop(const std::string& message)
{
    platform::ShowMessageBox(this, message.c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

// Cancelling leaves the file chosen earlier in place. Nothing is loaded here, so an unreadable
// file is refused only by OnAdd.
void CReferenceSpectraDlg::OnChooseFile()
{
    std::string path;
    if (!platform::ShowOpenFileDialog(this, Translated("MeasurementFileFilter", kMeasurementFilter).c_str(),
            LastFolder(workFolder), path))
        return;
    // m_file keeps the file-system bytes for opening the file; the CP932 form goes to the label
    // only.
    m_file = path;
    platform::SetWindowTextOf(GetDlgItem(kFileId), platform::ToCP932(QFile::decodeName(path.c_str())).c_str());
}

// The entered activities, the file loaded and the registration: the first
// that refuses says why, naming the file; nothing is stored then.
void CReferenceSpectraDlg::OnAdd()
{
    if (m_file.empty())
        return ShowStop(Tr(kNoFileChosen));
    // The opening of the refusals that come from the activities and from the registry. A load
    // failure is shown with the loader's message alone.
    const std::string named = FillIn(
        Tr(kCannotAdd), { platform::ToCP932(QFileInfo(QFile::decodeName(m_file.c_str())).fileName()) });
    std::vector<ReferenceActivity> activities;
    for (int row = 0; row < kFitNuclideCount; ++row) {
        const QString becquerel = CellText(*m_activities, row, Becquerel);
        // An empty activity skips the nuclide, and its uncertainty cell is then not looked at.
        // With every activity empty, AddReference receives an empty list and has to decide about
        // it.
        if (becquerel.isEmpty())
            continue;
        ReferenceActivity activity {};
        const ReferenceIssue issue = ParseReferenceActivity(kFitNuclides[row], becquerel.toStdString(),
            CellText(*m_activities, row, RelativeUncertainty).toStdString(), activity);
        if (issue)
            return ShowStop(named + WindowText(issue));
        activities.push_back(activity);
    }
    // The inner scope ends the wait cursor before a message box can open.
    LoadResult loaded;
    {
        const platform::ScopedWaitCursor wait;
        loaded = LoadMeasurement(m_file);
    }
    if (!loaded.measurement)
        return ShowStop(loaded.message);
    // The path is passed along with the measurement already loaded from it. The certificate date
    // goes in as typed, apart from the ASCII conversion and trimming; its form is not checked
    // here.
    const ReferenceChange change = AddReference(workFolder, m_file, *loaded.measurement, activities,
        EnteredText(m_certified->text()).toStdString());
    if (!change.done)
        return ShowStop(named + WindowText(change.issue));
    // Reached only after a successful registration: each refusal above returns with the file and
    // the cells intact, so that the user can correct one value and press the button again. The
    // date field keeps its text even now.
    m_file.clear();
    platform::SetWindowTextOf(GetDlgItem(kFileId), "");
    for (int row = 0; row < kFitNuclideCount; ++row) {
        m_activities->item(row, Becquerel)->setText(QString());
        m_activities->item(row, RelativeUncertainty)->setText(QString());
    }
    ShowReferences();
    // A log error does not undo the addition. It is told after the list is refreshed, so the new
    // reference is already visible behind the message.
    if (!change.logError.empty())
        ShowStop(Tr(kNotLogged) + Utf8ToCP932(change.logError));
}

void CReferenceSpectraDlg::OnRemove()
{
    const QList<QTableWidgetItem*> selected = m_references->selectedItems();
    if (selected.isEmpty())
        return ShowStop(Tr(kNothingSelected));
    // m_entries was filled in row order by ShowReferences, so the row is a valid index. The name
    // is a copy and does not depend on the list being rebuilt below.
    const std::string name = m_entries[static_cast<std::size_t>(selected.front()->row())].fileName;
    if (platform::ShowMessageBox(this, FillIn(Tr(kRemoveQuestion), { name }).c_str(),
            platform::MessageButtons::OkCancel, platform::MessageIcon::Exclamation)
        != platform::IDOK)
        return;
    const ReferenceChange change = RemoveReference(workFolder, name);
    if (!change.done)
        ShowStop(FillIn(Tr(kCannotRemove), { name }) + WindowText(change.issue));
    // The list is read again after a refusal too, so that it shows the stored state whatever the
    // outcome.
    ShowReferences();
}
