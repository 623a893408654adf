#pragma once

#include "platform/Outcome.h"
#include "platform/pdf/Graphics.h"
#include "platform/pdf/PdfFinish.h"

#include <QByteArray>
#include <QString>

namespace platform {

// A PDF document of one A4 page. Everything is drawn through Drawing(); the
// file is made when the document is rendered or saved, so a document can be
// saved again after a failed attempt. Fonts are embedded as subsets, streams
// are compressed and the objects packed into object streams; the properties
// are also written as XMP metadata. No permissions, no encryption.
class PdfDocument {
public:
    static constexpr double PageWidth = 595.0;
    static constexpr double PageHeight = 842.0;

    // Document properties.
    QString title;
    QString subject;
    QString keywords;
    QString creator;
    QString author;
    QDateTime creationDate; // now when unset
    // A file the PDF carries (the certificate's record).
    std::optional<PdfAttachment> attachment;

    Graphics& Drawing() { return m_graphics; }
    const Graphics& Drawing() const { return m_graphics; }

    // The PDF file in memory.
    Result<QByteArray> Render() const;
    // The page as cairo writes it, before the finishing step adds the
    // properties, the attachment and the compact layout (render() is
    // FinishPdf() of this; the benchmarks time the two apart).
    Result<QByteArray> Drawn() const;

    // Writes the file atomically, replacing a file of that name; a failed
    // save leaves no file behind and an older file of that name untouched.
    Outcome Save(const QString& path) const;

private:
    Graphics m_graphics;
};

// Writes a rendered file atomically, or gives back why it could not be made,
// naming path.
Outcome SaveRendered(const Result<QByteArray>& rendered, const QString& path);

} // namespace platform
