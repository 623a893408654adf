// The stock and the departures tied to arrivals, from sequences of entries.
#include "BookScript.h"

#include "stockbook/BookSections.h"
#include "stockbook/StockChain.h"

#include <QTest>

// Tests of StockLedger, BookSections and the hash chain, each building its book through
// BookScript.
class LedgerTest : public QObject {
    Q_OBJECT
private slots:
    void stockOfSequences_data();
    void stockOfSequences();
    void keeperChoosesArrivals_data();
    void keeperChoosesArrivals();
    void cancellationTakesBackInsteadOfAnEdit();
    void chainShowsChanges_data();
    void chainShowsChanges();
    void paperShowsRewrites_data();
    void paperShowsRewrites();
    void rowsShowWhereTheAnimalsWent();
    void periodStartsFromTheStockBefore();
};

namespace {

// "species code lastChange [!n,n]" per species, by name.
QString stockText(const StockLedger& ledger) {
    // Parts come in the order Stock() gives them, and the tests expect that order to be by species
    // name.
    QStringList parts;
    for (const SpeciesStock& stock : ledger.Stock()) {
        QString text = stock.species + QLatin1Char(' ') + stock.count.Code() + QLatin1Char(' ') +
                       stock.lastChange.toString(Qt::ISODate);
        if (!stock.belowZero.empty()) {
            QStringList numbers;
            for (const qint64 number : stock.belowZero) {
                numbers.append(QString::number(number));
            }
            text += QStringLiteral(" !") + numbers.join(QLatin1Char(','));
        }
        parts.append(text);
    }
    return parts.join(QStringLiteral(" | "));
}

// "n:code" for every arrival not cancelled.
QString remainingText(const StockLedger& ledger) {
    QStringList parts;
    for (const StockEntry& entry : ledger.Entries()) {
        // Cancelled arrivals do not count, so they are left out; an arrival whose animals have all
        // left still shows as "n:0,0".
        if (entry.IsArrival() && ledger.Counts(entry)) {
            parts.append(QString::number(entry.number) + QLatin1Char(':') +
                         ledger.Remaining(entry.number).Code());
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

void LedgerTest::stockOfSequences_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("refused");

    // Oldest first: 2 males leave, 1 from entry 1 and 1 from entry 2, leaving 1:0,1 and 2:1,0 and
    // a stock of 1,1.
    QTest::newRow("first in, first out over two arrivals")
        << "+ 2026-01-05 Python_regius 1,1; + 2026-02-01 Python_regius 2,0;"
           "- 2026-03-01 Python_regius 2,0"
        << "Python regius 1,1 2026-03-01"
        << "1:0,1 2:1,0"
        << "";
    QTest::newRow("the keeper chooses the arrival")
        << "+ 2026-01-05 Python_regius 1,1; + 2026-02-01 Python_regius 2,0;"
           "- 2026-03-01 Python_regius 1,0 @2:1,0"
        << "Python regius 2,1 2026-03-01"
        << "1:1,1 2:1,0"
        << "";
    // An own-breeding arrival of 5 of unknown sex loses 2 and then 1, so 2 remain.
    QTest::newRow("partial departures, one arrival")
        << "+ 2026-01-05 Testudo_hermanni 0,0,5 own-breeding; - 2026-02-01 Testudo_hermanni 0,0,2;"
           "- 2026-02-09 Testudo_hermanni 0,0,1"
        << "Testudo hermanni 0,0,2 2026-02-09"
        << "1:0,0,2"
        << "";
    // With 0,1 in stock, a departure of 1,1 leaves -1 males, and the departure is marked below
    // zero.
    QTest::newRow("more leave than arrived: below zero, shown")
        << "+ 2026-01-05 Boa_constrictor 0,1; - 2026-02-01 Boa_constrictor 1,1"
        << "Boa constrictor -1,0 2026-02-01 !2"
        << "1:0,0"
        << "";
    // Nothing had arrived when the departure was written, so it is marked below zero even though
    // the stock later ends at 0,0,1.
    QTest::newRow("a departure before its arrival's day")
        << "- 2026-01-01 Testudo_hermanni 0,0,1; + 2026-02-01 Testudo_hermanni 0,0,2"
        << "Testudo hermanni 0,0,1 2026-02-01 !1"
        << "2:0,0,2"
        << "";
    // On the departure's day only entry 1 had arrived: 1 male is taken from it, the second is
    // missing, so entry 3 is marked and entry 2 keeps its male.
    QTest::newRow("first in, first out takes only what had arrived")
        << "+ 2026-01-01 Python_regius 1,0; + 2026-03-01 Python_regius 1,0;"
           "- 2026-02-01 Python_regius 2,0"
        << "Python regius 0,0 2026-03-01 !3"
        << "1:0,0 2:1,0"
        << "";
    // Entry 4's lower-case name still counts into the same stock, and species are listed by name,
    // so the boa comes first.
    QTest::newRow("two species, each its own stock, by name")
        << "+ 2026-04-01 Python_regius 1,0; + 2026-01-01 Boa_constrictor 0,2;"
           "- 2026-05-01 Boa_constrictor 0,1; + 2026-03-01 python_regius 0,1"
        << "Boa constrictor 0,1 2026-05-01 | Python regius 1,1 2026-04-01"
        << "1:1,0 2:0,1 4:0,1"
        << "";
    // A refused step is not added, so stock and remaining show only the entries accepted before
    // it.
    QTest::newRow("taking more than an arrival holds is refused")
        << "+ 2026-01-05 Python_regius 1,0; - 2026-02-01 Python_regius 2,0 @1:2,0"
        << "Python regius 1,0 2026-01-05"
        << "1:1,0"
        << "holds 1,0 only";
    QTest::newRow("taking from another species is refused")
        << "+ 2026-01-05 Python_regius 1,0; - 2026-02-01 Boa_constrictor 1,0 @1:1,0"
        << "Python regius 1,0 2026-01-05"
        << "1:1,0"
        << "holds Python regius";
    QTest::newRow("taking from a later arrival is refused")
        << "+ 2026-03-05 Python_regius 1,0; - 2026-02-01 Python_regius 1,0 @1:1,0"
        << "Python regius 1,0 2026-03-05"
        << "1:1,0"
        << "arrived only after";
    // A count of 0,0 is refused, so the book stays empty and both texts are empty.
    QTest::newRow("an entry without animals is refused") << "+ 2026-03-05 Python_regius 0,0"
                                                         << ""
                                                         << ""
                                                         << "holds no animals";
    // An arrival with animals tied to a live departure cannot be cancelled until that departure is
    // cancelled.
    QTest::newRow("an arrival whose animals left cannot be cancelled")
        << "+ 2026-01-05 Python_regius 1,0; - 2026-02-01 Python_regius 1,0; x 2026-02-02 1"
        << "Python regius 0,0 2026-02-01"
        << "1:0,0"
        << "cancel that departure first";
    // Cancelling the departure first frees the arrival, and once both are cancelled no species has
    // any stock left to show.
    QTest::newRow("the departure first, then the arrival")
        << "+ 2026-01-05 Python_regius 1,0; - 2026-02-01 Python_regius 1,0; x 2026-02-02 2;"
           "x 2026-02-02 1"
        << ""
        << ""
        << "";
    // A second cancellation of the same entry is refused, naming the entry that cancelled it
    // first.
    QTest::newRow("an entry is cancelled once")
        << "+ 2026-01-05 Python_regius 1,0; x 2026-01-06 1; x 2026-01-07 1"
        << ""
        << ""
        << "already cancelled by entry 2";
    QTest::newRow("a cancellation is never cancelled")
        << "+ 2026-01-05 Python_regius 1,0; x 2026-01-06 1; x 2026-01-07 2"
        << ""
        << ""
        << "is a cancellation itself";
}

// Each row runs a script and checks the refusal text (if any), then the stock and the remaining
// animals of the accepted entries.
void LedgerTest::stockOfSequences() {
    QFETCH(QString, script);
    QFETCH(QString, stock);
    QFETCH(QString, remaining);
    QFETCH(QString, refused);

    const BookScript book = BookScript::Run(script);
    if (refused.isEmpty()) {
        QCOMPARE(book.refused, QString());
    } else {
        // A row names only part of the refusal; the full reason is printed if it does not match.
        QVERIFY2(book.refused.contains(refused), qPrintable(book.refused));
    }
    const StockLedger ledger(book.entries);
    QCOMPARE(stockText(ledger), stock);
    QCOMPARE(remainingText(ledger), remaining);
}

void LedgerTest::keeperChoosesArrivals_data() {
    QTest::addColumn<QString>("departure");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("refused");

    // Entries 1 to 3 arrive before; the departure is entry 4.
    QTest::newRow("first in, first out when the keeper does not choose")
        << "- 2026-03-01 Python_regius 2,1"
        << "1:0,0 2:1,0 3:0,0,2"
        << "";
    // Oldest first would have taken from entry 1; here both males come from entry 2, and entry 1
    // keeps its pair.
    QTest::newRow("the keeper's arrival instead of the oldest")
        << "- 2026-03-01 Python_regius 2,0 @2:2,0"
        << "1:1,1 2:0,0 3:0,0,2"
        << "";
    // Choices may name arrivals in any order and take one sex from each.
    QTest::newRow("each sex from another arrival")
        << "- 2026-03-01 Python_regius 1,1,1 @3:0,0,1 @2:1,0 @1:0,1"
        << "1:1,0 2:1,0 3:0,0,1"
        << "";
    // The chosen counts must add up to the departure for each sex; 1 chosen for 2 leaving is
    // refused, and so is 2 chosen for 1 leaving.
    QTest::newRow("fewer chosen than leave") << "- 2026-03-01 Python_regius 2,0 @2:1,0"
                                             << "1:1,1 2:2,0 3:0,0,2"
                                             << "Males leaving: 2, but the arrivals chosen give 1.";
    QTest::newRow("more chosen than leave")
        << "- 2026-03-01 Python_regius 0,0,1 @3:0,0,2"
        << "1:1,1 2:2,0 3:0,0,2"
        << "Animals of unknown sex leaving: 1, but the arrivals chosen give 2.";
    // Only 3 males are open (1 in entry 1 and 2 in entry 2) for 4 leaving; a short departure must
    // choose all 3, and choosing 2 is refused.
    QTest::newRow("the book holds fewer: all it holds must be chosen")
        << "- 2026-03-01 Python_regius 4,0 @2:2,0"
        << "1:1,1 2:2,0 3:0,0,2"
        << "Males leaving: 4, and the open arrivals hold only 3: choose all 3 of them "
           "(chosen: 2).";
    // With all 3 open males chosen the departure is accepted, and the fourth male makes the stock
    // go below zero.
    QTest::newRow("the book holds fewer, all of it chosen: below zero, shown")
        << "- 2026-03-01 Python_regius 4,0 @1:1,0 @2:2,0"
        << "1:0,1 2:0,0 3:0,0,2"
        << "";
    // The same arrival named twice is refused, even though the two choices together would fit.
    QTest::newRow("an arrival chosen twice") << "- 2026-03-01 Python_regius 2,0 @2:1,0 @2:1,0"
                                             << "1:1,1 2:2,0 3:0,0,2"
                                             << "Entry 2 is chosen twice.";
    QTest::newRow("an arrival after the departure's day")
        << "- 2026-02-05 Python_regius 0,0,1 @3:0,0,1"
        << "1:1,1 2:2,0 3:0,0,2"
        << "arrived only after";
}

void LedgerTest::keeperChoosesArrivals() {
    QFETCH(QString, departure);
    QFETCH(QString, remaining);
    QFETCH(QString, refused);

    // Three arrivals give 1:1,1, 2:2,0 and 3:0,0,2 before each row's departure becomes entry 4.
    const BookScript book =
        BookScript::Run("+ 2026-01-05 Python_regius 1,1; + 2026-02-01 Python_regius 2,0;"
                        "+ 2026-02-10 Python_regius 0,0,2; " +
                        departure);
    if (refused.isEmpty()) {
        QCOMPARE(book.refused, QString());
    } else {
        QVERIFY2(book.refused.contains(refused), qPrintable(book.refused));
    }
    QCOMPARE(remainingText(StockLedger(book.entries)), remaining);
}

void LedgerTest::cancellationTakesBackInsteadOfAnEdit() {
    // Entry 2 was typed with 5 males instead of 2: cancelled and written again.
    const BookScript book =
        BookScript::Run("+ 2026-01-05 Python_regius 1,1; + 2026-01-06 Python_regius 5,0;"
                        "x 2026-01-07 2; + 2026-01-07 Python_regius 2,0");
    QCOMPARE(book.refused, QString());
    const StockLedger ledger(book.entries);
    // Stock is 1,1 plus 2,0: the cancelled 5 males count for nothing.
    QCOMPARE(stockText(ledger), QStringLiteral("Python regius 3,1 2026-01-07"));
    // The wrong entry stays in the book, as it was written, marked cancelled.
    QCOMPARE(ledger.Entries().size(), size_t(4));
    QCOMPARE(ledger.Find(2)->count, (SexCount{5, 0, 0}));
    QCOMPARE(ledger.CancelledBy(2), qint64(3));
    QCOMPARE(ledger.CancelledBy(1), qint64(0));
    // A departure no longer takes from it.
    const std::vector<Take> offer =
        ledger.FirstInFirstOut(QStringLiteral("Python regius"), {3, 0, 0}, QDate(2026, 2, 1));
    // Three males are offered from entry 1 (1) and entry 4 (2), skipping the cancelled entry 2.
    QCOMPARE(offer.size(), size_t(2));
    QCOMPARE(offer[0], (Take{1, {1, 0, 0}}));
    QCOMPARE(offer[1], (Take{4, {2, 0, 0}}));
    // The printed rows keep it, saying so.
    const std::vector<BookSection> sections = BookSections(ledger, BookPeriod::All());
    QCOMPARE(sections.size(), size_t(1));
    QCOMPARE(sections[0].rows.size(), size_t(4));
    QVERIFY(sections[0].rows[1].animals.contains(QStringLiteral("Cancelled by entry 3")));
    QVERIFY(sections[0].rows[2].animals.contains(QStringLiteral("Cancels entry 2")));
    // The cancelled entry's row shows the stock unchanged at 1,1.
    QCOMPARE(sections[0].rows[1].stock.Code(), QStringLiteral("1,1"));
    QCOMPARE(sections[0].closing.Code(), QStringLiteral("3,1"));
}

void LedgerTest::chainShowsChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("found");

    // Each row names the tampering steps to apply and the findings Verify must then report, in
    // order.
    const QString changed = QStringLiteral("Entry %1 was changed outside Tesselo.");
    QTest::newRow("untouched") << "none" << QStringList();
    QTest::newRow("a name changed") << "name" << QStringList{changed.arg(2)};
    QTest::newRow("a count changed") << "count" << QStringList{changed.arg(3)};
    QTest::newRow("a tie changed") << "tie" << QStringList{changed.arg(4)};
    QTest::newRow("two entries changed")
        << "name, count" << QStringList{changed.arg(2), changed.arg(3)};
    QTest::newRow("a hash alone changed") << "hash" << QStringList{changed.arg(2)};
    QTest::newRow("an entry removed")
        << "remove" << QStringList{QStringLiteral("Entry 2 was removed outside Tesselo.")};
    QTest::newRow("one entry changed, another removed")
        << "name, remove 3"
        << QStringList{changed.arg(2), QStringLiteral("Entry 3 was removed outside Tesselo.")};
    // Neighbouring removed entries are reported as one range.
    QTest::newRow("two entries in a row removed")
        << "remove 2, remove 3"
        << QStringList{QStringLiteral("Entries 2 to 3 were removed outside Tesselo.")};
    QTest::newRow("the last entry removed")
        << "remove last"
        << QStringList{
               QStringLiteral("The end of the book was cut outside Tesselo: entry 4 is missing.")};
    // Renumbering and rehashing the remaining three gives a chain that holds together, yet the
    // stored head still says 4 entries, so the loss shows as a cut end.
    QTest::newRow("an entry removed, the rest renumbered and hashed again")
        << "rewrite"
        << QStringList{
               QStringLiteral("The end of the book was cut outside Tesselo: entry 4 is missing.")};
    QTest::newRow("an entry added by hand")
        << "add" << QStringList{QStringLiteral("Entry 5 was inserted outside Tesselo.")};
    // An entry copied right after itself appears as an insertion at its number.
    QTest::newRow("an entry slipped in twice")
        << "twice" << QStringList{QStringLiteral("Entry 2 was inserted outside Tesselo.")};
    // The last entry is rehashed properly onto the one before, so only the stored head hash
    // reveals the change.
    QTest::newRow("the last entry replaced and hashed again")
        << "replace last" << QStringList{changed.arg(4)};
}

void LedgerTest::chainShowsChanges() {
    QFETCH(QString, change);
    QFETCH(QStringList, found);

    BookScript book =
        BookScript::Run("+ 2026-01-05 Python_regius 1,1; + 2026-01-06 Boa_constrictor 0,1;"
                        "+ 2026-01-07 Python_regius 2,0; - 2026-02-01 Python_regius 1,0");
    QCOMPARE(book.refused, QString());
    std::vector<StockEntry>& entries = book.entries;
    // The count and hash of the untouched book stand for the stored head that Verify checks the
    // entries against.
    const qint64 headCount = 4;
    const QByteArray headHash = entries.back().hash;
    const auto removeNumber = [&entries](qint64 number) {
        // Removes by entry number, not by position, so earlier removals in the same row do not
        // shift later ones.
        std::erase_if(entries, [number](const StockEntry& e) { return e.number == number; });
    };
    for (const QString& step : change.split(QStringLiteral(", "))) {
        if (step == QLatin1String("name")) {
            entries[1].partyName = QStringLiteral("Someone else");
        } else if (step == QLatin1String("hash")) {
            // 64 characters long like a real hash, so only its value differs.
            entries[1].hash = QByteArray(64, 'a');
        } else if (step == QLatin1String("count")) {
            entries[2].count.males = 1;
        } else if (step == QLatin1String("tie")) {
            // Ties the departure to entry 3, which it did not take from.
            entries[3].takes.front().arrival = 3;
        } else if (step == QLatin1String("remove")) {
            removeNumber(2);
        } else if (step.startsWith(QLatin1String("remove ")) &&
                   step != QLatin1String("remove last")) {
            removeNumber(step.mid(7).toLongLong());
        } else if (step == QLatin1String("remove last")) {
            entries.pop_back();
        } else if (step == QLatin1String("rewrite")) {
            entries.erase(entries.begin() + 1);
            entries = Chained(entries);
        } else if (step == QLatin1String("add")) {
            StockEntry added = entries.front();
            entries.push_back(added);
            entries = Chained(entries);
        } else if (step == QLatin1String("twice")) {
            entries.insert(entries.begin() + 2, entries[1]);
        } else if (step == QLatin1String("replace last")) {
            entries.back().partyName = QStringLiteral("Mallory");
            // entries[2] is the entry before the last one, so the chain itself stays valid.
            entries.back().hash = stock_chain::Hash(entries.back(), entries[2].hash);
        }
    }
    const stock_chain::Check check = stock_chain::Verify(entries, headCount, headHash);
    QStringList texts;
    for (const stock_chain::Finding& finding : check.findings) {
        texts.append(finding.Text());
    }
    QCOMPARE(texts, found);
    QCOMPARE(check.Intact(), found.isEmpty());
    // The last hash reported is always the one of the last entry present, whatever was found.
    QCOMPARE(check.lastHash, entries.back().hash);
    if (check.Intact()) {
        QCOMPARE(check.Text(), QStringLiteral("Intact: entries 1 to 4, none changed or removed."));
    } else {
        // The text of a damaged book is its findings joined by spaces.
        QCOMPARE(check.Text(), found.join(QLatin1Char(' ')));
    }
}

void LedgerTest::paperShowsRewrites_data() {
    QTest::addColumn<QString>("change");
    // The paper carries the hash of one entry; the check finds that entry in the book and
    // compares.
    QTest::addColumn<int>("printedAt"); // the entry whose hash the paper carries
    QTest::addColumn<int>("result");
    QTest::addColumn<qint64>("entry");

    using Result = stock_chain::PaperCheck::Result;
    QTest::newRow("untouched") << "none" << 4 << int(Result::Unchanged) << qint64(4);
    QTest::newRow("entries written after the print")
        << "none" << 2 << int(Result::Unchanged) << qint64(2);
    // The hash matches whatever its letter case, so a hash typed from paper in capitals still
    // matches.
    QTest::newRow("the hash typed in capitals")
        << "upper" << 4 << int(Result::Unchanged) << qint64(4);
    // After a full rewrite no entry carries the printed hash any more: NotFound and entry 0.
    QTest::newRow("an entry changed and every hash made again")
        << "rewrite" << 4 << int(Result::NotFound) << qint64(0);
    QTest::newRow("the last entry removed and the head fixed")
        << "remove last" << 4 << int(Result::NotFound) << qint64(0);
    // Entry 2 changed without rehashing, so the chain up to the printed entry 3 breaks at entry 2.
    QTest::newRow("an entry changed before the printed one")
        << "change" << 3 << int(Result::Changed) << qint64(2);
    QTest::newRow("an entry removed before the printed one")
        << "remove" << 4 << int(Result::Changed) << qint64(2);
    // Only entries up to the printed one are compared, so a change in entry 4 does not affect a
    // paper printed at entry 3.
    QTest::newRow("a change after the printed entry is not the paper's")
        << "change last" << 3 << int(Result::Unchanged) << qint64(3);
}

void LedgerTest::paperShowsRewrites() {
    QFETCH(QString, change);
    QFETCH(int, printedAt);
    QFETCH(int, result);
    QFETCH(qint64, entry);

    BookScript book =
        BookScript::Run("+ 2026-01-05 Python_regius 1,1; + 2026-01-06 Boa_constrictor 0,1;"
                        "+ 2026-01-07 Python_regius 2,0; - 2026-02-01 Python_regius 1,0");
    QCOMPARE(book.refused, QString());
    std::vector<StockEntry>& entries = book.entries;
    // printedAt counts from 1, so the index is one less.
    QByteArray printed = entries[static_cast<size_t>(printedAt - 1)].hash;
    if (change == QLatin1String("upper")) {
        printed = printed.toUpper();
    } else if (change == QLatin1String("rewrite")) {
        entries[1].partyName = QStringLiteral("Mallory");
        entries = Chained(entries);
    } else if (change == QLatin1String("remove last")) {
        entries.pop_back();
    } else if (change == QLatin1String("change")) {
        entries[1].partyName = QStringLiteral("Mallory");
    } else if (change == QLatin1String("remove")) {
        entries.erase(entries.begin() + 1);
    } else if (change == QLatin1String("change last")) {
        entries[3].partyName = QStringLiteral("Mallory");
    }
    const stock_chain::PaperCheck check = stock_chain::CheckAgainst(entries, printed);
    QCOMPARE(int(check.result), result);
    QCOMPARE(check.entry, entry);
    QCOMPARE(check.Unchanged(), result == int(stock_chain::PaperCheck::Result::Unchanged));
    if (check.Unchanged()) {
        QCOMPARE(check.Text(), QStringLiteral("Unchanged: entries 1 to %1 are as on the printed "
                                              "book.")
                                   .arg(entry));
    } else if (entry > 0) {
        QCOMPARE(check.Text(),
                 QStringLiteral("Entry %1 differs from the printed book.").arg(entry));
    }
}

void LedgerTest::rowsShowWhereTheAnimalsWent() {
    // Entries: 1 arrives 2,1; 2 takes 1 male; 3 cancels 2; 4 takes all of entry 1; 5 arrives 0,1;
    // 6 takes it by choice.
    BookScript book = BookScript::Run(
        "+ 2026-01-05 Python_regius 2,1; - 2026-02-01 Python_regius 1,0; x 2026-02-01 2;"
        "- 2026-02-03 Python_regius 2,1; + 2026-03-01 Python_regius 0,1;"
        "- 2026-03-02 Python_regius 0,1 @5:0,1");
    QCOMPARE(book.refused, QString());
    // The party is set after the script, and its hash is left as it was; BookSections does not
    // check the chain.
    book.entries[3].partyName = QStringLiteral("Jana Dvořáková");
    book.entries[3].partyAddress = QStringLiteral("Lidická 12\n602 00 Brno");
    const std::vector<BookSection> sections =
        BookSections(StockLedger(book.entries), BookPeriod::All());
    QCOMPARE(sections.size(), size_t(1));
    const std::vector<BookRow>& rows = sections[0].rows;
    QCOMPARE(rows.size(), size_t(6));
    // All three animals of entry 1 left with entry 4: its day and recipient.
    QCOMPARE(rows[0].departureDays, QStringList{QStringLiteral("2026-02-03")});
    // The recipient's address lines are joined by commas after the name.
    QCOMPARE(rows[0].recipients,
             QStringList{QStringLiteral("Jana Dvořáková, Lidická 12, 602 00 Brno (entry 4)")});
    QCOMPARE(rows[3].source, QStringList{QStringLiteral("From entry 1: 2,1")});
    QCOMPARE(rows[3].stock.Code(), QStringLiteral("0,0"));
    // The single female of entry 5 was sold to no one named: the kind of departure.
    QCOMPARE(rows[4].recipients, QStringList{QStringLiteral("Sold (entry 6)")});
    // The departure row itself shows the kind alone, without the entry number.
    QCOMPARE(rows[5].recipients, QStringList{QStringLiteral("Sold")});
}

void LedgerTest::periodStartsFromTheStockBefore() {
    // Entries 3 and 4 fall in the chosen year, entry 5 in the next year, and the boa (entry 6) in
    // the year before.
    const BookScript book =
        BookScript::Run("+ 2025-05-05 Python_regius 2,1; - 2025-12-01 Python_regius 1,0;"
                        "+ 2026-01-05 Python_regius 0,2; - 2026-06-01 Python_regius 0,1;"
                        "+ 2027-01-01 Python_regius 1,0; + 2025-03-03 Boa_constrictor 1,0");
    QCOMPARE(book.refused, QString());
    const std::vector<BookSection> sections =
        BookSections(StockLedger(book.entries), BookPeriod::Year(2026));
    // The boa has no entry in 2026: no section.
    QCOMPARE(sections.size(), size_t(1));
    // The opening stock is 2,1 minus the male that left before the year: 1,1.
    QCOMPARE(sections[0].opening.Code(), QStringLiteral("1,1"));
    QCOMPARE(sections[0].rows.size(), size_t(2));
    QCOMPARE(sections[0].rows[0].number, qint64(3));
    // 1,1 plus 0,2 minus 0,1 gives 1,2 after the year's last entry, which is also the closing
    // stock.
    QCOMPARE(sections[0].rows[1].stock.Code(), QStringLiteral("1,2"));
    QCOMPARE(sections[0].closing.Code(), QStringLiteral("1,2"));
    QCOMPARE(BookPeriod::Year(2026).Text(), QStringLiteral("Year 2026"));
}

QTEST_GUILESS_MAIN(LedgerTest)
#include "tst_ledger.moc"
