#pragma once

#include <QString>
#include <QTemporaryDir>

// A real, small, full filesystem: a 64 KiB tmpfs mounted on a temporary
// folder, filled up to the last byte by fill(). Mounting needs root; where
// it fails, mounted() is false and a test should skip.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const;

    // Takes every free byte with a file named "filler".
    void fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
