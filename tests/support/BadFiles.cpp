/*
 * Supplies bad-file cases for data-driven tests. AddBadFileColumns declares the kind, content and
 * reason columns, and AddBadFileRows fills them, so it runs after the columns exist. MakeBadFile
 * turns a row's kind and content into a real filesystem entry at a path, which a test can then
 * hand to the code being checked and compare against the reason.
 */
#include "BadFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

void AddBadFileColumns() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
}

void AddBadFileRows() {
    const QString file = QStringLiteral("file");
    QTest::newRow("1e400 in a member that is read")
        << file << QByteArray(R"({"QuantityMales": 1e400, "SavePathDocuments": 1e400})")
        << QStringLiteral("the number 1e400 is too large");
    QTest::newRow("1e400 in a member that is ignored")
        << file << QByteArray(R"({"Species": "Anolis", "Unheard": [1e400]})")
        << QStringLiteral("the number 1e400 is too large");
    QTest::newRow("-1e309") << file << QByteArray(R"({"Remark": -1e309})")
                            << QStringLiteral("the number -1e309 is too large");
    // The cut text is 16 characters long, so column 17 is the place just past its end.
    QTest::newRow("cut off") << file << QByteArray(R"({"Species": "Ano)")
                             << QStringLiteral("the text ends too early (line 1, column 17)");
    // The JSON library copies a member by recursion when the object grows:
    // a deep member before others would run the stack out.
    QTest::newRow("nested 100,000 deep in a member that is ignored")
        << file
        << (QByteArray(R"({"Unheard": )") + QByteArray(100000, '[') + QByteArray(100000, ']') +
            QByteArray(R"(, "Species": "Anolis", "Remark": "x", "SavePathDocuments": "/tmp"})"))
        << QStringLiteral("the text nests deeper than 16 levels (line 1, column 28)");
    // These rows carry empty content; MakeBadFile builds them from the kind alone.
    QTest::newRow("named pipe") << QStringLiteral("fifo") << QByteArray()
                                << QStringLiteral("it is a named pipe, not a regular file");
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << QByteArray()
                                       << QStringLiteral("it is a device, not a regular file");
    QTest::newRow("larger than 1 MiB")
        << QStringLiteral("large") << QByteArray()
        << QStringLiteral("it is larger than 1 MiB, more than a Tesselo file can be");
    QTest::newRow("folder") << QStringLiteral("folder") << QByteArray()
                            << QStringLiteral("it is a folder, not a file");
}

bool MakeBadFile(const QString& path, const QString& kind, const QByteArray& content) {
    if (kind == QLatin1String("fifo")) {
        // mkfifo returns 0 on success and fails if the path already exists; mode 0600 leaves the
        // pipe to its owner.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }
    if (kind == QLatin1String("zero")) {
        // QFile::link makes a symbolic link, so opening path reaches the device.
        return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    if (kind == QLatin1String("folder")) {
        return QDir().mkpath(path);
    }
    if (kind == QLatin1String("large")) {
        // One byte over the limit: blanks around a valid object.
        return MakeBadFile(path, QStringLiteral("file"),
                           QByteArray("{}") + QByteArray(1024 * 1024 - 1, ' '));
    }
    QFile file(path);
    // Returns true only when every byte is written; empty content writes nothing and still
    // succeeds.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
