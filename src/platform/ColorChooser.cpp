#include "platform/ColorChooser.h"

#include "platform/ModalSeam.h"
#include "platform/WaitCursor.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QSettings>

namespace platform {

namespace {

    // Qt reads the chooser's custom colours from the settings that every Qt
    // program of the user shares, and writes them back there when a chooser is
    // destroyed after they were set. While one of these lives, those settings
    // point into a folder below /dev/null, which no one (root neither) can
    // create: the custom colours are then neither read nor written anywhere.
    class SharedQtSettingsDetour {
    public:
        SharedQtSettingsDetour()
            : m_userFolder(QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName())
                               .absolutePath())
        {
            QSettings::setPath(
                QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/none"));
        }
        ~SharedQtSettingsDetour()
        {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userFolder);
        }
        SharedQtSettingsDetour(const SharedQtSettingsDetour&) = delete;
        SharedQtSettingsDetour& operator=(const SharedQtSettingsDetour&) = delete;

    private:
        QString m_userFolder;
    };

} // namespace

bool PickColor(QWidget* owner, Color& colour)
{
    Color chosen = colour;
    bool confirmed = false;
    const ScopedNormalCursor normalCursor;
    if (ModalAnswerer* answerer = CurrentModalAnswerer()) {
        confirmed = answerer->AnswerColor(chosen);
    } else {
        const SharedQtSettingsDetour detour; // outlives the chooser, whose end writes
        // Qt keeps the custom colours for the whole process; a fresh white
        // set makes each call start from nothing.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, Qt::white);
        QColorDialog chooser(ToQColor(colour), owner);
        confirmed = chooser.exec() == QDialog::Accepted;
        chosen = FromQColor(chooser.selectedColor());
    }
    if (confirmed)
        colour = chosen;
    return confirmed;
}

} // namespace platform
