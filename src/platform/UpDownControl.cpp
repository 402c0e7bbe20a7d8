/*
 * Turns clicks on two child buttons and, if enabled, arrow keys into one signal, deltaProposed. No
 * value is stored or changed here; whoever receives the signal decides what the step does.
 */
#include "platform/UpDownControl.h"

#include <QKeyEvent>
#include <QToolButton>

namespace platform {

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true); // held down, it keeps stepping
    // The buttons never hold the focus themselves, so the arrow keys can reach this control's
    // keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDownControl::UpDownControl(bool arrowKeys, QWidget* parent)
    : QWidget(parent)
    , m_arrowKeys(arrowKeys)
    , m_left(MakeArrow(Qt::LeftArrow, this))
    , m_right(MakeArrow(Qt::RightArrow, this))
{
    setFocusPolicy(Qt::ClickFocus);
    connect(m_left, &QToolButton::clicked, this, [this] { emit deltaProposed(kLeftDelta); });
    connect(m_right, &QToolButton::clicked, this, [this] { emit deltaProposed(kRightDelta); });
}

void UpDownControl::keyPressEvent(QKeyEvent* event)
{
    if (m_arrowKeys) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            emit deltaProposed(kRightDelta);
            return;
        case Qt::Key_Left:
        case Qt::Key_Down:
            emit deltaProposed(kLeftDelta);
            return;
        default:
            break;
        }
    }
    // Reached by other keys, and by all keys when arrow keys are off; the base class lets them
    // pass on to the parent.
    QWidget::keyPressEvent(event);
}

void UpDownControl::resizeEvent(QResizeEvent*)
{
    const int half = width() / 2;
    m_left->setGeometry(0, 0, half, height());
    // The right arrow takes the odd pixel: a width of 31 gives 15 and 16.
    m_right->setGeometry(half, 0, width() - half, height());
}

} // namespace platform
