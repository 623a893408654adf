#include "issue/SaveDialog.h"

#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace issue {

Choice SaveDialog::Choose(const QString& fileName) {
    // Without the folder last used: the Desktop, Documents or home, whichever exists.
    m_documentsFolder = platform::ProposedFolder(m_documentsFolder);
    const auto chosen = platform::AskSaveFile(
        {fileName,
         QCoreApplication::translate("SaveDocument", "Save PDF"),
         QString(), // the dialog's usual "File name:" label
         {QCoreApplication::translate("SaveDocument", "PDF document"), QStringLiteral("pdf")},
         m_documentsFolder});
    return chosen ? Choice::At(*chosen) : Choice::Cancelled();
}

void SaveDialog::Written(const QString& path) {
    m_documentsFolder = QFileInfo(path).absolutePath();
}

} // namespace issue
