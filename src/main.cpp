#include "app/App.h"
#include "app/Version.h"
#include "app/modGolbalVariables.h"
#include "platform/widgets/WidgetDialogs.h"
#include "ui/WindowStyle.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    platform::installWidgetDialogs();
    App::Opening();
    QApplication::setApplicationDisplayName(modGolbalVariables::AppName);

    QWidget window;
    window.setWindowTitle(modGolbalVariables::AppName + QStringLiteral(" - V") +
                          ProgrammVersionString());
    window.resize(710, 711);
    ApplyWindowStyle(&window);
    window.show();

    QObject::connect(&application, &QApplication::aboutToQuit, [] { App::Closing(); });
    return QApplication::exec();
}
