#include "app/App.h"
#include "app/StartupArguments.h"
#include "app/Translations.h"
#include "platform/DebugLog.h"
#include "platform/TerminationSignals.h"
#include "platform/Utf8Locale.h"
#include "platform/widgets/DesktopServices.h"
#include "platform/widgets/SingleInstance.h"
#include "platform/widgets/WidgetDialogs.h"
#include "ui/MainWindow.h"
#include "ui/WindowStyle.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QSessionManager>
#include <QTextStream>

int main(int argc, char* argv[]) {
    platform::PreferUtf8Characters();
    // --version and --help are answered before the GUI exists: they need no display.
    const StartupAction request = ReadStartupArguments(ArgumentList(argc, argv)).action;
    if (request != StartupAction::OpenWindow) {
        // A core application carries the translation of the help text.
        QCoreApplication core(argc, argv);
        app::InstallSystemTranslations();
        QTextStream(stdout) << (request == StartupAction::ShowVersion ? StartupVersionLine()
                                                                      : StartupHelpText())
                            << Qt::endl;
        return 0;
    }

    QApplication application(argc, argv);
    // Read after Qt has taken its own options (-platform, -style …) out.
    const StartupArguments arguments = ReadStartupArguments(QCoreApplication::arguments());
    // One Tesselo per user: a later start hands its file to the running one.
    platform::SingleInstance instance(platform::SingleInstanceName());
    QStringList handed;
    for (const QString& file : {arguments.templateFile, arguments.certificateFile}) {
        if (!file.isEmpty()) {
            handed << file;
        }
    }
    if (instance.HandOver(handed)) {
        return 0;
    }
    if (const Outcome listening = instance.Listen(); !listening.Done()) {
        // Without the socket this start still works, only alone.
        platform::DebugLog(QStringLiteral("single instance: %1: %2")
                               .arg(listening.Problem().file, listening.Reason()));
    }
    // The interface speaks the first of the system's languages Tesselo knows.
    app::InstallSystemTranslations();
    UseFixedColours();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tesselo.Tesselo"));
    platform::InstallWidgetDialogs();
    platform::InstallDesktopServices();
    // Logout, shutdown and Ctrl+C end the program through the same shutdown
    // as its Close button: previews removed, settings written.
    platform::TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &platform::TerminationSignals::Received, &application,
                     [] { QCoreApplication::exit(0); });
    app::Settings settings = app::Opening();
    // The language chosen in Settings, if any, replaces the system's.
    app::InstallChosenTranslations(settings.interfaceLanguage);
    // No application display name: the window system would append it to every
    // window title ("About — Tesselo"), and each window's title is its own.

    LogIgnoredArguments(arguments);
    MainWindow window(settings, StartupOptionsFrom(arguments), arguments.templateFile);
    // Nobody to ask at logout: a changed form is kept for the next start.
    QObject::connect(&terminationSignals, &platform::TerminationSignals::Received, &window,
                     &MainWindow::KeepFormForRecovery);
    if (platform::TerminationSignals::Requested()) {
        // Asked to end while a start-up warning was shown: the warning's loop
        // took the signal, the main loop never ran. End as through Close.
        app::Closing(settings);
        return 0;
    }
    QObject::connect(&window, &MainWindow::QuitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    if (!arguments.certificateFile.isEmpty()) {
        window.ReceiveCertificate(arguments.certificateFile);
    }
    QObject::connect(&instance, &platform::SingleInstance::FilesHandedOver, &window,
                     &MainWindow::OpenHandedOverFiles);

    QObject::connect(&application, &QApplication::aboutToQuit, [&settings] {
        // Removing the previews may take a moment.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        app::Closing(settings);
    });
#ifndef QT_NO_SESSIONMANAGER
    // The session may end without the program being asked to quit: the
    // settings are saved when the session manager asks. Previews stay until
    // the real quit, as the session may go on.
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [&settings](QSessionManager&) { app::SaveState(settings); });
    QObject::connect(&application, &QGuiApplication::saveStateRequest,
                     [&settings](QSessionManager&) { app::SaveState(settings); });
#endif
    return QApplication::exec();
}
