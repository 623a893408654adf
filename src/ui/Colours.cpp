/*
 * Unpacks a packed 0xRRGGBB value: 0x123456 gives red 0x12, green 0x34, blue 0x56.
 */
#include "ui/Colours.h"

QColor ToQColor(Colour colour) {
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}
