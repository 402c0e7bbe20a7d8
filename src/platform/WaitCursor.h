// The busy cursor for as long as an object lives, on every return path, and
// the normal cursor over modal boxes and dialogs.
#pragma once

#include <QCursor>
#include <vector>

namespace platform {

class ScopedWaitCursor {
public:
    ScopedWaitCursor();
    ~ScopedWaitCursor();
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

private:
    bool m_active;
};

// Takes every application-wide override cursor off for as long as it lives
// and then puts them back in their order, so that a modal box shows the
// normal cursor and a busy operation that goes on afterwards gets its busy
// cursor back.
class ScopedNormalCursor {
public:
    ScopedNormalCursor();
    ~ScopedNormalCursor();
    ScopedNormalCursor(const ScopedNormalCursor&) = delete;
    ScopedNormalCursor& operator=(const ScopedNormalCursor&) = delete;

private:
    std::vector<QCursor> m_suspended; // the top of the stack first
};

} // namespace platform
