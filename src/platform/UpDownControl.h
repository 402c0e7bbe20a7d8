// The up-down (spin) control with arrows pointing left and right. It keeps no
// position of its own and only proposes a step: the right arrow -1, the left
// arrow +1, as with the control's default range, which runs from 100 down to
// 0. With arrow keys enabled, Right and Up act as the right arrow and Left and
// Down as the left arrow while the control has the focus.
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

class UpDownControl : public QWidget {
    Q_OBJECT

public:
    UpDownControl(bool arrowKeys, QWidget* parent);

    static constexpr int kRightDelta = -1;
    static constexpr int kLeftDelta = +1;

    QToolButton* RightArrow() const { return m_right; }
    QToolButton* LeftArrow() const { return m_left; }

signals:
    void deltaProposed(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_arrowKeys;
    QToolButton* m_left;
    QToolButton* m_right;
};

} // namespace platform
