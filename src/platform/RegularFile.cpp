/*
 * Reads a whole file through a raw descriptor, so that the kind of file is checked on what was
 * actually opened before any byte is read. The read then runs in a loop bounded by the limit.
 * Descriptor owns the descriptor, so every early return closes it. NotRegularReason and TooLarge
 * turn each refusal into translated words carried by the Failure.
 */
#include "platform/RegularFile.h"

#include "platform/FileErrors.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the descriptor when the read ends, however it ends.
class Descriptor {
public:
    // Takes ownership of fd. A negative value, as open returns on failure, is never closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

// Checked in the order folder, pipe, device, socket. Any other mode, a regular one included, gets
// the general wording.
QString NotRegularReason(unsigned int mode) {
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("RegularFile", "it is a folder, not a file");
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("RegularFile", "it is a named pipe, not a regular file");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("RegularFile", "it is a device, not a regular file");
    }
    if (S_ISSOCK(mode)) {
        return QCoreApplication::translate("RegularFile", "it is a socket, not a regular file");
    }
    return QCoreApplication::translate("RegularFile", "it is not a regular file");
}

namespace {

QString TooLarge(qint64 limit) {
    const qint64 mebibyte = 1024 * 1024;
    // Whole mebibytes are shown as such and others in bytes: the default limit of 1048576 gives "1
    // MiB", a limit of 1500 gives "1500 bytes".
    const QString size = limit % mebibyte == 0 ? QStringLiteral("%1 MiB").arg(limit / mebibyte)
                                               : QStringLiteral("%1 bytes").arg(limit);
    return QCoreApplication::translate("RegularFile",
                                       "it is larger than %1, more than a Tesselo file can be")
        .arg(size);
}

} // namespace

Result<QByteArray> ReadRegularFile(const QString& path, qint64 limit) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        return Failure{path, SystemErrorText(errno)};
    }
    struct stat status {};
    // fstat on the open descriptor describes what a link led to, so the kind checked is the kind
    // that will be read.
    if (::fstat(fd.Get(), &status) != 0) {
        return Failure{path, SystemErrorText(errno)};
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure{path, NotRegularReason(status.st_mode)};
    }
    if (status.st_size > limit) {
        return Failure{path, TooLarge(limit)};
    }

    // Read up to one byte past the limit: a file that grew meanwhile is
    // refused as well, never read without end.
    QByteArray bytes;
    // One byte past the reported size, so the end of a file that did not change is seen without a
    // resize: a 10-byte file reads 10 bytes, then 0.
    bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        // A full buffer already past limit means more data than allowed. Otherwise it doubles plus
        // one, capped at limit + 1: 11 bytes with limit 100 grows to 23.
        if (filled == bytes.size()) {
            if (bytes.size() > limit) {
                return Failure{path, TooLarge(limit)};
            }
            bytes.resize(std::min<qint64>(bytes.size() * 2 + 1, limit + 1));
        }
        const ssize_t got =
            ::read(fd.Get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0) {
            // A read interrupted by a signal is retried, not reported.
            if (errno == EINTR) {
                continue;
            }
            return Failure{path, SystemErrorText(errno)};
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > limit) {
        return Failure{path, TooLarge(limit)};
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace platform
