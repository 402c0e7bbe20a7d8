// The maker's logo (119 × 48 pixels) for the about box, loaded once by the
// main window's constructor and kept for the whole run.
#pragma once

#include <QImage>

extern QImage logoBitmap;
