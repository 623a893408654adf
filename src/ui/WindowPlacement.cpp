#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint CentredPosition(const QRect& outer, const QSize& own) {
    const double left = outer.x() + outer.width() / 2.0 - own.width() / 2.0;
    const double top = outer.y() + outer.height() / 2.0 - own.height() / 2.0;
    return QPoint(static_cast<int>(left), static_cast<int>(top));
}

namespace {
void placeContent(QWidget* window, const QRect& outer) {
    window->setGeometry(QRect(CentredPosition(outer, window->size()), window->size()));
}
} // namespace

void CentreOnWindow(QWidget* window, const QWidget* mainWindow) {
    placeContent(window, mainWindow->geometry());
}

void CentreOnMainScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        placeContent(window, screen->availableGeometry());
    }
}
