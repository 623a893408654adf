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

// The temporary sibling's name for a file named targetName, in a folder whose
// names hold at most nameMax bytes.
QString TemporarySiblingName(const QString& targetName, qint64 process, const QString& random,
                             qint64 nameMax);

// Whether fileName is a temporary sibling, of any file.
bool IsTemporarySibling(const QString& fileName);

} // namespace platform
