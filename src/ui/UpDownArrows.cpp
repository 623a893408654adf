/*
 * Two stacked arrow buttons that auto-repeat while held, each click emitted as Up or Down;
 * resizeEvent splits the widget's height between them.
 */
#include "ui/UpDownArrows.h"

#include <QToolButton>

namespace {
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Pressing an arrow never takes the keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), m_up(MakeArrow(this, Qt::UpArrow)), m_down(MakeArrow(this, Qt::DownArrow)) {
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::Down);
}

void UpDownArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The upper arrow takes the extra point of an odd height.
    const int upper = (height() + 1) / 2;
    // At height 21 the up arrow gets 11 rows from the top and the down arrow the remaining 10.
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
