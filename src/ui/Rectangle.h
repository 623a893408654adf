#pragma once

#include "app/modGolbalVariables.h"

#include <QFrame>

// A panel: a rectangle with a 1-point border and square corners that carries
// other controls and reports the pointer entering and leaving it.
class Rectangle : public QFrame {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);

    void setColours(modGolbalVariables::Colour border, modGolbalVariables::Colour fill);
    modGolbalVariables::Colour borderColour() const { return m_border; }
    modGolbalVariables::Colour fillColour() const { return m_fill; }

signals:
    void mouseEntered();
    void mouseExited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    modGolbalVariables::Colour m_border = modGolbalVariables::ColorPanelBorder;
    modGolbalVariables::Colour m_fill = modGolbalVariables::ColorPanelBackground;
};
