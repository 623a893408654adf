#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Why a file embedded in a PDF could not be had.
enum class EmbeddedFileProblem {
    None,
    Damaged,   // not a PDF, or one that cannot be read as it stands
    Encrypted, // protected by a password or encrypted without one
    Missing,   // a readable PDF without an embedded file of that name
    Ambiguous, // more than one embedded file goes by that name
    TooLarge,  // the embedded file holds more than the limit allows
};

struct [[nodiscard]] EmbeddedFileRead {
    QByteArray data; // the file's content when problem is None
    EmbeddedFileProblem problem = EmbeddedFileProblem::None;
    QString detail; // the PDF library's own words, for the debug log
};

// Reads the embedded file called name from the PDF in pdf, with libqpdf. The
// content is decoded at most up to maxBytes: a larger file, or one that
// inflates beyond it, is refused as TooLarge without being held in memory. A
// damaged file is never repaired: what cannot be read as it stands is
// Damaged. A file goes by a name when its entry in the document's embedded
// files or its own file name is that name; when two do, a PDF viewer may
// show the one and this the other, so neither is read. Safe to call from
// any thread.
EmbeddedFileRead ReadEmbeddedFile(const QByteArray& pdf, const QString& name, qsizetype maxBytes);

} // namespace platform
