/*
 * Edits the nine report texts in line edits laid over the template's frames, tied to the members
 * of ReportTemplate by one shared index. OnInitDialog fills the fields from the work folder, and
 * OnOK collects them into a copy, tries the number pattern, saves, and only then closes.
 */
#include "ui/CReportTemplateDlg.h"

#include "app/Folders.h"
#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "report/ReportNumber.h"
#include "translation/TextLookup.h"

#include <QLineEdit>
#include <QtGlobal>

namespace {

constexpr int kFirstFieldId = 1501;

// Entry i belongs to control kFirstFieldId + i and to m_fields[i], so the order here must match
// the dialog template. Index 3, for example, is the report number's pattern on control 1504, the
// field OnOK returns to when the pattern is refused.
constexpr std::string ReportTemplate::*kMembers[CReportTemplateDlg::kFieldCount]
    = { &ReportTemplate::labName, &ReportTemplate::labAddress, &ReportTemplate::labPhone,
          &ReportTemplate::reportNumber, &ReportTemplate::operatorName, &ReportTemplate::approver,
          &ReportTemplate::method, &ReportTemplate::detector, &ReportTemplate::limits };

// Translated under "CReportTemplateDlg".
constexpr char kDamaged[] = QT_TRANSLATE_NOOP("CReportTemplateDlg",
    "ReportTemplate.txt の記述に間違いがあります。\n\n"
    "既定の内容から始めます。OK で保存すると置き換わります。");
constexpr char kBadPattern[] = QT_TRANSLATE_NOOP("CReportTemplateDlg",
    "報告書番号の形式には {nnnn} のような通し番号が要ります。使えるのは "
    "{yyyy} {yy} {mm} {dd} {n...} です。");
constexpr char kNotSaved[]
    = QT_TRANSLATE_NOOP("CReportTemplateDlg", "ReportTemplate.txt を保存できませんでした。");

std::string Tr(const char* cp932) { return Translated("CReportTemplateDlg", cp932); }

} // namespace

CReportTemplateDlg::CReportTemplateDlg(std::string folder, QWidget* parent)
    : platform::CDialog(150, parent)
    , m_workFolder(std::move(folder))
{
}

bool CReportTemplateDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    std::string error;
    if (ReadReportTemplate(m_workFolder, m_template, error) == TemplateState::Damaged) {
        // Drops whatever the failed read may have left in the template.
        m_template = ReportTemplate();
        platform::ShowMessageBox(
            this, Tr(kDamaged).c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    }
    for (int i = 0; i < kFieldCount; ++i) {
        QWidget* frame = GetDlgItem(kFirstFieldId + i);
        m_fields[i] = new QLineEdit(QString::fromStdString(m_template.*kMembers[i]), frame->parentWidget());
        m_fields[i]->setGeometry(frame->geometry());
        frame->hide();
        m_fields[i]->show();
    }
    m_fields[0]->setFocus();
    // By the MFC convention, false tells the dialog that the focus has already been set.
    return false;
}

void CReportTemplateDlg::OnOK()
{
    // Working on a copy keeps m_template unchanged when the pattern or the save is refused.
    ReportTemplate edited = m_template;
    for (int i = 0; i < kFieldCount; ++i)
        edited.*kMembers[i] = m_fields[i]->text().trimmed().toStdString();
    std::string number;
    // A trial run with the sample values 1, 2000, 1, 1: only its success counts, and the formatted
    // number is discarded.
    if (!FormatReportNumber(edited.reportNumber, 1, 2000, 1, 1, number)) {
        platform::ShowMessageBox(
            this, Tr(kBadPattern).c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
        m_fields[3]->setFocus();
        return;
    }
    std::string error;
    if (!SaveReportTemplate(m_workFolder, edited, error)) {
        platform::ShowMessageBox(
            this, Tr(kNotSaved).c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
        // Returning without the base class's OnOK keeps the dialog open with the typed texts.
        return;
    }
    m_template = edited;
    platform::CDialog::OnOK();
}

void RunReportTemplateDialog(QWidget* window)
{
    CReportTemplateDlg dialog(workFolder, window);
    dialog.DoModal();
}
