#include "platform/AtomicFile.h"

#include "platform/DebugLog.h"
#include "platform/FileErrors.h"
#include "platform/Processes.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

const QString SiblingMarker = QStringLiteral(".tesselo-");
const QString SiblingEnd = QStringLiteral(".tmp");
constexpr int RandomLength = 6;

// ".<stem>.tesselo-<process>-<random>.tmp"
const QRegularExpression& SiblingPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\..*\\.tesselo-([0-9]{1,18})-[A-Za-z0-9]{%1}\\.tmp$").arg(RandomLength),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The process id in a sibling's name, or 0 when it is none.
qint64 SiblingProcess(const QString& fileName) {
    const QRegularExpressionMatch match = SiblingPattern().match(fileName);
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
// folderPath names the folder the descriptor folder holds.
void RemoveStaleSiblings(int folder, const QString& folderPath) {
    static QMutex mutex;
    static QSet<QString> looked;
    {
        const QMutexLocker lock(&mutex);
        if (looked.contains(folderPath)) {
            return;
        }
        looked.insert(folderPath);
    }
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return;
    }
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    QList<QByteArray> stale;
    while (const dirent* entry = ::readdir(entries)) {
        const qint64 process = SiblingProcess(QFile::decodeName(entry->d_name));
        if (process != 0 && !ProcessRuns(process)) {
            stale.append(QByteArray(entry->d_name));
        }
    }
    ::closedir(entries);
    for (const QByteArray& name : stale) {
        struct stat sibling {};
        if (::fstatat(folder, name.constData(), &sibling, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(sibling.st_mode) && ::unlinkat(folder, name.constData(), 0) == 0) {
            DebugLog(QStringLiteral("Removed the unfinished save %1").arg(QFile::decodeName(name)));
        }
    }
}

// The longest file name the folder's file system takes, in bytes.
qint64 NameMax(int folder) {
    errno = 0;
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    return limit > 0 ? limit : 255;
}

QString RandomPart() {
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
Target TargetOf(const QString& path, LinkAtName link) {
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

bool WriteAll(int fd, const QByteArray& bytes) {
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
    return SiblingProcess(fileName) != 0;
}

namespace {

// The save itself, every step relative to the folder's descriptor: the
// temporary sibling, the flush and the rename over name.
Outcome WriteIn(int folder, const QString& folderPath, const QString& name, const QByteArray& bytes,
                const QString& shownPath) {
    const QByteArray finalName = QFile::encodeName(name);
    struct stat old {};
    const bool exists = ::fstatat(folder, finalName.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISLNK(old.st_mode) && !S_ISREG(old.st_mode)) {
        return Outcome::Failed(shownPath, NotRegularReason(old.st_mode));
    }
    RemoveStaleSiblings(folder, folderPath);
    const qint64 limit = NameMax(folder);
    const qint64 process = QCoreApplication::applicationPid();

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(TemporarySiblingName(name, process, RandomPart(), limit));
        fd = ::openat(folder, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return Outcome::Failed(shownPath, SystemErrorText(errno));
    }

    // The new file keeps the permissions of the regular file it replaces
    // (not those of a link, which are always 777).
    if (exists && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }

    // Every step is checked before the rename: a full disk may show only at
    // the flush, and then the old file must stay as it is.
    const bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!done || !closed) {
        ::unlinkat(folder, temporary.constData(), 0);
        return Outcome::Failed(shownPath, SystemErrorText(!done ? writeError : closeError));
    }
    // rename() replaces the name itself: a link there is replaced, never followed.
    if (::renameat(folder, temporary.constData(), folder, finalName.constData()) != 0) {
        const int renameError = errno;
        ::unlinkat(folder, temporary.constData(), 0);
        return Outcome::Failed(shownPath, SystemErrorText(renameError));
    }
    return Outcome::Success();
}

} // namespace

Outcome WriteFileAtomically(const QString& path, const QByteArray& bytes, LinkAtName link) {
    const Target target = TargetOf(path, link);
    if (!target.reason.isEmpty()) {
        return Outcome::Failed(path, target.reason);
    }
    const QFileInfo targetInfo(target.path);
    // O_PATH: a folder the user may write but not list is written as before.
    const int folder = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(),
                              O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return Outcome::Failed(path, SystemErrorText(errno));
    }
    const Outcome written =
        WriteIn(folder, targetInfo.absolutePath(), targetInfo.fileName(), bytes, path);
    ::close(folder);
    return written;
}

Result<FolderHandle> FolderHandle::Open(const QString& path) {
    // The path as it resolves now; from here on only the descriptor counts.
    QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty()) {
        return Failure{path, SystemErrorText(ENOENT)};
    }
    const int fd = ::open(QFile::encodeName(resolved).constData(),
                          O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return Failure{path, SystemErrorText(errno)};
    }
    return FolderHandle(path, std::move(resolved), fd);
}

FolderHandle::FolderHandle(QString path, QString resolved, int fd)
    : m_path(std::move(path)), m_resolved(std::move(resolved)), m_fd(fd) {}

FolderHandle::~FolderHandle() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : m_path(std::move(other.m_path)), m_resolved(std::move(other.m_resolved)),
      m_fd(std::exchange(other.m_fd, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_path = std::move(other.m_path);
        m_resolved = std::move(other.m_resolved);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

Outcome WriteFileAtomicallyIn(const FolderHandle& folder, const QString& fileName,
                              const QByteArray& bytes, const QString& shownPath) {
    // A name only: a path would leave the folder the handle holds.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
        return Outcome::Failed(shownPath, SystemErrorText(EINVAL));
    }
    return WriteIn(folder.Descriptor(), folder.ResolvedPath(), fileName, bytes, shownPath);
}

} // namespace platform
