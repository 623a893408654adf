#pragma once

#include "issue/Destination.h"
#include "issue/RunFileNames.h"
#include "platform/AtomicFile.h"

namespace issue {

// The tool's output folder (which must exist): each certificate under its
// own name, a later one of the same name in one run numbered " (2)", " (3)", ...
// The folder is opened once, as it is when the run starts: a link swapped in
// for it during the run leads nothing elsewhere.
class OutputFolder : public Destination {
public:
    explicit OutputFolder(const QString& folder)
        : m_folder(folder), m_handle(platform::FolderHandle::Open(folder)) {}
    Choice Choose(const QString& fileName) override;
    Outcome Write(const QString& path, const QByteArray& bytes) override;
    void Written(const QString& path) override;

private:
    QString m_folder;
    Result<platform::FolderHandle> m_handle;
    RunFileNames m_names;
};

} // namespace issue
