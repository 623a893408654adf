#include "ui/WindowStyle.h"

#include "ui/Rectangle.h"

#include <QCheckBox>
#include <QPushButton>

void ApplyWindowStyle(QWidget* window) {
    using namespace modGolbalVariables;
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ToQColor(ColorWindowsBackground));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* rectangle = qobject_cast<Rectangle*>(control)) {
            rectangle->setColours(ColorPanelBorder, ColorPanelBackground);
        } else if (qobject_cast<QPushButton*>(control) || qobject_cast<QCheckBox*>(control)) {
            control->setCursor(Qt::PointingHandCursor);
        }
    }
}
