/*
 * Draws the certificate's bottom notes: two size-7 footnotes that explain the ¹ and ² marks used
 * in the cells, and a product notice set along the left edge, outside the frame.
 */
#include "pdf/CertificateGrid.h"
#include "pdf/CertificateParts.h"
#include "pdf/CertificateTexts.h"

#include "app/Maker.h"

using namespace certificate_grid;

namespace certificate_parts {

void DrawFooter(platform::Graphics& g, const QString& version) {
    g.drawingColor = Black;
    Text(g, 7,
         QStringLiteral("¹) Sex: 1,0 = male; 0,1 = female; 0,0,1 = unknown sex; 1,2 = 1 male & 2 "
                        "females"),
         L() + 3, 799.9225);
    Text(g, 7,
         QStringLiteral("²) Source: U = unknown; W = Wild caught; C = Captive bred; R = Farm bred"),
         L() + 3, 810.4275);

    // Up the left edge, just outside the frame, reading from bottom to top.
    g.fontName = QStringLiteral("Arial");
    g.rotate = -1.57;
    // The notice fills FooterNotice with the product name and version, then the first year and the
    // maker's name; ": " and the web address follow only when the address is not empty.
    Text(g, 7,
         certificate_texts::FooterNotice.arg(certificate_texts::ProductName, version)
                 .arg(maker::FirstYear)
                 .arg(maker::Name) +
             (maker::WebAddress.isEmpty() ? QString() : QStringLiteral(": ") + maker::WebAddress),
         55, 786);
    // Rotation goes back to 0 so that text drawn after the footer is not turned.
    g.rotate = 0;
}

} // namespace certificate_parts
