#pragma once

#include "platform/Outcome.h"
#include "platform/pdf/Graphics.h"
#include "platform/pdf/PdfDocument.h"

#include <QString>

#include <vector>

namespace platform {

// A PDF document of several pages of one size, for lists that run over
// pages. Everything is drawn through Drawing(); NewPage() ends a page, and
// what is drawn after it goes on the next. All pages share one graphics
// context, so each font face is embedded once for the whole document.
class PagedPdfDocument {
public:
    static constexpr double A4Short = 595.0;
    static constexpr double A4Long = 842.0;

    PagedPdfDocument(double pageWidth, double pageHeight);

    // Document properties.
    QString title;
    QString subject;
    QString keywords;
    QString creator;
    QString author;

    double PageWidth() const { return m_width; }
    double PageHeight() const { return m_height; }

    Graphics& Drawing() { return m_graphics; }
    const Graphics& Drawing() const { return m_graphics; }

    void NewPage();
    int PageCount() const { return static_cast<int>(m_pageStarts.size()); }
    // The page (from 0) that operation number index of Drawing() is on.
    int PageOf(std::size_t index) const;

    Result<QByteArray> Render() const;
    // Writes the file atomically (see PdfDocument::save).
    Outcome Save(const QString& path) const;

private:
    double m_width;
    double m_height;
    Graphics m_graphics;
    std::vector<std::size_t> m_pageStarts{0}; // first operation of each page
};

} // namespace platform
