#pragma once

#include <QString>
#include <QStringList>

// What Tesselo was started with: a template to open or a received
// certificate (a PDF) to read, as the file manager passes them, or a request for the version or the
// help text. Anything else is collected in ignored, so that the window still opens.
enum class StartupAction {
    OpenWindow,
    ShowVersion,
    ShowHelp,
};

struct StartupArguments {
    StartupAction action = StartupAction::OpenWindow;
    QString templateFile;    // absolute path, or empty for the default template
    QString certificateFile; // a received certificate (.pdf) to show, absolute path
    QStringList ignored;     // unknown options and surplus file names, as given
    bool developer = false;  // --developer
};

// Reads the command line; arguments[0] is the program. Options: -h/--help,
// -v/--version, --developer; "--" ends the options. The first other argument
// is the template to open, or the certificate to receive when it names a .pdf
// file; a later one is ignored.
StartupArguments ReadStartupArguments(const QStringList& arguments);

// The command line as text, from main's argc and argv.
QStringList ArgumentList(int argc, const char* const* argv);

// "Tesselo 1.00.00" (with the beta number in a beta build).
QString StartupVersionLine();
QString StartupHelpText();

// How the window behaves for this run: made once at start from the command
// line and the environment, and handed to the windows.
struct StartupOptions {
    bool developerMode = false; // test values, test menus, " \u2013 Admin" in the title
};

// The options of a start: developer mode with the option --developer, or
// with the environment variable TESSELO_DEVELOPER set to anything but "" or "0".
StartupOptions StartupOptionsFrom(const StartupArguments& arguments);

// One debug-log line per ignored argument.
void LogIgnoredArguments(const StartupArguments& arguments);
