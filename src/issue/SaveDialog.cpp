#include "issue/SaveDialog.h"

#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace issue {

Choice SaveDialog::Choose(const QString& fileName) {
    if (m_documentsFolder.isEmpty() || !QFileInfo(m_documentsFolder).isDir()) {
        m_documentsFolder = platform::DesktopFolder();
    }
    // Without a Desktop the dialog starts in the nearest folder that exists.
    const auto chosen = platform::AskSaveFile(
        {fileName,
         QCoreApplication::translate("SaveDocument", "Save PDF"),
         QString(), // the dialog's usual "File name:" label
         {QCoreApplication::translate("SaveDocument", "PDF document"), QStringLiteral("pdf")},
         platform::NearestExistingFolder(m_documentsFolder)});
    return chosen ? Choice::At(*chosen) : Choice::Cancelled();
}

void SaveDialog::Written(const QString& path) {
    m_documentsFolder = QFileInfo(path).absolutePath();
}

} // namespace issue
