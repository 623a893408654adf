#pragma once

#include "ui/Rectangle.h"

#include <QString>

class QHBoxLayout;
class QPushButton;

// The row of command buttons along the foot of a secondary window, in the
// window's framed rectangle: buttons of one minimum width, left to right.
class ButtonRow : public Rectangle {
    Q_OBJECT
public:
    explicit ButtonRow(QWidget* parent);

    // A button named name (its object name) showing caption.
    QPushButton* Add(const char* name, const QString& caption);
    // What follows goes to the right-hand end.
    void AddStretch();

private:
    QHBoxLayout* m_layout;
};
