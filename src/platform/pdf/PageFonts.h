#pragma once

// Private to the PDF writer: which Pango font map lays out a text.

#include <QString>

#include <pango/pango.h>

namespace platform::pdftext {

// The page's own font ("Arial", which is Liberation Sans) comes from a font
// map that knows just the Liberation Sans faces, set up once per thread from
// one fontconfig look-up, so that finding a font never sorts every font of
// the system. Null when those faces are not all installed.
PangoFontMap* pageFontMap();

// Whether the page's font map can lay out text in family: the family is the
// page's font and its faces have every character of text. Otherwise the
// text needs the default font map, with the system's fallback fonts.
bool pageFontsCover(const QString& family, const QString& text);

} // namespace platform::pdftext
