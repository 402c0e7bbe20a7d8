// The about box's picture: the program's name over a spectrum line.
#pragma once

#include <QImage>

namespace artwork {

constexpr int kLogoWidth = 119;
constexpr int kLogoHeight = 48;

QImage DrawLogo();

} // namespace artwork
