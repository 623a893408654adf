#include "pdf/CertificateGrid.h"

#include "pdf/DrawingHelpers.h"

namespace certificate_grid {

void insetRule(platform::Graphics& g, double r) {
    g.DrawLine(L() + 1, T() + r, L() + W() - 2, T() + r);
}

void fullRule(platform::Graphics& g, double r) {
    g.DrawLine(L(), T() + r, L() + W(), T() + r);
}

void closingRule(platform::Graphics& g, double r) {
    g.PenSize = ClosingPen;
    insetRule(g, r);
    g.PenSize = RulePen;
}

void ruleFrom(platform::Graphics& g, double c, double r) {
    g.DrawLine(L() + c, T() + r, L() + W(), T() + r);
}

void separator(platform::Graphics& g, double c, double r) {
    g.DrawLine(L() + c, T() + r, L() + c, T() + r + RowHeight);
}

void label(platform::Graphics& g, double c, double r, const QString& caption) {
    text(g, 6, caption, L() + c + 5, T() + r + 10);
}

void value(platform::Graphics& g, double c, double r, const QString& text, double w) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    g.FontSize = 14;
    g.DrawText(trimmed, L() + c + 10, T() + r + 27, w, w > 0);
}

void cell(platform::Graphics& g, double c, double r, const QString& caption, const QString& text,
          double w) {
    label(g, c, r, caption);
    value(g, c, r, text, w);
}

void text(platform::Graphics& g, double size, const QString& text, double x, double y) {
    g.FontSize = size;
    g.DrawText(text, x, y);
}

} // namespace certificate_grid
