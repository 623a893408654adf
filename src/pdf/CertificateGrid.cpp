/*
 * Draws the shared grid's pieces: rules, separators and cell texts. Each turns a column offset c
 * and a row offset r into page positions by adding the left and top margins. Rules use whatever
 * pen is set; only ClosingRule changes it.
 */
#include "pdf/CertificateGrid.h"

#include "pdf/DrawingHelpers.h"

namespace certificate_grid {

void InsetRule(platform::Graphics& g, double r) {
    g.DrawLine(L() + 1, T() + r, L() + W() - 2, T() + r);
}

void FullRule(platform::Graphics& g, double r) {
    g.DrawLine(L(), T() + r, L() + W(), T() + r);
}

void ClosingRule(platform::Graphics& g, double r) {
    // The pen is reset to RulePen, not to the width it had before, so after any closing rule the
    // pen is 0.7.
    g.penSize = ClosingPen;
    InsetRule(g, r);
    g.penSize = RulePen;
}

void RuleFrom(platform::Graphics& g, double c, double r) {
    g.DrawLine(L() + c, T() + r, L() + W(), T() + r);
}

void Separator(platform::Graphics& g, double c, double r) {
    g.DrawLine(L() + c, T() + r, L() + c, T() + r + RowHeight);
}

void Label(platform::Graphics& g, double c, double r, const QString& caption) {
    // The caption sits 10 points below the row's top; the value's baseline at 27 leaves room for
    // its size-14 text.
    Text(g, 6, caption, L() + c + 5, T() + r + 10);
}

void Value(platform::Graphics& g, double c, double r, const QString& text, double w) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    g.fontSize = 14;
    // The last argument turns shortening on only for a positive width, so w 0 draws the full text.
    g.DrawText(trimmed, L() + c + 10, T() + r + 27, w, w > 0);
}

void Cell(platform::Graphics& g, double c, double r, const QString& caption, const QString& text,
          double w) {
    Label(g, c, r, caption);
    Value(g, c, r, text, w);
}

// The size stays set after the call, so later text without its own size inherits it.
void Text(platform::Graphics& g, double size, const QString& text, double x, double y) {
    g.fontSize = size;
    g.DrawText(text, x, y);
}

} // namespace certificate_grid
