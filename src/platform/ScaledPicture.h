// Pictures for scaled screens: on a screen scaled to 2x a resource picture
// "name.png" is taken from "name@2x.png" when that exists.
#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// The picture at path for the application's device pixel ratio; its size in
// logical pixels is that of the picture at path.
QPixmap LoadScaledPicture(const QString& path);

} // namespace platform
