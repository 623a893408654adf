#pragma once

#include <QString>

// Who makes Tesselo: shown in the About window, the certificate's Author
// property and the certificate's footer.
namespace Maker {
inline const QString Name = QStringLiteral("The Tesselo Developers");
inline const QString WebAddress = QStringLiteral("https://tesselo.org");
inline constexpr int FirstYear = 2026;
} // namespace Maker
