#include "ui/WindowStyle.h"

#include "ui/Rectangle.h"
#include "ui/WheelNeedsFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

QPalette FixedPalette() {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor button(0xEF, 0xEF, 0xEF);
    // Derives the bevel shades (light, mid, dark, shadow) from the button colour.
    QPalette palette(button, ToQColor(WindowBackgroundColour));

    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, black);
        palette.setColor(group, QPalette::Text, black);
        palette.setColor(group, QPalette::ButtonText, black);
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
        palette.setColor(group, QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    }
    // Disabled text stays readable on the light grey of a disabled field.
    const QColor disabledText(0x78, 0x78, 0x78);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Disabled, QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, white);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, disabledText);

    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        palette.setColor(group, QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF));
        // Setting each role marks it as the program's own, so that children
        // take it from the window instead of from a theme's palette for
        // their kind of control.
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            if (colorRole != QPalette::NoRole) {
                palette.setBrush(group, colorRole, palette.brush(group, colorRole));
            }
        }
    }
    return palette;
}

void UseFixedColours() {
    QApplication::setPalette(FixedPalette());
}

void ApplyWindowStyle(QWidget* window) {
    const QPalette fixed = FixedPalette();
    window->setPalette(fixed);
    window->setAutoFillBackground(true);

    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* rectangle = qobject_cast<Rectangle*>(control)) {
            rectangle->SetColours(PanelBorderColour, PanelBackgroundColour);
        } else if (qobject_cast<QPushButton*>(control) || qobject_cast<QCheckBox*>(control)) {
            control->setCursor(Qt::PointingHandCursor);
        }
    }
    // Menus and pop-up lists are windows of their own and take no colours
    // from the window that owns them.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        menu->setPalette(fixed);
    }
    for (QComboBox* popup : window->findChildren<QComboBox*>()) {
        popup->view()->window()->setPalette(fixed);
        popup->view()->setPalette(fixed);
        RequireFocusForWheel(popup);
    }
}
