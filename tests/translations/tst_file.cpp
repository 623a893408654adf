// The translation files: every message translated, none missing, none left over.
#include "TranslationsTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a translation file, tagged with the name of the context it belongs to.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Reads the messages in file order; a missing or malformed file stops the whole test run through
// qFatal.
QList<Message> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // A name element sets the context for the messages after it, a message element resets source,
    // translation and type, and a message is stored only when its translation element is read.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute must be read before readElementText, which moves the reader past
            // the element's start tag.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    }
    return messages;
}

// Every .ts file in the source tree's translations folder, in the order entryList returns them.
QStringList translationFiles() {
    const QDir folder(QStringLiteral(TESSELO_SOURCE_DIR "/translations"));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        files << folder.filePath(name);
    }
    return files;
}

QSet<QString> keys(const QList<Message>& messages) {
    QSet<QString> result;
    for (const Message& message : messages) {
        // Context and source identify a message, so duplicates collapse; e.g. context MainWindow
        // and source "&Today" give "MainWindow | &Today".
        result.insert(message.context + QStringLiteral(" | ") + message.source);
    }
    return result;
}

// The markers a translation must keep: %1 %2 ..., the menu's mnemonic,
// paragraphs and line breaks, and the ellipsis of a command that opens a dialog.
QStringList markers(const QString& text) {
    QStringList found;
    // The placeholders are sorted so a translation may reorder %1 and %2, but it must keep each
    // one exactly as often as the source.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    // Mnemonic marks, paragraph breaks and ellipses are compared by count only, so their position
    // may differ.
    found << QStringLiteral("& x%1").arg(text.count(QRegularExpression(
        QStringLiteral("&\\w"), QRegularExpression::UseUnicodePropertiesOption)));
    found << QStringLiteral("paragraphs x%1").arg(text.count(QStringLiteral("\n\n")));
    found << QStringLiteral("line breaks %1").arg(text.contains(QLatin1Char('\n')));
    found << QStringLiteral("ellipsis x%1").arg(text.count(QChar(0x2026)));
    return found;
}

} // namespace

void TranslationsTest::everyMessageTranslated() {
    const QStringList files = translationFiles();
    // The German file must be among them, so an empty or misplaced folder cannot pass unnoticed.
    QVERIFY(files.contains(QStringLiteral(TESSELO_SOURCE_DIR "/translations/tesselo_de.ts")));
    for (const QString& file : files) {
        const QList<Message> messages = readTs(file);
        // More than 100 messages guards against a truncated or nearly empty file.
        QVERIFY2(messages.size() > 100, qPrintable(file));
        QStringList open;
        for (const Message& message : messages) {
            // Any type mark (unfinished, vanished or obsolete) or a blank translation counts as
            // open.
            if (!message.type.isEmpty() || message.translation.trimmed().isEmpty()) {
                open << QStringLiteral("%1 | %2 (%3)")
                            .arg(message.context, message.source,
                                 message.type.isEmpty() ? QStringLiteral("empty") : message.type);
            }
        }
        QVERIFY2(open.isEmpty(), qPrintable(file + QStringLiteral(":\n") + open.join('\n')));
    }
}

void TranslationsTest::noSourceTextMissing() {
    // lupdate collects the texts of today's sources into a fresh file; the
    // file in the repository must hold exactly these.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString fresh = scratch.filePath(QStringLiteral("fresh_de.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // "-locations none" leaves source positions out of the fresh file; only contexts and source
    // texts are compared.
    lupdate.start(QStringLiteral(TESSELO_LUPDATE),
                  {QStringLiteral(TESSELO_SOURCE_DIR "/src"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-ts"), fresh});
    // The run may take up to two minutes before the test gives up.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    const QSet<QString> current = keys(readTs(fresh));
    QVERIFY(current.size() > 100);

    for (const QString& file : translationFiles()) {
        const QSet<QString> translated = keys(readTs(file));
        // The set differences split the disagreement two ways: texts the sources have but the file
        // lacks, and texts the file still holds.
        QStringList missing = (current - translated).values();
        QStringList leftOver = (translated - current).values();
        missing.sort();
        leftOver.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(file +
                                               QStringLiteral(" lacks (run the target "
                                                              "update_translations):\n") +
                                               missing.join('\n')));
        QVERIFY2(leftOver.isEmpty(),
                 qPrintable(file + QStringLiteral(" holds texts no longer in the sources:\n") +
                            leftOver.join('\n')));
    }
}

void TranslationsTest::placeholdersKept() {
    for (const QString& file : translationFiles()) {
        QStringList broken;
        for (const Message& message : readTs(file)) {
            // A message is reported when its translation differs from the source in any marker:
            // placeholders, mnemonics, paragraphs, line breaks or ellipses.
            if (markers(message.source) != markers(message.translation)) {
                broken << QStringLiteral("%1 | %2 -> %3")
                              .arg(message.context, message.source, message.translation);
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(file + QStringLiteral(":\n") + broken.join('\n')));
    }
}
