#include "platform/pdf/PdfEmbeddedFile.h"

#include "platform/pdf/PdfReaderLoader.h"

namespace platform {

EmbeddedFileRead ReadEmbeddedFile(const QByteArray& pdf, const QString& name, qsizetype maxBytes) {
    const PdfReaderEntry reader = LoadPdfReader();
    if (reader.read == nullptr) {
        return {{}, EmbeddedFileProblem::NoReader, reader.error};
    }
    EmbeddedFileRead read;
    reader.read(&pdf, &name, maxBytes, &read);
    return read;
}

} // namespace platform
