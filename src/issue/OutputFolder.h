#pragma once

#include "issue/Destination.h"
#include "issue/RunFileNames.h"

namespace issue {

// The tool's output folder (which must exist): each certificate under its
// own name, a later one of the same name in one run numbered " (2)", " (3)", ...
class OutputFolder : public Destination {
public:
    explicit OutputFolder(const QString& folder) : m_folder(folder) {}
    Choice Choose(const QString& fileName) override;
    void Written(const QString& path) override;

private:
    QString m_folder;
    RunFileNames m_names;
};

} // namespace issue
