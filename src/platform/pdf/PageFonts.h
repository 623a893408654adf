#pragma once

// Private to the PDF writer: which Pango font map lays out a text.

#include <QString>

#include <pango/pango.h>

namespace platform::pdftext {

// The page's own font ("Arial") is Tesselo Sans: Arimo, which has Arial's
// metrics, without hinting, built with the program. Its four faces are
// written once per user to a cache folder for fontconfig and set up once
// per process.

// A font map that knows just the page's faces, so that finding a font never
// sorts every font of the system. Null when the faces could not be set up.
// In a process without a window, the page's faces are fontconfig's whole
// configuration until a text needs the fallback.
PangoFontMap* PageFontMap();

// A font map with the page's faces for the page's font and the system's
// fonts for everything else, fallback included: for a page with letters the
// page's faces lack. The system's choice for "Arial" does not matter here.
PangoFontMap* FallbackFontMap();

// How often this process loaded the system's font configuration for the
// page: 0 until a text needs a letter the page's faces lack, then 1.
int SystemConfigurationLoads();

// Whether the page's font map can lay out text in family: the family is the
// page's font and its faces have every character of text. Otherwise the
// text needs the fallback font map.
bool PageFontsCover(const QString& family, const QString& text);

} // namespace platform::pdftext
