#include "pdf/CertificateGrid.h"
#include "pdf/modPDF_Forms_A.h"

namespace modPDF_Forms_A {

void PDF_HF_DiagonalLine(platform::Graphics& g, double top, double height, double lineWidth) {
    using namespace CertificateGrid;
    g.DrawingColor = Black;
    g.PenSize = lineWidth;
    g.DrawLine(L() + Col55mm, top, L() + W(), top + height - 1);
}

} // namespace modPDF_Forms_A
