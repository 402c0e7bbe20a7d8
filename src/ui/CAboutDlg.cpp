/*
 * Puts the logo on a button of the about box and opens the web page from it once the user agrees.
 * The constructor ties the button to OnLogoClicked, DoDataExchange binds it to m_btnLogo, and
 * OnInitDialog gives it picture, size and place.
 */
#include "ui/CAboutDlg.h"

#include "ats/NkfConversion.h"
#include "platform/DataExchange.h"
#include "platform/ModalSeam.h"
#include "translation/TextLookup.h"
#include "ui/LogoBitmap.h"

#include <QAbstractButton>
#include <QPixmap>

namespace {

constexpr int kLogoButtonId = 1009;

} // namespace

const char CAboutDlg::kWebAddress[] = VELLUMIR_WEB_ADDRESS;
const char CAboutDlg::kWebConfirmation[]
    = QT_TRANSLATE_NOOP("CAboutDlg", "インターネットに接続して、OrvandelのWebを表示します。\nよろしいですか？");

CAboutDlg::CAboutDlg(QWidget* parent)
    : platform::CDialog(100, parent)
{
    MapClicked(kLogoButtonId, [this] { OnLogoClicked(); });
}

bool CAboutDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();

    // The button takes the picture's size; its bottom-right corner stays
    // where the template put it.
    const platform::Rect placed = GetItemClientRect(kLogoButtonId);
    // In logical pixels: on a scaled screen the picture has more.
    const QSize size = logoBitmap.deviceIndependentSize().toSize();
    const int width = size.width();
    const int height = size.height();
    if (auto* button = qobject_cast<QAbstractButton*>(m_btnLogo.Widget())) {
        button->setText(QString());
        button->setIcon(QPixmap::fromImage(logoBitmap));
        button->setIconSize(size);
    }
    // The left and top edges are counted back from the fixed corner: with right 300, bottom 200
    // and a picture of 120 x 40, the button starts at 180, 160.
    MoveDlgItem(kLogoButtonId,
        platform::Rect { placed.right - width, placed.bottom - height, placed.right, placed.bottom }, true);
    return true;
}

void CAboutDlg::DoDataExchange(platform::DataExchange& dx) { dx.Control(kLogoButtonId, m_btnLogo); }

void CAboutDlg::OnLogoClicked()
{
    // Any answer but OK, closing the box included, leaves the browser alone.
    if (platform::ShowMessageBox(
            this, Translated("CAboutDlg", kWebConfirmation).c_str(), platform::MessageButtons::OkCancel,
            platform::MessageIcon::Exclamation)
        == platform::IDOK)
        ShellOpen(kWebAddress);
}
