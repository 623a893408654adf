/*
 * Turns the command line into a StartupArguments value and the options of a run, and supplies the
 * version line and help text that are shown instead of the window. ReadStartupArguments walks the
 * arguments once, putting each one into an option, the single file to open, or the ignored list.
 * StartupOptionsFrom and LogIgnoredArguments then work from that result.
 */
#include "app/StartupArguments.h"

#include "app/Version.h"
#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QFileInfo>

StartupArguments ReadStartupArguments(const QStringList& arguments) {
    StartupArguments result;
    bool optionsEnded = false;
    // Starts at 1 because arguments[0] is the program.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone "-" has size 1, so it is taken as a file name and not as an option. After "--",
        // even "-x" is a file name.
        const bool isOption =
            !optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        if (isOption) {
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
            } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
                result.action = StartupAction::ShowHelp;
            } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
                // Help wins when both are asked for.
                if (result.action != StartupAction::ShowHelp) {
                    result.action = StartupAction::ShowVersion;
                }
            } else if (argument == QLatin1String("--developer")) {
                result.developer = true;
            } else {
                result.ignored.append(argument);
            }
        } else if (result.templateFile.isEmpty() && result.certificateFile.isEmpty() &&
                   !argument.isEmpty()) {
            // Only the first non-empty file argument is taken, made absolute against the current
            // folder. For example, "a.PDF" becomes the certificate (the ending is matched
            // case-insensitively), while "a.tslx" or any other ending becomes the template. A
            // second file goes to ignored.
            const QString file = QFileInfo(argument).absoluteFilePath();
            if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
                result.certificateFile = file;
            } else {
                result.templateFile = file;
            }
        } else {
            result.ignored.append(argument);
        }
    }
    return result;
}

QStringList ArgumentList(int argc, const char* const* argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        // Each argument is decoded from the system's local 8-bit encoding. argv[0] is kept,
        // because ReadStartupArguments expects index 0 to be the program.
        list.append(QString::fromLocal8Bit(argv[i]));
    }
    return list;
}

QString StartupVersionLine() {
    return QStringLiteral("Tesselo ") + ProgramVersion();
}

QString StartupHelpText() {
    return QCoreApplication::translate(
        "StartupArguments",
        "Usage: Tesselo [TEMPLATE.tslx | CERTIFICATE.pdf]\n"
        "\n"
        "Fills in a certificate of origin for protected reptiles and amphibians and\n"
        "writes it as a PDF.\n"
        "\n"
        "With TEMPLATE.tslx the window opens with that template loaded instead of the\n"
        "default template. A template that cannot be read is named in a warning, and\n"
        "the window opens as it would without it.\n"
        "\n"
        "With CERTIFICATE.pdf (a certificate received from the previous owner) the\n"
        "window opens and shows what the certificate holds, to add it to the stock\n"
        "book or load it into the form.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and end.\n"
        "  -v, --version  Show the version and end.\n"
        "  --developer    Start in developer mode (test values and test menus).\n"
        "\n"
        "Certificates from many templates at once, without a window:\n"
        "tesselo-certificate --help");
}

StartupOptions StartupOptionsFrom(const StartupArguments& arguments) {
    const QByteArray environment = qgetenv("TESSELO_DEVELOPER");
    // Developer mode comes from either the option or the variable. The variable turns it on with
    // any value except empty or exactly "0", so "00" or "false" still turn it on.
    return {arguments.developer || (!environment.isEmpty() && environment != "0")};
}

void LogIgnoredArguments(const StartupArguments& arguments) {
    for (const QString& argument : arguments.ignored) {
        platform::DebugLog(QStringLiteral("Command-line argument ignored: %1").arg(argument));
    }
}
