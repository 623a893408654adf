#include "platform/pdf/PdfDocument.h"

#include "platform/AtomicFile.h"

#include "platform/pdf/PageDrawing.h"

namespace platform {

Result<QByteArray> PdfDocument::Drawn() const {
    return pdfdraw::WritePdf(PageWidth, PageHeight, [this](cairo_t* cr) {
        for (const GraphicsOperation& op : m_graphics.Operations()) {
            pdfdraw::Draw(cr, m_graphics, op);
        }
        cairo_show_page(cr);
    });
}

Result<QByteArray> PdfDocument::Render() const {
    const Result<QByteArray> page = Drawn();
    if (!page.Done()) {
        return page;
    }
    // cairo draws the page; the properties, the attachment and the compact
    // layout of the file are added by the finishing step.
    return FinishPdf(page.Value(), {title, subject, keywords, creator, author, creationDate},
                     attachment);
}

Outcome PdfDocument::Save(const QString& path) const {
    return SaveRendered(Render(), path);
}

Outcome SaveRendered(const Result<QByteArray>& rendered, const QString& path) {
    if (!rendered.Done()) {
        return Outcome::Failed(path, rendered.Reason());
    }
    return WriteFileAtomically(path, rendered.Value());
}

} // namespace platform
