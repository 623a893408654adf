#pragma once

// Whether the captions of a window fit their controls: each caption measured
// with its control's font against the room the control gives it.

#include <QList>
#include <QString>

class QWidget;

struct CaptionMisfit {
    QString control; // object name (or kind and row)
    QString caption;
    int needed = 0;    // pixels the caption needs
    int available = 0; // pixels the control has for it
};

// Every caption of window and its descendants that does not fit: labels,
// push buttons, tool buttons, check boxes, radio buttons, the rows of
// pop-up lists, and the menu bar.
QList<CaptionMisfit> CaptionsThatDoNotFit(QWidget* window);

// One line per misfit, for a failure message.
QString Describe(const QList<CaptionMisfit>& misfits);
