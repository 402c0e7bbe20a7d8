#include "ui/LogoBitmap.h"

// A QImage, unlike a pixmap, may exist before and after the QApplication.
QImage logoBitmap;
