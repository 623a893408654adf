#pragma once

#include "ui/Colours.h"

#include <QFrame>

// A panel: a rectangle with a 1-point border and square corners that carries
// other controls and reports the pointer entering and leaving it.
class Rectangle : public QFrame {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);

    void setColours(Colour border, Colour fill);
    Colour borderColour() const { return m_border; }
    Colour fillColour() const { return m_fill; }

signals:
    void mouseEntered();
    void mouseExited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Colour m_border = PanelBorderColour;
    Colour m_fill = PanelBackgroundColour;
};
