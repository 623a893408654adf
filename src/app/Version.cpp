#include "app/Version.h"

#include "app/Globals.h"

namespace {
QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace

QString VersionText(const VersionRecord& version, bool beta) {
    QString text = QString::number(version.major) + QLatin1Char('.') + twoDigits(version.minor) +
                   QLatin1Char('.') + twoDigits(version.revision);
    if (beta) {
        text += QLatin1Char('.') + twoDigits(version.nonRelease);
    }
    return text;
}

QString ProgrammVersionString() {
    return VersionText(BuildVersion, globals::beta);
}

QString BuildFlagsSuffix() {
    using namespace globals;
    QString suffix;
    if (beta) {
        suffix += QStringLiteral(" BETA");
    }
    if (adminMode) {
        suffix += QStringLiteral(" \u2013 Admin");
    }
    if (debugMode) {
        suffix += QStringLiteral(" \u2013 DebugMode");
    }
    return suffix;
}
