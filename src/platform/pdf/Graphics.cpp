#include "platform/pdf/Graphics.h"

#include "platform/pdf/PangoText.h"

#include <QTextBoundaryFinder>

namespace platform {

struct Graphics::TextMeasure {
    pdftext::GObjectPtr<PangoContext> context = pdftext::newMeasuringContext();
};

Graphics::Graphics() : m_measure(std::make_unique<TextMeasure>()) {}
Graphics::~Graphics() = default;
Graphics::Graphics(Graphics&&) noexcept = default;
Graphics& Graphics::operator=(Graphics&&) noexcept = default;

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    GraphicsOperation op;
    op.kind = GraphicsOperation::Kind::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.state = *this;
    m_operations.push_back(std::move(op));
}

void Graphics::DrawRectangle(double x, double y, double width, double height) {
    GraphicsOperation op;
    op.kind = GraphicsOperation::Kind::Rectangle;
    op.x = x;
    op.y = y;
    op.width = width;
    op.height = height;
    op.state = *this;
    m_operations.push_back(std::move(op));
}

void Graphics::DrawText(const QString& text, double x, double y, double width, bool shorten) {
    GraphicsOperation op;
    op.kind = GraphicsOperation::Kind::Text;
    op.x = x;
    op.y = y;
    op.width = width;
    op.shorten = shorten;
    op.requestedText = text;
    op.text = (width > 0.0 && shorten) ? shortened(text, width) : text;
    op.textWidth = TextWidth(op.text);
    op.state = *this;
    m_operations.push_back(std::move(op));
}

double Graphics::TextWidth(const QString& text) const {
    const auto layout = pdftext::newLayout(m_measure->context.get(), text, *this);
    return pdftext::width(layout.get());
}

QString Graphics::shortened(const QString& text, double width) const {
    if (TextWidth(text) <= width) {
        return text;
    }
    // Cut only between whole characters (a letter with its accents stays one).
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    static const QString ellipsis(QChar(0x2026));
    for (qsizetype end = finder.toPreviousBoundary(); end > 0; end = finder.toPreviousBoundary()) {
        const QString candidate = text.left(end) + ellipsis;
        if (TextWidth(candidate) <= width) {
            return candidate;
        }
    }
    // Not even one character and "…" fit: nothing is drawn rather than
    // something that leaves its place.
    return {};
}

} // namespace platform
