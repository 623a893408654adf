#pragma once

#include <QString>

// Wording of the footer that runs up the left edge of every certificate.
namespace certificate_texts {

inline const QString ProductName = QStringLiteral("Tesselo");

// %1 product name, %2 version text, %3 first year, %4 maker, %5 web address.
inline const QString FooterNotice =
    QStringLiteral("Form made with %1 %2 · © %3 %4 · free of charge");

} // namespace certificate_texts
