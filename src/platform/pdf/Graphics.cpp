#include "platform/pdf/Graphics.h"

#include "platform/pdf/DrawableText.h"
#include "platform/pdf/PageFonts.h"
#include "platform/pdf/PangoText.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace platform {

struct Graphics::TextMeasure {
    // Texts are laid out with the page's fonts alone until one needs a
    // character they lack; from then on, with the page's fonts and the
    // system's fonts for the characters they lack.
    pdftext::GObjectPtr<PangoContext> context;
    bool systemFonts = false;

    PangoContext* contextFor(const QString& family, const QString& text) {
        if (!systemFonts && !pdftext::pageFontsCover(family, text)) {
            systemFonts = true;
            context.reset();
        }
        if (!context) {
            context = pdftext::newTextContext(systemFonts ? pdftext::fallbackFontMap()
                                                          : pdftext::pageFontMap());
        }
        return context.get();
    }
};

struct Graphics::Fitted {
    QString text;
    pdftext::GObjectPtr<PangoLayout> layout;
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
    op.state = *this;
    Fitted fitted = fit(drawableText(text), (width > 0.0 && shorten) ? width : 0.0);
    op.text = std::move(fitted.text);
    op.textWidth = pdftext::width(fitted.layout.get());
    op.shaped = std::make_shared<const ShapedText>(std::move(fitted.layout));
    m_operations.push_back(std::move(op));
}

double Graphics::TextWidth(const QString& text) const {
    const QString drawable = drawableText(text);
    const auto layout =
        pdftext::newLayout(m_measure->contextFor(FontName, drawable), drawable, *this);
    return pdftext::width(layout.get());
}

std::shared_ptr<const ShapedText> Graphics::shapedForPage(const GraphicsOperation& op) const {
    PangoContext* context = m_measure->context.get();
    if (!op.shaped || context == nullptr ||
        pango_layout_get_context(op.shaped->layout()) == context) {
        return op.shaped;
    }
    // Laid out before the page needed the system's fonts: again in those,
    // so that the same face is not embedded twice. The widths are the same.
    return std::make_shared<const ShapedText>(pdftext::newLayout(context, op.text, op.state));
}

Graphics::Fitted Graphics::fit(const QString& text, double width) const {
    // The whole text decides the context, so that each of its shortened
    // forms is laid out in the same fonts.
    PangoContext* context = m_measure->contextFor(FontName, text);
    auto whole = pdftext::newLayout(context, text, *this);
    if (width <= 0.0 || pdftext::width(whole.get()) <= width) {
        return {text, std::move(whole)};
    }
    // Cut only between whole characters (a letter with its accents stays one).
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = finder.toNextBoundary(); end > 0 && end < text.size();
         end = finder.toNextBoundary()) {
        ends.push_back(end);
    }
    // The longest leading part that, followed by "…", still fits: a longer
    // part is never narrower, so halving the range finds it in a logarithmic
    // number of measurements.
    static const QString ellipsis(QChar(0x2026));
    Fitted best{{}, pdftext::newLayout(context, QString(), *this)};
    std::size_t low = 0;
    std::size_t high = ends.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        QString candidate = text.left(ends[middle]) + ellipsis;
        auto layout = pdftext::newLayout(context, candidate, *this);
        if (pdftext::width(layout.get()) <= width) {
            best = {std::move(candidate), std::move(layout)};
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // Not even one character and "…" fit: nothing is drawn rather than
    // something that leaves its place.
    return best;
}

} // namespace platform
