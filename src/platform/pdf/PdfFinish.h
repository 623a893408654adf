#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace platform {

// What a viewer shows as the document's properties; also written as XMP.
struct PdfProperties {
    QString title;
    QString subject;
    QString keywords;
    QString creator;
    QString author;
    QDateTime creationDate; // the file's creation date; now when unset
};

// A file carried inside the PDF: listed under /EmbeddedFiles and associated
// with the document through the catalog's /AF array as its data.
struct PdfAttachment {
    QString name;        // e.g. "certificate-of-origin.json"
    QString mimeType;    // e.g. "application/json"
    QString description; // shown by viewers next to the name
    QByteArray data;
    QDateTime modified;
};

// Turns the file cairo drew into the finished one: the properties in the
// document information and an XMP metadata stream, the attachment, and
// everything rewritten with object streams. The page itself is left as drawn.
// A failure names no file; libqpdf's own words go to the debug log.
Result<QByteArray> FinishPdf(const QByteArray& drawn, const PdfProperties& properties,
                             const std::optional<PdfAttachment>& attachment);

} // namespace platform
