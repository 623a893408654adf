#pragma once

#include "issue/Destination.h"

namespace issue {

// The window's save dialog. It starts in documentsFolder, which becomes the
// Desktop when it is unset or no longer there (even when the dialog is then
// cancelled), and the chosen file's folder once the certificate is written.
class SaveDialog : public Destination {
public:
    explicit SaveDialog(QString& documentsFolder) : m_documentsFolder(documentsFolder) {}
    Choice Choose(const QString& fileName) override;
    void Written(const QString& path) override;

private:
    QString& m_documentsFolder;
};

} // namespace issue
