#pragma once

#include <QColor>

// The window's own colours, as opaque RGB (0xRRGGBB).
using Colour = quint32;

inline constexpr Colour WindowBackgroundColour = 0xBEDC96;
inline constexpr Colour PanelBackgroundColour = 0xAADC78;
inline constexpr Colour PanelBorderColour = 0x5A8C28;
inline constexpr Colour MenuBackgroundColour = 0x969696;
inline constexpr Colour MenuBorderColour = 0x000000;

// A colour as Qt draws it.
QColor ToQColor(Colour colour);
