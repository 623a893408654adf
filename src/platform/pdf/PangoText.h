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
// rounding of glyph positions, and one unit is one point. Measuring and
// writing use the same settings, so a text measured to fit still fits on paper.
void configure(PangoContext* context);

// A context for measuring alone, with no page behind it.
GObjectPtr<PangoContext> newMeasuringContext();

// One line of text in the font of state.
GObjectPtr<PangoLayout> newLayout(PangoContext* context, const QString& text,
                                  const GraphicsState& state);

double width(PangoLayout* layout);
// Distance from the top of the layout to its baseline.
double baseline(PangoLayout* layout);

} // namespace platform::pdftext
