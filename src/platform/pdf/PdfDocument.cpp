#include "platform/pdf/PdfDocument.h"

#include "platform/AtomicFile.h"

#include "platform/pdf/PageDrawing.h"

namespace platform {

PdfDocument::Rendered PdfDocument::drawn() const {
    return pdfdraw::writePdf(PageWidth, PageHeight, [this](cairo_t* cr) {
        for (const GraphicsOperation& op : m_graphics.operations()) {
            pdfdraw::draw(cr, m_graphics, op);
        }
        cairo_show_page(cr);
    });
}

PdfDocument::Rendered PdfDocument::render() const {
    const Rendered page = drawn();
    if (!page.error.isEmpty()) {
        return page;
    }
    // cairo draws the page; the properties, the attachment and the compact
    // layout of the file are added by the finishing step.
    const FinishedPdf finished = FinishPdf(
        page.bytes, {Title, Subject, Keywords, Creator, Author, CreationDate}, Attachment);
    return {finished.bytes, finished.error};
}

Outcome PdfDocument::save(const QString& path) const {
    return SaveRendered(render(), path);
}

Outcome SaveRendered(const PdfDocument::Rendered& rendered, const QString& path) {
    if (!rendered.error.isEmpty()) {
        return Outcome::Failed(path, rendered.error);
    }
    return WriteFileAtomically(path, rendered.bytes);
}

} // namespace platform
