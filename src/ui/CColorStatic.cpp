/*
 * Paints the client area in the stored colour and, on a left click, has the chooser change that
 * colour in place, then repaints.
 */
#include "ui/CColorStatic.h"

#include "platform/ColorChooser.h"
#include "platform/DrawSurface.h"
#include "platform/DrawTools.h"

#include <QMouseEvent>

CColorStatic::CColorStatic(QWidget* parent)
    : platform::CStatic(parent)
{
}

void CColorStatic::OnPaint()
{
    platform::DrawSurface dc(this);
    // The outline takes the fill's colour, so no border shows.
    dc.SelectPen(platform::Pen(platform::PenSolid, 1, m_crColor));
    dc.SelectBrush(m_crColor);
    dc.Rectangle(GetClientRect());
}

void CColorStatic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        platform::CStatic::mousePressEvent(event);
        return;
    }
    event->accept();
    if (platform::PickColor(this, m_crColor))
        Invalidate();
}
