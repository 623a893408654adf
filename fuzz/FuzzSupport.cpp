/*
 * Holds the set-up every fuzz harness shares: a Qt application object made once, the log
 * categories named tesselo* switched off, and one scratch folder kept in a file-scope pointer.
 * FuzzSetUp must run before ScratchFile or WriteScratch, because both use that pointer. Any
 * failure ends the run through FuzzFailure's abort.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> scratch;
} // namespace

void FuzzSetUp() {
    // These are static because QCoreApplication keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "tesselo-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tesselo*=false"));
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    scratch = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tesselo-fuzz-XXXXXX"));
    if (!scratch->isValid()) {
        FuzzFailure("no scratch folder");
    }
}

QString ScratchFile(const QString& name) {
    return scratch->filePath(name);
}

void WriteScratch(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        FuzzFailure("cannot write the scratch file");
    }
}

void FuzzFailure(const char* what) {
    std::fprintf(stderr, "tesselo fuzz failure: %s\n", what);
    std::abort();
}
