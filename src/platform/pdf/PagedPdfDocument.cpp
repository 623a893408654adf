/*
 * Keeps every page's drawing operations in one shared Graphics list and records where each page
 * begins. NewPage appends the current operation count to m_pageStarts, which starts as {0}. Render
 * draws each slice of operations on its own cairo page and passes cairo's file to FinishPdf for
 * the properties and compact layout, with no attachment.
 */
#include "platform/pdf/PagedPdfDocument.h"

#include "platform/pdf/PageDrawing.h"

#include <algorithm>

namespace platform {

PagedPdfDocument::PagedPdfDocument(double pageWidth, double pageHeight)
    : m_width(pageWidth), m_height(pageHeight) {}

void PagedPdfDocument::NewPage() {
    m_pageStarts.push_back(m_graphics.Operations().size());
}

int PagedPdfDocument::PageOf(std::size_t index) const {
    // m_pageStarts is sorted and begins at 0, so the page is the last start not above index. With
    // starts {0, 5, 9}, index 5 makes upper_bound stop at 9 (position 2), and 2 - 1 gives page 1.
    const auto after = std::upper_bound(m_pageStarts.begin(), m_pageStarts.end(), index);
    return static_cast<int>(after - m_pageStarts.begin()) - 1;
}

Result<QByteArray> PagedPdfDocument::Render() const {
    const Result<QByteArray> drawn = pdfdraw::WritePdf(m_width, m_height, [this](cairo_t* cr) {
        const std::vector<GraphicsOperation>& operations = m_graphics.Operations();
        for (std::size_t page = 0; page < m_pageStarts.size(); ++page) {
            // The last page runs to the end of the operations, and every other page ends where the
            // next one starts.
            const std::size_t end =
                page + 1 < m_pageStarts.size() ? m_pageStarts[page + 1] : operations.size();
            pdfdraw::DrawAll(cr, m_graphics, operations.data() + m_pageStarts[page],
                             operations.data() + end);
            cairo_show_page(cr);
        }
    });
    if (!drawn.Done()) {
        return drawn;
    }
    // The properties (also as XMP) and the compact layout, as for a certificate.
    return FinishPdf(drawn.Value(), {title, subject, keywords, creator, author, QDateTime()},
                     std::nullopt);
}

Outcome PagedPdfDocument::Save(const QString& path) const {
    return SaveRendered(Render(), path);
}

} // namespace platform
