#pragma once

#include "platform/pdf/PdfEmbeddedFile.h"

#include <QByteArray>
#include <QString>

// The PDF reader module, tesselo-pdf-reader.so: the reading of received PDFs
// by libqpdf, loaded by platform::ReadEmbeddedFile on its first call, so that
// a run that reads none never loads libqpdf and the cryptography it brings.
// It is built in the same build as the programs that load it; its one entry
// point takes their own types.

namespace platform::pdfreader {

// The module's file, in the package's private library folder.
inline constexpr char ModuleFileName[] = "tesselo-pdf-reader.so";
// The entry point's name. The number changes with its parameters, so that a
// module of another build is refused instead of called wrongly.
inline constexpr char EntryPointName[] = "tesselo_pdf_reader_read_embedded_file_1";

} // namespace platform::pdfreader

// Reads the embedded file called *name from the PDF in *pdf into *result, as
// platform::ReadEmbeddedFile describes. Throws nothing.
extern "C" void
tesselo_pdf_reader_read_embedded_file_1(const QByteArray* pdf, const QString* name,
                                        qsizetype maxBytes,
                                        platform::EmbeddedFileRead* result) noexcept;
