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
    TooLarge,  // the embedded file holds more than the limit allows
    NoReader,  // the PDF reader module of this installation cannot be loaded
};

struct [[nodiscard]] EmbeddedFileRead {
    QByteArray data; // the file's content when problem is None
    EmbeddedFileProblem problem = EmbeddedFileProblem::None;
    QString detail; // the PDF library's own words, for the debug log
};

// Reads the embedded file called name from the PDF in pdf. The content is
// decoded at most up to maxBytes: a larger file, or one that inflates beyond
// it, is refused as TooLarge without being held in memory. A damaged file is
// never repaired: what cannot be read as it stands is Damaged.
//
// The reading is done by libqpdf, which is loaded with the PDF reader module
// (tesselo-pdf-reader.so) on the first call only: a run that reads no received
// PDF never pays for it. Without the module the answer is NoReader, with the
// loader's error as detail. Safe to call from any thread.
EmbeddedFileRead ReadEmbeddedFile(const QByteArray& pdf, const QString& name, qsizetype maxBytes);

} // namespace platform
