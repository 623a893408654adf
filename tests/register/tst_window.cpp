/*
 * Drives the main window and the register window through their buttons, keys and menu items, then
 * checks the register file, the warnings and dialogs the session recorded, and the files it
 * reports as opened. Each test builds its own Session, which supplies settings, a home folder with
 * a Documents folder, queued answers for save, confirm and save-changes dialogs, and lists of the
 * requests made. An answer must be queued before the click that uses it. The helpers find visible
 * register windows, seed three entries with matching PDFs, and read the texts the window's model
 * shows.
 */
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "TestControls.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Version.h"
#include "receive/ReceivedCertificate.h"
#include "record/TemplateFiles.h"
#include "register/IssueDates.h"
#include "register/RegisterCsv.h"
#include "register/RegisterSpreadsheet.h"
#include "stockbook/StockLedger.h"
#include "ui/Colours.h"
#include "ui/MainWindow.h"
#include "ui/RegisterTableModel.h"
#include "ui/RegisterWindow.h"
#include "ui/StockBookPanel.h"
#include "ui/StockEntryTableModel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Only visible RegisterWindow top-level widgets count, so a test can tell whether triggering the
// menu again opened a second window or reused the first.
QList<RegisterWindow*> registerWindows() {
    QList<RegisterWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<RegisterWindow*>(widget); window && window->isVisible()) {
            found << window;
        }
    }
    return found;
}

// Three certificates whose PDFs exist in the Documents folder.
void addThree(const Session& s) {
    // Entries are one day apart from 1 March 2024 09:15, so the third is dated 3 March and is
    // listed first, newest first.
    const QString documents = s.home.documents();
    const QDateTime first(QDate(2024, 3, 1), QTime(9, 15, 0));
    AddEntries(
        s.registerFile(),
        {{"Anna Müller", "Pogona vitticeps", "D-1", "10023", "", "Hamburg", first},
         {"Dvořák Reptiles", "Salamandra salamandra", "HB-7", "7", "", "Brno", first.addDays(1)},
         {"Ελληνικά Ερπετά", "Testudo graeca", "", "", "276098", "Αθήνα", first.addDays(2)}},
        documents);
    // A minimal PDF header under each owner's name, so opening a listed entry finds a real file in
    // the Documents folder.
    for (const char* owner : {"Anna Müller", "Dvořák Reptiles", "Ελληνικά Ερπετά"}) {
        WriteBytes(QDir(documents).filePath(QString::fromUtf8(owner) + ".pdf"), "%PDF-1.5\n");
    }
}

// Uses the model's default display role, so the result is the text the table shows, such as a
// locale-formatted date, not the stored value.
QString cell(RegisterWindow* window, int row, int column) {
    return window->Model()->index(row, column).data().toString();
}

// Reads the owner column from top to bottom of the current, possibly filtered rows, so comparisons
// check order as well as membership.
QStringList ownersShown(RegisterWindow* window) {
    QStringList owners;
    for (int row = 0; row < window->Model()->rowCount(); ++row) {
        owners << cell(window, row, RegisterTableModel::NewOwnerColumn);
    }
    return owners;
}

} // namespace

// Each row pairs how Create or Preview ends with the number of register entries expected. Only a
// saved PDF is recorded, even when no viewer can open it. Cancelling, a failed save and a preview
// leave the register empty.
void RegisterTest::windowEntries_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("entries");
    QTest::newRow("Create PDF, saved") << "saved" << 1;
    QTest::newRow("Create PDF, saved, no viewer") << "no viewer" << 1;
    QTest::newRow("Create PDF, cancelled") << "cancelled" << 0;
    QTest::newRow("Create PDF, save failed") << "failed" << 0;
    QTest::newRow("Preview PDF") << "preview" << 0;
}

void RegisterTest::windowEntries() {
    QFETCH(QString, command);
    QFETCH(int, entries);
    Session s;
    MainWindow w(s.settings);
    w.LoadFields(TestValuesRecord());
    const QString chosen = QDir(s.home.documents()).filePath("chosen.pdf");
    // The "cancelled" and "preview" cases queue no save answer, and the expected count of zero
    // shows that an empty queue acts as a cancelled dialog.
    if (command == "saved" || command == "no viewer") {
        s.dialogs.saveAnswers = {chosen};
    } else if (command == "failed") {
        // The folder in this path does not exist, so writing the PDF fails.
        s.dialogs.saveAnswers = {s.home.file("missing/folder/c.pdf")};
    }
    // Only the "no viewer" case makes opening fail, and that should give exactly one warning at
    // the end.
    s.opened.viewerAvailable = command != "no viewer";
    if (command == "preview") {
        Control<QPushButton>(w, "previewPdfButton")->click();
    } else {
        Control<QPushButton>(w, "createPdfButton")->click();
    }

    const QStringList owners = OwnersListed(s.registerFile());
    QCOMPARE(owners.size(), entries);
    // With no entry recorded there is nothing more to read back.
    if (entries == 0) {
        return;
    }
    QCOMPARE(owners.front(), QStringLiteral("Maximilian Mustermann"));
    // A fresh register object reads the file directly. The empty search returns all entries.
    CertificateRegister certificates(s.registerFile());
    const Result<std::vector<RegisterEntry>> read = certificates.Entries({});
    QVERIFY(read.Done());
    const RegisterEntry& e = read.Value().front();
    QCOMPARE(e.file, chosen);
    // The stored time is kept as text to the second. The stamp inside the PDF is compared with Now
    // below.
    QCOMPARE(e.issuedAt, QStringLiteral("2024-03-05T14:07:09"));
    // The stored record is the form's template text with the program version. This is what lets
    // the entry be loaded back into the form later.
    QCOMPARE(e.record, TemplateText(w.RecordFromControls(), ProgramVersion()));
    // The entry and the certificate carry the same id.
    QCOMPARE(e.direction, Direction::Issued);
    // Reads the saved PDF back as a received certificate to get its embedded stamp. The id is
    // compared without braces, the form the register entry holds.
    const CertificateRead carried = ReadReceivedCertificate(chosen);
    QVERIFY2(carried.Done(), qPrintable(carried.Reason()));
    QCOMPARE(e.certificateId, carried.Value().stamp.id.toString(QUuid::WithoutBraces));
    QCOMPARE(carried.Value().stamp.issuedAt, Now);
    // Only the viewer's warning, none about the register.
    QCOMPARE(s.dialogs.warnings.size(), size_t(command == "no viewer" ? 1 : 0));
}

// A register file full of bytes that are not a database must not block the certificate. The PDF is
// still saved and opened, and one warning names the stock book, the damage and the file path.
void RegisterTest::windowWarnsWhenTheRegisterIsDamaged() {
    Session s;
    const QByteArray garbage = QByteArray("\x01\x02 not a database ").repeated(300);
    WriteBytes(s.registerFile(), garbage);
    MainWindow w(s.settings);
    w.LoadFields(TestValuesRecord());
    const QString chosen = QDir(s.home.documents()).filePath("chosen.pdf");
    s.dialogs.saveAnswers = {chosen};
    Control<QPushButton>(w, "createPdfButton")->click();

    // Saved and opened all the same; the keeper is told why the register is not.
    QVERIFY(QFileInfo(chosen).size() > 0);
    QCOMPARE(s.opened.files, QStringList{chosen});
    QCOMPARE(s.dialogs.warnings.size(), size_t(1));
    const platform::WarningRequest& warning = s.dialogs.warnings.front();
    QVERIFY2(warning.message.contains("stock book"), qPrintable(warning.message));
    QVERIFY2(warning.explanation.contains("damaged"), qPrintable(warning.explanation));
    QVERIFY2(warning.explanation.contains(s.registerFile()), qPrintable(warning.explanation));
    // The damaged file must be left byte for byte as it was, neither overwritten nor replaced.
    QCOMPARE(ReadBytes(s.registerFile()), garbage);
}

void RegisterTest::registerWindowFromTheMenu() {
    Session s;
    MainWindow w(s.settings);
    // The item is found by object name. Its text is compared with the '&' mnemonic marker removed.
    QAction* item = w.menuBar()->findChild<QAction*>(QStringLiteral("stockBookAction"));
    QVERIFY(item);
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Stock Book…"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    item->trigger();
    QCOMPARE(registerWindows().size(), 1);
    RegisterWindow* window = registerWindows().front();
    QCOMPARE(window->windowTitle(), QStringLiteral("Stock Book"));
    // Styled as every window.
    QCOMPARE(window->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
             QRgb(WindowBackgroundColour));
    QCOMPARE(Control<QPushButton>(*window, "openPdfButton")->cursor().shape(),
             Qt::PointingHandCursor);

    // A second trigger must bring back the same window instead of opening another.
    item->trigger();
    QCOMPARE(registerWindows().size(), 1);
    QCOMPARE(registerWindows().front(), window);
    // Opening an empty register made it, and shows no problem.
    QVERIFY(QFileInfo::exists(s.registerFile()));
    QVERIFY(Control<QLabel>(*window, "problemLabel")->isHidden());
    QCOMPARE(window->Model()->rowCount(), 0);
    QVERIFY(!Control<QPushButton>(*window, "exportSpreadsheetButton")->isEnabled());
}

void RegisterTest::registerWindowListsAndSearches() {
    Session s;
    addThree(s);
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    // Newest first, by the dates 3, 2 and 1 March set in addThree.
    QCOMPARE(ownersShown(window),
             (QStringList{"Ελληνικά Ερπετά", "Dvořák Reptiles", "Anna Müller"}));
    // The date as the interface's language writes it (here the test's C locale;
    // tst_folding.cpp checks German and English).
    QCOMPARE(cell(window, 0, RegisterTableModel::DateColumn),
             ShownIssueTime(QStringLiteral("2024-03-03T09:15:00"), QLocale()));
    {
        // The German locale is set only for one reload and restored before the comparison. A
        // failing QCOMPARE returns at once, so comparing first would leave the locale changed for
        // later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        window->Reload();
        const QString german = cell(window, 0, RegisterTableModel::DateColumn);
        QLocale::setDefault(before);
        window->Reload();
        QCOMPARE(german, QStringLiteral("03.03.2024 09:15"));
    }
    QCOMPARE(cell(window, 0, RegisterTableModel::SpeciesColumn), QStringLiteral("Testudo graeca"));
    QCOMPARE(cell(window, 0, RegisterTableModel::QuantityColumn), QStringLiteral("2,1,3"));
    QCOMPARE(cell(window, 0, RegisterTableModel::OriginColumn), QStringLiteral("Bred by myself"));
    QCOMPARE(cell(window, 0, RegisterTableModel::FileColumn),
             QStringLiteral("Ελληνικά Ερπετά.pdf"));
    // With no search, the label counts all entries in the plural. A search switches it to "found"
    // wording, and one hit reads in the singular.
    QCOMPARE(Control<QLabel>(*window, "countLabel")->text(), QStringLiteral("3 certificates"));

    // The upper-case "MÜLL" finds a mixed-case owner, so search ignores case, umlauts included.
    QTest::keyClicks(Control<QLineEdit>(*window, "searchEdit"), QStringLiteral("MÜLL"));
    QCOMPARE(ownersShown(window), QStringList{"Anna Müller"});
    QCOMPARE(Control<QLabel>(*window, "countLabel")->text(), QStringLiteral("1 certificate found"));
    Control<QLineEdit>(*window, "searchEdit")->clear();
    // "hb-7" finds an entry by a lower-case value that is not the owner's name, so search covers
    // more than the owner column.
    QTest::keyClicks(Control<QLineEdit>(*window, "searchEdit"), QStringLiteral("hb-7"));
    QCOMPARE(ownersShown(window), QStringList{"Dvořák Reptiles"});
    Control<QLineEdit>(*window, "searchEdit")->clear();
    QCOMPARE(ownersShown(window).size(), 3);

    // A certificate created meanwhile shows at once, first.
    w.LoadFields(TestValuesRecord());
    s.dialogs.saveAnswers = {QDir(s.home.documents()).filePath("new.pdf")};
    Control<QPushButton>(w, "createPdfButton")->click();
    QCOMPARE(ownersShown(window).size(), 4);
    QCOMPARE(ownersShown(window).front(), QStringLiteral("Maximilian Mustermann"));

    // One from tesselo-certificate shows when the keeper comes back to the window.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    CertificateRecord fromTool = TestValuesRecord();
    fromTool.newOwner.name = QStringLiteral("Batch Owner");
    QVERIFY(RecordIssuedCertificate(s.registerFile(), fromTool, s.home.file("b.pdf"),
                                    Now.addSecs(60), ProgramVersion())
                .Done());
    // Still four: the outside write is not seen before activation.
    QCOMPARE(ownersShown(window).size(), 4);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // QTRY_COMPARE polls, since the refresh may come after the activation event has been handled.
    QTRY_COMPARE(ownersShown(window).size(), 5);
    QCOMPARE(ownersShown(window).front(), QStringLiteral("Batch Owner"));
}

// Every way of opening is run with the PDF in place and with it moved away.
void RegisterTest::registerWindowOpensPdf_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("present");
    for (const char* how : {"button", "double-click", "Return", "Return in the search"}) {
        QTest::addRow("%s, file there", how) << QString::fromLatin1(how) << true;
        QTest::addRow("%s, file moved", how) << QString::fromLatin1(how) << false;
    }
}

void RegisterTest::registerWindowOpensPdf() {
    QFETCH(QString, how);
    QFETCH(bool, present);
    Session s;
    addThree(s);
    const QString pdf = QDir(s.home.documents()).filePath("Dvořák Reptiles.pdf");
    if (!present) {
        // Moves the second entry's PDF out of the Documents folder, so the path the register holds
        // no longer exists.
        QVERIFY(QFile::rename(pdf, s.home.file("elsewhere.pdf")));
    }
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    // Row 1 is the entry dated 2 March, the one whose PDF the test watches.
    Control<QTableView>(*window, "certificatesTable")->selectRow(1);
    if (how == "button") {
        Control<QPushButton>(*window, "openPdfButton")->click();
    } else if (how == "double-click") {
        QTableView* table = Control<QTableView>(*window, "certificatesTable");
        const QRect cellRect = table->visualRect(window->Model()->index(1, 1));
        // A single click first selects the cell, then the double-click opens the entry.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellRect.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellRect.center());
    } else if (how == "Return") {
        QTest::keyClick(Control<QTableView>(*window, "certificatesTable"), Qt::Key_Return);
    } else {
        // The search found the entry; Return opens it without leaving the field.
        QTest::keyClicks(Control<QLineEdit>(*window, "searchEdit"), QStringLiteral("dvorak"));
        QCOMPARE(window->Model()->rowCount(), 1);
        QTest::keyClick(Control<QLineEdit>(*window, "searchEdit"), Qt::Key_Return);
    }
    if (present) {
        QCOMPARE(s.opened.files, QStringList{pdf});
        QVERIFY(s.dialogs.warnings.empty());
    } else {
        // A missing file opens nothing and gives one warning that names the expected path.
        QVERIFY(s.opened.files.isEmpty());
        QCOMPARE(s.dialogs.warnings.size(), size_t(1));
        QVERIFY(s.dialogs.warnings.front().message.contains("moved or deleted"));
        QVERIFY2(s.dialogs.warnings.front().explanation.contains(pdf),
                 qPrintable(s.dialogs.warnings.front().explanation));
    }
}

// The number is both the origin chosen and the origin combo index expected after loading: 0 for
// own breeding, 2 for import.
void RegisterTest::registerWindowLoadsIntoForm_data() {
    QTest::addColumn<int>("origin");
    QTest::newRow("bred by myself") << 0;
    QTest::newRow("imported") << 2;
}

void RegisterTest::registerWindowLoadsIntoForm() {
    QFETCH(int, origin);
    Session s;
    MainWindow w(s.settings);
    CertificateRecord record = OriginRecord(origin == 2 ? Origin::Import : Origin::OwnBreeding);
    // Quotes, a comma and non-ASCII letters in the owner's name check that the text survives
    // storage and loading back.
    record.newOwner.name = QStringLiteral("Zoo \"Terra\", Łódź");
    record.markingMethodIndex = 2;
    record.markingMethodText = QStringLiteral("Transponder");
    record.markingIndividualNo = QStringLiteral("276098106123456");
    w.LoadFields(record);
    const CertificateRecord issued = w.RecordFromControls();
    s.dialogs.saveAnswers = {QDir(s.home.documents()).filePath("c.pdf")};
    Control<QPushButton>(w, "createPdfButton")->click();
    // Clearing makes sure loading has to change the form. The check after it proves the cleared
    // form differs from the issued one.
    w.ClearFields();
    QVERIFY(!(w.RecordFromControls() == issued));

    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    QCOMPARE(window->Model()->rowCount(), 1);
    Control<QTableView>(*window, "certificatesTable")->selectRow(0);
    // The cleared form differs from the one issued: asked first, then discarded.
    s.dialogs.saveChangesAnswers = {platform::SaveChoice::Discard};
    Control<QPushButton>(*window, "loadIntoFormButton")->click();
    QCOMPARE(s.dialogs.saveChangesRequests.size(), size_t(1));
    QVERIFY(s.dialogs.warnings.empty());
    QCOMPARE(Control<QComboBox>(w, "originCombo")->currentIndex(), origin);
    // Everything the form keeps for this origin, exactly as a template keeps it.
    QCOMPARE(TemplateText(w.RecordFromControls(), ProgramVersion()),
             TemplateText(issued, ProgramVersion()));
    // The quantity text is also compared on its own, apart from the template comparison.
    QCOMPARE(w.RecordFromControls().quantityText, issued.quantityText);
    // Ready to issue again: the same certificate once more.
    s.dialogs.saveAnswers = {QDir(s.home.documents()).filePath("again.pdf")};
    Control<QPushButton>(w, "createPdfButton")->click();
    CertificateRegister certificates(s.registerFile());
    const Result<std::vector<RegisterEntry>> entries = certificates.Entries({});
    QCOMPARE(entries.Value().size(), size_t(2));
    // Issuing again from the loaded form stores a record identical to the first.
    QCOMPARE(entries.Value().at(0).record, entries.Value().at(1).record);
}

void RegisterTest::registerWindowExports() {
    Session s;
    addThree(s);
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    // setText below replaces the typed text, so only the one "salamandra" entry remains.
    QTest::keyClicks(Control<QLineEdit>(*window, "searchEdit"),
                     QStringLiteral("a")); // all three hold an "a"
    Control<QLineEdit>(*window, "searchEdit")->setText(QStringLiteral("salamandra"));
    QCOMPARE(window->Model()->rowCount(), 1);

    const QString target = s.home.file("export.csv");
    s.dialogs.saveAnswers = {target};
    Control<QPushButton>(*window, "exportCsvButton")->click();
    // One save dialog is expected. It suggests the register name with the date and starts in the
    // documents folder setting.
    QCOMPARE(s.dialogs.saveRequests.size(), size_t(1));
    QCOMPARE(s.dialogs.saveRequests.front().filter.extension, QStringLiteral("csv"));
    QCOMPARE(s.dialogs.saveRequests.front().suggestedName,
             QStringLiteral("Stock Book 2024-03-05.csv"));
    QCOMPARE(s.dialogs.saveRequests.front().startFolder, s.settings.documentsFolder);
    CertificateRegister certificates(s.registerFile());
    const Result<std::vector<RegisterEntry>> shown =
        certificates.Entries(QStringLiteral("salamandra"));
    QCOMPARE(shown.Value().size(), size_t(1));
    // The export must equal RegisterCsv of the same search run on the file, so it follows the
    // window's current filter and not the whole register.
    QCOMPARE(ReadBytes(target), RegisterCsv(shown.Value()));
    // Drops the three leading bytes before parsing. Two lines are expected: the header and the one
    // entry.
    const QList<QStringList> lines = ParseCsv(QString::fromUtf8(ReadBytes(target).mid(3)));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).at(0), QStringLiteral("issued"));
    QCOMPARE(lines.at(1).at(4), QStringLiteral("Dvořák Reptiles"));

    // Cancelled: nothing written. Failed: said, with the file.
    Control<QLineEdit>(*window, "searchEdit")->clear();
    // No answer is queued, so the dialog is cancelled and the file keeps its earlier contents.
    Control<QPushButton>(*window, "exportCsvButton")->click();
    QCOMPARE(ReadBytes(target), RegisterCsv(shown.Value()));
    s.dialogs.saveAnswers = {s.home.file("missing/folder/export.csv")};
    Control<QPushButton>(*window, "exportCsvButton")->click();
    // The failed write gives exactly one warning, and its explanation names the path.
    QCOMPARE(s.dialogs.warnings.size(), size_t(1));
    QVERIFY(s.dialogs.warnings.front().explanation.contains("missing/folder/export.csv"));

    // The spreadsheet: the same entries, every cell typed.
    Control<QLineEdit>(*window, "searchEdit")->setText(QStringLiteral("salamandra"));
    const QString sheet = s.home.file("export.fods");
    // Earlier requests are cleared so the count checks only the spreadsheet's dialog.
    s.dialogs.saveRequests.clear();
    s.dialogs.saveAnswers = {sheet};
    Control<QPushButton>(*window, "exportSpreadsheetButton")->click();
    QCOMPARE(s.dialogs.saveRequests.size(), size_t(1));
    QCOMPARE(s.dialogs.saveRequests.front().filter.extension, QStringLiteral("fods"));
    QCOMPARE(s.dialogs.saveRequests.front().suggestedName,
             QStringLiteral("Stock Book 2024-03-05.fods"));
    QCOMPARE(ReadBytes(sheet), RegisterSpreadsheet(shown.Value()));
}

// The recordInRegister setting takes effect on the same window between two clicks, so Create PDF
// reads it each time and not only at construction.
void RegisterTest::windowRecordsAsSettingsSay() {
    Session s;
    s.settings.recordInRegister = false;
    MainWindow w(s.settings);
    w.LoadFields(TestValuesRecord());
    s.dialogs.saveAnswers = {s.home.file("unrecorded.pdf")};
    w.findChild<QPushButton*>("createPdfButton")->click();
    QVERIFY(QFileInfo::exists(s.home.file("unrecorded.pdf")));
    // The PDF was written, but the register lists no owner.
    QCOMPARE(OwnersListed(s.registerFile()), QStringList());

    s.settings.recordInRegister = true;
    s.dialogs.saveAnswers = {s.home.file("recorded.pdf")};
    w.findChild<QPushButton*>("createPdfButton")->click();
    QCOMPARE(OwnersListed(s.registerFile()), QStringList{"Maximilian Mustermann"});
}

// Cancels through the button and through the Delete key, each with the confirmation accepted and
// refused.
void RegisterTest::registerWindowCancels_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("confirmed");
    for (const char* how : {"button", "Delete"}) {
        QTest::addRow("%s, confirmed", how) << QString::fromLatin1(how) << true;
        QTest::addRow("%s, refused", how) << QString::fromLatin1(how) << false;
    }
}

void RegisterTest::registerWindowCancels() {
    QFETCH(QString, how);
    QFETCH(bool, confirmed);
    Session s;
    addThree(s);
    const QStringList three{"Ελληνικά Ερπετά", "Dvořák Reptiles", "Anna Müller"};
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    // Row 1 is the middle entry, the one whose owner the confirmation message must name.
    Control<QTableView>(*window, "certificatesTable")->selectRow(1);
    s.dialogs.confirmAnswers = {confirmed};
    if (how == "button") {
        Control<QPushButton>(*window, "cancelCertificateEntryButton")->click();
    } else {
        QTest::keyClick(Control<QTableView>(*window, "certificatesTable"), Qt::Key_Delete);
    }
    QCOMPARE(s.dialogs.confirmRequests.size(), size_t(1));
    QVERIFY2(s.dialogs.confirmRequests.front().message.contains("Dvořák Reptiles"),
             qPrintable(s.dialogs.confirmRequests.front().message));
    // Nothing is removed: the certificate stays listed, and its entry in the
    // book is taken back by a cancellation.
    QCOMPARE(ownersShown(window), three);
    QCOMPARE(OwnersListed(s.registerFile()), three);
    CertificateRegister book(s.registerFile());
    // The stock book must pass its check. Confirming appends a fourth entry that cancels the
    // second, rather than deleting or editing it.
    const Result<CheckedStockBook> read = book.StockBook();
    QVERIFY(read.Value().check.Intact());
    QCOMPARE(read.Value().entries.size(), size_t(confirmed ? 4 : 3));
    QCOMPARE(read.Value().entries[1].partyName, QStringLiteral("Dvořák Reptiles"));
    // The second entry must be cancelled by the fourth when confirmed, and by none (0) when
    // refused.
    QCOMPARE(StockLedger(read.Value().entries).CancelledBy(2), qint64(confirmed ? 4 : 0));
    // The stock book panel shows the cancelling entry as well.
    QCOMPARE(window->stockBook->Model()->rowCount(), confirmed ? 4 : 3);
    // The certificates page marks the cancelled one, and only it.
    for (int row = 0; row < 3; ++row) {
        const QString direction =
            window->Model()->index(row, RegisterTableModel::DirectionColumn).data().toString();
        QCOMPARE(direction.endsWith(QStringLiteral(", cancelled")), confirmed && row == 1);
    }
    // A cancelled entry is not cancelled twice.
    if (confirmed) {
        // A second cancel asks nothing more and warns that the entry is already cancelled.
        Control<QPushButton>(*window, "cancelCertificateEntryButton")->click();
        QCOMPARE(s.dialogs.confirmRequests.size(), size_t(1));
        QCOMPARE(s.dialogs.warnings.size(), size_t(1));
        QVERIFY(s.dialogs.warnings.front().explanation.contains("already cancelled"));
    }
}

// A valid database holding only an unrelated table counts as another program's file. The label
// shows the problem with the path, the list is empty, and every action in both panels is disabled.
void RegisterTest::registerWindowSaysWhatIsWrong() {
    Session s;
    RawExec(s.registerFile(), {"CREATE TABLE customers (name TEXT)"});
    const QByteArray before = ReadBytes(s.registerFile());
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    QVERIFY(!Control<QLabel>(*window, "problemLabel")->isHidden());
    QVERIFY2(Control<QLabel>(*window, "problemLabel")->text().contains("another program"),
             qPrintable(Control<QLabel>(*window, "problemLabel")->text()));
    QVERIFY(Control<QLabel>(*window, "problemLabel")->text().contains(s.registerFile()));
    QCOMPARE(window->Model()->rowCount(), 0);
    for (QPushButton* b : {Control<QPushButton>(*window, "openPdfButton"),
                           Control<QPushButton>(*window, "loadIntoFormButton"),
                           Control<QPushButton>(*window, "exportSpreadsheetButton"),
                           Control<QPushButton>(*window, "cancelCertificateEntryButton"),
                           window->stockBook->newArrivalButton, window->stockBook->printButton}) {
        QVERIFY(!b->isEnabled());
    }
    // Reading the foreign file must not change it.
    QCOMPARE(ReadBytes(s.registerFile()), before);

    // Once the keeper has moved the file away, the window starts a new register.
    QVERIFY(QFile::rename(s.registerFile(), s.home.file("old-register.sqlite")));
    window->Reload();
    QVERIFY(Control<QLabel>(*window, "problemLabel")->isHidden());
    QVERIFY(Control<QLineEdit>(*window, "searchEdit")->isEnabled());
}
