#pragma once

#include <QObject>

// Refuses a typed semicolon in the controls it is installed on. Only key
// presses are filtered: pasted text and text set by the program pass.
class SemicolonFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a key press with this text is consumed (inserts nothing).
    static bool ConsumesKey(const QString& keyText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
