#include "platform/pdf/Graphics.h"

#include "platform/pdf/DrawableText.h"
#include "platform/pdf/PageFonts.h"
#include "platform/pdf/PangoText.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <bit>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// A context per font map and thread: Pango's objects belong to one thread.
PangoContext* ThreadContext(bool systemFonts) {
    thread_local const pdftext::GObjectPtr<PangoContext> page =
        pdftext::NewTextContext(pdftext::PageFontMap());
    if (!systemFonts) {
        return page.get();
    }
    thread_local const pdftext::GObjectPtr<PangoContext> fallback =
        pdftext::NewTextContext(pdftext::FallbackFontMap());
    return fallback.get();
}

// Texts laid out before on this thread. A batch draws the same captions on
// every page, and a text is often measured and then drawn: each is laid out
// and shaped once. Layouts are never changed once made, so one layout serves
// every page of the thread. Long texts are not kept, and the whole store is
// dropped when full, so it stays small.
class LayoutStore {
public:
    pdftext::GObjectPtr<PangoLayout> Layout(PangoContext* context, const QString& text,
                                            const GraphicsState& state) {
        if (text.size() > LongestKept) {
            return pdftext::NewLayout(context, text, state);
        }
        // The family's length keeps it apart from the text; the size's bits
        // stand for the size exactly (and cost less to write than its digits).
        const QString key =
            QString::number(reinterpret_cast<quintptr>(context), 16) + QLatin1Char('|') +
            QString::number(std::bit_cast<quint64>(state.fontSize), 16) +
            QLatin1Char(state.bold ? 'B' : '-') + QLatin1Char(state.italic ? 'I' : '-') +
            QString::number(state.fontName.size()) + QLatin1Char('|') + state.fontName + text;
        auto found = m_layouts.find(key);
        if (found == m_layouts.end()) {
            if (m_layouts.size() >= MostKept) {
                m_layouts.clear();
            }
            found = m_layouts.emplace(key, pdftext::NewLayout(context, text, state)).first;
        }
        return pdftext::GObjectPtr<PangoLayout>(
            static_cast<PangoLayout*>(g_object_ref(found->second.get())));
    }

private:
    static constexpr qsizetype LongestKept = 200;
    static constexpr std::size_t MostKept = 1000;
    std::unordered_map<QString, pdftext::GObjectPtr<PangoLayout>> m_layouts;
};

pdftext::GObjectPtr<PangoLayout> LayoutOf(PangoContext* context, const QString& text,
                                          const GraphicsState& state) {
    thread_local LayoutStore store;
    return store.Layout(context, text, state);
}

} // namespace

struct Graphics::TextMeasure {
    // Texts are laid out with the page's fonts alone until one needs a
    // character they lack; from then on, with the page's fonts and the
    // system's fonts for the characters they lack.
    bool systemFonts = false;
    bool filesChecked = false;

    PangoContext* Context() const { return ThreadContext(systemFonts); }

    PangoContext* ContextFor(const QString& family, const QString& text) {
        if (!filesChecked) {
            // Once a page: the face files are written again when the cache
            // was cleared while the program runs.
            pdftext::PageFontMap();
            filesChecked = true;
        }
        if (!systemFonts && !pdftext::PageFontsCover(family, text)) {
            systemFonts = true;
        }
        return Context();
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
    Fitted fitted = Fit(DrawableText(text), (width > 0.0 && shorten) ? width : 0.0);
    op.text = std::move(fitted.text);
    op.textWidth = pdftext::Width(fitted.layout.get());
    op.shaped = std::make_shared<const ShapedText>(std::move(fitted.layout));
    m_operations.push_back(std::move(op));
}

void Graphics::DrawText(const MeasuredText& measured, double x, double y) {
    const auto sameFont = [this](const GraphicsState& font) {
        return font.fontName == fontName && font.fontSize == fontSize && font.bold == bold &&
               font.italic == italic;
    };
    if (!measured.shaped || !sameFont(measured.font)) {
        DrawText(measured.text, x, y);
        return;
    }
    GraphicsOperation op;
    op.kind = GraphicsOperation::Kind::Text;
    op.x = x;
    op.y = y;
    op.requestedText = measured.text;
    op.state = *this;
    op.text = DrawableText(measured.text);
    op.textWidth = measured.width;
    op.shaped = measured.shaped;
    m_operations.push_back(std::move(op));
}

double Graphics::TextWidth(const QString& text) const {
    const QString drawable = DrawableText(text);
    const auto layout = LayoutOf(m_measure->ContextFor(fontName, drawable), drawable, *this);
    return pdftext::Width(layout.get());
}

MeasuredText Graphics::MeasureText(const QString& text) const {
    const QString drawable = DrawableText(text);
    auto layout = LayoutOf(m_measure->ContextFor(fontName, drawable), drawable, *this);
    const double width = pdftext::Width(layout.get());
    return {text, width, std::make_shared<const ShapedText>(std::move(layout)), *this};
}

std::shared_ptr<const ShapedText> Graphics::ShapedForPage(const GraphicsOperation& op) const {
    PangoContext* context = m_measure->Context();
    if (!op.shaped || context == nullptr ||
        pango_layout_get_context(op.shaped->Layout()) == context) {
        return op.shaped;
    }
    // Laid out before the page needed the system's fonts: again in those,
    // so that the same face is not embedded twice. The widths are the same.
    return std::make_shared<const ShapedText>(LayoutOf(context, op.text, op.state));
}

Graphics::Fitted Graphics::Fit(const QString& text, double width) const {
    // The whole text decides the context, so that each of its shortened
    // forms is laid out in the same fonts.
    PangoContext* context = m_measure->ContextFor(fontName, text);
    auto whole = LayoutOf(context, text, *this);
    if (width <= 0.0 || pdftext::Width(whole.get()) <= width) {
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
    Fitted best{{}, LayoutOf(context, QString(), *this)};
    std::size_t low = 0;
    std::size_t high = ends.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        QString candidate = text.left(ends[middle]) + ellipsis;
        auto layout = LayoutOf(context, candidate, *this);
        if (pdftext::Width(layout.get()) <= width) {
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
