#pragma once

#include <QString>

// Who makes Tesselo: shown in the About window, the certificate's Author
// property and the certificate's footer.
namespace Maker {
inline const QString Name = QStringLiteral("The Tesselo Developers");
inline const QString WebAddress = QStringLiteral("https://tesselo.org");
inline constexpr int FirstYear = 2026;

// The donation page the About window's picture opens. The button id is a
// placeholder until the maker's PayPal donate button exists.
inline const QString DonationButtonId = QStringLiteral("TESSELO-DONATE-0000");
inline const QString DonationPage =
    QStringLiteral("https://www.paypal.com/donate/?hosted_button_id=") + DonationButtonId;
} // namespace Maker
