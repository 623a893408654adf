#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint CentredPosition(const QRect& outer, const QSize& own) {
    const double left = outer.x() + outer.width() / 2.0 - own.width() / 2.0;
    const double top = outer.y() + outer.height() / 2.0 - own.height() / 2.0;
    return QPoint(static_cast<int>(left), static_cast<int>(top));
}

WindowFit FitIntoScreen(const QRect& available, const QSize& full, const QMargins& frame,
                        int scrollBarExtent) {
    const QSize room = available.size().shrunkBy(frame);
    if (full.width() <= room.width() && full.height() <= room.height()) {
        return {CentredPosition(available, full), full, false};
    }
    bool vertical = full.height() > room.height();
    bool horizontal = full.width() > room.width();
    // A scroll bar in one direction takes room from the other.
    if (vertical && !horizontal) {
        horizontal = full.width() + scrollBarExtent > room.width();
    } else if (horizontal && !vertical) {
        vertical = full.height() + scrollBarExtent > room.height();
    }
    const QSize size(qMin(full.width() + (vertical ? scrollBarExtent : 0), room.width()),
                     qMin(full.height() + (horizontal ? scrollBarExtent : 0), room.height()));
    const QPoint framed = CentredPosition(available, size.grownBy(frame));
    return {framed, size, true};
}

namespace {
void PlaceContent(QWidget* window, const QRect& outer) {
    window->setGeometry(QRect(CentredPosition(outer, window->size()), window->size()));
}
} // namespace

void CentreOnWindow(QWidget* window, const QWidget* mainWindow) {
    PlaceContent(window, mainWindow->geometry());
}

void CentreOnMainScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        PlaceContent(window, screen->availableGeometry());
    }
}
