#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Outcome.h"

namespace platform {

// What a save does with a symbolic link found at the file's name.
enum class LinkAtName {
    // The link is replaced by the new file; whatever it points to stays as it
    // is. For files the program names itself (certificates, previews,
    // exports): a link planted at a predictable name must not send the file
    // elsewhere.
    Replace,
    // The file the link names is replaced, when it is a regular file, as
    // editors do: templates and settings may be kept elsewhere on purpose.
    FollowToRegularFile,
};

// Writes bytes to path so that afterwards either the whole new file is there
// or the old one is untouched: a crash or a full disk never leaves half a
// file. The bytes go to a temporary sibling, are flushed to the disk and
// checked, and only then replace the file. Nothing is ever written into a
// folder, named pipe, device or socket at the name (or, when followed, behind
// the link): the save fails and says what is in the way.
//
// The sibling is named ".<file name>.tesselo-<process id>-<random>.tmp", the
// file name shortened when the whole would exceed the file system's limit.
// Siblings left behind by a process that was killed mid-save are removed at
// the first save into their folder.
Outcome WriteFileAtomically(const QString& path, const QByteArray& bytes,
                            LinkAtName link = LinkAtName::Replace);

// A folder opened once, for a run that writes many files into it: every
// file written through the handle lands in the folder that was opened, even
// when its path is meanwhile made to name another (a link swapped in).
// A link in the path given is followed as the path resolves when the folder
// is opened, and never again.
class FolderHandle {
public:
    // The folder at path, opened; a failure names path and says why.
    static Result<FolderHandle> Open(const QString& path);
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    const QString& Path() const { return m_path; }
    // The folder's path as it resolved when it was opened.
    const QString& ResolvedPath() const { return m_resolved; }
    int Descriptor() const { return m_fd; }

private:
    FolderHandle(QString path, QString resolved, int fd);

    QString m_path;
    QString m_resolved;
    int m_fd = -1;
};

// WriteFileAtomically for the file fileName (a name, no folder) in folder,
// every step relative to the folder's handle: the temporary sibling, the
// flush and the rename. A link at the name is replaced. shownPath names the
// file in a failure.
Outcome WriteFileAtomicallyIn(const FolderHandle& folder, const QString& fileName,
                              const QByteArray& bytes, const QString& shownPath);

// The temporary sibling's name for a file named targetName, in a folder whose
// names hold at most nameMax bytes.
QString TemporarySiblingName(const QString& targetName, qint64 process, const QString& random,
                             qint64 nameMax);

// Whether fileName is a temporary sibling, of any file.
bool IsTemporarySibling(const QString& fileName);

} // namespace platform
