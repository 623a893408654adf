/*
 * Draws a black diagonal of the given pen width, falling from top to one point above top plus
 * height.
 */
#include "pdf/Certificate.h"
#include "pdf/CertificateGrid.h"

namespace pdf {

void DrawDiagonalLine(platform::Graphics& g, double top, double height, double lineWidth) {
    using namespace certificate_grid;
    g.drawingColor = Black;
    g.penSize = lineWidth;
    g.DrawLine(L() + Col55mm, top, L() + W(), top + height - 1);
}

} // namespace pdf
