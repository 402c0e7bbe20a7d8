// The about box's picture: the program's name over a spectrum line.
#pragma once

#include <QImage>

namespace artwork {

constexpr int kLogoWidth = 119;
constexpr int kLogoHeight = 48;

// scale 2 gives the same picture for a screen scaled to 2x.
QImage DrawLogo(int scale = 1);

} // namespace artwork
