/*
 * Clears only the minimised flag and keeps the others, then raises and focuses the window.
 */
#include "ui/SingleWindow.h"

void BringToFront(QWidget* window) {
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->raise();
    window->activateWindow();
}
