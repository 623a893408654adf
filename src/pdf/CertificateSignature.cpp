#include "pdf/CertificateGrid.h"
#include "pdf/CertificateParts.h"

using namespace certificate_grid;

namespace certificate_parts {

void drawSignature(platform::Graphics& g, const CertificateRecord& record) {
    closingRule(g, 646.38); // 228 mm
    text(g, 6, QStringLiteral("Remarks"), L() + 5, T() + 656.38);
    const QString remark = record.Remark.trimmed();
    if (!remark.isEmpty()) {
        g.FontSize = 12;
        g.DrawText(remark, L() + 10, T() + 673.38, 495, true);
    }
    closingRule(g, 680.4); // 240 mm

    // Below the rule is room for signature and stamp; these are page
    // coordinates, just above the frame's bottom edge.
    text(g, 6, QStringLiteral("Place and date"), L() + 5, 786);
    text(g, 6, QStringLiteral("Signature/Stamp"), L() + 400, 786);
    const QString place = record.CertificatePlace.trimmed();
    if (!place.isEmpty()) {
        g.FontSize = 14;
        g.DrawText(place + QStringLiteral(", ") + record.CertificateDate.trimmed(), L() + 10, 774,
                   350, true);
    }
}

} // namespace certificate_parts
