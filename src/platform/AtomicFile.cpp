#include "platform/AtomicFile.h"

#include "platform/DebugLog.h"
#include "platform/FileErrors.h"
#include "platform/Processes.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QString SiblingMarker = QStringLiteral(".tesselo-");
const QString SiblingEnd = QStringLiteral(".tmp");
constexpr int RandomLength = 6;

// ".<stem>.tesselo-<process>-<random>.tmp"
const QRegularExpression& siblingPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\..*\\.tesselo-([0-9]{1,18})-[A-Za-z0-9]{%1}\\.tmp$").arg(RandomLength),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The process id in a sibling's name, or 0 when it is none.
qint64 siblingProcess(const QString& fileName) {
    const QRegularExpressionMatch match = siblingPattern().match(fileName);
    if (!match.hasMatch()) {
        return 0;
    }
    bool ok = false;
    const qint64 process = match.captured(1).toLongLong(&ok);
    return ok && process > 0 ? process : 0;
}

// Siblings whose writer no longer runs were left by a kill or a crash; a
// sibling of a running save (another copy of Tesselo) stays. The folder is
// looked through once per run of the program: a batch into a folder of
// thousands of files must not read the whole folder for every certificate.
void removeStaleSiblings(const QString& folderPath) {
    static QMutex mutex;
    static QSet<QString> looked;
    {
        const QMutexLocker lock(&mutex);
        if (looked.contains(folderPath)) {
            return;
        }
        looked.insert(folderPath);
    }
    const QDir folder(folderPath);
    // No name filter: a file name may hold wildcard characters such as "[".
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        const qint64 process = siblingProcess(candidate);
        if (process != 0 && !ProcessRuns(process)) {
            const QString stale = folder.filePath(candidate);
            if (QFile::remove(stale)) {
                debugLog(QStringLiteral("Removed the unfinished save %1").arg(stale));
            }
        }
    }
}

// The longest file name the folder's file system takes, in bytes.
qint64 nameMax(const QString& folder) {
    errno = 0;
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : 255;
}

QString randomPart() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < RandomLength; ++i) {
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    }
    return part;
}

struct Target {
    QString path;   // the name that is replaced
    QString reason; // why nothing may be written there; empty when it may
};

// The name the new file takes: the given one, or with FollowToRegularFile
// the file a link names. Anything but a regular file (or nothing) at that
// name is refused.
Target targetOf(const QString& path, LinkAtName link) {
    const QString given = QFileInfo(path).absoluteFilePath();
    struct stat status {};
    if (::lstat(QFile::encodeName(given).constData(), &status) != 0) {
        return {given, {}}; // nothing there yet; a missing folder shows at the write
    }
    if (S_ISLNK(status.st_mode)) {
        if (link == LinkAtName::Replace) {
            return {given, {}};
        }
        struct stat followed {};
        if (::stat(QFile::encodeName(given).constData(), &followed) != 0) {
            return {given, {}}; // a dangling link is replaced
        }
        if (!S_ISREG(followed.st_mode)) {
            return {given, NotRegularReason(followed.st_mode)};
        }
        const QString resolved = QFileInfo(given).canonicalFilePath();
        return {resolved.isEmpty() ? given : resolved, {}};
    }
    if (!S_ISREG(status.st_mode)) {
        return {given, NotRegularReason(status.st_mode)};
    }
    return {given, {}};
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

QString TemporarySiblingName(const QString& targetName, qint64 process, const QString& random,
                             qint64 nameMax) {
    const QString tail =
        SiblingMarker + QString::number(process) + QLatin1Char('-') + random + SiblingEnd;
    const qint64 room = nameMax - 1 - QFile::encodeName(tail).size();
    QString stem = targetName;
    // Shortened a character at a time, never inside one.
    while (!stem.isEmpty() && QFile::encodeName(stem).size() > room) {
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    }
    return QLatin1Char('.') + stem + tail;
}

bool IsTemporarySibling(const QString& fileName) {
    return siblingProcess(fileName) != 0;
}

Outcome WriteFileAtomically(const QString& path, const QByteArray& bytes, LinkAtName link) {
    const Target target = targetOf(path, link);
    if (!target.reason.isEmpty()) {
        return Outcome::Failed(path, target.reason);
    }
    const QFileInfo targetInfo(target.path);
    const QString folder = targetInfo.absolutePath();
    removeStaleSiblings(folder);
    const qint64 limit = nameMax(folder);
    const qint64 process = QCoreApplication::applicationPid();
    const QByteArray finalName = QFile::encodeName(target.path);

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(QDir(folder).filePath(
            TemporarySiblingName(targetInfo.fileName(), process, randomPart(), limit)));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return Outcome::Failed(path, SystemErrorText(errno));
    }

    // The new file keeps the permissions of the regular file it replaces
    // (not those of a link, which are always 777).
    struct stat old {};
    if (::lstat(finalName.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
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
        return Outcome::Failed(path, SystemErrorText(!done ? writeError : closeError));
    }
    // rename() replaces the name itself: a link there is replaced, never followed.
    if (::rename(temporary.constData(), finalName.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        return Outcome::Failed(path, SystemErrorText(renameError));
    }
    return Outcome::Done();
}

} // namespace platform
