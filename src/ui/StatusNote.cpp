#include "ui/StatusNote.h"

#include "platform/Text.h"
#include "ui/CTesseloDlg.h"

#include <QMenuBar>

#include <algorithm>

StatusNote::StatusNote(QMenuBar& bar)
    : QLabel(&bar)
    , m_bar(bar)
{
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    hide();
    bar.setCornerWidget(this, Qt::TopRightCorner);
    m_timer.setSingleShot(true);
    // A coarse timer of this length may end the note 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kShownMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        clear();
        hide();
    });
}

void StatusNote::Show(const char* text)
{
    // On the line of the menus' titles; no taller than they are, so that the
    // bar keeps its height.
    const QList<QAction*> menus = m_bar.actions();
    const QRect title = menus.isEmpty() ? QRect() : m_bar.actionGeometry(menus.front());
    const int top = std::max(0, title.top() + (title.height() - fontMetrics().height()) / 2);
    setContentsMargins(0, top, 6, 0);
    setText(platform::FromCP932(text));
    show();
    m_timer.start();
}

StatusNote* FindStatusNote(CTesseloDlg& window) { return window.findChild<StatusNote*>(); }
