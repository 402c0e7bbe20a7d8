#include "platform/ScaledPicture.h"

#include <QIcon>
#include <QImageReader>

namespace platform {

QPixmap LoadScaledPicture(const QString& path)
{
    // QIcon finds the "@2x" file and scales for the device pixel ratio.
    return QIcon(path).pixmap(QImageReader(path).size());
}

} // namespace platform
