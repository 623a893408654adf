#!/usr/bin/python3
"""Writes a copy of a TrueType font without its hinting, under a new name.

PDF viewers and printers draw the certificate's text at print sizes, where
hinting programs change nothing visible, yet they are most of the bytes of
each font subset embedded in a PDF. Outlines, character map, advance widths,
kerning and layout tables stay as they are, so text measures exactly as in
the original. A modified font does not keep its original name (the fonts'
licence asks so of reserved names, and two fonts of one family name would
be ambiguous to fontconfig); its copyright and licence notices stay.

usage: unhint-font.py SOURCE.ttf OUTPUT.ttf FAMILY STYLE
"""

import sys

from fontTools.ttLib import TTFont

HINTING_TABLES = ("fpgm", "prep", "cvt ", "gasp", "hdmx", "LTSH", "VDMX", "DSIG")


def main(source, output, family, style):
    font = TTFont(source)
    for tag in HINTING_TABLES:
        if tag in font:
            del font[tag]
    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        glyph.expand(glyphs)
        glyph.removeHinting()
    maxp = font["maxp"]
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                  "maxInstructionDefs", "maxStackElements", "maxSizeOfInstructions"):
        setattr(maxp, field, 0 if field != "maxZones" else 1)
    # No rounding of outlines to the pixel grid is asked for any more.
    font["head"].flags &= ~(1 << 3) & ~(1 << 4)

    postscript = family.replace(" ", "") + ("" if style == "Regular" else "-" + style.replace(" ", ""))
    full = family if style == "Regular" else family + " " + style
    names = font["name"]
    for record in list(names.names):
        # Only Windows English names are rewritten; other copies of the old
        # name would still name the original font, so they go.
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    style_link = style if style in ("Regular", "Bold", "Italic", "Bold Italic") else "Regular"
    version = str(font["head"].fontRevision)
    for name_id, value in ((1, family), (2, style_link), (3, version + ";" + postscript),
                           (4, full), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
