// The exported list as LibreOffice Calc reads it in a German setting: every
// cell as written. The same cells as CSV show why the export is a
// spreadsheet: Calc turns "1,0" into the number 1 there.
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "register/RegisterCsv.h"
#include "register/RegisterSpreadsheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Checks that the register's spreadsheet export comes back from LibreOffice Calc cell for cell
// when Calc runs with a German locale. The test writes awkward entries with RegisterSpreadsheet
// and has a headless soffice, using a fresh German profile, save the file again as a flat .fods.
// It then walks the first table of that output with QXmlStreamReader and builds rows of typed
// cells. Each text column must come back as a string holding exactly what was written, and the
// counts as floats. The same entries written with RegisterCsv and read with a German text import
// show Calc turning the quantity into a number, which proves the profile really reads as a German
// Calc does.
struct Cell {
    QString type; // office:value-type, empty for an empty cell
    QString text;
};
using Sheet = QList<QList<Cell>>;

// The text of a paragraph, its line breaks, spaces and tabs written out.
QString ParagraphText(QXmlStreamReader& xml, const QString& text) {
    QString paragraph;
    // The caller has just read the text:p start element, so depth starts at 1 for that paragraph.
    // Each nested start raises it and each end lowers it, so the loop stops on the paragraph's own
    // end element and the caller's loop resumes after it.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            // Characters inside nested elements such as spans count as well, so styled runs end up
            // in the one string.
            paragraph += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.namespaceUri() == text && xml.name() == QLatin1String("line-break")) {
                paragraph += QLatin1Char('\n');
            } else if (xml.namespaceUri() == text && xml.name() == QLatin1String("tab")) {
                paragraph += QLatin1Char('\t');
            } else if (xml.namespaceUri() == text && xml.name() == QLatin1String("s")) {
                // A missing or unreadable c attribute gives 0, which qMax raises to one space;
                // c="4" gives four spaces.
                const int count = qMax(1, xml.attributes().value(text, "c").toInt());
                paragraph += QString(count, QLatin1Char(' '));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return paragraph;
}

// The first table of a flat OpenDocument spreadsheet, repeated cells and
// rows written out.
Sheet ReadFlatSpreadsheet(const QByteArray& bytes) {
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    Sheet sheet;
    QXmlStreamReader xml(bytes);
    // The repeat counts are read at an element's start and used at its end, so they must outlive
    // the loop step that read them.
    int rowRepeat = 1;
    int cellRepeat = 1;
    Cell cell;
    QStringList paragraphs;
    QList<Cell> row;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.namespaceUri() == table) {
            if (xml.name() == QLatin1String("table-row")) {
                row.clear();
                // Without number-rows-repeated the attribute reads as 0, and qMax makes that a
                // single row.
                rowRepeat = qMax(1, xml.attributes().value(table, "number-rows-repeated").toInt());
            } else if (xml.name() == QLatin1String("table-cell") ||
                       xml.name() == QLatin1String("covered-table-cell")) {
                // Covered cells count as cells so that columns keep their positions under merged
                // cells. A cell without office:value-type gets an empty type, which marks it empty
                // for the trimming below.
                cell = {xml.attributes().value(office, "value-type").toString(), {}};
                // Clearing the paragraphs at each cell start stops an empty cell from taking the
                // text of the cell before it.
                paragraphs.clear();
                cellRepeat =
                    qMax(1, xml.attributes().value(table, "number-columns-repeated").toInt());
            }
        } else if (xml.isStartElement() && xml.namespaceUri() == text &&
                   xml.name() == QLatin1String("p")) {
            // ParagraphText consumes everything up to the paragraph's end, so nested text elements
            // never reach this loop.
            paragraphs << ParagraphText(xml, text);
        } else if (xml.isEndElement() && xml.namespaceUri() == table) {
            if (xml.name() == QLatin1String("table-cell") ||
                xml.name() == QLatin1String("covered-table-cell")) {
                // Separate paragraphs and text:line-break both become '\n', so a two-line address
                // compares equal however Calc chose to write it.
                cell.text = paragraphs.join(QLatin1Char('\n'));
                // The cap of 64 keeps a very large repeat count from filling memory; any empty
                // cells among them are trimmed at the row's end anyway.
                for (int i = 0; i < qMin(cellRepeat, 64); ++i) {
                    row << cell;
                }
            } else if (xml.name() == QLatin1String("table-row")) {
                // Trailing cells with no value type are dropped, so a row's size is its last
                // filled column plus one. The data rows therefore come out at 19.
                while (!row.isEmpty() && row.constLast().type.isEmpty()) {
                    row.removeLast();
                }
                // A row left empty after trimming is never added, so blank rows vanish however
                // often they repeat. Repeats are capped at 16.
                for (int i = 0; i < qMin(rowRepeat, 16) && !row.isEmpty(); ++i) {
                    sheet << row;
                }
            } else if (xml.name() == QLatin1String("table")) {
                // Only the first table is read, and anything after it is ignored.
                break;
            }
        }
    }
    return sheet;
}

// Has LibreOffice, in a German profile, open file (with an import filter
// when given) and save it as a flat spreadsheet; gives what it saved.
QByteArray AsLibreOfficeSavesIt(const QString& file, const QString& importFilter) {
    // findExecutable searches PATH; an empty result means soffice is not there.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        // qFail records the failure and returns, so the helper still has to return. The empty
        // bytes give the caller an empty sheet.
        QTest::qFail("LibreOffice (package libreoffice-calc-nogui) is not installed", __FILE__,
                     __LINE__);
        return {};
    }
    // A fresh temporary profile is created for each run and removed when the function returns, so
    // only the locale written below applies.
    QTemporaryDir profile;
    // The profile's locale, as a German desktop sets it.
    QDir(profile.path()).mkpath(QStringLiteral("user"));
    // registrymodifications.xcu in the profile's user folder holds the settings Calc reads at
    // start, here its locale and system locale.
    QFile settings(QDir(profile.path()).filePath(QStringLiteral("user/registrymodifications.xcu")));
    if (!settings.open(QIODevice::WriteOnly)) {
        return {};
    }
    settings.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>de-DE</value></prop></item>
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooLocale" oor:op="fuse"><value>de-DE</value></prop></item>
</oor:items>
)");
    settings.close();
    QTemporaryDir out;
    // UserInstallation takes a file URL, so the profile path goes through QUrl rather than being
    // passed as a plain path.
    QStringList arguments{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(profile.path()).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!importFilter.isEmpty()) {
        arguments << QStringLiteral("--infilter=") + importFilter;
    }
    // --convert-to fods writes into --outdir under the input's base name with the .fods extension,
    // which the path built below relies on.
    arguments << QStringLiteral("--convert-to") << QStringLiteral("fods")
              << QStringLiteral("--outdir") << out.path() << file;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The locale variables are set too, so the environment agrees with the profile.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    process.setProcessEnvironment(environment);
    process.start(office, arguments);
    // The wait is up to 240000 ms, four minutes. After a kill the process is waited on again so
    // that QProcess is not destroyed while soffice is still running.
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        QTest::qFail("LibreOffice did not finish", __FILE__, __LINE__);
        return {};
    }
    // The input Issued.fods converts to Issued.fods as well, which is why the output goes to its
    // own temporary folder instead of overwriting the input.
    QFile saved(QDir(out.path()).filePath(QFileInfo(file).completeBaseName() + ".fods"));
    if (!saved.open(QIODevice::ReadOnly)) {
        // Calc's standard error goes into the failure message, so a conversion that wrote nothing
        // says why.
        QTest::qFail(qPrintable("LibreOffice saved nothing: " +
                                QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return saved.readAll();
}

// Each text below could be read as a number, date or formula if a spreadsheet guessed its type.
// There is also a two-line address and names in other scripts.
std::vector<RegisterEntry> TrickyEntries() {
    RegisterEntry one;
    one.issuedAt = QStringLiteral("2024-06-16T14:30:05");
    one.file = QStringLiteral("/home/k/one.pdf");
    one.newOwner = QStringLiteral("Jiří Šťastný");
    one.newOwnerAddress = QStringLiteral("Hauptstraße 3\n50667 Köln");
    one.species = QStringLiteral("Testudo hermanni");
    one.quantity = QStringLiteral("1,0");
    one.males = 1;
    one.documentNo = QStringLiteral("0049/2024");
    one.stockbookNo = QStringLiteral("10023 - 10028");
    one.individualNo = QStringLiteral("276098106543210");
    one.place = QStringLiteral("Köln");
    one.date = QStringLiteral("16.06.2024");
    // The second entry starts as a copy of the first and changes only the fields set below.
    RegisterEntry two = one;
    two.issuedAt = QStringLiteral("2024-06-17T08:00:00");
    two.quantity = QStringLiteral("0,0,12");
    two.males = 0;
    two.unknown = 12;
    two.individualNo = QStringLiteral("1E5");
    two.stockbookNo = QStringLiteral("=1+1");
    two.date = QStringLiteral("1.2");
    return {one, two};
}

} // namespace

void RegisterTest::spreadsheetKeepsEveryCell() {
    const std::vector<RegisterEntry> entries = TrickyEntries();
    QTemporaryDir folder;
    const QString spreadsheet = folder.filePath(QStringLiteral("Issued.fods"));
    // RegisterSpreadsheet yields the flat spreadsheet bytes, written under a .fods name so that
    // Calc opens them by type without an import filter.
    WriteBytes(spreadsheet, RegisterSpreadsheet(entries));

    const Sheet sheet = ReadFlatSpreadsheet(AsLibreOfficeSavesIt(spreadsheet, {}));
    // One header row and one row for each of the two entries.
    QCOMPARE(sheet.size(), 3);
    // Header column 8 names the quantity, the cell most at risk of becoming a number.
    QCOMPARE(sheet.at(0).at(8).text, QStringLiteral("Quantity"));
    for (int r = 0; r < 2; ++r) {
        const RegisterEntry& e = entries.at(static_cast<size_t>(r));
        const QList<Cell>& row = sheet.at(r + 1);
        // Nineteen cells after trimming means the last filled column of each data row is index 18.
        QCOMPARE(row.size(), 19);
        // Direction, date, certificate id and sender come first.
        const QList<std::pair<int, QString>> texts{{0, DirectionName(e.direction)},
                                                   {1, QString(e.issuedAt).replace('T', ' ')},
                                                   {2, e.certificateId},
                                                   {3, e.sender},
                                                   {4, e.newOwner},
                                                   {5, e.newOwnerAddress},
                                                   {8, e.quantity},
                                                   {13, e.documentNo},
                                                   {14, e.stockbookNo},
                                                   {15, e.individualNo},
                                                   {17, e.date}};
        // Each listed column must stay typed as a string and keep its text exactly, so "=1+1" is
        // not evaluated and "1E5" is not made a number.
        for (const auto& [column, written] : texts) {
            QCOMPARE(row.at(column).type, QStringLiteral("string"));
            QCOMPARE(row.at(column).text, written);
        }
        // The counts are written as numbers, so their cells are floats whose text is the plain
        // integer.
        QCOMPARE(row.at(9).type, QStringLiteral("float"));
        QCOMPARE(row.at(9).text, QString::number(e.males));
        QCOMPARE(row.at(11).text, QString::number(e.unknown));
    }

    // The same list as CSV, read with a German import: the quantity is a
    // number now. This shows the profile really reads as a German Calc does.
    const QString csv = folder.filePath(QStringLiteral("Issued.csv"));
    WriteBytes(csv, RegisterCsv(entries));
    const Sheet fromCsv = ReadFlatSpreadsheet(
        AsLibreOfficeSavesIt(csv, QStringLiteral("Text - txt - csv (StarCalc):44,34,76,1,,1031")));
    QCOMPARE(fromCsv.size(), 3);
    QCOMPARE(fromCsv.at(1).at(8).type, QStringLiteral("float"));
    // Read from CSV, "1,0" became the float 1, which the spreadsheet export above kept as the
    // string "1,0".
    QCOMPARE(fromCsv.at(1).at(8).text, QStringLiteral("1"));
}
