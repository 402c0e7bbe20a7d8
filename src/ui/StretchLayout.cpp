/*
 * Computes each control's place from its recorded starting rectangle, not its current one, so
 * repeated resizing adds up no error.
 */
#include "ui/StretchLayout.h"

#include <algorithm>

void StretchLayout::Add(QWidget* control, unsigned how)
{
    if (control != nullptr)
        m_entries.push_back({ control, control->geometry(), how });
}

void StretchLayout::Apply(QSize client) const
{
    const int dx = std::max(0, client.width() - m_client.width());
    const int dy = std::max(0, client.height() - m_client.height());
    for (const Entry& entry : m_entries) {
        // The QPointer turns null when its control is destroyed.
        if (entry.control.isNull())
            continue;
        QRect rect = entry.start;
        rect.setSize(rect.size() + QSize(entry.how & Wider ? dx : 0, entry.how & Taller ? dy : 0));
        // With dx = 40, Wider adds 40 to the width and FollowRight moves the control by 40.
        rect.translate(entry.how & FollowRight ? dx : 0, entry.how & FollowBottom ? dy : 0);
        entry.control->setGeometry(rect);
    }
}
