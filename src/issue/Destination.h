#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace issue {

// Where the chooser says a certificate goes: a path, a cancel, or a failure.
struct Choice {
    enum class Kind { Path, Cancelled, Failed };
    Kind kind = Kind::Cancelled;
    QString path;    // Path: the file to write
    Failure failure; // Failed: why there is no place for it

    static Choice At(const QString& path) { return {Kind::Path, path, {}}; }
    static Choice Cancelled() { return {}; }
    static Choice Failed(const Failure& failure) { return {Kind::Failed, {}, failure}; }
};

// The chooser of a certificate's file, handed to IssueCertificate: the
// window's save dialog, the preview folder, the tool's output folder.
class Destination {
public:
    virtual ~Destination() = default;
    // Where the certificate named fileName goes.
    virtual Choice Choose(const QString& fileName) = 0;
    // Writes the certificate's bytes to path, a path Choose gave: atomically,
    // a link at the name replaced.
    virtual Outcome Write(const QString& path, const QByteArray& bytes);
    // The certificate was written to path.
    virtual void Written(const QString& path) { (void)path; }
};

} // namespace issue
