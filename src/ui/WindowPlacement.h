#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Top-left corner that centres a window of the given size on an outer
// rectangle. Halves are taken in floating point and the result truncated
// toward zero, so a position left or above the screen's origin rounds the
// same way as one to the right or below it.
QPoint CentredPosition(const QRect& outer, const QSize& own);

// Places the window's content area centred on the main window's content
// area, moved (and shrunk where the screen is smaller) to lie within the
// available area of the screen it is on.
void CentreOnWindow(QWidget* window, const QWidget* mainWindow);

// Places the window's content area centred on the main screen's work area.
void CentreOnMainScreen(QWidget* window);

// Where a window goes on a screen, and how large its content is.
struct WindowFit {
    QPoint position; // of the window's frame, as QWidget::move takes it
    QSize size;      // of the window without its frame
    bool shrunk = false;
};

// Fits a window of the given full size (without frame) into a screen's
// available area. Where window and frame fit, the window keeps its full
// size, centred as CentredPosition does. Otherwise it gets as large as the
// area allows, plus room for a scroll bar on each side that still needs
// one, and is centred with its frame so that no edge leaves the area.
WindowFit FitIntoScreen(const QRect& available, const QSize& full, const QMargins& frame,
                        int scrollBarExtent);

// The room a window opened near the given one (the main screen's without
// one) has: the available area of its screen less the frame the window
// system gives that window.
QSize ScreenRoom(const QWidget* near);
