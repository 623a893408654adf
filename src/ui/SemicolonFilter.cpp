/*
 * Consumes a key press whose text is exactly one semicolon; all other events go on to QObject's
 * filter.
 */
#include "ui/SemicolonFilter.h"

#include <QKeyEvent>

bool SemicolonFilter::ConsumesKey(const QString& keyText) {
    return keyText == QLatin1String(";");
}

bool SemicolonFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && ConsumesKey(static_cast<QKeyEvent*>(event)->text())) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}
