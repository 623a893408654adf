#pragma once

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
// area, without clamping it to the screen.
void CentreOnWindow(QWidget* window, const QWidget* mainWindow);

// Places the window's content area centred on the main screen's work area.
void CentreOnMainScreen(QWidget* window);
