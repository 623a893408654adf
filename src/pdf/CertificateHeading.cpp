/*
 * Draws the frame and the certificate's top 66 mm: the present and new holders stacked in two 33
 * mm boxes on the left, and the trilingual title and declaration right of a thick line at 95 mm.
 * The helpers share the Graphics state, so their order matters: DrawTitle leaves navy, bold and
 * italic set, and DrawDeclaration puts back black upright text for everything drawn after the
 * heading.
 */
#include "pdf/CertificateGrid.h"
#include "pdf/CertificateParts.h"
#include "pdf/DrawingHelpers.h"

#include <array>

using namespace certificate_grid;

namespace certificate_parts {

namespace {

constexpr double BoxHeight = 93.555;     // 33 mm
constexpr double HeadingHeight = 187.11; // 66 mm: two boxes

// One party: caption, then name and four address lines at size 12. A box
// whose fourth line is blank has room to spread its lines further apart.
void DrawParty(platform::Graphics& g, double b, const QString& caption,
               const NameAndAddress& address) {
    Text(g, 6, caption, L() + 5, T() + b + 10);
    g.fontSize = 12;
    // The check trims, so a fourth line of blanks counts as empty here.
    const bool fourLines = !address.line4.Text().trimmed().isEmpty();
    // Fewer lines start lower and spread wider. With four lines: first at 27, step 14.4, so
    // baselines at 27, 41.4, 55.8, 70.2 and 84.6. Without: first at 32, step 15.6, so baselines at
    // 32, 47.6, 63.2 and 78.8.
    const double first = T() + b + (fourLines ? 27 : 32);
    const double step = g.fontSize * (fourLines ? 1.2 : 1.3);
    const std::array<QString, 5> lines{address.name, address.line1, address.line2, address.line3,
                                       address.line4};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line is skipped, but its index still sets the position, so it leaves its gap.
        if (!lines[i].isEmpty()) {
            g.DrawText(lines[i], L() + 10, first + static_cast<double>(i) * step, 258, true);
        }
    }
}

void DrawTitle(platform::Graphics& g) {
    g.drawingColor = Navy;
    g.bold = true;
    g.italic = true;
    Text(g, 22, QStringLiteral("Certificate of Origin"), L() + 281.325, T() + 28);
    Text(g, 18, QStringLiteral("Certificat d'Origine"), L() + 302.325, T() + 58);
    Text(g, 18, QStringLiteral("Herkunftsnachweis"), L() + 302.325, T() + 83);
}

void DrawDeclaration(platform::Graphics& g) {
    g.drawingColor = Black;
    g.bold = false;
    g.italic = false;
    const double x = L() + 279.325;
    const double y = T() + 106.9725; // 12 + 33.5 mm
    struct Line {
        double dx;
        double dy;
        const char* text;
    };
    static constexpr std::array<Line, 7> lines{{
        {0, 0, "The present holder confirms that the specimens listed below"},
        {50, 10, "were held by current legislation."},
        {0, 27, "Le présent propriétaire confirm, que les specimens dont il est"},
        {20, 37, "question sont soumis aux règles et lois en vigueur."},
        {7, 54, "Der gegenwärtige Halter bestätigt hiermit, dass die unten"},
        {7, 64, "aufgeführten Exemplare nach für ihn geltenden Gesetzen"},
        {45, 74, "und Regelungen gehalten wurden."},
    }};
    for (const Line& line : lines) {
        Text(g, 8, QString::fromUtf8(line.text), x + line.dx, y + line.dy);
    }
}

} // namespace

void DrawFrame(platform::Graphics& g) {
    g.drawingColor = Black;
    g.penSize = 1.5;
    // The frame is drawn with a 1.5 pen. DrawHeading sets RulePen afterwards before its first
    // rule.
    g.DrawRectangle(L(), T(), W(), pdf::InnerHeight - 20);
}

void DrawHeading(platform::Graphics& g, const CertificateRecord& record) {
    DrawParty(g, 0, QStringLiteral("Present Holder"), record.previousOwner);
    // Set here because DrawFrame left the pen at 1.5.
    g.penSize = RulePen;
    InsetRule(g, BoxHeight);
    DrawParty(g, BoxHeight, QStringLiteral("New Holder"), record.newOwner);

    ClosingRule(g, HeadingHeight);
    // ClosingRule left RulePen, so the divider at 95 mm needs the thick pen set again.
    g.penSize = ClosingPen;
    g.DrawLine(L() + Col95mm, T(), L() + Col95mm, T() + HeadingHeight);
    g.penSize = RulePen;

    DrawTitle(g);
    DrawDeclaration(g);
}

} // namespace certificate_parts
