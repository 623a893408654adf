/*
 * Checks the CSV export. csvField runs CsvField on each text from csvField_data.
 * csvDocumentReadsBack exports one issued and one received entry with RegisterCsv, then reads the
 * bytes back with ParseCsv and compares the header and the cells.
 */
#include "RegisterFixture.h"
#include "RegisterTest.h"
#include "app/Version.h"

#include "register/RegisterCsv.h"

#include <QTest>

// In these rows a field is quoted when it holds a comma, a quote or a line break, and left as it
// is otherwise, blanks and semicolons included.
void RegisterTest::csvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Pogona vitticeps"
                           << "Pogona vitticeps";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks stay") << " x "
                                 << " x ";
    QTest::newRow("comma") << "1,2"
                           << "\"1,2\"";
    QTest::newRow("quotes doubled") << "Zoo \"Terra\""
                                    << "\"Zoo \"\"Terra\"\"\"";
    // A lone quote is doubled and then wrapped, which makes four quote characters.
    QTest::newRow("only a quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("line break") << "Hafenstraße 3\n20359 Hamburg"
                                << "\"Hafenstraße 3\n20359 Hamburg\"";
    QTest::newRow("carriage return") << "a\r\nb"
                                     << "\"a\r\nb\"";
    QTest::newRow("semicolon needs nothing") << "a;b"
                                             << "a;b";
    // Quoted only because of the comma; non-Latin letters need no quoting.
    QTest::newRow("non-Latin") << "Ελληνικά Ερπετά, Dvořák"
                               << "\"Ελληνικά Ερπετά, Dvořák\"";
}

void RegisterTest::csvField() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(CsvField(text), field);
}

void RegisterTest::csvDocumentReadsBack() {
    CertificateRecord first = TestValuesRecord();
    // The quote and the comma in the name must both survive quoting.
    first.newOwner.name = QStringLiteral("Zoo \"Terra\", Łódź");
    first.newOwner.line3 = QString();
    first.certificatePlace = QStringLiteral("Jerez de la Frontera, Spain");
    CertificateRecord second = TestValuesRecord();
    second.newOwner.name = QStringLiteral("Ελληνικά Ερπετά");
    second.species = QStringLiteral("Testudo graeca");
    second.originIndex = 2;
    SetOriginFlags(second, 2);
    second.previousOwner.name = QStringLiteral("Jiří Dvořák");
    const QString firstId = QStringLiteral("0b7e2a5c-3f41-4d6e-9a1b-2c3d4e5f6a7b");
    const QString secondId = QStringLiteral("9f8e7d6c-5b4a-4321-8fed-cba987654321");
    std::vector<RegisterEntry> entries{
        EntryFor(first, QStringLiteral("/home/k/Certificate, one.pdf"),
                 QDateTime(QDate(2024, 6, 16), QTime(14, 30, 5)), ProgramVersion(), firstId),
        ArrivalEntryFor(second, QStringLiteral("/home/k/two.pdf"),
                        QDateTime(QDate(2024, 6, 15), QTime(8, 0, 0)), secondId, ProgramVersion()),
    };

    // The export starts with the UTF-8 byte order mark; mid(3) skips those three bytes before
    // decoding.
    const QByteArray bytes = RegisterCsv(entries);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    QVERIFY(text.endsWith("\r\n"));
    const QList<QStringList> lines = ParseCsv(text);
    // One header line plus one line per entry, so three in all.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(
        lines.at(0),
        (QStringList{"Direction", "Issued or received", "Certificate id", "From (previous owner)",
                     "New owner", "Address of the new owner", "Species", "Common name", "Quantity",
                     "Males", "Females", "Unknown sex", "Origin", "Document no.", "Stock book no.",
                     "Individual no.", "Place", "Date", "File"}));
    // Quantity "2,1,3" and the two-line address each stay a single cell, which shows that their
    // commas and line break were quoted.
    QCOMPARE(
        lines.at(1),
        (QStringList{"issued", "2024-06-16 14:30:05", firstId, "Renate Sample",
                     "Zoo \"Terra\", Łódź", "Kleiner Werg 14\n12345 Musterstadt",
                     "Salamandra salamandra longirostris", "Long-Snouted Salamander", "2,1,3", "2",
                     "1", "3", "Bred by myself", "HB2019/656778&213", "10023 - 10028", "",
                     "Jerez de la Frontera, Spain", "16.6.2024", "/home/k/Certificate, one.pdf"}));
    // The arrival reads "received", and the previous owner stands in the "From" column.
    QCOMPARE(lines.at(2).mid(0, 5), (QStringList{"received", "2024-06-15 08:00:00", secondId,
                                                 "Jiří Dvořák", "Ελληνικά Ερπετά"}));
    QCOMPARE(lines.at(2).at(6), QStringLiteral("Testudo graeca"));
    // Column 12 is the Origin column of the header.
    QCOMPARE(lines.at(2).at(12), QStringLiteral("Legally imported"));
    // The second line break of an address never ends a line of the file.
    QCOMPARE(text.count("\r\n"), 3);
}
