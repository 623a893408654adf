#pragma once

#include "issue/Destination.h"

namespace issue {

// The previews' folder: every preview goes there under its own name, without
// asking. The folder is made again when it is missing (another copy of
// Tesselo that quit may have removed it).
class PreviewFolder : public Destination {
public:
    explicit PreviewFolder(const QString& folder) : m_folder(folder) {}
    Choice Choose(const QString& fileName) override;

private:
    QString m_folder;
};

} // namespace issue
