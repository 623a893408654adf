// The folded search, older registers' search texts, and what the list shows
// of files and dates.
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "TestSupport.h"
#include "register/FileLabels.h"
#include "register/IssueDates.h"
#include "register/RegisterSchema.h"
#include "register/SearchFolding.h"

#include <QTest>

namespace {

// Base time for the sketches. The owners are issued one minute apart, so the newest-first order is
// fixed.
const QDateTime May2(QDate(2024, 5, 2), QTime(18, 5, 0));

// Five owners whose names and places use letters that fold in different ways. The document, stock
// book and individual numbers are left empty.
const std::vector<EntrySketch> FoldingOwners{
    {"Jiří Šťastný", "Salamandra salamandra", {}, {}, {}, "Brno", May2},
    {"Żółciński Terraristik", "Pogona vitticeps", {}, {}, {}, "Łódź", May2.addSecs(60)},
    {"Anna Groß", "Testudo hermanni", {}, {}, {}, "Hauptstraße 3, Köln", May2.addSecs(120)},
    {"Ελληνικά Ερπετά", "Testudo graeca", {}, {}, {}, "Αθήνα", May2.addSecs(180)},
    {"Søren Ærø", "Python regius", {}, {}, {}, "Århus", May2.addSecs(240)},
};

} // namespace

// A search matches places as well as names; the "lodz" row finds its owner only through the place.
void RegisterTest::foldedSearch_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("owners");
    QTest::newRow("without accents") << "stastny" << QStringList{"Jiří Šťastný"};
    QTest::newRow("with accents") << "Šťastný" << QStringList{"Jiří Šťastný"};
    QTest::newRow("ł, ó and ż") << "zolcinski" << QStringList{"Żółciński Terraristik"};
    QTest::newRow("place with ł and ó") << "lodz" << QStringList{"Żółciński Terraristik"};
    // ß folds to "ss", so the written-out form, the typed ß and capitals all find the same owner.
    QTest::newRow("ß written out") << "strasse" << QStringList{"Anna Groß"};
    QTest::newRow("ß typed") << "straße" << QStringList{"Anna Groß"};
    QTest::newRow("ß in capitals") << "GROSS" << QStringList{"Anna Groß"};
    QTest::newRow("umlaut without dots") << "koln" << QStringList{"Anna Groß"};
    QTest::newRow("Greek without tonos") << "ερπετα" << QStringList{"Ελληνικά Ερπετά"};
    QTest::newRow("ø and æ") << "soren aero" << QStringList{"Søren Ærø"};
    QTest::newRow("å") << "arhus" << QStringList{"Søren Ærø"};
    // Folding strips marks only; a different base letter still does not match, so the list is
    // empty.
    QTest::newRow("a plain letter still differs from another") << "stostny" << QStringList{};
}

// A fresh temporary home per row, so no row sees another row's register.
void RegisterTest::foldedSearch() {
    QFETCH(QString, search);
    QFETCH(QStringList, owners);
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    AddEntries(file, FoldingOwners);
    QCOMPARE(OwnersListed(file, search), owners);
}

void RegisterTest::foldingIsStable() {
    // Folding an older search text (case-folded only) gives the new one, and
    // folding twice changes nothing: what the refolding of old registers needs.
    for (const QString& text : {QStringLiteral("Jiří Šťastný\nŻółciński\nHauptstraße"),
                                QStringLiteral("ẞ Ελληνικά Ερπετά İstanbul Þór Đorđe")}) {
        const QString folded = register_search::Folded(text);
        QCOMPARE(register_search::Folded(text.toCaseFolded()), folded);
        QCOMPARE(register_search::Folded(folded), folded);
    }
    // A worked case: marks dropped, ł to l, ß to ss, and everything lowercased.
    QCOMPARE(register_search::Folded(QStringLiteral("Žółć Straße ŁÓDŹ")),
             QStringLiteral("zolc strasse lodz"));
}

// The bool picks whether the file is rewound to version 3 before it is first opened.
void RegisterTest::olderSearchTextsAreRefolded_data() {
    QTest::addColumn<bool>("olderVersion");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("text");
    // Version 3 may hold texts an earlier Tesselo wrote (case-folded only):
    // the upgrade folds them once.
    QTest::newRow("version 3") << true << QStringList{"Jiří Šťastný"}
                               << QStringLiteral("jiri stastny\nbrno");
    // A current register holds folded texts only: opening it looks at none
    // of them, so a text changed by hand stays as it is.
    QTest::newRow("current version")
        << false << QStringList{} << QStringLiteral("jiří šťastný\nbrno");
}

void RegisterTest::olderSearchTextsAreRefolded() {
    QFETCH(bool, olderVersion);
    QFETCH(QStringList, found);
    QFETCH(QString, text);
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    AddEntries(file, FoldingOwners);
    // Both search texts are overwritten by hand. One is case-folded only, with a line break inside
    // the SQL literal. The other is already plain.
    RawExec(file, {QStringLiteral("UPDATE certificates SET search_text = 'jiří šťastný\nbrno' "
                                  "WHERE new_owner = 'Jiří Šťastný'"),
                   QStringLiteral("UPDATE certificates SET search_text = 'plain text' "
                                  "WHERE new_owner = 'Anna Groß'")});
    // Rewinding marks the file as version 3, so the next open runs the upgrade and its refolding.
    if (olderVersion) {
        AsVersionThree(file);
    }
    // The owner is placed in the SQL text as it is, which works for these names because none holds
    // a quote.
    const auto searchText = [&file](const QString& owner) {
        return RawValue(file, QStringLiteral("SELECT search_text FROM certificates "
                                             "WHERE new_owner = '%1'")
                                  .arg(owner))
            .toString();
    };

    // This first open also upgrades. For version 3 the refolded text now matches "stastny"; for
    // the current file the hand-written text does not.
    QCOMPARE(OwnersListed(file, QStringLiteral("stastny")), found);
    QCOMPARE(searchText(QStringLiteral("Jiří Šťastný")), text);
    // "plain text" folds to itself, so it reads the same after either path.
    QCOMPARE(searchText(QStringLiteral("Anna Groß")), QStringLiteral("plain text"));
    // Both paths leave the file at the current schema version.
    QCOMPARE(RawValue(file, QStringLiteral("PRAGMA user_version")).toLongLong(),
             register_schema::CurrentVersion);
    // Opened again, an upgraded register is not refolded: a text changed by
    // hand now stays.
    RawExec(file, {QStringLiteral("UPDATE certificates SET search_text = 'šťastný' "
                                  "WHERE new_owner = 'Jiří Šťastný'")});
    // The text written by hand is not folded, so it no longer matches "stastny".
    QCOMPARE(OwnersListed(file, QStringLiteral("stastny")), QStringList{});
    QCOMPARE(searchText(QStringLiteral("Jiří Šťastný")), QStringLiteral("šťastný"));
}

void RegisterTest::fileLabels_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("labels");
    // All paths here share this folder and prefix, which the labels drop when they can.
    const QString prefix = QStringLiteral("/home/k/Desktop/Certificate_of_Origin – 2024-06-16 – ");
    QTest::newRow("one file keeps its name")
        << QStringList{prefix + "Anna Müller.pdf"}
        << QStringList{"Certificate_of_Origin – 2024-06-16 – Anna Müller.pdf"};
    QTest::newRow("owners told apart")
        << QStringList{prefix + "Anna Müller.pdf", prefix + "Bert Schmidt.pdf"}
        << QStringList{"Anna Müller.pdf", "Bert Schmidt.pdf"};
    // Both names share "Anna Mü". The label is cut back to the start of the word, so each shows
    // only its last word.
    QTest::newRow("no word cut in two")
        << QStringList{prefix + "Anna Müller.pdf", prefix + "Anna Münch.pdf"}
        << QStringList{"Müller.pdf", "Münch.pdf"};
    QTest::newRow("dates told apart")
        << QStringList{"/c/Certificate_of_Origin – 2024-06-16 – Anna.pdf",
                       "/c/Certificate_of_Origin – 2024-07-01 – Anna.pdf"}
        << QStringList{"2024-06-16 – Anna.pdf", "2024-07-01 – Anna.pdf"};
    // Paths whose labels would be equal get their folder name in parentheses; the unique one does
    // not.
    QTest::newRow("same name, other folders")
        << QStringList{"/home/k/Desktop/Certificate_of_Origin – 2024-06-16 – Anna.pdf",
                       "/home/k/Documents/Certificate_of_Origin – 2024-06-16 – Anna.pdf",
                       "/home/k/Desktop/Certificate_of_Origin – 2024-06-16 – Bert.pdf"}
        << QStringList{"Anna.pdf (Desktop)", "Anna.pdf (Documents)", "Bert.pdf"};
    // Nothing is shared, so each label is just the file name.
    QTest::newRow("nothing shared")
        << QStringList{"/a/one.pdf", "/b/two.pdf"} << QStringList{"one.pdf", "two.pdf"};
}

void RegisterTest::fileLabels() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, labels);
    QCOMPARE(DistinctFileLabels(paths), labels);
}

void RegisterTest::issueDatesFollowTheLanguage() {
    const QString issued = QStringLiteral("2026-12-03T06:05:09");
    // German uses day.month.year with a 24-hour time. US English uses month/day/year without
    // leading zeros, and UK English uses day/month/year.
    QCOMPARE(ShownIssueTime(issued, QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("03.12.2026 06:05"));
    QCOMPARE(ShownIssueDate(issued, QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("03.12.2026"));
    QCOMPARE(ShownIssueDate(issued, QLocale(QLocale::English, QLocale::UnitedStates)),
             QStringLiteral("12/3/2026"));
    QCOMPARE(ShownIssueDate(issued, QLocale(QLocale::English, QLocale::UnitedKingdom)),
             QStringLiteral("03/12/2026"));
    // A text that does not parse as a time is shown unchanged.
    QCOMPARE(ShownIssueTime(QStringLiteral("not a time"), QLocale()), QStringLiteral("not a time"));
}
