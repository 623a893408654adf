#pragma once

#include "ui/Colours.h"

#include <QFrame>

// A panel: a rectangle with a 1-point border and square corners that carries
// other controls and reports the pointer entering and leaving it.
class Rectangle : public QFrame {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);

    void SetColours(Colour border, Colour fill);
    Colour BorderColour() const { return m_border; }
    Colour FillColour() const { return m_fill; }

signals:
    void MouseEntered();
    void MouseExited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Colour m_border = PanelBorderColour;
    Colour m_fill = PanelBackgroundColour;
};
