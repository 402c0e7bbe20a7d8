// The colours shared by the icon and the logo.
#pragma once

#include <QColor>

namespace artwork {

inline const QColor kNightTop(0x2A, 0x3C, 0x58);
inline const QColor kNightBottom(0x12, 0x1B, 0x2B);
inline const QColor kLine(0x7F, 0xF0, 0xDC);
inline const QColor kFill(0x2E, 0xC4, 0xB0, 0x70);
inline const QColor kBaseline(0xFF, 0xFF, 0xFF, 0x50);
inline const QColor kLettering(0xF4, 0xF7, 0xFB);

} // namespace artwork
