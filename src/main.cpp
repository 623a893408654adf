#include "app/App.h"
#include "app/modGolbalVariables.h"
#include "platform/widgets/WidgetDialogs.h"
#include "ui/frmMainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tesselo"));
    platform::installWidgetDialogs();
    App::Opening();
    QApplication::setApplicationDisplayName(modGolbalVariables::AppName);

    frmMainWindow window;
    QObject::connect(&window, &frmMainWindow::QuitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    window.show();

    QObject::connect(&application, &QApplication::aboutToQuit, [] { App::Closing(); });
    return QApplication::exec();
}
