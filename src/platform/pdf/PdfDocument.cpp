#include "platform/pdf/PdfDocument.h"

#include "platform/AtomicFile.h"

#include "platform/pdf/PangoText.h"

#include <QCoreApplication>

#include <cairo-pdf.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data),
                                              static_cast<qsizetype>(length));
    return CAIRO_STATUS_SUCCESS;
}

void applyPaint(cairo_t* cr, const GraphicsState& state) {
    const double opacity = std::clamp(1.0 - state.Transparency / 100.0, 0.0, 1.0);
    cairo_set_source_rgba(cr, state.DrawingColor.redF(), state.DrawingColor.greenF(),
                          state.DrawingColor.blueF(), opacity);
    cairo_set_line_width(cr, state.PenSize);
}

void drawText(cairo_t* cr, const Graphics& graphics, const GraphicsOperation& op) {
    const std::shared_ptr<const ShapedText> shaped = graphics.shapedForPage(op);
    PangoLayout* layout = shaped->layout();
    cairo_save(cr);
    // Turn about the left end of the baseline. The layout was made without
    // hinting, so it draws the same under any turn.
    cairo_translate(cr, op.x, op.y);
    cairo_rotate(cr, op.state.Rotate);
    cairo_move_to(cr, 0.0, -pdftext::baseline(layout));
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

void draw(cairo_t* cr, const Graphics& graphics, const GraphicsOperation& op) {
    applyPaint(cr, op.state);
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
        if (!op.text.isEmpty()) {
            drawText(cr, graphics, op);
        }
        break;
    }
}

QString cairoError(cairo_status_t status) {
    return QCoreApplication::translate("PdfDocument", "The PDF could not be made: %1")
        .arg(QString::fromUtf8(cairo_status_to_string(status)));
}

} // namespace

PdfDocument::Rendered PdfDocument::render() const {
    QByteArray bytes;
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(appendBytes, &bytes, PageWidth, PageHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return {{}, cairoError(cairo_surface_status(surface.get()))};
    }
    {
        const std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
        for (const GraphicsOperation& op : m_graphics.operations()) {
            draw(cr.get(), m_graphics, op);
        }
        cairo_show_page(cr.get());
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            return {{}, cairoError(cairo_status(cr.get()))};
        }
    }
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return {{}, cairoError(cairo_surface_status(surface.get()))};
    }
    // cairo draws the page; the properties, the attachment and the compact
    // layout of the file are added by the finishing step.
    const FinishedPdf finished =
        FinishPdf(bytes, {Title, Subject, Keywords, Creator, Author, CreationDate}, Attachment);
    return {finished.bytes, finished.error};
}

WriteOutcome PdfDocument::save(const QString& path) const {
    const Rendered rendered = render();
    if (!rendered.error.isEmpty()) {
        return WriteOutcome::Failed(rendered.error);
    }
    return WriteFileAtomically(path, rendered.bytes);
}

} // namespace platform
