/*
 * Opens a received PDF in memory with libqpdf, without recovery, and takes out one embedded file
 * by name. FindEmbeddedFile walks the whole /EmbeddedFiles name tree and counts the entries whose
 * key or file name matches. ReadEmbeddedFile then pipes the chosen stream's decoded bytes into
 * LimitedBuffer, which throws OverLimit before the limit would be passed. Each outcome, libqpdf's
 * exceptions included, becomes an EmbeddedFileRead with a problem kind and the library's text
 * where there is one.
 */
#include "platform/pdf/PdfEmbeddedFile.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <exception>
#include <optional>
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

    void write(unsigned char const* data, size_t length) override {
        // Compared against the remaining room rather than size + length, so the sum cannot
        // overflow. With a limit of 100 and 90 bytes held, a 10-byte write fits and an 11-byte one
        // throws.
        if (static_cast<qsizetype>(length) > m_limit - m_target.size()) {
            throw OverLimit{};
        }
        m_target.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    }
    void finish() override {}

private:
    QByteArray& m_target;
    qsizetype m_limit;
};

EmbeddedFileRead Problem(EmbeddedFileProblem kind, const std::string& detail = {}) {
    return {{}, kind, QString::fromStdString(detail)};
}

// The embedded file of that name, or why there is none to read. Every entry
// of the document's embedded files is looked at, so that a second entry of
// the name cannot hide behind the first.
struct Found {
    std::optional<QPDFFileSpecObjectHelper> filespec;
    EmbeddedFileProblem problem = EmbeddedFileProblem::None;
};

Found FindEmbeddedFile(QPDF& pdf, const std::string& name) {
    QPDFObjectHandle names = pdf.getRoot().getKey("/Names");
    if (!names.isDictionary() || !names.getKey("/EmbeddedFiles").isDictionary()) {
        return {std::nullopt, EmbeddedFileProblem::Missing};
    }
    QPDFNameTreeObjectHelper tree(names.getKey("/EmbeddedFiles"), pdf, false);
    // Missing stays the answer when only an entry's file name matches and no key does.
    Found found{std::nullopt, EmbeddedFileProblem::Missing};
    int named = 0;
    for (auto [key, value] : tree) {
        if (!value.isDictionary()) {
            continue;
        }
        QPDFFileSpecObjectHelper filespec(value);
        if (key != name && filespec.getFilename() != name) {
            continue;
        }
        // A second match, by key or by file name, makes the name ambiguous whichever entry came
        // first.
        if (++named > 1) {
            return {std::nullopt, EmbeddedFileProblem::Ambiguous};
        }
        if (key == name) {
            found = {filespec, EmbeddedFileProblem::None};
        }
    }
    return found;
}

} // namespace

EmbeddedFileRead ReadEmbeddedFile(const QByteArray& bytes, const QString& name,
                                  qsizetype maxBytes) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // A file that would need repairing throws instead, and is caught below as Damaged.
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("received PDF", bytes.constData(), static_cast<size_t>(bytes.size()));
        if (pdf.isEncrypted()) {
            return Problem(EmbeddedFileProblem::Encrypted);
        }
        Found found = FindEmbeddedFile(pdf, name.toStdString());
        if (!found.filespec) {
            return Problem(found.problem);
        }
        QPDFObjectHandle stream = found.filespec->getEmbeddedFileStream();
        if (!stream.isStream()) {
            return Problem(EmbeddedFileProblem::Damaged, "the embedded file has no content");
        }
        QByteArray data;
        LimitedBuffer collect(data, maxBytes);
        // False means the stream could not be decoded at this level, so whatever was collected is
        // dropped.
        if (!stream.pipeStreamData(&collect, 0, qpdf_dl_generalized)) {
            return Problem(EmbeddedFileProblem::Damaged, "the embedded file cannot be decoded");
        }
        return {data, EmbeddedFileProblem::None, {}};
    } catch (const OverLimit&) {
        return Problem(EmbeddedFileProblem::TooLarge);
    } catch (const QPDFExc& e) {
        return Problem(e.getErrorCode() == qpdf_e_password ? EmbeddedFileProblem::Encrypted
                                                           : EmbeddedFileProblem::Damaged,
                       e.what());
    } catch (const std::exception& e) {
        return Problem(EmbeddedFileProblem::Damaged, e.what());
    }
}

} // namespace platform
