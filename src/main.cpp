#include "app/App.h"
#include "platform/widgets/WidgetDialogs.h"
#include "ui/WindowStyle.h"
#include "ui/frmMainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    UseFixedColours();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tesselo"));
    platform::installWidgetDialogs();
    App::Opening();
    // No application display name: the window system would append it to every
    // window title ("About — Tesselo"), and each window's title is its own.

    frmMainWindow window;
    QObject::connect(&window, &frmMainWindow::QuitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    window.show();

    QObject::connect(&application, &QApplication::aboutToQuit, [] {
        // Removing the previews may take a moment.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        App::Closing();
    });
    return QApplication::exec();
}
