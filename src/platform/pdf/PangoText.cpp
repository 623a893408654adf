/*
 * Builds the Pango contexts and layouts that the PDF writer measures and draws text with. A
 * context is fixed to unhinted design metrics at 72 dpi, and each text gets a one-paragraph layout
 * in the font its graphics state names. Width and Baseline read a layout back in points by
 * dividing Pango units by PANGO_SCALE. The deleters let unique_ptr free the cairo font options and
 * the Pango font descriptions on every return.
 */
#include "platform/pdf/PangoText.h"

namespace platform::pdftext {

namespace {
struct FontOptionsDeleter {
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};
struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* description) const {
        pango_font_description_free(description);
    }
};
} // namespace

GObjectPtr<PangoContext> NewTextContext(PangoFontMap* fontMap) {
    GObjectPtr<PangoContext> context(pango_font_map_create_context(fontMap));
    const std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // At 72 dpi one device unit is one point, so sizes and widths need no conversion.
    pango_cairo_context_set_resolution(context.get(), 72.0);
    // Unrounded positions keep each glyph at its design advance, so the measured width matches
    // what is drawn.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

GObjectPtr<PangoLayout> NewLayout(PangoContext* context, const QString& text,
                                  const GraphicsState& state) {
    GObjectPtr<PangoLayout> layout(pango_layout_new(context));
    const std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), state.fontName.toUtf8().constData());
    // Absolute size: device units, which on a 72 dpi PDF page are points.
    pango_font_description_set_absolute_size(font.get(), state.fontSize * PANGO_SCALE);
    pango_font_description_set_weight(font.get(),
                                      state.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(),
                                     state.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), font.get());
    // A line break in the text must not open a second line.
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    const QByteArray utf8 = text.toUtf8();
    // The length is the UTF-8 byte count, not the QString's character count.
    pango_layout_set_text(layout.get(), utf8.constData(), static_cast<int>(utf8.size()));
    return layout;
}

double Width(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // The logical rectangle gives the advance width, trailing spaces included, not the ink bounds.
    // A width of 10240 units becomes 10.0 points.
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

double Baseline(PangoLayout* layout) {
    return static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
}

} // namespace platform::pdftext
