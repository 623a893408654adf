#pragma once

#include "app/BuildSettings.h"

#include <QString>

// Who makes Tesselo: shown in the About window and the certificate's footer.
namespace maker {
inline const QString Name = QStringLiteral("The Tesselo Developers");
// The web address the footer names, set when Tesselo is built (cmake
// -DTESSELO_WEB_ADDRESS=https://…); empty by default, and the footer then
// names none.
inline const QString WebAddress = QStringLiteral(TESSELO_WEB_ADDRESS);
inline constexpr int FirstYear = 2026;

// The donation page the About window's picture opens, set when Tesselo is
// built (cmake -DTESSELO_DONATION_ADDRESS=https://…). Empty by default: the
// About window then shows no picture and asks for nothing. Tests set it.
inline QString& DonationPage() {
    static QString page = QStringLiteral(TESSELO_DONATION_ADDRESS);
    return page;
}
} // namespace maker
