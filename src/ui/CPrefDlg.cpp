/*
 * Carries the preferences between the dialog's public members and its controls. The colours pass
 * through the two swatch objects, set in OnInitDialog and fetched after the modal run, while the
 * pen styles go through DoDataExchange.
 */
#include "ui/CPrefDlg.h"

#include "platform/DataExchange.h"

namespace {

constexpr int kSwatch1Id = 1030;
constexpr int kSwatch2Id = 1031;
// The list for style i has this id plus i, so the four take 1032 to 1035.
constexpr int kFirstStyleListId = 1032; // then one list per curve

} // namespace

CPrefDlg::CPrefDlg(QWidget* parent)
    : platform::CDialog(130, parent)
    , m_pSwatch1(std::make_unique<CColorStatic>())
    , m_pSwatch2(std::make_unique<CColorStatic>())
{
}

CPrefDlg::~CPrefDlg() = default;

int CPrefDlg::DoModal()
{
    const int result = platform::CDialog::DoModal();
    m_crColor1 = m_pSwatch1->GetColor();
    m_crColor2 = m_pSwatch2->GetColor();
    return result;
}

bool CPrefDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    m_pSwatch1->SetColor(m_crColor1);
    m_pSwatch2->SetColor(m_crColor2);
    return true;
}

void CPrefDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (int i = 0; i < 4; ++i)
        dx.ComboIndex(kFirstStyleListId + i, m_nStyle[i]);
    dx.Control(kSwatch1Id, *m_pSwatch1);
    dx.Control(kSwatch2Id, *m_pSwatch2);
}
