/*
 * Builds the file names for previews and final certificates from a time and, for final ones, the
 * new owner.
 */
#include "pdf/Certificate.h"

#include "app/FileNames.h"

namespace pdf {

namespace {
const QString Dash = QStringLiteral(" \u2013 "); // space, en dash, space
}

QString PreviewName(const QDateTime& time) {
    return QStringLiteral("tmp") + time.toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral(".pdf");
}

QString FinalCertificateName(const CertificateRecord& record, const QDateTime& time) {
    QString name = QStringLiteral("Certificate_of_Origin") + Dash +
                   time.toString(QStringLiteral("yyyy-MM-dd"));
    // An owner of only blanks adds nothing. " Keeper " adds the dash and FileNameSafe of "Keeper"
    // before ".pdf".
    const QString owner = QString(record.newOwner.name).trimmed();
    if (!owner.isEmpty()) {
        name += Dash + FileNameSafe(owner);
    }
    return name + QStringLiteral(".pdf");
}

} // namespace pdf
