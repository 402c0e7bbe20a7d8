#include "platform/ColorChooser.h"

#include "platform/ModalSeam.h"
#include "platform/WaitCursor.h"

#include <QColorDialog>

namespace platform {

bool PickColor(QWidget* owner, Color& colour)
{
    Color chosen = colour;
    bool confirmed = false;
    const ScopedNormalCursor normalCursor;
    if (ModalAnswerer* answerer = CurrentModalAnswerer()) {
        confirmed = answerer->AnswerColor(chosen);
    } else {
        // Qt keeps the custom colours for the whole process (and in its
        // settings); a fresh white set makes each call start from nothing.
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
