// The PDF reader module (see PdfReaderModule.h): all of the reading of
// received PDFs that stands on libqpdf, behind one entry point.
#include "platform/pdf/PdfReaderModule.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <exception>
#include <string>

namespace platform {

namespace {

// Thrown by the collecting pipeline once the content passes the limit.
struct OverLimit {};

// Collects decoded content up to a limit.
class LimitedBuffer final : public Pipeline {
public:
    LimitedBuffer(QByteArray& target, qsizetype limit)
        : Pipeline("limited buffer", nullptr), m_target(target), m_limit(limit) {}

    // The limit is checked against the room left rather than the sum, so no addition can overflow.
    // Example: limit 10 with 8 held, a write of 3 throws; Read then reports TooLarge.
    void write(unsigned char const* data, size_t length) override {
        if (static_cast<qsizetype>(length) > m_limit - m_target.size()) {
            throw OverLimit{};
        }
        m_target.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    }
    // Bytes go straight into the target, so there is nothing to flush.
    void finish() override {}

private:
    QByteArray& m_target;
    qsizetype m_limit;
};

// Every problem result carries empty data.
EmbeddedFileRead problem(EmbeddedFileProblem kind, const std::string& detail = {}) {
    return {{}, kind, QString::fromStdString(detail)};
}

EmbeddedFileRead Read(const QByteArray& bytes, const QString& name, qsizetype maxBytes) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // Without recovery, a file with a broken cross-reference raises QPDFExc and comes back as
        // Damaged instead of being rebuilt.
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("received PDF", bytes.constData(), static_cast<size_t>(bytes.size()));
        if (pdf.isEncrypted()) {
            return problem(EmbeddedFileProblem::Encrypted);
        }
        QPDFEmbeddedFileDocumentHelper files(pdf);
        // Looks the file up by its name in the document's embedded files.
        const auto filespec = files.getEmbeddedFile(name.toStdString());
        if (!filespec) {
            return problem(EmbeddedFileProblem::Missing);
        }
        QPDFObjectHandle stream = filespec->getEmbeddedFileStream();
        if (!stream.isStream()) {
            return problem(EmbeddedFileProblem::Damaged, "the embedded file has no content");
        }
        QByteArray data;
        LimitedBuffer collect(data, maxBytes);
        // No encoding flags; qpdf_dl_generalized decodes the general filters such as Flate. False
        // means a filter could not be decoded.
        if (!stream.pipeStreamData(&collect, 0, qpdf_dl_generalized)) {
            return problem(EmbeddedFileProblem::Damaged, "the embedded file cannot be decoded");
        }
        return {data, EmbeddedFileProblem::None, {}};
    } catch (const OverLimit&) {
        return problem(EmbeddedFileProblem::TooLarge);
    } catch (const QPDFExc& e) {
        // qpdf's password error counts as Encrypted, like the isEncrypted check; any other qpdf
        // error is Damaged, with qpdf's message.
        return problem(e.getErrorCode() == qpdf_e_password ? EmbeddedFileProblem::Encrypted
                                                           : EmbeddedFileProblem::Damaged,
                       e.what());
    } catch (const std::exception& e) {
        return problem(EmbeddedFileProblem::Damaged, e.what());
    } catch (...) {
        // Nothing may leave the module as an exception: the loader is another binary.
        return problem(EmbeddedFileProblem::Damaged, "an unknown exception");
    }
}

} // namespace

} // namespace platform

// Default visibility lets dlsym find the symbol. noexcept plus Read's catch-all keep every
// exception inside the module.
extern "C" __attribute__((visibility("default"))) void
tesselo_pdf_reader_read_embedded_file_1(const QByteArray* pdf, const QString* name,
                                        qsizetype maxBytes,
                                        platform::EmbeddedFileRead* result) noexcept {
    *result = platform::Read(*pdf, *name, maxBytes);
}
