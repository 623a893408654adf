#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;

// The secondary windows place every control at an exact rectangle of their
// content area, named as the window's code refers to it.
template <class Control>
Control* Placed(Control* control, const QString& name, const QRect& geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// A horizontal separator line, drawn across the middle of its rectangle.
QFrame* MakeSeparator(QWidget* parent, const QString& name, const QRect& geometry);

// Window font sizes are pixel sizes, so texts fit the label heights as designed.
QFont ArialPixelFont(int pixels, bool bold);
// Arial at the size the platform gives its controls by default.
QFont ArialDefaultSizeFont();
QFont SystemPixelFont(int pixels);
