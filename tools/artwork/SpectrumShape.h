// The motif of every picture: a gamma spectrum, a falling continuum with one
// tall photopeak and a small one.
#pragma once

#include <QPainter>
#include <QRectF>

namespace artwork {

// Draws the spectrum over area: filled below, its line of the given width on
// top, and a faint baseline along the area's bottom edge.
void DrawSpectrum(QPainter& painter, const QRectF& area, double lineWidth);

} // namespace artwork
