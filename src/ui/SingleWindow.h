#pragma once

#include <QPointer>
#include <QWidget>

// About and Settings: a title bar with a close button only.
inline constexpr Qt::WindowFlags SecondaryWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Restores a minimised window, raises it above the others and gives it the
// keyboard focus.
void BringToFront(QWidget* window);

// The secondary windows exist once at most. `open` remembers the window of
// its kind; when it is still open it comes to the front, otherwise `make`
// builds a new one, which is shown. Returns at once either way.
template <class Window, class Make> Window* ShowSingleWindow(QPointer<Window>& open, Make make) {
    // A window closed in this turn of the event loop is hidden but not yet
    // deleted; it no longer counts as open.
    if (open && open->isVisible()) {
        BringToFront(open);
    } else {
        open = make();
        open->show();
        open->activateWindow();
    }
    return open;
}
