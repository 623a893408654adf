/*
 * Paints a QFrame as a filled rectangle with a one-pixel border in two stored colours, and turns
 * the pointer entering and leaving into signals.
 */
#include "ui/Rectangle.h"

#include "ui/Colours.h"

#include <QPainter>

Rectangle::Rectangle(QWidget* parent) : QFrame(parent) {}

void Rectangle::SetColours(Colour border, Colour fill) {
    m_border = border;
    m_fill = fill;
    // A repaint is queued, so new colours show at once.
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_fill));
    painter.setPen(QPen(ToQColor(m_border), 1));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the right and bottom border lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Rectangle::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    emit MouseEntered();
}

void Rectangle::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    emit MouseExited();
}
