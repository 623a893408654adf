/*
 * Formats version numbers as text and builds the title marks for beta builds and developer mode.
 */
#include "app/Version.h"

namespace {
QString TwoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace

QString VersionText(const VersionRecord& version, bool beta) {
    QString text = QString::number(version.major) + QLatin1Char('.') + TwoDigits(version.minor) +
                   QLatin1Char('.') + TwoDigits(version.revision);
    if (beta) {
        text += QLatin1Char('.') + TwoDigits(version.nonRelease);
    }
    return text;
}

QString ProgramVersion() {
    return VersionText(BuildVersion, BetaBuild);
}

QString BuildFlagsSuffix(bool beta, bool developerMode) {
    QString suffix;
    if (beta) {
        suffix += QStringLiteral(" BETA");
    }
    if (developerMode) {
        suffix += QStringLiteral(" \u2013 Admin");
    }
    return suffix;
}
