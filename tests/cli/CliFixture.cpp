/*
 * Test helpers that turn a record into template JSON, write it to disk, run the certificate batch
 * with captured output, and read results back. A test usually goes RecordFor, then TemplateJson
 * and WriteTemplate, then RunBatch on the written paths, then PdfText or FirstDifference on what
 * the run produced. The helpers keep no state between calls.
 */
#include "CliFixture.h"

#include "OperationLog.h"
#include "app/Version.h"

#include "cli/CertificateBatch.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <poppler-qt6.h>

CertificateRecord RecordFor(const QString& newOwner, const QString& species) {
    CertificateRecord r = TestValuesRecord();
    r.newOwner.name = newOwner;
    r.species = species;
    return r;
}

QByteArray TemplateJson(const CertificateRecord& record, const QJsonObject& changes) {
    // The record is serialised by TemplateText and parsed back into an object. Each key in changes
    // then replaces or adds a member, so {"QuantityMales": "many"} puts a string where the writer
    // puts a number.
    QJsonObject object =
        QJsonDocument::fromJson(TemplateText(record, ProgramVersion()).toUtf8()).object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson();
}

QString WriteTemplate(const QString& folder, const QString& fileName, const QByteArray& text) {
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    // A short write counts as a failure too. qFatal stops the whole test run rather than let a
    // test go on with a partial template.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        qFatal("cannot write the template %s", qPrintable(path));
    }
    return path;
}

BatchRun RunBatch(const QStringList& templates, const QString& outputFolder, bool draft,
                  const QString& registerFile, int threads) {
    QString out;
    QString err;
    BatchRun run;
    {
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        run.status = RunCertificateBatch(templates, outputFolder, draft, outStream, errStream,
                                         registerFile, threads);
    }
    // SkipEmptyParts drops the empty piece after the final line end, so each entry is one printed
    // path. err stays raw so tests can split or search it themselves.
    run.out = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = err;
    return run;
}

QString FirstDifference(const platform::PdfDocument& actual,
                        const platform::PdfDocument& expected) {
    const QStringList actualProperties{actual.title, actual.subject, actual.keywords,
                                       actual.creator, actual.author};
    const QStringList expectedProperties{expected.title, expected.subject, expected.keywords,
                                         expected.creator, expected.author};
    // Properties are compared first. A mismatch is reported as both lists joined with '|'.
    if (actualProperties != expectedProperties) {
        return QStringLiteral("properties %1 instead of %2")
            .arg(actualProperties.join(u'|'), expectedProperties.join(u'|'));
    }
    // Every number to the last bit: the two drawings must be the same.
    constexpr int allDigits = 17;
    // The result comes from the overload that compares operation logs, with the expected log
    // passed first.
    return FirstDifference(OperationLog(expected.Drawing().Operations(), {}, allDigits),
                           OperationLog(actual.Drawing().Operations(), {}, allDigits));
}

QString PdfText(const QString& path) {
    const auto document = Poppler::Document::load(path);
    // A file poppler cannot load, or one without exactly one page, gives an empty string, so a
    // test's contains check fails. An empty rectangle asks for the whole page's text.
    if (!document || document->numPages() != 1) {
        return {};
    }
    return document->page(0)->text(QRectF());
}
