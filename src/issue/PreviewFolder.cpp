#include "issue/PreviewFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace issue {

Choice PreviewFolder::Choose(const QString& fileName) {
    if (m_folder.isEmpty()) {
        return Choice::Failed(
            {{},
             QCoreApplication::translate("CertificateForm",
                                         "There is no temporary folder for previews.")});
    }
    // When the folder cannot be made, the save fails and says why.
    QDir().mkpath(m_folder);
    return Choice::At(QDir(m_folder).filePath(fileName));
}

} // namespace issue
