/*
 * Fills data tables for the form's tests: each function declares its columns and adds named rows,
 * each pairing an input with its expected value. Addresses are held to at most four lines of 40
 * characters, where a character outside the basic plane counts once. They are also turned to and
 * from four trimmed record lines. Source letters, marking indexes and origin flags map to list
 * rows, counts are held to 0 to 99, and quantities are written as males,females, with unknown
 * added only when nonzero.
 */
#include "FormCases.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace form_cases {

void AddressRuleRows() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    const QString forty = QString(40, QLatin1Char('x'));
    // A text within the limits, including its leading and trailing blanks, is held unchanged.
    QTest::newRow("four short lines stay as typed") << " a\nb\nc\nd  "
                                                    << " a\nb\nc\nd  ";
    // Once a line is cut, the held text is padded to four lines: Weg 1, the forty x and two empty
    // lines.
    QTest::newRow("41st character on line two") << "Weg 1\n" + forty + "y"
                                                << "Weg 1\n" + forty + "\n\n\n";
    // Dropping a fifth line leaves a line end after the fourth.
    QTest::newRow("fifth line dropped") << "1\n2\n3\n4\n5"
                                        << "1\n2\n3\n4\n";
    QTest::newRow("CR LF and CR are line ends") << "1\r\n2\r3\r\n4\r5"
                                                << "1\n2\n3\n4\n";
    // U+2028 and U+2029 end lines just as \n does.
    QTest::newRow("separators are line ends")
        << QStringLiteral("1\u20282\u20293\n4\n5") << "1\n2\n3\n4\n";
    QTest::newRow("no-break space becomes a space")
        << QStringLiteral("Am\u00A0Weg") << QStringLiteral("Am Weg");
    // 40 characters, one of them outside the basic plane: nothing is cut.
    const QString wide = QString(39, QLatin1Char('a')) + QStringLiteral("\U0001F98E");
    QTest::newRow("a wide character counts once") << wide << wide;
    QTest::newRow("cut after a wide character") << wide + "b" << wide + "\n\n\n\n";
    // A line is never cut inside a character outside the basic plane.
    const QString crocodile = QStringLiteral("\U0001F40A");
    // 41 crocodiles are 82 UTF-16 units; the line keeps 40 whole ones, 80 units, padded to four
    // lines.
    QTest::newRow("41 wide characters")
        << crocodile.repeated(41) << crocodile.repeated(40) + "\n\n\n\n";
    QTest::newRow("empty") << ""
                           << "";
}

void AddressToRecordRows() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("lines");
    // Lines past the fourth are dropped, and a shorter area is padded with empty lines to four.
    QTest::newRow("six lines") << "1\n2\n3\n4\n5\n6" << QStringList{"1", "2", "3", "4"};
    // An empty line between texts keeps its place, while empty lines before the first text are
    // dropped, as the last row shows.
    QTest::newRow("empty middle line")
        << "Weg 1\n\n12345 Stadt" << QStringList{"Weg 1", "", "12345 Stadt", ""};
    QTest::newRow("spaces and line ends only") << " \n  \n\t" << QStringList{"", "", "", ""};
    QTest::newRow("lines trimmed")
        << "  Weg 1 \n\t12345 Stadt" << QStringList{"Weg 1", "12345 Stadt", "", ""};
    QTest::newRow("leading empty lines") << "\n\n  Weg 1" << QStringList{"Weg 1", "", "", ""};
}

void AddressFromRecordRows() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("area");
    QTest::newRow("empty line between")
        << QStringList{"Weg 1", "", "12345 Stadt", ""} << "Weg 1\n\n12345 Stadt";
    // Leading empty record lines vanish, and trailing empty ones add no line ends.
    QTest::newRow("first line empty") << QStringList{"", "Weg 1", "", ""} << "Weg 1";
    QTest::newRow("lines trimmed")
        << QStringList{" Weg 1 ", "  Stadt", "", " Land"} << "Weg 1\nStadt\n\nLand";
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << "";
    // The 45 x are cut to 40, which gives the padded four-line form seen in AddressRuleRows.
    QTest::newRow("line longer than the area allows")
        << QStringList{QString(45, QLatin1Char('x')), "Stadt", "", ""}
        << QString(40, QLatin1Char('x')) + "\nStadt\n\n\n";
    QTest::newRow("a line holding line ends: five lines")
        << QStringList{"1\n2", "3", "4\r\n5", ""} << "1\n2\n3\n4\n";
}

void SourceLetterRows() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("letter");
    QTest::newRow("unkown") << 0 << "U";
    QTest::newRow("Captive Bred") << 1 << "C";
    QTest::newRow("Farm Bred") << 2 << "R";
    QTest::newRow("Wild Cought") << 3 << "W";
}

void LoadSourceLetterRows() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("row");
    // Letters are read regardless of case. An empty text, another letter or a whole word falls
    // back to row 0.
    QTest::newRow("w") << "w" << 3;
    QTest::newRow("W") << "W" << 3;
    QTest::newRow("c") << "c" << 1;
    QTest::newRow("r") << "r" << 2;
    QTest::newRow("R") << "R" << 2;
    QTest::newRow("U") << "U" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("other letter") << "X" << 0;
    QTest::newRow("word") << "Wild" << 0;
}

void MarkingIndexRows() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("individualNo");
    // Indexes 0 to 3 select the row of the same number. Any index outside them selects row 0 with
    // an empty individual number, as row 0 itself does.
    QTest::newRow("marking not possible") << qint64(0) << 0 << "";
    QTest::newRow("Photo Documentation") << qint64(1) << 1 << "TR-7";
    QTest::newRow("Transponder") << qint64(2) << 2 << "TR-7";
    QTest::newRow("Ring") << qint64(3) << 3 << "TR-7";
    QTest::newRow("beyond the list") << qint64(4) << 0 << "";
    QTest::newRow("negative") << qint64(-1) << 0 << "";
}

void ParentsMarkingRows() {
    QTest::addColumn<bool>("notPossible");
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    // A ticked box puts the same placeholder in both parents' fields.
    QTest::newRow("box ticked") << true << "- marking not possible -"
                                << "- marking not possible -";
    QTest::newRow("box not ticked") << false << "Ring 12"
                                    << "Ring 13";
}

void OriginRows() {
    QTest::addColumn<int>("row");
    // Adds four rows, 0 to 3, named "row 0" to "row 3".
    for (int row = 0; row < 4; ++row) {
        QTest::addRow("row %d", row) << row;
    }
}

void LoadOriginFlagRows() {
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<int>("row");
    // The four flags select rows 0 to 3 in order. When several are set, the highest decides; when
    // none is set, the row stays at 2.
    QTest::newRow("none keeps the row") << QList<bool>{false, false, false, false} << 2;
    QTest::newRow("other breed") << QList<bool>{false, true, false, false} << 1;
    QTest::newRow("own breed") << QList<bool>{true, false, false, false} << 0;
    QTest::newRow("two: the last wins") << QList<bool>{true, false, true, false} << 2;
    QTest::newRow("all: the last wins") << QList<bool>{true, true, true, true} << 3;
}

void LoadCountRows() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("held");
    // Counts below 0 become 0, and counts above 99 become 99.
    QTest::newRow("negative") << qint64(-3) << qint64(0);
    QTest::newRow("too large") << qint64(150) << qint64(99);
    QTest::newRow("within") << qint64(99) << qint64(99);
    QTest::newRow("small") << qint64(1) << qint64(1);
}

void QuantityCodeRows() {
    QTest::addColumn<qint64>("males");
    QTest::addColumn<qint64>("females");
    QTest::addColumn<qint64>("unknown");
    QTest::addColumn<QString>("code");
    // A third part for unknown appears only when that count is not zero: 0,0,1, but 12,0.
    QTest::newRow("none") << qint64(0) << qint64(0) << qint64(0) << "0,0";
    QTest::newRow("one male") << qint64(1) << qint64(0) << qint64(0) << "1,0";
    QTest::newRow("one female") << qint64(0) << qint64(1) << qint64(0) << "0,1";
    QTest::newRow("one unknown") << qint64(0) << qint64(0) << qint64(1) << "0,0,1";
    QTest::newRow("twelve males") << qint64(12) << qint64(0) << qint64(0) << "12,0";
    QTest::newRow("2,1") << qint64(2) << qint64(1) << qint64(0) << "2,1";
    QTest::newRow("all three") << qint64(2) << qint64(1) << qint64(3) << "2,1,3";
}

} // namespace form_cases
