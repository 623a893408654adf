// The tool's whole path on any template bytes: the template read, loaded into
// a cleared form, the certificate drawn and rendered, its file name made and
// the file saved under that name. No crash; every certificate renders; the
// name is one file name inside the output folder, within the file system's
// limit, and the file is saved under it.
#include "FuzzSupport.h"

#include "cli/CertificateBatch.h"
#include "pdf/Certificate.h"
#include "pdf/DrawingHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString input = ScratchFile(QStringLiteral("input.tslx"));
    static const QString folder = ScratchFile(QStringLiteral("certificates"));
    static QString out;
    static QString err;
    static QTextStream outStream(&out);
    static QTextStream errStream(&err);
    static CertificateBatch batch = [] {
        QDir().mkpath(folder);
        return CertificateBatch(folder, false, outStream, errStream);
    }();
    WriteScratch(input,
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const TemplateCertificate certificate = batch.Draw(input);
    if (certificate.read.status != TemplateStatus::Done) {
        return 0;
    }
    const CertificateRecord& record = certificate.record;
    if (record.quantityText != QuantityCode(record.males, record.females, record.unknownSex)) {
        FuzzFailure("the quantity code does not match the counts");
    }
    const QString name =
        pdf::FinalCertificateName(record, QDateTime(QDate(2024, 6, 16), QTime(14, 30, 5)));
    if (!name.endsWith(QLatin1String(".pdf")) || name.contains(QLatin1Char('/')) ||
        name.contains(QChar(0)) || name == QLatin1String("..") ||
        QFile::encodeName(name).size() > 255) {
        FuzzFailure("the certificate's name is no file name");
    }
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
        FuzzFailure("the certificate's name leads out of its folder");
    }
    const Outcome saved = certificate.document.Save(path);
    if (!saved.Done()) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.Reason()));
        FuzzFailure("a certificate could not be saved under its name");
    }
    if (!QFile::remove(path)) {
        FuzzFailure("the saved certificate is not under its name");
    }
    return 0;
}
