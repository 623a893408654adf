/*
 * Mounts a 64 KiB tmpfs over a temporary folder when constructed and unmounts it when destroyed,
 * so that fill() can use up real free space. file() only joins a name onto the mount point.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

FullDisk::FullDisk() {
    const QStringList arguments{QStringLiteral("-t"),           QStringLiteral("tmpfs"),
                                QStringLiteral("-o"),           QStringLiteral("size=64k"),
                                QStringLiteral("tesselo-test"), m_dir.path()};
    // The mount is tried only when the temporary folder exists. Only an exit code of 0 counts as
    // success, and the destructor unmounts only then.
    m_mounted = m_dir.isValid() && QProcess::execute(QStringLiteral("mount"), arguments) == 0;
}

FullDisk::~FullDisk() {
    if (m_mounted) {
        QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
}

QString FullDisk::file(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

void FullDisk::fill() {
    QFile filler(file(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return;
    }
    // Writes 512-byte blocks until one comes up short, then single bytes until one fails, so the
    // last bytes smaller than a block are taken too. Without the Unbuffered flag, QFile could hold
    // bytes back and report writes that never reached the filesystem.
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'x');
    while (filler.write(byte) == 1) {
    }
}
