/*
 * Turns a Graphics' recorded operations into cairo drawing on a PDF surface that writes into a
 * byte array. WritePdf owns the surface and context and hands the context to drawPages, which
 * draws each page's operations through Draw or DrawAll. Each operation sets its own paint first,
 * and a run of lines in DrawAll shares the paint of its first line. Cairo failures become a
 * Failure through CairoError.
 */
#include "platform/pdf/PageDrawing.h"

#include "platform/DebugLog.h"
#include "platform/pdf/PangoText.h"

#include <QCoreApplication>

#include <algorithm>

namespace platform::pdfdraw {

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    // closure is the byte array WritePdf passes; cairo hands over the file piece by piece, in
    // order.
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data),
                                              static_cast<qsizetype>(length));
    return CAIRO_STATUS_SUCCESS;
}

void ApplyPaint(cairo_t* cr, const GraphicsState& state) {
    // 0 gives full opacity and 100 none; 150 would give -0.5, clamped to 0.
    const double opacity = std::clamp(1.0 - state.transparency / 100.0, 0.0, 1.0);
    cairo_set_source_rgba(cr, state.drawingColor.RedF(), state.drawingColor.GreenF(),
                          state.drawingColor.BlueF(), opacity);
    cairo_set_line_width(cr, state.penSize);
}

void DrawText(cairo_t* cr, const Graphics& graphics, const GraphicsOperation& op) {
    const std::shared_ptr<const ShapedText> shaped = graphics.ShapedForPage(op);
    PangoLayout* layout = shaped->Layout();
    cairo_save(cr);
    // Turn about the left end of the baseline. The layout was made without
    // hinting, so it draws the same under any turn.
    cairo_translate(cr, op.x, op.y);
    cairo_rotate(cr, op.state.rotate);
    // Pango draws a layout from its top left, so moving up by the baseline's depth puts the
    // baseline on the turned origin.
    cairo_move_to(cr, 0.0, -pdftext::Baseline(layout));
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

} // namespace

Result<QByteArray> WritePdf(double width, double height,
                            const std::function<void(cairo_t* cr)>& drawPages) {
    QByteArray bytes;
    // bytes is declared first, so it outlives the surface that writes into it.
    const SurfacePtr surface(
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return CairoError(cairo_surface_status(surface.get()));
    }
    {
        const CairoPtr cr(cairo_create(surface.get()));
        drawPages(cr.get());
        // cairo's errors stick to the context, so one check after every page catches a failure
        // anywhere.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            return CairoError(cairo_status(cr.get()));
        }
    }
    // Finishing writes the rest of the file through AppendBytes; bytes is complete only after it.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return CairoError(cairo_surface_status(surface.get()));
    }
    return bytes;
}

void Draw(cairo_t* cr, const Graphics& graphics, const GraphicsOperation& op) {
    ApplyPaint(cr, op.state);
    switch (op.kind) {
    case GraphicsOperation::Kind::Line:
        cairo_move_to(cr, op.x, op.y);
        cairo_line_to(cr, op.x2, op.y2);
        cairo_stroke(cr);
        break;
    case GraphicsOperation::Kind::Rectangle:
        cairo_rectangle(cr, op.x, op.y, op.width, op.height);
        cairo_stroke(cr);
        break;
    case GraphicsOperation::Kind::Text:
        // A text that Fit shortened to nothing draws nothing.
        if (!op.text.isEmpty()) {
            DrawText(cr, graphics, op);
        }
        break;
    }
}

void DrawAll(cairo_t* cr, const Graphics& graphics, const GraphicsOperation* first,
             const GraphicsOperation* last) {
    const auto strokedTogether = [](const GraphicsOperation& a, const GraphicsOperation& b) {
        return b.kind == GraphicsOperation::Kind::Line && b.state.penSize == a.state.penSize &&
               b.state.drawingColor == a.state.drawingColor && b.state.transparency == 0.0;
    };
    while (first != last) {
        // A translucent line is stroked alone. Stroked one by one, overlapping lines paint their
        // overlap twice, but one path paints it only once, so merging them would change the page.
        if (first->kind != GraphicsOperation::Kind::Line || first->state.transparency != 0.0) {
            Draw(cr, graphics, *first++);
            continue;
        }
        // Every line of the run shares this pen width and colour and is opaque, so the first
        // line's paint serves them all.
        ApplyPaint(cr, first->state);
        const GraphicsOperation& pen = *first;
        // Three black lines of pen 1 followed by one of pen 2 give one stroke for the three, and
        // then a new run.
        do {
            cairo_move_to(cr, first->x, first->y);
            cairo_line_to(cr, first->x2, first->y2);
            ++first;
        } while (first != last && strokedTogether(pen, *first));
        cairo_stroke(cr);
    }
}

Failure CairoError(cairo_status_t status) {
    DebugLog(QStringLiteral("PDF: cairo failed: %1")
                 .arg(QString::fromUtf8(cairo_status_to_string(status))));
    // cairo's own status text goes only to the debug log. The Failure carries just the translated
    // message.
    return {{}, QCoreApplication::translate("PdfDocument", "The PDF could not be made.")};
}

} // namespace platform::pdfdraw
