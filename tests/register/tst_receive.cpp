/*
 * Tests receiving a certificate another keeper issued. Each test writes a certificate PDF with
 * pdf::CertificateDocument and hands it to MainWindow by ReceiveCertificate, OpenHandedOverFiles,
 * the menu action or a drop. It then checks the ReceiveWindow that opens, what adding to the stock
 * book records through CertificateRegister, and how "Pass On…" fills the main form. A Session
 * gives the settings, the home folder and dialogs that record each request and answer from
 * prepared lists in order. Windows are found by scanning visible top-level widgets, so each test
 * relies on cleanup closing and deleting the windows the test before it left.
 */
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "TestControls.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Version.h"
#include "form/FormModel.h"
#include "pdf/Certificate.h"
#include "receive/ReceivedCertificate.h"
#include "register/RegisterCsv.h"
#include "ui/MainWindow.h"
#include "ui/ReceiveWindow.h"
#include "ui/RegisterTableModel.h"
#include "ui/RegisterWindow.h"
#include "ui/StockBookPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

// A certificate another keeper issued: from Jiří Dvořák to the keeper.
CertificateRecord receivedRecord() {
    // Starts from TestValuesRecord and changes only sender, new owner and species, so the animal
    // counts, date, origin and numbers checked in receiveWindowShowsAndRecords come from
    // TestValuesRecord's values.
    CertificateRecord r = TestValuesRecord();
    r.previousOwner.name = QStringLiteral("Jiří Dvořák");
    r.previousOwner.line1 = QStringLiteral("301 00 Plzeň");
    // Emptying the second and third address lines makes the sender label read just the name and
    // one line, "Jiří Dvořák\n301 00 Plzeň".
    r.previousOwner.line2 = QString();
    r.previousOwner.line3 = QString();
    r.newOwner.name = QStringLiteral("Anna Müller");
    r.species = QStringLiteral("Testudo hermanni");
    r.commonName = QStringLiteral("Hermann's tortoise");
    return r;
}

// Every call writes the same name, "from Dvořák.pdf", in the given folder, so a second call there
// replaces the first file. An empty result means the save failed, which each caller checks before
// going on.
QString certificateIn(const QString& folder, const CertificateRecord& record, bool draft = false) {
    const QString file = QDir(folder).filePath(QStringLiteral("from Dvořák.pdf"));
    const Outcome written = pdf::CertificateDocument(record, draft, ProgramVersion()).Save(file);
    return written.Done() ? file : QString();
}

// The isVisible check skips windows that are closed but not yet deleted. So the count drops as
// soon as a window is closed, before any deferred delete runs.
QList<ReceiveWindow*> receiveWindows() {
    QList<ReceiveWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ReceiveWindow*>(widget); window && window->isVisible()) {
            found << window;
        }
    }
    return found;
}

} // namespace

// Walks one received certificate through the whole flow: what the window shows, recording it as an
// arrival, the refresh of an open stock book, refusing a second recording, and passing the animals
// on.
void RegisterTest::receiveWindowShowsAndRecords() {
    Session s;
    const QString pdf = certificateIn(s.home.path(), receivedRecord());
    QVERIFY(!pdf.isEmpty());
    MainWindow w(s.settings);
    // The register window is opened before the certificate is received, so the checks further down
    // prove that it picks up the new arrival without being reopened.
    RegisterWindow* stockBook = RegisterWindow::ShowRegister(&w);
    w.ReceiveCertificate(pdf);
    QCOMPARE(receiveWindows().size(), 1);
    ReceiveWindow* window = receiveWindows().front();
    QCOMPARE(window->windowTitle(), QStringLiteral("Received Certificate"));
    // An empty list means every button in the receive window carries a keyboard mnemonic.
    QCOMPARE(ButtonsWithoutMnemonic(window), QStringList());
    QCOMPARE(Control<QLabel>(*window, "speciesLabel")->text(),
             QStringLiteral("Testudo hermanni (Hermann's tortoise)"));
    QVERIFY2(Control<QLabel>(*window, "animalsLabel")
                 ->text()
                 .startsWith("2 male(s), 1 female(s), 3 of unknown sex"),
             qPrintable(Control<QLabel>(*window, "animalsLabel")->text()));
    QCOMPARE(Control<QLabel>(*window, "senderLabel")->text(),
             QStringLiteral("Jiří Dvořák\n301 00 Plzeň"));
    QVERIFY(Control<QLabel>(*window, "newOwnerLabel")->text().startsWith("Anna Müller"));
    QCOMPARE(Control<QLabel>(*window, "dateLabel")->text(),
             QStringLiteral("Jerez de la Frontera, Spain, 16.6.2024"));
    QVERIFY2(Control<QLabel>(*window, "originLabel")
                 ->text()
                 .startsWith("Bred by Jiří Dvořák\nfather: 9044, mother: 9445"),
             qPrintable(Control<QLabel>(*window, "originLabel")->text()));
    QVERIFY(Control<QLabel>(*window, "numbersLabel")
                ->text()
                .contains("certificate no. HB2019/656778&213"));
    QVERIFY(Control<QPushButton>(*window, "addToStockBookButton")->isEnabled());

    // One click records exactly one entry of direction Received. Its certificate id is the one
    // carried in the PDF's stamp, as the window read it, and afterwards the button is disabled.
    Control<QPushButton>(*window, "addToStockBookButton")->click();
    const Result<std::vector<RegisterEntry>> entries =
        CertificateRegister(s.registerFile()).Entries({});
    QCOMPARE(entries.Value().size(), size_t(1));
    const RegisterEntry& arrival = entries.Value().front();
    QCOMPARE(arrival.direction, Direction::Received);
    QCOMPARE(arrival.sender, QStringLiteral("Jiří Dvořák"));
    QCOMPARE(arrival.issuedAt, QStringLiteral("2024-03-05T14:07:09"));
    QCOMPARE(arrival.certificateId, window->Certificate().stamp.id.toString(QUuid::WithoutBraces));
    QVERIFY(!Control<QPushButton>(*window, "addToStockBookButton")->isEnabled());
    QVERIFY2(Control<QLabel>(*window, "stateLabel")->text().contains("in the stock book"),
             qPrintable(Control<QLabel>(*window, "stateLabel")->text()));
    // The open stock book shows the arrival at once.
    QCOMPARE(stockBook->Model()->rowCount(), 1);
    QCOMPARE(stockBook->Model()->index(0, RegisterTableModel::DirectionColumn).data().toString(),
             QStringLiteral("received"));
    QCOMPARE(stockBook->Model()->index(0, RegisterTableModel::SenderColumn).data().toString(),
             QStringLiteral("Jiří Dvořák"));

    // The same file again: the same window; the certificate once in the book.
    w.ReceiveCertificate(pdf);
    QCOMPARE(receiveWindows().size(), 1);
    window->AddToStockBook();
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages.front().contains("received before"));
    QCOMPARE(CertificateRegister(s.registerFile()).Rows({}).Value().size(), size_t(1));

    // "Pass On…" fills the form to hand the animals on; typing not yet saved
    // is kept when the keeper cancels the question.
    s.settings.keeper.name = QStringLiteral("Anna Müller");
    // The keeper's address is two lines. After passing on, its second line, "04109 Leipzig", lands
    // in previousOwner.line2.
    s.settings.keeper.address = QStringLiteral("Hauptstraße 1\n04109 Leipzig");
    s.settings.keeper.place = QStringLiteral("Leipzig");
    Control<QLineEdit>(w, "speciesEdit")->setText(QStringLiteral("typed, not saved"));
    // Answers are used in order. The first click gets Cancel and must leave the unsaved text in
    // place. The second click gets Discard and lets the form be replaced, making two save-changes
    // questions in all.
    s.dialogs.saveChangesAnswers = {platform::SaveChoice::Cancel, platform::SaveChoice::Discard};
    Control<QPushButton>(*window, "passOnButton")->click();
    QCOMPARE(s.dialogs.saveChangesRequests.size(), size_t(1));
    QCOMPARE(Control<QLineEdit>(w, "speciesEdit")->text(), QStringLiteral("typed, not saved"));
    Control<QPushButton>(*window, "passOnButton")->click();
    QCOMPARE(s.dialogs.saveChangesRequests.size(), size_t(2));
    const CertificateRecord shown = w.RecordFromControls();
    QCOMPARE(shown.species, window->Certificate().record.species);
    // On passing on, the keeper becomes the previous owner and the new owner is left empty for the
    // keeper to fill in. The place comes from the keeper's settings.
    QCOMPARE(shown.previousOwner.name.Text(), QStringLiteral("Anna Müller"));
    QCOMPARE(shown.previousOwner.line2.Text(), QStringLiteral("04109 Leipzig"));
    QCOMPARE(shown.newOwner.name.Text(), QString());
    QCOMPARE(shown.certificatePlace, QStringLiteral("Leipzig"));
    // Bred by the sender: the sender is the breeder now, the parents are his.
    QCOMPARE(shown.originIndex, qint64(1));
    QVERIFY2(shown.breederAddress.startsWith(QStringLiteral("Jiří Dvořák, ")),
             qPrintable(shown.breederAddress));
    QCOMPARE(shown.parentMaleStockbookNo, QString());
    // The arrival's numbers, and its day as the day of acquisition.
    QCOMPARE(shown.quantityText, window->Certificate().record.quantityText);
    QVERIFY(!shown.dateOfAcquisition.isEmpty());
}

void RegisterTest::passedOnCertificateTakesFromItsArrival() {
    Session s;
    const QString pdf = certificateIn(s.home.path(), receivedRecord());
    QVERIFY(!pdf.isEmpty());
    const CertificateRecord received = receivedRecord();
    // An older arrival of the same species, which first in, first out would take.
    StockEntry older;
    older.kind = EntryKind::OwnBreeding;
    older.species = received.species;
    older.count = {received.males, received.females, received.unknownSex};
    older.day = QDate(2024, 3, 1);
    QVERIFY(CertificateRegister(s.registerFile()).AddStockEntry(older).Done());
    MainWindow w(s.settings);
    w.ReceiveCertificate(pdf);
    ReceiveWindow* window = receiveWindows().front();
    Control<QPushButton>(*window, "addToStockBookButton")->click();
    s.settings.keeper.name = QStringLiteral("Anna Müller");
    s.settings.keeper.place = QStringLiteral("Leipzig");
    // A single Discard answer covers the question that pass-on asks when it replaces the form.
    s.dialogs.saveChangesAnswers = {platform::SaveChoice::Discard};
    Control<QPushButton>(*window, "passOnButton")->click();
    Control<QLineEdit>(w, "newOwnerNameEdit")->setText(QStringLiteral("Bernd Müller"));
    s.dialogs.saveAnswers = {QDir(s.home.documents()).filePath("c.pdf")};
    Control<QPushButton>(w, "createPdfButton")->click();

    // No question about the stock; the one question offers the report the
    // departure needs (refused here).
    QCOMPARE(s.dialogs.confirmRequests.size(), size_t(1));
    QVERIFY(s.dialogs.confirmRequests.front().message.contains(
        QStringLiteral("report to the authority")));
    QCOMPARE(s.dialogs.choiceRequests.size(), size_t(0));
    const Result<CheckedStockBook> book = CertificateRegister(s.registerFile()).StockBook();
    QVERIFY(book.Done());
    QCOMPARE(book.Value().entries.size(), size_t(3));
    const StockEntry& departure = book.Value().entries.back();
    QCOMPARE(departure.kind, EntryKind::CertificateIssued);
    QCOMPARE(departure.partyName, QStringLiteral("Bernd Müller"));
    // The animals handed on are those of the received certificate's arrival.
    QCOMPARE(departure.takes, (std::vector<Take>{{2, older.count}}));
    QVERIFY(book.Value().check.Intact());

    // The older arrival, own breeding, handed on from the stock book's page.
    RegisterWindow* register_ = RegisterWindow::ShowRegister(&w);
    register_->ShowStockBookPage();
    register_->stockBook->SelectEntry(1);
    QVERIFY(register_->stockBook->passOnButton->isEnabled());
    register_->stockBook->SelectEntry(3);
    QVERIFY(!register_->stockBook->passOnButton->isEnabled()); // a departure
    register_->stockBook->SelectEntry(1);
    register_->stockBook->passOnButton->click();
    const CertificateRecord handedOn = w.RecordFromControls();
    // Passing on from an own-breeding entry gives origin index 0. This differs from the bred-by
    // case above, and the species and counts come from the selected entry.
    QCOMPARE(handedOn.originIndex, qint64(0));
    QCOMPARE(handedOn.species, received.species);
    QCOMPARE(handedOn.males, older.count.males);
    Control<QLineEdit>(w, "newOwnerNameEdit")->setText(QStringLiteral("Carla Rossi"));
    s.dialogs.saveAnswers = {QDir(s.home.documents()).filePath("d.pdf")};
    Control<QPushButton>(w, "createPdfButton")->click();
    const Result<CheckedStockBook> after = CertificateRegister(s.registerFile()).StockBook();
    // The second departure makes four entries and draws on entry 1, the arrival chosen on the
    // page.
    QCOMPARE(after.Value().entries.size(), size_t(4));
    QCOMPARE(after.Value().entries.back().takes, (std::vector<Take>{{1, older.count}}));
}

void RegisterTest::escapeClosesTheReceiveWindow() {
    Session s;
    const QString pdf = certificateIn(s.home.path(), receivedRecord());
    QVERIFY(!pdf.isEmpty());
    MainWindow w(s.settings);
    w.ReceiveCertificate(pdf);
    QCOMPARE(receiveWindows().size(), 1);
    ReceiveWindow* window = receiveWindows().front();
    // Waiting for the window to be exposed and active makes the Escape key reach the receive
    // window and not another one.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(receiveWindows().size(), 0);
}

void RegisterTest::handedOverCertificateIsShown() {
    Session s;
    const QString pdf = certificateIn(s.home.path(), receivedRecord());
    QVERIFY(!pdf.isEmpty());
    MainWindow w(s.settings);
    Control<QLineEdit>(w, "speciesEdit")->setText(QStringLiteral("typed, not saved"));
    // Handing over a file shows the main window and opens the receive window. No save-changes
    // question is asked, and the typed species text stays.
    w.OpenHandedOverFiles({pdf});
    QVERIFY(w.isVisible());
    QCOMPARE(receiveWindows().size(), 1);
    QCOMPARE(receiveWindows().front()->Certificate().file, pdf);
    // Receiving replaces nothing in the form: no question.
    QVERIFY(s.dialogs.saveChangesRequests.empty());
    QCOMPARE(Control<QLineEdit>(w, "speciesEdit")->text(), QStringLiteral("typed, not saved"));
}

void RegisterTest::receiveWindowRefusesBadFiles() {
    Session s;
    MainWindow w(s.settings);
    const QString letter = s.home.file("letter.pdf");
    // Plain text saved under a .pdf name opens no window. It gives exactly one warning that names
    // the file and says it is damaged or no PDF.
    WriteBytes(letter, "Dear keeper, here are the animals.");
    w.ReceiveCertificate(letter);
    QVERIFY(receiveWindows().isEmpty());
    QCOMPARE(s.dialogs.warnings.size(), size_t(1));
    QVERIFY(s.dialogs.warnings.front().message.contains("Nothing was recorded"));
    QVERIFY(s.dialogs.warnings.front().explanation.contains(letter));
    QVERIFY(s.dialogs.warnings.front().explanation.contains("damaged or is no PDF"));

    // A draft is shown, but never recorded.
    const QString draft = certificateIn(s.home.path(), receivedRecord(), true);
    w.ReceiveCertificate(draft);
    QCOMPARE(receiveWindows().size(), 1);
    ReceiveWindow* window = receiveWindows().front();
    QVERIFY(!Control<QPushButton>(*window, "addToStockBookButton")->isEnabled());
    QVERIFY(Control<QLabel>(*window, "stateLabel")->text().contains("draft"));
    // Calling AddToStockBook directly, past the disabled button, still records nothing for a
    // draft.
    window->AddToStockBook();
    QVERIFY(CertificateRegister(s.registerFile()).Rows({}).Value().empty());
}

void RegisterTest::receiveFromMenuAndDrop() {
    Session s;
    const QString pdf = certificateIn(s.home.path(), receivedRecord());
    MainWindow w(s.settings);
    QAction* item = w.menuBar()->findChild<QAction*>(QStringLiteral("receiveCertificateAction"));
    QVERIFY(item);
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Receive Certificate…"));
    // The first open request gets no file, as a cancel does, and opens nothing. The second returns
    // the PDF, and both requests ask for the pdf extension.
    s.dialogs.openAnswers = {std::nullopt, pdf};
    item->trigger(); // cancelled
    QVERIFY(receiveWindows().isEmpty());
    item->trigger();
    QCOMPARE(s.dialogs.openRequests.size(), size_t(2));
    QCOMPARE(s.dialogs.openRequests.back().filter.extension, QStringLiteral("pdf"));
    QCOMPARE(receiveWindows().size(), 1);
    receiveWindows().front()->close();
    // The closed window is deleted before the drop, so the single window found afterwards is the
    // one the drop opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(pdf)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QCOMPARE(receiveWindows().size(), 1);
    QCOMPARE(receiveWindows().front()->Certificate().file, pdf);

    // A template dragged is no certificate.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(s.home.file("clutch.tslx"))});
    QDragEnterEvent notOurs(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // A QEvent starts out accepted, so acceptance is cleared first. If the window ignores the
    // .tslx drag, the event then stays not accepted.
    notOurs.setAccepted(false);
    QApplication::sendEvent(&w, &notOurs);
    QVERIFY(!notOurs.isAccepted());
}

// A received record holds what the form takes; the window says which fields
// it had to cut, and shows the cut texts.
void RegisterTest::receiveWindowSaysWhatWasCut() {
    Session s;
    CertificateRecord record = receivedRecord();
    const CertificateRecord whole = record;
    MainWindow w(s.settings);
    w.ReceiveCertificate(certificateIn(s.home.path(), whole));
    QCOMPARE(receiveWindows().size(), 1);
    // The unchanged record fits the form, so no cut is reported and the label stays hidden.
    QVERIFY(Control<QLabel>(*receiveWindows().front(), "cutLabel")->isHidden());
    receiveWindows().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Jiří Dvořák " is 12 characters, so twenty repeats make 240, which the window cuts to 40.
    // "Plzeň " repeated 100 times makes 600 characters.
    record.previousOwner.name = QStringLiteral("Jiří Dvořák ").repeated(20);
    record.certificatePlace = QStringLiteral("Plzeň ").repeated(100);
    const QString pdf = QDir(s.home.path()).filePath(QStringLiteral("long.pdf"));
    QVERIFY(pdf::CertificateDocument(record, false, ProgramVersion()).Save(pdf).Done());
    w.ReceiveCertificate(pdf);
    QCOMPARE(receiveWindows().size(), 1);
    ReceiveWindow* window = receiveWindows().front();
    const QLabel* cut = Control<QLabel>(*window, "cutLabel");
    QVERIFY(!cut->isHidden());
    QVERIFY2(cut->text().contains(QLatin1String("the previous owner's name, the place")),
             qPrintable(cut->text()));
    QCOMPARE(window->Certificate().record.previousOwner.name.Text().size(), 40);
    // The first 40 characters are three full names (36) plus "Jiří". The label's first line is
    // exactly that, with the next address line after it.
    QVERIFY2(Control<QLabel>(*window, "senderLabel")
                 ->text()
                 .startsWith(QStringLiteral("Jiří Dvořák ").repeated(4).left(40).trimmed() + "\n"),
             qPrintable(Control<QLabel>(*window, "senderLabel")->text()));
    window->AddToStockBook();
    const Result<std::vector<RegisterEntry>> entries =
        CertificateRegister(s.registerFile()).Entries({});
    QCOMPARE(entries.Value().size(), size_t(1));
    // The stored entry keeps the received texts as the window holds them: a sender of 40
    // characters and a place of 100.
    QCOMPARE(entries.Value().front().sender.size(), 40);
    QCOMPARE(entries.Value().front().place.size(), 100);
}

// The keeper's own certificate, come back: shown, but never an arrival.
void RegisterTest::receiveWindowRefusesOwnCertificate() {
    Session s;
    // The same stamp goes into the PDF and into the register as an issued certificate. Receiving
    // the PDF finds that id, so the window refuses it.
    const CertificateStamp stamp = NewCertificateStamp(Now, false);
    const QString pdf = QDir(s.home.path()).filePath(QStringLiteral("mine.pdf"));
    QVERIFY(pdf::CertificateDocument(receivedRecord(), stamp, ProgramVersion()).Save(pdf).Done());
    QVERIFY(RecordIssuedCertificate(s.registerFile(), receivedRecord(), pdf, Now, ProgramVersion(),
                                    stamp.id.toString(QUuid::WithoutBraces))
                .Done());
    MainWindow w(s.settings);
    w.ReceiveCertificate(pdf);
    QCOMPARE(receiveWindows().size(), 1);
    ReceiveWindow* window = receiveWindows().front();
    QVERIFY(!Control<QPushButton>(*window, "addToStockBookButton")->isEnabled());
    QVERIFY2(Control<QLabel>(*window, "stateLabel")->text().contains("issued this certificate"),
             qPrintable(Control<QLabel>(*window, "stateLabel")->text()));
    window->AddToStockBook();
    // The direct call gives one warning, and the register still holds only the one Issued entry.
    QCOMPARE(s.dialogs.warnings.size(), size_t(1));
    QVERIFY2(s.dialogs.warnings.front().explanation.contains("issued the certificate itself"),
             qPrintable(s.dialogs.warnings.front().explanation));
    const Result<std::vector<RegisterEntry>> entries =
        CertificateRegister(s.registerFile()).Entries({});
    QCOMPARE(entries.Value().size(), size_t(1));
    QCOMPARE(entries.Value().front().direction, Direction::Issued);
}

void RegisterTest::stockBookShowsBothDirections() {
    Session s;
    // The issued certificate is dated 2024-03-01 and the arrival 2024-03-02. The list shows the
    // arrival first, the later date on top.
    AddEntries(s.registerFile(), {{"Anna Müller", "Pogona vitticeps", "D-1", "10023", "", "Hamburg",
                                   QDateTime(QDate(2024, 3, 1), QTime(9, 15, 0))}});
    const Result<AddedOnce> arrival = RecordReceivedCertificate(
        s.registerFile(), receivedRecord(), s.home.file("r.pdf"),
        QDateTime(QDate(2024, 3, 2), QTime(9, 0, 0)),
        QUuid::createUuid().toString(QUuid::WithoutBraces), ProgramVersion());
    QVERIFY(arrival.Done());
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    auto directions = [window] {
        QStringList shown;
        for (int row = 0; row < window->Model()->rowCount(); ++row) {
            shown << window->Model()
                         ->index(row, RegisterTableModel::DirectionColumn)
                         .data()
                         .toString();
        }
        return shown;
    };
    QCOMPARE(directions(), (QStringList{"received", "issued"}));
    // The direction filter has three choices. Index 0 shows both directions, 1 only received and 2
    // only issued, as the listings below bear out.
    QCOMPARE(Control<QComboBox>(*window, "directionCombo")->count(), 3);
    Control<QComboBox>(*window, "directionCombo")->setCurrentIndex(1);
    QCOMPARE(directions(), QStringList{"received"});
    QCOMPARE(Control<QLabel>(*window, "countLabel")->text(), QStringLiteral("1 certificate found"));
    // The export carries what is shown, with its direction.
    const QString target = s.home.file("arrivals.csv");
    s.dialogs.saveAnswers = {target};
    Control<QPushButton>(*window, "exportCsvButton")->click();
    // The first three bytes of the export are skipped before parsing. What remains is a header and
    // one row, with the direction in column 0 and the sender in column 3.
    const QList<QStringList> lines = ParseCsv(QString::fromUtf8(ReadBytes(target).mid(3)));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).at(0), QStringLiteral("received"));
    QCOMPARE(lines.at(1).at(3), QStringLiteral("Jiří Dvořák"));

    Control<QComboBox>(*window, "directionCombo")->setCurrentIndex(2);
    QCOMPARE(directions(), QStringList{"issued"});
    // Search and direction together.
    Control<QComboBox>(*window, "directionCombo")->setCurrentIndex(0);
    // The lowercase "dvořák" still finds "Jiří Dvořák", and with all directions chosen only the
    // received certificate matches.
    Control<QLineEdit>(*window, "searchEdit")->setText(QStringLiteral("dvořák"));
    QCOMPARE(directions(), QStringList{"received"});
}
