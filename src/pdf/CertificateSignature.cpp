#include "pdf/CertificateGrid.h"
#include "pdf/CertificateParts.h"

using namespace certificate_grid;

namespace certificate_parts {

void DrawSignature(platform::Graphics& g, const CertificateRecord& record) {
    ClosingRule(g, 646.38); // 228 mm
    Text(g, 6, QStringLiteral("Remarks"), L() + 5, T() + 656.38);
    const QString remark = record.remark.trimmed();
    if (!remark.isEmpty()) {
        g.fontSize = 12;
        g.DrawText(remark, L() + 10, T() + 673.38, 495, true);
    }
    ClosingRule(g, 680.4); // 240 mm

    // Below the rule is room for signature and stamp; these are page
    // coordinates, just above the frame's bottom edge.
    Text(g, 6, QStringLiteral("Place and date"), L() + 5, 786);
    Text(g, 6, QStringLiteral("Signature/Stamp"), L() + 400, 786);
    const QString place = record.certificatePlace.trimmed();
    if (!place.isEmpty()) {
        g.fontSize = 14;
        g.DrawText(place + QStringLiteral(", ") + record.certificateDate.trimmed(), L() + 10, 774,
                   350, true);
    }
}

} // namespace certificate_parts
