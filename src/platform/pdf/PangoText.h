#pragma once

// Private to the PDF writer: the only place besides its .cpp files that sees
// Pango and cairo.

#include "platform/pdf/GraphicsState.h"

#include <QString>

#include <pango/pangocairo.h>

#include <memory>

namespace platform::pdftext {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Text is laid out with the font's design metrics: no hinting of metrics, no
// rounding of glyph positions, and one unit is one point. Every text is laid
// out once in such a context; the same layout gives its width and is drawn
// on the page, so a text measured to fit still fits on paper.
GObjectPtr<PangoContext> NewTextContext(PangoFontMap* fontMap);

// One line of text in the font of state. text must be drawable (see
// drawableText).
GObjectPtr<PangoLayout> NewLayout(PangoContext* context, const QString& text,
                                  const GraphicsState& state);

double Width(PangoLayout* layout);
// Distance from the top of the layout to its baseline.
double Baseline(PangoLayout* layout);

} // namespace platform::pdftext

namespace platform {

// A text laid out and shaped, as a drawing operation keeps it for the page.
class ShapedText {
public:
    explicit ShapedText(pdftext::GObjectPtr<PangoLayout> layout) : m_layout(std::move(layout)) {}
    PangoLayout* Layout() const { return m_layout.get(); }

private:
    pdftext::GObjectPtr<PangoLayout> m_layout;
};

} // namespace platform
