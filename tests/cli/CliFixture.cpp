#include "CliFixture.h"

#include "cli/CertificateBatch.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <poppler-qt6.h>

clsStructure TestValuesRecord() {
    clsStructure r;
    r.OwnerNewAddress.Name = QStringLiteral("Maximilian Mustermann");
    r.OwnerNewAddress.Address_1 = QStringLiteral("Kleiner Werg 14");
    r.OwnerNewAddress.Address_2 = QStringLiteral("12345 Musterstadt");
    r.OwnerNewAddress.Address_3 = QStringLiteral("Germany");
    r.OwnerPreviousAddress.Name = QStringLiteral("Renate Sample");
    r.OwnerPreviousAddress.Address_1 = QStringLiteral("Lindenstrasse 1234");
    r.OwnerPreviousAddress.Address_2 = QStringLiteral("12345 Bielefeld");
    r.OwnerPreviousAddress.Address_3 = QStringLiteral("Deutschland");
    r.Species = QStringLiteral("Salamandra salamandra longirostris");
    r.CommonName = QStringLiteral("Long-Snouted Salamander");
    r.Quantity_Males = 2;
    r.Quantity_Females = 1;
    r.Quantity_Unkown = 3;
    r.Quantity_Sex = QuantityCode(2, 1, 3);
    r.Age = QStringLiteral("CB 09/2021");
    r.Size_Lenght = QStringLiteral("ca.12 - 16 cm");
    r.Weight = QStringLiteral("25 gr each");
    r.BestandbuchNr = QStringLiteral("10023 - 10028");
    r.BescheinigungsNr = QStringLiteral("HB2019/656778&213");
    r.MarkingMethodIndex = 0;
    r.MarkingMethodText = QStringLiteral("marking not possible");
    r.SpecificCharacteristics = QStringLiteral("Animal 10025 is missing a leg.");
    r.OriginInt = 0;
    SetOriginFlags(r, 0);
    r.ElternKennzeichen_nicht_moeglich = false;
    r.ElternMännchenBestandsbuchNr = QStringLiteral("9044");
    r.ElternMännchenKennzeichen = QStringLiteral("marking not possible");
    r.ElternWeibchenBestandsbuchNr = QStringLiteral("9445");
    r.ElternWeibchenKennzeichen = QStringLiteral("marking not possible");
    r.Bemerkung = QStringLiteral(
        "The new owner was informed about the requirements for keeping this species.");
    r.CertificatePlace = QStringLiteral("Jerez de la Frontera, Spain");
    r.CertificateDate = QStringLiteral("16.6.2024");
    return r;
}

clsStructure RecordFor(const QString& newOwner, const QString& species) {
    clsStructure r = TestValuesRecord();
    r.OwnerNewAddress.Name = newOwner;
    r.Species = species;
    return r;
}

QByteArray TemplateJson(const clsStructure& record, const QJsonObject& changes) {
    QJsonObject object = QJsonDocument::fromJson(TemplateText(record).toUtf8()).object();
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

BatchRun RunBatch(const QStringList& templates, const QString& outputFolder, bool draft) {
    QString out;
    QString err;
    BatchRun run;
    {
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        run.status = RunCertificateBatch(templates, outputFolder, draft, outStream, errStream);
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
        .arg(s.DrawingColor.name(QColor::HexArgb), s.FontName)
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
