/*
 * Checks that a certificate PDF carries its record as an embedded JSON envelope that reads back
 * exactly, and that outside PDF tools see the attachment and metadata. It also checks that
 * damaged, forged or hostile files are refused with a reason, and that the command-line tool
 * receives, prints and refuses as it should. Records are first passed through the form model, so
 * comparisons hold what the form would hold. Forged certificates are built by altering a genuine
 * envelope's JSON and embedding it in a carrier PDF. Tests that run the tool give it a temporary
 * home, so its register lands in a throwaway folder and can be inspected afterwards.
 */
#include "ProgramRun.h"
#include "TestRecords.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Version.h"
#include "cli/CertificateBatch.h"
#include "form/FormModel.h"
#include "pdf/Certificate.h"
#include "pdf/DrawingHelpers.h"
#include "platform/pdf/PdfDocument.h"
#include "receive/ReceivedCertificate.h"
#include "record/CertificateEnvelope.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// A fixed issue time keeps stamps, creation dates and the dates pdfinfo reports predictable across
// runs.
const QDateTime IssuedAt(QDate(2026, 3, 14), QTime(10, 30, 0));

// The record as the form hands it to "Create PDF".
CertificateRecord FormRecord(const CertificateRecord& typed) {
    // Loading into a FormModel and taking the record back applies whatever the form changes on
    // loading. Comparing FormRecord of both sides therefore compares what the form would show, not
    // raw fields.
    form::FormModel form;
    form.Load(typed);
    return form.Record();
}

// Starts from the standard test values and replaces only the names, the species and up to three
// address lines. QStringList::value returns an empty string past the end, so a one-line address
// clears lines two and three.
CertificateRecord Named(const QString& newOwner, const QStringList& newAddress,
                        const QString& previousOwner, const QString& species) {
    CertificateRecord record = TestValuesRecord();
    record.newOwner.name = newOwner;
    record.newOwner.line1 = newAddress.value(0);
    record.newOwner.line2 = newAddress.value(1);
    record.newOwner.line3 = newAddress.value(2);
    record.previousOwner.name = previousOwner;
    record.species = species;
    return record;
}

// Returns the path on success and an empty string on failure, after a warning with the reason.
// Callers test isEmpty() rather than an outcome.
QString Save(const platform::PdfDocument& document, const QString& path) {
    const Outcome written = document.Save(path);
    if (!written.Done()) {
        qWarning() << "cannot save" << path << written.Reason();
        return {};
    }
    return path;
}

// A PDF that carries text as its record file, as Tesselo would embed it.
platform::PdfDocument CarrierOf(const QByteArray& text) {
    // The attachment carries the record's file name and MIME type, but its content is whatever
    // bytes are passed. This lets tests embed envelopes the certificate writer would never
    // produce.
    platform::PdfDocument document;
    document.Drawing().DrawText(QStringLiteral("carrier"), 100, 100);
    document.attachment = platform::PdfAttachment{
        CertificateRecordFileName, CertificateRecordMimeType, {}, text, IssuedAt};
    return document;
}

// An envelope with one value changed: a key of the envelope, or else of its record.
QByteArray EnvelopeWith(const QString& key, const QJsonValue& value) {
    // Builds a genuine envelope for the test values, with a fresh certificate id, the fixed issue
    // time and draft false, then changes one value. A key already present at the top of the
    // envelope is replaced there; any other key, such as "QuantityMales", is set inside the
    // "Record" object.
    QJsonObject envelope =
        QJsonDocument::fromJson(CertificateEnvelope(TestValuesRecord(),
                                                    {QUuid::createUuid(), IssuedAt, false},
                                                    ProgramVersion()))
            .object();
    if (envelope.contains(key)) {
        envelope.insert(key, value);
    } else {
        QJsonObject record = envelope.value(QStringLiteral("Record")).toObject();
        record.insert(key, value);
        envelope.insert(QStringLiteral("Record"), record);
    }
    return QJsonDocument(envelope).toJson();
}

// json with a member "Unheard" holding arrays nested depth deep, put first
// into the object that begins at the first "{" after from.
QByteArray NestedInto(const QByteArray& json, const QByteArray& from, int depth) {
    // With from empty, indexOf returns 0, so brace is the envelope's own opening brace. With
    // "\"Record\"" it is the brace that opens the record object. For depth 3 the text right after
    // that brace becomes "Unheard": [[[]]], followed by the original members. For depth 500000 the
    // brackets alone add 1,000,000 bytes.
    const qsizetype brace = json.indexOf('{', json.indexOf(from));
    return json.left(brace + 1) + "\"Unheard\": " + QByteArray(depth, '[') +
           QByteArray(depth, ']') + ", " + json.mid(brace + 1);
}

// The envelope of TestValuesRecord() without the key "Draft".
QByteArray EnvelopeWithoutDraft() {
    // Replacing "Draft" with the value it already has merely yields the envelope text to parse;
    // the key is then removed.
    QJsonObject envelope = QJsonDocument::fromJson(EnvelopeWith("Draft", false)).object();
    envelope.remove(QStringLiteral("Draft"));
    return QJsonDocument(envelope).toJson();
}

// Whether text holds a character a terminal may take as a command (C0 other
// than line end and tab, DEL, C1).
bool HoldsControl(const QString& text) {
    // The Other_Control category covers C0, DEL and C1. Line end and tab are allowed because the
    // tool's own output uses them, for example the tab-separated line that --receive prints.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') &&
            c != QLatin1Char('\t')) {
            return true;
        }
    }
    return false;
}

} // namespace

// QtTest runs the private slots in the order they are declared, and each _data slot supplies the
// rows for the test of the same name.
class TravelTest : public QObject {
    Q_OBJECT
private slots:

    void embeddedRecordReadsBack_data();
    void embeddedRecordReadsBack();
    void earlierCertificatesStillRead();
    void otherReadersSeeRecordAndProperties();
    void badPdfsAreRefused_data();
    void badPdfsAreRefused();
    void issuedHereReceivedThere();
    void draftIsNoArrival();
    void toolReceives();
    void toolPrintsTheRecord();
    void receivedRecordTakesTheFormsRules();
    void ownCertificateComesBack();
    void toolPrintsNoControlCharacters();
};

// The rows cover the default values, final and draft, and names and addresses in Greek, Czech and
// Polish. They also include the import case template as read from disk and an old-stock record
// with origin 3, its flags, a date and a previous owner's address. Non-Latin text and an origin
// with extra fields must all survive the round trip.
void TravelTest::embeddedRecordReadsBack_data() {
    QTest::addColumn<CertificateRecord>("typed");
    QTest::addColumn<bool>("draft");
    QTest::newRow("test values") << TestValuesRecord() << false;
    QTest::newRow("test values, draft") << TestValuesRecord() << true;
    QTest::newRow("Greek") << Named(
                                  QStringLiteral("Νίκος Παπαδόπουλος"),
                                  {QStringLiteral("Οδός Ερμού 12"), QStringLiteral("105 63 Αθήνα")},
                                  QStringLiteral("Γιώργος Οικονόμου"),
                                  QStringLiteral("Testudo graeca"))
                           << false;
    QTest::newRow("Czech") << Named(QStringLiteral("Jiří Dvořák"),
                                    {QStringLiteral("Náměstí Republiky 7"),
                                     QStringLiteral("301 00 Plzeň")},
                                    QStringLiteral("Čeněk Šťastný"),
                                    QStringLiteral("Salamandra salamandra"))
                           << false;
    QTest::newRow("Polish") << Named(
                                   QStringLiteral("Łukasz Żółć"),
                                   {QStringLiteral("ul. Długa 5"), QStringLiteral("80-831 Gdańsk")},
                                   QStringLiteral("Małgorzata Wiśniewska"),
                                   QStringLiteral("Emys orbicularis"))
                            << false;
    // The template's outcome is not checked; the record it yields is used as the row's value.
    const TemplateLoadResult import = ReadTemplateFile(QStringLiteral(TESSELO_IMPORT_CASE));
    QTest::newRow("import case") << import.record << false;
    CertificateRecord oldStock = TestValuesRecord();
    oldStock.originIndex = 3;
    SetOriginFlags(oldStock, 3);
    oldStock.oldStockSince = QStringLiteral("1.6.1997");
    oldStock.oldStockPreviousOwnerAddress = QStringLiteral("Zoë Brontë, Kraków");
    QTest::newRow("old stock") << oldStock << false;
}

void TravelTest::embeddedRecordReadsBack() {
    QFETCH(CertificateRecord, typed);
    QFETCH(bool, draft);
    const CertificateRecord record = FormRecord(typed);
    // A stamp holds a certificate id, the issue time and the draft flag, and the read stamp must
    // match all three.
    const CertificateStamp stamp = NewCertificateStamp(IssuedAt, draft);
    QTemporaryDir folder;
    const QString file = Save(pdf::CertificateDocument(record, stamp, ProgramVersion()),
                              folder.filePath(QStringLiteral("c.pdf")));
    QVERIFY(!file.isEmpty());

    const CertificateRead read = ReadReceivedCertificate(file);
    QVERIFY2(read.Done(), qPrintable(read.Reason()));
    QCOMPARE(read.Value().stamp, stamp);
    // Exactly the template the form would save, and it fills the form as
    // that template would.
    QCOMPARE(read.Value().recordText, TemplateText(record, ProgramVersion()));
    const TemplateLoadResult saved =
        ReadTemplateText(TemplateText(record, ProgramVersion()), QStringLiteral("form"));
    QCOMPARE(FormRecord(read.Value().record), FormRecord(saved.record));
    QCOMPARE(TemplateText(FormRecord(read.Value().record), ProgramVersion()),
             TemplateText(record, ProgramVersion()));
}

void TravelTest::earlierCertificatesStillRead() {
    // Certificates kept under tests/data, as Tesselo 1.0 wrote them.
    const QString folder = QStringLiteral(TESSELO_TEST_DATA "/../data/certificates/");
    // These files are fixed in the repository and are never rewritten, so they guard the reader's
    // compatibility with files already in circulation.
    const CertificateRead read = ReadReceivedCertificate(folder + "import-case.pdf");
    QVERIFY2(read.Done(), qPrintable(read.Reason()));
    const TemplateLoadResult typed = ReadTemplateFile(QStringLiteral(TESSELO_IMPORT_CASE));
    QCOMPARE(FormRecord(read.Value().record), FormRecord(typed.record));
    QVERIFY(!read.Value().stamp.draft);
    const CertificateRead draft = ReadReceivedCertificate(folder + "own-breeding-draft.pdf");
    QVERIFY2(draft.Done(), qPrintable(draft.Reason()));
    QVERIFY(draft.Value().stamp.draft);
    const CertificateRead plain = ReadReceivedCertificate(folder + "old-stock-plain.pdf");
    QVERIFY2(plain.Done(), qPrintable(plain.Reason()));
    // The two old-stock files must carry equal records.
    QCOMPARE(plain.Value().record,
             ReadReceivedCertificate(folder + "old-stock.pdf").Value().record);
    // A file cut short must be refused, not partly read.
    QVERIFY(!ReadReceivedCertificate(folder + "broken-cut.pdf").Done());

    // Found by fuzz_receive: a record holding fields of an origin it does not
    // have reads, and writing it again keeps what a template holds.
    const CertificateRead odd =
        ReadReceivedCertificate(folder + "fuzz-found-other-origin-fields.pdf");
    QVERIFY2(odd.Done(), qPrintable(odd.Reason()));
    // The odd record is wrapped in a new envelope with its own stamp and read again. Template text
    // and stamp must both survive this second trip.
    const Result<Envelope> again = ReadCertificateEnvelope(
        CertificateEnvelope(odd.Value().record, odd.Value().stamp, ProgramVersion()));
    QVERIFY2(again.Done(), qPrintable(again.Reason()));
    QCOMPARE(TemplateText(again.Value().record, ProgramVersion()),
             TemplateText(odd.Value().record, ProgramVersion()));
    QCOMPARE(again.Value().stamp, odd.Value().stamp);
}

// The PDF is checked with independent programs, qpdf, pdfdetach and pdfinfo, which must be
// installed where the test runs. Their exit status is compared with 0.
void TravelTest::otherReadersSeeRecordAndProperties() {
    const CertificateRecord record =
        FormRecord(Named(QStringLiteral("Jiří Dvořák"), {QStringLiteral("301 00 Plzeň")},
                         QStringLiteral("Łukasz Żółć"), QStringLiteral("Testudo hermanni")));
    QTemporaryDir folder;
    const CertificateStamp stamp = NewCertificateStamp(IssuedAt, false);
    const QString file = Save(pdf::CertificateDocument(record, stamp, ProgramVersion()),
                              folder.filePath(QStringLiteral("c.pdf")));
    QVERIFY(!file.isEmpty());

    // qpdf must report no errors and also print nothing on standard error, so even warnings fail
    // the test.
    const ProgramRun check = RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.contains(QLatin1String("No syntax or stream encoding errors")),
             qPrintable(check.out + check.err));
    QVERIFY2(check.err.isEmpty(), qPrintable(check.err));

    const ProgramRun list =
        RunProgram(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), file});
    QCOMPARE(list.status, 0);
    QVERIFY2(list.out.contains(QLatin1String("1 embedded files")), qPrintable(list.out));
    QVERIFY2(list.out.contains(CertificateRecordFileName), qPrintable(list.out));
    // The extracted attachment must equal, byte for byte, the envelope built from the same record,
    // stamp and version.
    QCOMPARE(DetachedFile(file, folder.path()),
             CertificateEnvelope(record, stamp, ProgramVersion()));

    const ProgramRun info =
        RunProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), file});
    QCOMPARE(info.status, 0);
    // pdfinfo's lines, "Name:" and the value after blanks.
    auto property = [&info](const QString& name) {
        // The multiline option anchors ^ and $ at each line of pdfinfo's output. A property that
        // is missing yields an empty capture, so the comparison fails with a clear empty string.
        const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(name),
                                      QRegularExpression::MultilineOption);
        return line.match(info.out).captured(1).trimmed();
    };
    // Title and keywords are built from the new owner's name and the species, with non-ASCII text
    // intact in pdfinfo's output.
    QCOMPARE(property("Title"), QStringLiteral("Certificate of Origin – Jiří Dvořák"));
    QCOMPARE(property("Subject"), QStringLiteral("Testudo hermanni"));
    QCOMPARE(property("Keywords"), QStringLiteral("Testudo hermanni, Certificate of Origin"));
    QCOMPARE(property("Creator"), QStringLiteral("Tesselo"));
    // Only the prefix up to the seconds is compared, so whatever pdfinfo prints after them does
    // not matter.
    QVERIFY2(property("CreationDate")
                 .startsWith(IssuedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))),
             qPrintable(info.out));
    QCOMPARE(property("Metadata Stream"), QStringLiteral("yes"));
    QCOMPARE(property("Pages"), QStringLiteral("1"));
    QCOMPARE(property("Encrypted"), QStringLiteral("no"));

    // The same title, subject and creation date must also appear in the XMP metadata stream as
    // XML.
    const ProgramRun meta = RunProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
    QCOMPARE(meta.status, 0);
    QVERIFY2(meta.out.contains(QStringLiteral(">Certificate of Origin – Jiří Dvořák</rdf:li>")),
             qPrintable(meta.out));
    QVERIFY2(meta.out.contains(QStringLiteral(">Testudo hermanni</rdf:li>")), qPrintable(meta.out));
    QVERIFY2(meta.out.contains(QStringLiteral("<xmp:CreateDate>") + IssuedAt.toString(Qt::ISODate)),
             qPrintable(meta.out));

    // The file's association with its record, in the uncompressed form qpdf writes.
    const QString plain = folder.filePath(QStringLiteral("plain.pdf"));
    // The qdf form with object streams disabled writes each object as readable text, so the
    // associated-file entries, the JSON subtype (with its slash written as #2f) and the metadata
    // stream can be found as plain bytes.
    QCOMPARE(RunProgram(
                 QStringLiteral("qpdf"),
                 {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), file, plain})
                 .status,
             0);
    QFile plainFile(plain);
    QVERIFY(plainFile.open(QIODevice::ReadOnly));
    const QByteArray objects = plainFile.readAll();
    QVERIFY(objects.contains("/AFRelationship /Data"));
    QVERIFY(objects.contains("/Subtype /application#2fjson"));
    QVERIFY(objects.contains("/AF ["));
    QVERIFY(objects.contains("/Type /Metadata"));
}

// The kind selects how bad.pdf is made. The reason is a substring expected both in the reader's
// reason and in the tool's error output.
void TravelTest::badPdfsAreRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no PDF") << "garbage"
                            << "damaged or is no PDF";
    QTest::newRow("cut in half") << "cut"
                                 << "damaged or is no PDF";
    QTest::newRow("encrypted with a password") << "encrypted"
                                               << "encrypted";
    QTest::newRow("encrypted without a password") << "encrypted-open"
                                                  << "encrypted";
    QTest::newRow("no record") << "plain"
                               << "holds no Tesselo certificate record";
    QTest::newRow("record of another kind") << "foreign"
                                            << "not a Tesselo certificate record";
    QTest::newRow("newer format") << "newer"
                                  << "newer version of Tesselo";
    QTest::newRow("no id") << "no-id"
                           << "no valid certificate id";
    // An envelope that is well formed must still be refused when its record fails the template
    // reader.
    QTest::newRow("record fails the template reader") << "bad-record"
                                                      << "no whole number";
    // A PDF reader would show the one record, Tesselo might read the other.
    QTest::newRow("two records of that name") << "two-records"
                                              << "more than one Tesselo certificate record";
    QTest::newRow("two records, one by its file name")
        << "two-records-file-name"
        << "more than one Tesselo certificate record";
    // Nesting the JSON library would follow by recursion, and whose indented
    // text grows with the square of the depth.
    QTest::newRow("record nested 500,000 deep") << "deep-record"
                                                << "nests deeper than 16 levels";
    QTest::newRow("record nested 20,000 deep") << "deep-record-20000"
                                               << "nests deeper than 16 levels";
    QTest::newRow("envelope nested 100,000 deep") << "deep-envelope"
                                                  << "nests deeper than 16 levels";
    // A final certificate says so with JSON false, and only so.
    QTest::newRow("draft flag as text") << "draft-text"
                                        << "neither true nor false";
    QTest::newRow("draft flag as a number") << "draft-number"
                                            << "neither true nor false";
    QTest::newRow("draft flag null") << "draft-null"
                                     << "neither true nor false";
    QTest::newRow("draft flag missing") << "draft-missing"
                                        << "neither true nor false";
    // The large-record row is refused for the inflated size of the embedded record, the large-pdf
    // row for the size of the PDF file itself.
    QTest::newRow("record over 1 MiB") << "large-record"
                                       << "larger than 1 MiB";
    QTest::newRow("PDF over 20 MiB") << "large-pdf"
                                     << "larger than 20 MiB";
    // The missing kind has no branch below, so bad.pdf is never written.
    QTest::newRow("missing") << "missing"
                             << "does not exist";
    QTest::newRow("folder") << "folder"
                            << "not a file";
}

void TravelTest::badPdfsAreRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // Every case is built from, or compared with, a genuine certificate of the test values.
    const QString good = Save(pdf::CertificateDocument(TestValuesRecord(), false, ProgramVersion()),
                              folder.filePath(QStringLiteral("good.pdf")));
    QVERIFY(!good.isEmpty());
    const QString file = folder.filePath(QStringLiteral("bad.pdf"));
    // A failing check inside this lambda returns from the lambda only. QtTest still records the
    // failure, and the case goes on.
    auto write = [&file](const QByteArray& bytes) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    };
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = goodFile.readAll();

    if (kind == QLatin1String("garbage")) {
        write("This is a letter, not a certificate.\n");
    } else if (kind == QLatin1String("cut")) {
        // Half the bytes lose the end of the file, where a PDF keeps its cross-reference data and
        // trailer.
        write(goodBytes.left(goodBytes.size() / 2));
    } else if (kind == QLatin1String("encrypted") || kind == QLatin1String("encrypted-open")) {
        // An empty user password gives a file that opens without asking but is still encrypted.
        // Both rows expect a refusal, with 256-bit encryption from qpdf.
        const QString user = kind == QLatin1String("encrypted") ? QStringLiteral("secret") : "";
        const ProgramRun encrypt = RunProgram(
            QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), user, QStringLiteral("owner"),
                                     QStringLiteral("256"), QStringLiteral("--"), good, file});
        QVERIFY2(encrypt.status == 0, qPrintable(encrypt.err));
    } else if (kind == QLatin1String("plain")) {
        platform::PdfDocument plain;
        plain.Drawing().DrawText(QStringLiteral("just a page"), 100, 100);
        QVERIFY(!Save(plain, file).isEmpty());
    } else if (kind == QLatin1String("foreign")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWith("Format", "Invoice")), file).isEmpty());
    } else if (kind == QLatin1String("newer")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWith("FormatVersion", 2)), file).isEmpty());
    } else if (kind == QLatin1String("no-id")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWith("CertificateId", "12345")), file).isEmpty());
    } else if (kind == QLatin1String("bad-record")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWith("QuantityMales", "two")), file).isEmpty());
    } else if (kind.startsWith(QLatin1String("two-records"))) {
        // The two-record certificates come from test data named after the kind, such as
        // two-records.pdf.
        QVERIFY(QFile::copy(
            QStringLiteral(TESSELO_TEST_DATA "/../data/certificates/%1.pdf").arg(kind), file));
    } else if (kind == QLatin1String("deep-record")) {
        const QByteArray deep = NestedInto(EnvelopeWith("Draft", false), "\"Record\"", 500000);
        // About 1,000,000 bracket bytes stay under the record size limit, so the depth check, and
        // not the size check, is what must refuse this file.
        QVERIFY(deep.size() < MaxCertificateRecordBytes);
        QVERIFY(!Save(CarrierOf(deep), file).isEmpty());
    } else if (kind == QLatin1String("deep-record-20000")) {
        QVERIFY(
            !Save(CarrierOf(NestedInto(EnvelopeWith("Draft", false), "\"Record\"", 20000)), file)
                 .isEmpty());
    } else if (kind == QLatin1String("deep-envelope")) {
        // An empty from puts the deep member into the envelope's top-level object rather than into
        // its record.
        QVERIFY(
            !Save(CarrierOf(NestedInto(EnvelopeWith("Draft", false), "", 100000)), file).isEmpty());
    } else if (kind == QLatin1String("draft-text")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWith("Draft", "True")), file).isEmpty());
    } else if (kind == QLatin1String("draft-number")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWith("Draft", 1)), file).isEmpty());
    } else if (kind == QLatin1String("draft-null")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWith("Draft", QJsonValue::Null)), file).isEmpty());
    } else if (kind == QLatin1String("draft-missing")) {
        QVERIFY(!Save(CarrierOf(EnvelopeWithoutDraft()), file).isEmpty());
    } else if (kind == QLatin1String("large-record")) {
        // Compresses to a few kilobytes, inflates past the limit.
        QVERIFY(!Save(CarrierOf(QByteArray(1024 * 1024 + 1, ' ')), file).isEmpty());
        // The saved file stays under 100 KiB, far below the 20 MiB PDF limit, so the refusal must
        // come from the inflated size of the record.
        QVERIFY(QFileInfo(file).size() < 100 * 1024);
    } else if (kind == QLatin1String("large-pdf")) {
        write(goodBytes);
        QFile grown(file);
        // The content starts as a valid certificate, and only its growth to one byte past the
        // limit should cause the refusal.
        QVERIFY(grown.resize(MaxCertificatePdfBytes + 1));
    } else if (kind == QLatin1String("folder")) {
        // A folder under the file's name must be reported as not a file, not as missing or
        // damaged.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("bad.pdf")));
    }

    LogCapture log;
    const CertificateRead read = ReadReceivedCertificate(file);
    QVERIFY(!read.Done());
    // The problem names the certificate file, so the keeper learns which file was refused.
    QCOMPARE(read.Problem().file, file);
    QVERIFY2(read.Reason().contains(reason), qPrintable(read.Reason()));
    // The tool records nothing and names the file.
    TempHome home;
    const ProgramRun run =
        RunProgram(QStringLiteral(TESSELO_CERTIFICATE_TOOL), {QStringLiteral("--receive"), file});
    // Exit status 1 means a file was refused, as opposed to 2 for wrong use in toolReceives.
    // Standard output stays empty, so nothing was received.
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(file) && run.err.contains(reason), qPrintable(run.err));
    // The tool's register in the temporary home must either not exist or hold no rows after a
    // refusal.
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral(".local/share/Tesselo/register.sqlite"))) ||
            CertificateRegister(home.file(QStringLiteral(".local/share/Tesselo/register.sqlite")))
                .Rows({})
                .Value()
                .empty());
}

// Two registers in two folders stand for two keepers. The first issues through the batch and
// records a departure; the second receives a copy of the PDF.
void TravelTest::issuedHereReceivedThere() {
    QTemporaryDir first;
    QTemporaryDir second;
    const QString issuerBook = QDir(first.path()).filePath(QStringLiteral("register.sqlite"));
    const QString keeperBook = QDir(second.path()).filePath(QStringLiteral("register.sqlite"));
    const QString templateFile = QDir(first.path()).filePath(QStringLiteral("clutch.tslx"));
    const CertificateRecord typed =
        Named(QStringLiteral("Jiří Dvořák"), {QStringLiteral("301 00 Plzeň")},
              QStringLiteral("Νίκος Παπαδόπουλος"), QStringLiteral("Testudo graeca"));
    QCOMPARE(WriteTemplateFile(typed, templateFile, ProgramVersion()).status, TemplateStatus::Done);

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CertificateBatch batch(first.path(), false, outStream, errStream, issuerBook);
    QVERIFY2(batch.Issue(templateFile), qPrintable(err));
    // The batch prints the path of the PDF it wrote on its output stream.
    const QString pdf = out.trimmed();
    QVERIFY(QFileInfo(pdf).isFile());
    const Result<std::vector<RegisterEntry>> issued = CertificateRegister(issuerBook).Entries({});
    QCOMPARE(issued.Value().size(), size_t(1));
    QCOMPARE(issued.Value().front().direction, Direction::Issued);

    // The certificate travels with the animals to the next keeper.
    const QString received = QDir(second.path()).filePath(QStringLiteral("from Nikos.pdf"));
    QVERIFY(QFile::copy(pdf, received));
    const CertificateRead read = ReadReceivedCertificate(received);
    QVERIFY2(read.Done(), qPrintable(read.Reason()));
    // The arrival time differs from the issue time. The received entry's issuedAt is checked below
    // to hold this arrival time.
    const QDateTime arrived(QDate(2026, 4, 1), QTime(9, 0, 0));
    const ArrivalOutcome recorded =
        RecordArrival(keeperBook, read.Value(), arrived, ProgramVersion());
    QCOMPARE(recorded.status, ArrivalStatus::Recorded);
    // Recorded again a day later, the arrival is still found, so it is matched by certificate id,
    // not by time. The existing entry's id comes back.
    const ArrivalOutcome again =
        RecordArrival(keeperBook, read.Value(), arrived.addDays(1), ProgramVersion());
    QCOMPARE(again.status, ArrivalStatus::AlreadyRecorded);
    QCOMPARE(again.id, recorded.id);

    const Result<std::vector<RegisterEntry>> arrivals = CertificateRegister(keeperBook).Entries({});
    QCOMPARE(arrivals.Value().size(), size_t(1));
    const RegisterEntry& arrival = arrivals.Value().front();
    QCOMPARE(arrival.direction, Direction::Received);
    // The sender is the record's previous owner. The certificate id is the issuer's UUID, and the
    // stored record text is the issuer's own.
    QCOMPARE(arrival.certificateId, issued.Value().front().certificateId);
    QVERIFY(!QUuid::fromString(arrival.certificateId).isNull());
    QCOMPARE(arrival.sender, QStringLiteral("Νίκος Παπαδόπουλος"));
    QCOMPARE(arrival.newOwner, QStringLiteral("Jiří Dvořák"));
    QCOMPARE(arrival.species, QStringLiteral("Testudo graeca"));
    QCOMPARE(arrival.quantity, issued.Value().front().quantity);
    QCOMPARE(arrival.issuedAt, QStringLiteral("2026-04-01T09:00:00"));
    QCOMPARE(arrival.file, QFileInfo(received).absoluteFilePath());
    QCOMPARE(arrival.record, issued.Value().front().record);
    // Found by the sender, and only among the arrivals.
    QCOMPARE(CertificateRegister(keeperBook).Rows(QStringLiteral("νίκος")).Value().size(),
             size_t(1));
    QCOMPARE(CertificateRegister(keeperBook).Rows({}, DirectionFilter::Issued).Value().size(),
             size_t(0));
    QCOMPARE(CertificateRegister(keeperBook).Rows({}, DirectionFilter::Received).Value().size(),
             size_t(1));
}

// A draft reads back as a draft but cannot be recorded as an arrival. The register file is either
// never created or left empty.
void TravelTest::draftIsNoArrival() {
    QTemporaryDir folder;
    const QString file = Save(pdf::CertificateDocument(TestValuesRecord(), true, ProgramVersion()),
                              folder.filePath(QStringLiteral("draft.pdf")));
    const CertificateRead read = ReadReceivedCertificate(file);
    QVERIFY2(read.Done(), qPrintable(read.Reason()));
    QVERIFY(read.Value().stamp.draft);
    const QString book = folder.filePath(QStringLiteral("register.sqlite"));
    const ArrivalOutcome refused = RecordArrival(book, read.Value(), IssuedAt, ProgramVersion());
    QCOMPARE(refused.status, ArrivalStatus::Refused);
    QVERIFY(refused.failure.reason.contains(QLatin1String("draft")));
    // The failure names the certificate file, not the register file.
    QCOMPARE(refused.failure.file, file); // the certificate refused, not the register
    QVERIFY(!QFileInfo::exists(book) || CertificateRegister(book).Rows({}).Value().empty());
}

void TravelTest::toolReceives() {
    TempHome home;
    QTemporaryDir folder;
    const CertificateRecord record =
        FormRecord(Named(QStringLiteral("Łukasz Żółć"), {}, QStringLiteral("Jiří Dvořák"),
                         QStringLiteral("Emys orbicularis")));
    const QString good = Save(pdf::CertificateDocument(record, false, ProgramVersion()),
                              folder.filePath(QStringLiteral("good.pdf")));
    const QString bad = folder.filePath(QStringLiteral("letter.pdf"));
    {
        QFile letter(bad);
        QVERIFY(letter.open(QIODevice::WriteOnly));
        letter.write("not a pdf");
    }
    const QString tool = QStringLiteral(TESSELO_CERTIFICATE_TOOL);
    const ProgramRun run = RunProgram(tool, {QStringLiteral("--receive"), good, bad});
    // One good and one bad file in one run gives exit status 1, yet the good file is still
    // recorded. It gets one tab-separated line: path, species, quantity code and sender.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, good + QStringLiteral("\tEmys orbicularis\t") +
                          QuantityCode(record.males, record.females, record.unknownSex) +
                          QStringLiteral("\tJiří Dvořák\n"));
    QVERIFY2(run.err.contains(bad) && !run.err.contains(good), qPrintable(run.err));

    const QString book = home.file(QStringLiteral(".local/share/Tesselo/register.sqlite"));
    const Result<std::vector<RegisterRow>> rows = CertificateRegister(book).Rows({});
    QCOMPARE(rows.Value().size(), size_t(1));
    QCOMPARE(rows.Value().front().direction, Direction::Received);
    QCOMPARE(rows.Value().front().sender, QStringLiteral("Jiří Dvořák"));

    // Once more: told, not recorded again.
    const ProgramRun again = RunProgram(tool, {QStringLiteral("--receive"), good});
    // A repeat is no failure: status 0, a notice on standard error, and the register keeps one
    // row.
    QCOMPARE(again.status, 0);
    QVERIFY2(again.err.contains(QLatin1String("received before")), qPrintable(again.err));
    QCOMPARE(CertificateRegister(book).Rows({}).Value().size(), size_t(1));

    // Wrong uses.
    QCOMPARE(RunProgram(tool, {QStringLiteral("--receive")}).status, 2);
    QCOMPARE(
        RunProgram(tool, {QStringLiteral("--receive"), QStringLiteral("--draft"), good}).status, 2);
}

void TravelTest::toolPrintsTheRecord() {
    TempHome home;
    QTemporaryDir folder;
    const CertificateRecord record = FormRecord(
        Named(QStringLiteral("Γιώργος Οικονόμου"), {QStringLiteral("Αθήνα")},
              QStringLiteral("Małgorzata Wiśniewska"), QStringLiteral("Testudo marginata")));
    const QString pdf = Save(pdf::CertificateDocument(record, false, ProgramVersion()),
                             folder.filePath(QStringLiteral("c.pdf")));
    const QString tool = QStringLiteral(TESSELO_CERTIFICATE_TOOL);
    // --record prints the record as template text on standard output, with nothing on standard
    // error.
    const ProgramRun run = RunProgram(tool, {QStringLiteral("--record"), pdf});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(run.out, TemplateText(record, ProgramVersion()));
    // Redirected into a file, it is a template.
    const QString saved = folder.filePath(QStringLiteral("again.tslx"));
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(run.out.toUtf8());
    }
    const TemplateLoadResult loaded = ReadTemplateFile(saved);
    QCOMPARE(loaded.outcome.status, TemplateStatus::Done);
    QCOMPARE(TemplateText(FormRecord(loaded.record), ProgramVersion()),
             TemplateText(record, ProgramVersion()));
    // Nothing is recorded by reading.
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral(".local/share/Tesselo/register.sqlite"))));

    const ProgramRun missing =
        RunProgram(tool, {QStringLiteral("--record"), folder.filePath("none.pdf")});
    QCOMPARE(missing.status, 1);
    QVERIFY(missing.out.isEmpty());
    QVERIFY(missing.err.contains(QLatin1String("none.pdf")));
    // A missing file gives status 1 and is named on standard error; two files for --record are
    // wrong use and give status 2.
    QCOMPARE(RunProgram(tool, {QStringLiteral("--record"), pdf, pdf}).status, 2);
}

// A received record holds only what the form takes, as a loaded template
// does: the tool names every field it cut, and the stock book holds the cut
// texts.
void TravelTest::receivedRecordTakesTheFormsRules() {
    TempHome home;
    QTemporaryDir folder;
    // The over-long texts are 200 name characters, 500 place characters, 40,000 remark characters
    // and 100,000 species characters.
    CertificateRecord record = TestValuesRecord();
    record.newOwner.name = QStringLiteral("N").repeated(200);
    record.certificatePlace = QStringLiteral("P").repeated(500);
    record.remark = QStringLiteral("r").repeated(40000);
    record.species = QStringLiteral("Salamandra").repeated(10000);
    // The envelope is embedded as it is, so the over-long texts reach the reader without passing
    // through the certificate writer.
    const QString file =
        Save(CarrierOf(CertificateEnvelope(record, {QUuid::createUuid(), IssuedAt, false},
                                           ProgramVersion())),
             folder.filePath(QStringLiteral("long.pdf")));
    QVERIFY(!file.isEmpty());

    const CertificateRead read = ReadReceivedCertificate(file);
    QVERIFY2(read.Done(), qPrintable(read.Reason()));
    const CertificateRecord& taken = read.Value().record;
    // The cuts are 40 characters for the name, 100 for the place, and 32767 for remark and
    // species. The read record equals what the form makes of the original, and the cut fields are
    // listed in the order compared here.
    QCOMPARE(taken.newOwner.name.Text(), QStringLiteral("N").repeated(40));
    QCOMPARE(taken.certificatePlace, QStringLiteral("P").repeated(100));
    QCOMPARE(taken.remark.size(), 32767);
    QCOMPARE(taken.species.size(), 32767);
    QCOMPARE(TemplateText(taken, ProgramVersion()),
             TemplateText(FormRecord(record), ProgramVersion()));
    const std::vector<form::Field> cut{form::Field::NewOwnerName, form::Field::Species,
                                       form::Field::Remark, form::Field::Place};
    QCOMPARE(read.Value().cutFields, cut);

    const QString tool = QStringLiteral(TESSELO_CERTIFICATE_TOOL);
    const ProgramRun run = RunProgram(tool, {QStringLiteral("--receive"), file});
    QCOMPARE(run.status, 0);
    for (const QString& told :
         {QStringLiteral("the new owner's name is longer than 40 characters"),
          QStringLiteral("the scientific name is longer than 32767 characters"),
          QStringLiteral("the remarks is longer than 32767 characters"),
          QStringLiteral("the place is longer than 100 characters")}) {
        QVERIFY2(run.err.contains(told) && run.err.contains(file), qPrintable(run.err));
    }
    const QString book = home.file(QStringLiteral(".local/share/Tesselo/register.sqlite"));
    const Result<std::vector<RegisterEntry>> entries = CertificateRegister(book).Entries({});
    QCOMPARE(entries.Value().size(), size_t(1));
    const RegisterEntry& arrival = entries.Value().front();
    QCOMPARE(arrival.newOwner, taken.newOwner.name.Text());
    QCOMPARE(arrival.species.size(), 32767);
    QCOMPARE(arrival.place, taken.certificatePlace);
    // Uncut, species and remark alone would be 140,000 characters. The two cut fields make 65,534,
    // so a stored record under 80,000 shows the register keeps the cut texts.
    QVERIFY2(arrival.record.size() < 80000, qPrintable(QString::number(arrival.record.size())));
}

// A certificate this stock book issued, come back to it, is one of its
// departures: it is never recorded as an arrival too, and the keeper is told.
void TravelTest::ownCertificateComesBack() {
    TempHome home;
    QTemporaryDir folder;
    const QString templateFile = folder.filePath(QStringLiteral("clutch.tslx"));
    QCOMPARE(WriteTemplateFile(TestValuesRecord(), templateFile, ProgramVersion()).status,
             TemplateStatus::Done);
    const QString tool = QStringLiteral(TESSELO_CERTIFICATE_TOOL);
    // Issuing through the tool records a departure in the register of the temporary home, and
    // prints the PDF's path.
    const ProgramRun issued = RunProgram(tool, {QStringLiteral("-o"), folder.path(), templateFile});
    QCOMPARE(issued.status, 0);
    const QString pdf = issued.out.trimmed();
    QVERIFY(QFileInfo(pdf).isFile());
    const QString book = home.file(QStringLiteral(".local/share/Tesselo/register.sqlite"));
    QCOMPARE(CertificateRegister(book).Entries({}).Value().size(), size_t(1));

    const CertificateRead read = ReadReceivedCertificate(pdf);
    QVERIFY2(read.Done(), qPrintable(read.Reason()));
    const ArrivalOutcome back = RecordArrival(book, read.Value(), IssuedAt, ProgramVersion());
    // The arrival is refused because this register issued the same certificate.
    QCOMPARE(back.status, ArrivalStatus::Refused);
    QVERIFY2(back.failure.reason.contains(QLatin1String("issued the certificate itself")),
             qPrintable(back.failure.reason));

    const ProgramRun received = RunProgram(tool, {QStringLiteral("--receive"), pdf});
    // The tool refuses the same way: status 1, nothing on standard output, and the file and reason
    // on standard error.
    QCOMPARE(received.status, 1);
    QVERIFY(received.out.isEmpty());
    QVERIFY2(received.err.contains(pdf) &&
                 received.err.contains(QLatin1String("issued the certificate itself")),
             qPrintable(received.err));
    const Result<std::vector<RegisterEntry>> entries = CertificateRegister(book).Entries({});
    QCOMPARE(entries.Value().size(), size_t(1));
    QCOMPARE(entries.Value().front().direction, Direction::Issued);
    // The register still holds the one departure, and the stock book view likewise holds one
    // entry.
    QCOMPARE(CertificateRegister(book).StockBook().Value().entries.size(), size_t(1));
}

// What the tool prints of a record and of file names reaches the terminal
// without its control characters: no screen cleared, no title set.
void TravelTest::toolPrintsNoControlCharacters() {
    TempHome home;
    QTemporaryDir folder;
    CertificateRecord record = TestValuesRecord();
    const QString escapes =
        QStringLiteral("\x1b]0;owned\x07\x1b[2J\x7f") + QChar(0x9b) + QStringLiteral("31m");
    record.species = QStringLiteral("Anolis ") + escapes + QStringLiteral(" carolinensis");
    record.previousOwner.name = QStringLiteral("Eve") + escapes;
    const QString file = Save(pdf::CertificateDocument(record, false, ProgramVersion()),
                              folder.filePath(QStringLiteral("from \x1b[2J Eve.pdf")));
    QVERIFY(!file.isEmpty());
    const QString tool = QStringLiteral(TESSELO_CERTIFICATE_TOOL);

    // Naming the same file twice receives it once, and the second is reported as received before.
    // The status stays 0.
    const ProgramRun received = RunProgram(tool, {QStringLiteral("--receive"), file, file});
    QCOMPARE(received.status, 0);
    QVERIFY(received.out.contains(QStringLiteral("Anolis ?]0;owned??[2J??31m carolinensis")));
    QVERIFY(received.err.contains(QLatin1String("received before")));
    const ProgramRun printed = RunProgram(tool, {QStringLiteral("--record"), file});
    QCOMPARE(printed.status, 0);
    // A missing file and a template that does not exist, both with control characters in their
    // names, must give status 1 with no control characters in their messages.
    const ProgramRun missing = RunProgram(
        tool, {QStringLiteral("--record"), folder.filePath(QStringLiteral("\x1b[2J.pdf"))});
    QCOMPARE(missing.status, 1);
    const ProgramRun badTemplate =
        RunProgram(tool, {QStringLiteral("-o"), folder.path(),
                          folder.filePath(QStringLiteral("\x1b]0;x\x07.tslx"))});
    QCOMPARE(badTemplate.status, 1);
    for (const ProgramRun* run : {&received, &printed, &missing, &badTemplate}) {
        // The failure message percent-encodes the output, so any control characters show as text
        // in the test log instead of acting on the terminal.
        QVERIFY2(!HoldsControl(run->out) && !HoldsControl(run->err),
                 qPrintable(run->out.toUtf8().toPercentEncoding(" \n\t/:\"") + "\n" +
                            run->err.toUtf8().toPercentEncoding(" \n\t/:\"")));
    }
    // The record stays the JSON it is, its texts exactly as sent.
    const QJsonObject again = QJsonDocument::fromJson(printed.out.toUtf8()).object();
    QCOMPARE(again.value(QStringLiteral("Species")).toString(), record.species);
}

// A GUI-less main, since these tests open no windows.
QTEST_GUILESS_MAIN(TravelTest)
#include "tst_travel.moc"
