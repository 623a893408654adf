#pragma once

#include "app/BuildSettings.h"

#include <QString>

// Who makes Tesselo: shown in the About window, the certificate's Author
// property and the certificate's footer.
namespace maker {
inline const QString Name = QStringLiteral("The Tesselo Developers");
inline const QString WebAddress = QStringLiteral("https://tesselo.org");
inline constexpr int FirstYear = 2026;

// The donation page the About window's picture opens, set when Tesselo is
// built (cmake -DTESSELO_DONATION_ADDRESS=https://…). Empty by default: the
// About window then shows no picture and asks for nothing. Tests set it.
inline QString& DonationPage() {
    static QString page = QStringLiteral(TESSELO_DONATION_ADDRESS);
    return page;
}
} // namespace maker
