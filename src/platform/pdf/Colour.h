#pragma once

#include <QString>

namespace platform {

// An opaque RGB colour of lines and text on a page, 0..255 a channel.
struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;

    constexpr Colour() = default;
    constexpr Colour(int r, int g, int b) : red(r), green(g), blue(b) {}

    constexpr double RedF() const { return red / 255.0; }
    constexpr double GreenF() const { return green / 255.0; }
    constexpr double BlueF() const { return blue / 255.0; }
    // "#rrggbb".
    QString Name() const {
        return QStringLiteral("#%1").arg((red << 16) | (green << 8) | blue, 6, 16,
                                         QLatin1Char('0'));
    }

    constexpr bool operator==(const Colour&) const = default;
};

} // namespace platform
