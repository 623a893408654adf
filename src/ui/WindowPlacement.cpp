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
void PlaceContent(QWidget* window, const QRect& outer, const QWidget* framedLike) {
    QRect placed(CentredPosition(outer, window->size()), window->size());
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        // Centred on a main window near a screen edge, a window would open
        // with its title bar or its buttons beyond the screen: it is moved
        // (and, on a screen smaller than it, shrunk) to lie within.
        const QRect available = screen->availableGeometry();
        // Before its first showing a window's frame is not known yet; the
        // main window's, from the same window system, stands in for it.
        const QWidget* framed = window->isVisible() || !framedLike ? window : framedLike;
        const QMargins frame(framed->geometry().left() - framed->frameGeometry().left(),
                             framed->geometry().top() - framed->frameGeometry().top(),
                             framed->frameGeometry().right() - framed->geometry().right(),
                             framed->frameGeometry().bottom() - framed->geometry().bottom());
        const QRect room = available.marginsRemoved(frame);
        placed.setSize(placed.size()
                           .boundedTo(room.size())
                           .expandedTo(window->minimumSize())
                           .boundedTo(window->maximumSize()));
        placed.moveLeft(qBound(room.left(), placed.left(),
                               qMax(room.left(), room.right() - placed.width() + 1)));
        placed.moveTop(qBound(room.top(), placed.top(),
                              qMax(room.top(), room.bottom() - placed.height() + 1)));
    }
    window->setGeometry(placed);
}
} // namespace

void CentreOnWindow(QWidget* window, const QWidget* mainWindow) {
    PlaceContent(window, mainWindow->geometry(), mainWindow->window());
}

void CentreOnMainScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        PlaceContent(window, screen->availableGeometry(), nullptr);
    }
}

QSize ScreenRoom(const QWidget* near) {
    const QWidget* window = near ? near->window() : nullptr;
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    const QSize frame =
        window ? window->frameGeometry().size() - window->geometry().size() : QSize();
    return screen->availableGeometry().size() - frame;
}
