/*
 * Builds a framed strip whose horizontal layout holds command buttons in the order Add is called,
 * each at least 110 pixels wide; AddStretch pushes every button added after it to the right-hand
 * end.
 */
#include "ui/ButtonRow.h"

#include <QHBoxLayout>
#include <QPushButton>

ButtonRow::ButtonRow(QWidget* parent) : Rectangle(parent), m_layout(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("buttonRow"));
    m_layout->setContentsMargins(10, 8, 10, 8);
}

QPushButton* ButtonRow::Add(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(110);
    m_layout->addWidget(button);
    return button;
}

void ButtonRow::AddStretch() {
    m_layout->addStretch(1);
}
