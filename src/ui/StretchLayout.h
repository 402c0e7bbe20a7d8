// Keeps the controls of a resizable dialog in place as it grows: each one
// remembers where it stood at the dialog's first size and stretches with
// the client area or follows its right or bottom edge.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class StretchLayout {
public:
    enum : unsigned { Wider = 1u << 0, Taller = 1u << 1, FollowRight = 1u << 2, FollowBottom = 1u << 3 };

    // client is the size at which the controls stand where they are now.
    explicit StretchLayout(QSize client = {})
        : m_client(client)
    {
    }

    void Add(QWidget* control, unsigned how);
    // Moves every control for the client size; never smaller than the first.
    void Apply(QSize client) const;

private:
    struct Entry {
        QPointer<QWidget> control;
        QRect start;
        unsigned how;
    };
    QSize m_client;
    std::vector<Entry> m_entries;
};
