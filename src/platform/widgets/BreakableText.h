#pragma once

#include <QString>

namespace platform {

// text with a place to break the line (an invisible zero-width space) after
// every path separator, dash, underscore and dot of a long unbroken word,
// and at least every 24 characters of one: a message box wraps a long path
// instead of growing past the screen. Words of ordinary length stay as they are.
QString BreakableText(const QString& text);

} // namespace platform
