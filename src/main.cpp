#include "app/App.h"
#include "app/StartupArguments.h"
#include "app/Translations.h"
#include "platform/widgets/WidgetDialogs.h"
#include "ui/WindowStyle.h"
#include "ui/frmMainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // --version and --help are answered before the GUI exists: they need no display.
    const StartupAction request = ReadStartupArguments(ArgumentList(argc, argv)).action;
    if (request != StartupAction::OpenWindow) {
        // A core application carries the translation of the help text.
        QCoreApplication core(argc, argv);
        App::InstallSystemTranslations();
        QTextStream(stdout) << (request == StartupAction::ShowVersion ? StartupVersionLine()
                                                                      : StartupHelpText())
                            << Qt::endl;
        return 0;
    }

    QApplication application(argc, argv);
    // The interface speaks the first of the system's languages Tesselo knows.
    App::InstallSystemTranslations();
    UseFixedColours();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tesselo.Tesselo"));
    platform::installWidgetDialogs();
    App::Opening();
    // No application display name: the window system would append it to every
    // window title ("About — Tesselo"), and each window's title is its own.

    // Read again after Qt has taken its own options (-platform, -style …) out.
    const StartupArguments arguments = ReadStartupArguments(QCoreApplication::arguments());
    LogIgnoredArguments(arguments);
    frmMainWindow window(arguments.templateFile);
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
