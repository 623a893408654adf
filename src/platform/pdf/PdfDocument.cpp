#include "platform/pdf/PdfDocument.h"

#include "platform/AtomicFile.h"

#include "platform/pdf/PageDrawing.h"

namespace platform {

Result<QByteArray> PdfDocument::drawn() const {
    return pdfdraw::writePdf(PageWidth, PageHeight, [this](cairo_t* cr) {
        for (const GraphicsOperation& op : m_graphics.operations()) {
            pdfdraw::draw(cr, m_graphics, op);
        }
        cairo_show_page(cr);
    });
}

Result<QByteArray> PdfDocument::render() const {
    const Result<QByteArray> page = drawn();
    if (!page.done()) {
        return page;
    }
    // cairo draws the page; the properties, the attachment and the compact
    // layout of the file are added by the finishing step.
    return FinishPdf(page.value(), {Title, Subject, Keywords, Creator, Author, CreationDate},
                     Attachment);
}

Outcome PdfDocument::save(const QString& path) const {
    return SaveRendered(render(), path);
}

Outcome SaveRendered(const Result<QByteArray>& rendered, const QString& path) {
    if (!rendered.done()) {
        return Outcome::Failed(path, rendered.reason());
    }
    return WriteFileAtomically(path, rendered.value());
}

} // namespace platform
