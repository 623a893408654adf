#include "CliFixture.h"
#include "app/Globals.h"

#include "cli/CertificateBatch.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <poppler-qt6.h>

CertificateRecord RecordFor(const QString& newOwner, const QString& species) {
    CertificateRecord r = TestValuesRecord();
    r.NewOwner.Name = newOwner;
    r.Species = species;
    return r;
}

QByteArray TemplateJson(const CertificateRecord& record, const QJsonObject& changes) {
    QJsonObject object =
        QJsonDocument::fromJson(TemplateText(record, globals::programVersion).toUtf8()).object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson();
}

QString WriteTemplate(const QString& folder, const QString& fileName, const QByteArray& text) {
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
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
    run.out = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = err;
    return run;
}

namespace {

QString describe(const platform::GraphicsOperation& op) {
    const auto& s = op.state;
    return QStringLiteral("kind %1 at (%2, %3)-(%4, %5) size %6 x %7 text \"%8\"/\"%9\" "
                          "shorten %10 width %11 | pen %12 colour %13 font %14 %15 bold %16 "
                          "italic %17 transparency %18 rotate %19")
        .arg(int(op.kind))
        .arg(op.x, 0, 'g', 17)
        .arg(op.y, 0, 'g', 17)
        .arg(op.x2, 0, 'g', 17)
        .arg(op.y2, 0, 'g', 17)
        .arg(op.width, 0, 'g', 17)
        .arg(op.height, 0, 'g', 17)
        .arg(op.requestedText, op.text)
        .arg(op.shorten)
        .arg(op.textWidth, 0, 'g', 17)
        .arg(s.PenSize, 0, 'g', 17)
        .arg(s.DrawingColor.name(), s.FontName)
        .arg(s.FontSize, 0, 'g', 17)
        .arg(s.Bold)
        .arg(s.Italic)
        .arg(s.Transparency, 0, 'g', 17)
        .arg(s.Rotate, 0, 'g', 17);
}

bool same(const platform::GraphicsOperation& a, const platform::GraphicsOperation& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.width == b.width && a.height == b.height && a.requestedText == b.requestedText &&
           a.shorten == b.shorten && a.text == b.text && a.textWidth == b.textWidth &&
           a.state == b.state;
}

} // namespace

QString FirstDifference(const platform::PdfDocument& actual,
                        const platform::PdfDocument& expected) {
    const QStringList actualProperties{actual.Title, actual.Subject, actual.Keywords,
                                       actual.Creator, actual.Author};
    const QStringList expectedProperties{expected.Title, expected.Subject, expected.Keywords,
                                         expected.Creator, expected.Author};
    if (actualProperties != expectedProperties) {
        return QStringLiteral("properties %1 instead of %2")
            .arg(actualProperties.join(u'|'), expectedProperties.join(u'|'));
    }
    const auto& a = actual.graphics().operations();
    const auto& e = expected.graphics().operations();
    for (std::size_t i = 0; i < std::min(a.size(), e.size()); ++i) {
        if (!same(a[i], e[i])) {
            return QStringLiteral("operation %1:\n  %2\ninstead of\n  %3")
                .arg(i)
                .arg(describe(a[i]), describe(e[i]));
        }
    }
    if (a.size() != e.size()) {
        return QStringLiteral("%1 operations instead of %2").arg(a.size()).arg(e.size());
    }
    return {};
}

QString PdfText(const QString& path) {
    const auto document = Poppler::Document::load(path);
    if (!document || document->numPages() != 1) {
        return {};
    }
    return document->page(0)->text(QRectF());
}
