/*
 * Checks that typing a whole date over the selected text of a date field sets that day and shows
 * it in the field's own display format, in German and in English. Any text that is not a real date
 * in that language must leave the preset day unchanged. DateField builds the dialog that holds the
 * named field. It returns the owning pointer together with a raw pointer to the date edit, which
 * stays valid as long as the dialog lives. Rows may hold placeholders that the test fills in from
 * the field's own display format before typing.
 */
#include "app/Translations.h"
#include "stockbook/StockLedger.h"
#include "ui/StockDialogs.h"
#include "ui/StockEntryDialog.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {
// The day every field is set to before typing, and the result expected when the text is refused.
// Its day of the month is 13, so the row that types 13 of another month proves that the month was
// taken.
const QDate Today(2026, 12, 13);

// The dialog that holds field, and its date edit.
std::pair<std::unique_ptr<QDialog>, QDateEdit*> DateField(const QString& field) {
    // The dialog keeps a reference to the book it offers arrivals from.
    static const StockLedger ledger{std::vector<StockEntry>()};
    // The two day fields of the stock entry dialog are chosen by name. Any other name, "from" or
    // "to", is looked up in the print dialog.
    if (field == QLatin1String("arrival day") || field == QLatin1String("departure day")) {
        auto dialog = std::make_unique<StockEntryDialog>(field == QLatin1String("arrival day")
                                                             ? StockEntryDialog::Mode::Arrival
                                                             : StockEntryDialog::Mode::Departure,
                                                         ledger, Today);
        // The pointer is taken before the dialog is moved into the pair; the edit belongs to the
        // dialog and dies with it.
        QDateEdit* edit = dialog->dayEdit;
        return {std::move(dialog), edit};
    }
    auto dialog = std::make_unique<PrintStockBookDialog>(QString(), QString(), Today);
    // findChild gives nullptr for an unknown name, which the QVERIFY in the test reports.
    QDateEdit* edit = dialog->findChild<QDateEdit*>(
        field == QLatin1String("from") ? QStringLiteral("fromEdit") : QStringLiteral("toEdit"));
    return {std::move(dialog), edit};
}
} // namespace

class TypedDateTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row, even one whose QCOMPARE failed early, so no language set by a row
    // leaks into the next.
    void cleanup() { app::InstallTranslations(QStringLiteral("en")); }
    void wholeDateTypedOverTheSelection_data();
    void wholeDateTypedOverTheSelection();
};

void TypedDateTest::wholeDateTypedOverTheSelection_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day");

    const QDate august10(2026, 8, 10);
    QTest::newRow("de: a whole date") << "de"
                                      << "arrival day"
                                      << "10.08.2026" << august10;
    QTest::newRow("de: the same day of another month") << "de"
                                                       << "arrival day"
                                                       << "13.08.2026" << QDate(2026, 8, 13);
    QTest::newRow("de: without leading zeros") << "de"
                                               << "arrival day"
                                               << "1.8.2026" << QDate(2026, 8, 1);
    QTest::newRow("de: digits only") << "de"
                                     << "arrival day"
                                     << "10082026" << august10;
    QTest::newRow("de: a day that does not exist keeps the date") << "de"
                                                                  << "arrival day"
                                                                  << "29.02.2025" << Today;
    QTest::newRow("de: no date keeps the date") << "de"
                                                << "arrival day"
                                                << "morgen" << Today;
    QTest::newRow("de: the departure's day") << "de"
                                             << "departure day"
                                             << "10.08.2026" << august10;
    QTest::newRow("de: the first day printed") << "de"
                                               << "from"
                                               << "10.08.2026" << august10;
    QTest::newRow("de: the last day printed") << "de"
                                              << "to"
                                              << "10.08.2026" << august10;
    // English days are typed in the locale's short form, which the field
    // shows: "{shown}" stands for the day as the field writes it, "{short}"
    // for the same without leading zeros.
    QTest::newRow("en: a whole date") << "en"
                                      << "arrival day"
                                      << "{shown}" << august10;
    QTest::newRow("en: without leading zeros") << "en"
                                               << "arrival day"
                                               << "{short}" << QDate(2026, 8, 1);
    QTest::newRow("en: the German form is no date here") << "en"
                                                         << "arrival day"
                                                         << "10.08.2026" << Today;
    QTest::newRow("en: the departure's day") << "en"
                                             << "departure day"
                                             << "{shown}" << august10;
    QTest::newRow("en: the first day printed") << "en"
                                               << "from"
                                               << "{shown}" << august10;
}

void TypedDateTest::wholeDateTypedOverTheSelection() {
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    // InstallTranslations returns the language it installed, so a missing translation fails here
    // and not in the typing below.
    QCOMPARE(app::InstallTranslations(language), language);

    auto [dialog, edit] = DateField(field);
    QVERIFY(edit != nullptr);
    // Starts each row from the same day, so rows that expect Today show that the typed text was
    // refused.
    edit->setDate(Today);
    // The short form drops leading zeros: "dd/MM/yyyy" becomes "d/M/yyyy", so the first day of the
    // eighth month is typed as "1/8/" and the year. The four year letters are not touched.
    QString unpadded = edit->displayFormat();
    unpadded.replace(QStringLiteral("dd"), QStringLiteral("d"));
    unpadded.replace(QStringLiteral("MM"), QStringLiteral("M"));
    // The placeholders are filled only now, because the display format depends on the language
    // installed above.
    typed.replace(QStringLiteral("{shown}"), day.toString(edit->displayFormat()));
    typed.replace(QStringLiteral("{short}"), day.toString(unpadded));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    edit->setFocus();
    // Selecting everything makes the keystrokes replace the whole shown date and not insert into
    // one section of it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Tab moves focus away, so the field takes the text it holds.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->date(), day);
    // What the field shows is the date it holds.
    QCOMPARE(edit->findChild<QLineEdit*>()->text(), day.toString(edit->displayFormat()));
}

QTEST_MAIN(TypedDateTest)
#include "tst_typeddate.moc"
