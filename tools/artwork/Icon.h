// The application icon: the spectrum on a dark rounded square.
#pragma once

#include <QImage>

namespace artwork {

QImage DrawIcon(int size);

} // namespace artwork
