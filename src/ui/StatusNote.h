// A short note for the user in the main window's menu bar, at its right end,
// for a few seconds: the window has no status bar, and a note there moves
// and covers nothing of the design's window. Nothing shows while there is no
// note.
#pragma once

#include <QLabel>
#include <QTimer>

class CTesseloDlg;
class QMenuBar;

class StatusNote : public QLabel {
    Q_OBJECT

public:
    static constexpr int kShownMs = 3000;

    // Placed in bar's right corner, hidden.
    explicit StatusNote(QMenuBar& bar);

    // Shows text (CP932) for kShownMs, in place of any note still shown.
    void Show(const char* text);

private:
    QMenuBar& m_bar;
    QTimer m_timer;
};

// The window's note; nullptr when the window has no menu bar.
StatusNote* FindStatusNote(CTesseloDlg& window);
