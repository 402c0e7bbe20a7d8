/*
 * Changes Qt's stack of override cursors for the life of an object. Both classes do nothing
 * without a QGuiApplication, so code that uses them also runs in a console program.
 */
#include "platform/WaitCursor.h"

#include <QGuiApplication>

namespace {

bool HasGuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

namespace platform {

ScopedWaitCursor::ScopedWaitCursor()
    : m_active(HasGuiApplication())
{
    if (m_active)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

ScopedWaitCursor::~ScopedWaitCursor()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}

ScopedNormalCursor::ScopedNormalCursor()
{
    if (!HasGuiApplication())
        return;
    while (const QCursor* top = QGuiApplication::overrideCursor()) {
        m_suspended.push_back(*top);
        QGuiApplication::restoreOverrideCursor();
    }
}

ScopedNormalCursor::~ScopedNormalCursor()
{
    // Back to front, so that the former top is set last: a stack of A under B was saved as B, A
    // and returns as A, then B.
    for (auto cursor = m_suspended.rbegin(); cursor != m_suspended.rend(); ++cursor)
        QGuiApplication::setOverrideCursor(*cursor);
}

} // namespace platform
