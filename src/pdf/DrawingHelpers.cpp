/*
 * Draws the certificate's small marks on a shared Graphics context: fold marks in the left margin,
 * a square check box crossed when ticked, and a faint repeated "draft" watermark.
 */
#include "pdf/DrawingHelpers.h"

namespace pdf {

namespace {
constexpr platform::Colour Black(0, 0, 0);
constexpr platform::Colour DarkRed(0x80, 0, 0);
} // namespace

void DrawFoldingMarks(platform::Graphics& g, bool middleOnly) {
    g.penSize = 0.8;
    // The middle mark at y 421 is 15 points long; the two fold marks at 290 and 571 are only 10.
    g.DrawLine(15, 421, 30, 421);
    if (!middleOnly) {
        g.DrawLine(15, 290, 25, 290);
        g.DrawLine(15, 571, 25, 571);
    }
}

void DrawCheckBox(platform::Graphics& g, double x, double y, double lineWidth, bool ticked,
                  qint64 size) {
    const auto side = static_cast<double>(size);
    g.drawingColor = Black;
    g.penSize = lineWidth;
    g.DrawRectangle(x, y, side, side);
    if (ticked) {
        // A cross inset 2 points from the sides and raised half a point.
        g.penSize = 1.0;
        g.DrawLine(x + 2, y + 1.5, x + side - 2, y + side - 2.5);
        g.DrawLine(x + side - 2, y + 1.5, x + 2, y + side - 2.5);
        // Puts the box's width back so that later drawing keeps the lineWidth passed in, not the
        // cross's 1.0.
        g.penSize = lineWidth;
    }
}

void DrawDraftWatermark(platform::Graphics& g) {
    g.fontName = QStringLiteral("Arial");
    g.fontSize = 250;
    g.drawingColor = DarkRed;
    g.transparency = 95;
    for (const double offset : {180.0, 380.0, 580.0, 780.0}) {
        g.DrawText(QStringLiteral("draft"), 60, TopMargin + offset);
    }
}

} // namespace pdf
