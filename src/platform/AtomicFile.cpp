#include "platform/AtomicFile.h"

#include "platform/DebugLog.h"
#include "platform/FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QString SiblingMarker = QStringLiteral(".tesselo-");
const QString SiblingEnd = QStringLiteral(".tmp");

QString siblingPrefix(const QString& targetName) {
    return QLatin1Char('.') + targetName + SiblingMarker;
}

// The process id in a sibling's name, or 0 when it holds none.
qint64 siblingProcess(const QString& fileName, const QString& targetName) {
    const QString prefix = siblingPrefix(targetName);
    if (!fileName.startsWith(prefix) || !fileName.endsWith(SiblingEnd)) {
        return 0;
    }
    const QString middle =
        fileName.mid(prefix.size(), fileName.size() - prefix.size() - SiblingEnd.size());
    const qsizetype dash = middle.indexOf(QLatin1Char('-'));
    if (dash <= 0) {
        return 0;
    }
    bool ok = false;
    const qint64 process = middle.left(dash).toLongLong(&ok);
    return ok && process > 0 ? process : 0;
}

bool processRuns(qint64 process) {
    if (process == QCoreApplication::applicationPid()) {
        return true;
    }
    // EPERM: it runs under another user.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

// Siblings of target whose writer no longer runs were left by a kill or a
// crash; a sibling of a running save (another copy of Tesselo) stays.
void removeStaleSiblings(const QFileInfo& target) {
    const QDir folder = target.absoluteDir();
    const QString name = target.fileName();
    // No name filter: a file name may hold wildcard characters such as "[".
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        const qint64 process = siblingProcess(candidate, name);
        if (process != 0 && !processRuns(process)) {
            const QString stale = folder.filePath(candidate);
            if (QFile::remove(stale)) {
                debugLog(QStringLiteral("Removed the unfinished save %1").arg(stale));
            }
        }
    }
}

QString randomPart() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i) {
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    }
    return part;
}

// The file really replaced: a link is followed to the file it names.
QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) {
            return target;
        }
    }
    return info.absoluteFilePath();
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            errno = ENOSPC; // the disk takes no more
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool IsTemporarySibling(const QString& fileName, const QString& targetName) {
    return siblingProcess(fileName, targetName) != 0;
}

WriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(resolvedTarget(path));
    removeStaleSiblings(target);

    const QString prefix = target.absoluteDir().filePath(
        siblingPrefix(target.fileName()) + QString::number(QCoreApplication::applicationPid()) +
        QLatin1Char('-'));
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(prefix + randomPart() + SiblingEnd);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return WriteOutcome::Failed(SystemErrorText(errno));
    }

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &old) == 0 &&
        S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }

    // Every step is checked before the rename: a full disk may show only at
    // the flush, and then the old file must stay as it is.
    const bool done = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!done || !closed) {
        ::unlink(temporary.constData());
        return WriteOutcome::Failed(SystemErrorText(!done ? writeError : closeError));
    }
    if (::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) !=
        0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        return WriteOutcome::Failed(SystemErrorText(renameError));
    }
    return WriteOutcome::Written();
}

} // namespace platform
