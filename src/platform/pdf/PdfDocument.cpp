#include "platform/pdf/PdfDocument.h"

#include "platform/AtomicFile.h"

#include "platform/pdf/PageDrawing.h"

namespace platform {

PdfDocument::Rendered PdfDocument::render() const {
    using namespace pdfdraw;
    QByteArray bytes;
    const SurfacePtr surface = newPdfSurface(bytes, PageWidth, PageHeight);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return {{}, cairoError(cairo_surface_status(surface.get()))};
    }
    {
        const CairoPtr cr(cairo_create(surface.get()));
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

Outcome PdfDocument::save(const QString& path) const {
    const Rendered rendered = render();
    if (!rendered.error.isEmpty()) {
        return Outcome::Failed(path, rendered.error);
    }
    return WriteFileAtomically(path, rendered.bytes);
}

} // namespace platform
