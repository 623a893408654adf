// What a keeper meets in the first hour: the date of a new form, the fifth
// address line, the question before typed data goes, the form kept at
// logout, the developer aids, the keyboard.
#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "TestSupport.h"
#include "app/App.h"
#include "app/StartupArguments.h"
#include "app/Version.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"
#include "ui/HelpWindow.h"
#include "ui/RecoveryTemplate.h"
#include "ui/Rectangle.h"
#include "ui/RegisterWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The fixed time for FixedClock in most tests. The form shows dates as dd.MM.yyyy, so this one
// appears as 07.03.2026.
const QDateTime March7(QDate(2026, 3, 7), QTime(10, 0, 0));

// Compares the date field's text as shown, not a parsed date, so the expected values below are
// dd.MM.yyyy strings.
QString Date(const MainWindow& window) {
    return Control<QLineEdit>(window, QStringLiteral("dateEdit"))->text();
}

QString OwnerName(const MainWindow& window) {
    return Control<QLineEdit>(window, QStringLiteral("newOwnerNameEdit"))->text();
}

// Waits until the window is exposed and then active, so that the key clicks and focus changes that
// follow reach it.
void ShowAndFocus(MainWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A template of the filled record, dated 16.06.2024, in folder.
QString WriteTemplate(const QString& folder, const QString& name, const QString& owner) {
    // Starts from FilledRecord(0) and overrides the owner and the date. The old date of 16.06.2024
    // tells a loaded template's date apart from today's.
    CertificateRecord record = FilledRecord(0);
    record.newOwner.name = owner;
    record.certificateDate = QStringLiteral("16.06.2024");
    const QString file = QDir(folder).filePath(name);
    QFile out(file);
    // Returns an empty path when the file cannot be written; dateIsTodayForANewForm checks for
    // that before relying on the default template.
    if (!out.open(QIODevice::WriteOnly)) {
        return {};
    }
    out.write(TemplateText(record, ProgramVersion()).toUtf8());
    return file;
}

} // namespace

void MainWindowTest::dateIsTodayForANewForm() {
    TempHome home;
    ScriptedDialogs dialogs;
    // Freezes today at 07.03.2026 10:00. The clock is moved one day further on later, to tell
    // apart a date taken from a file and one taken at the moment of clearing.
    FixedClock clock(March7);
    m_settings = app::Opening();

    // No default template: today, not a date two years old.
    {
        MainWindow window(m_settings);
        QCOMPARE(Date(window), QStringLiteral("07.03.2026"));
    }
    // A default template saved months ago gives its owner, not its date.
    const QString defaultTemplate =
        WriteTemplate(QFileInfo(m_settings.context.defaultTemplateFile).absolutePath(),
                      QFileInfo(m_settings.context.defaultTemplateFile).fileName(), "Anna");
    // An empty path here means the default template was not written, and the next checks would
    // then test nothing.
    QVERIFY(!defaultTemplate.isEmpty());
    MainWindow window(m_settings);
    QCOMPARE(OwnerName(window), QStringLiteral("Anna"));
    QCOMPARE(Date(window), QStringLiteral("07.03.2026"));
    // Loading the default template at start does not count as a change, so an unchanged form can
    // be left without the save question.
    QVERIFY(!window.FormChanged());

    // "Load Template" keeps the date of the file chosen.
    clock.set(March7.addDays(1));
    // The scripted open dialog returns this path when Load Template asks for a file.
    dialogs.openAnswers = {WriteTemplate(home.documents(), "bert.tslx", "Bert")};
    Control<QPushButton>(window, "loadTemplateButton")->click();
    QCOMPARE(OwnerName(window), QStringLiteral("Bert"));
    QCOMPARE(Date(window), QStringLiteral("16.06.2024"));

    // "Clear Fields": today again.
    dialogs.confirmAnswers = {true};
    Control<QPushButton>(window, "clearFieldsButton")->click();
    QCOMPARE(OwnerName(window), QString());
    // This is the advanced clock, not the 07.03 of the window's start: the date is taken at the
    // moment of clearing.
    QCOMPARE(Date(window), QStringLiteral("08.03.2026"));

    // A template opened from the file manager keeps its date too.
    MainWindow opened(m_settings, {}, WriteTemplate(home.documents(), "carla.tslx", "Carla"));
    QCOMPARE(Date(opened), QStringLiteral("16.06.2024"));
}

// Each row fills in the owner, the species, a count of males and the place, then gives the
// expected question ("" for none) and the scripted answer. The question names every missing item
// in a fixed order (owner, species, animals, place), joined with commas and a final "and".
void MainWindowTest::createPdfAsksWhatIsMissing_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("species");
    QTest::addColumn<int>("males");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    const QString owner = QStringLiteral("Anna");
    const QString species = QStringLiteral("Pogona vitticeps");
    const QString place = QStringLiteral("Jena");
    QTest::newRow("no owner, made")
        << "" << species << 1 << place << "The form has no new owner. Create it anyway?" << true;
    // An owner made only of spaces counts as missing, and so does the single-space place in a
    // later row.
    QTest::newRow("no owner, refused")
        << "  " << species << 1 << place << "The form has no new owner. Create it anyway?" << false;
    QTest::newRow("no species, refused")
        << owner << "" << 1 << place << "The form has no species. Create it anyway?" << false;
    QTest::newRow("owner and species missing, made")
        << ""
        << "" << 1 << place << "The form has no new owner and no species. Create it anyway?"
        << true;
    // Zero males, with no other counter touched, means the form has no animals at all.
    QTest::newRow("no animals, refused")
        << owner << species << 0 << place << "The form has no animals. Create it anyway?" << false;
    QTest::newRow("no place, made") << owner << species << 2 << " "
                                    << "The form has no place. Create it anyway?" << true;
    QTest::newRow("nothing at all, refused")
        << ""
        << "" << 0 << ""
        << "The form has no new owner, no species, no animals and no place. Create it anyway?"
        << false;
    // With nothing missing no question comes; yes only says that the PDF is expected to be
    // written.
    QTest::newRow("all there: no question") << owner << species << 1 << place << "" << true;
}

void MainWindowTest::createPdfAsksWhatIsMissing() {
    QFETCH(QString, owner);
    QFETCH(QString, species);
    QFETCH(int, males);
    QFETCH(QString, place);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    TempHome home;
    ScriptedDialogs dialogs;
    // Records the files that the window asks to open, as the draft preview at the end does.
    OpenRecorder opened;
    FixedClock clock(March7);
    m_settings = app::Opening();
    MainWindow window(m_settings);
    Control<QLineEdit>(window, "newOwnerNameEdit")->setText(owner);
    Control<QLineEdit>(window, "speciesEdit")->setText(species);
    // Each click adds one male. No other counter is used, so males is the whole count of animals.
    for (int i = 0; i < males; ++i) {
        Control<QPushButton>(window, "moreMalesButton")->click();
    }
    Control<QLineEdit>(window, "placeEdit")->setText(place);
    dialogs.confirmAnswers = {yes};
    // The save answer is scripted even for a refusal. In that case the save dialog must not appear
    // at all, which saveRequests checks.
    const QString target = QDir(home.desktop()).filePath("certificate.pdf");
    dialogs.saveAnswers = {target};

    Control<QPushButton>(window, "createPdfButton")->click();

    QCOMPARE(dialogs.confirmRequests.size(), size_t(question.isEmpty() ? 0 : 1));
    if (!question.isEmpty()) {
        QCOMPARE(dialogs.confirmRequests.front().message, question);
    }
    // The PDF exists exactly when the answer was yes, whether or not a question came first; the
    // "all there" row has no question and a yes.
    QCOMPARE(QFileInfo::exists(target), yes);
    QCOMPARE(dialogs.saveRequests.size(), size_t(yes ? 1 : 0));

    // The draft never asks.
    dialogs.confirmRequests.clear();
    Control<QPushButton>(window, "previewPdfButton")->click();
    QVERIFY(dialogs.confirmRequests.empty());
}

// While the place is empty, the date field is disabled and carries a tooltip mentioning the place,
// and the Today button shares it. Once a place is typed, the date is enabled and both tooltips are
// empty.
void MainWindowTest::dateSaysWhyItIsGreyed() {
    MainWindow window(m_settings);
    auto* place = Control<QLineEdit>(window, "placeEdit");
    auto* date = Control<QLineEdit>(window, "dateEdit");
    auto* today = Control<QPushButton>(window, "todayButton");
    // The checks follow at once, so the window must react to the change without a turn of the
    // event loop.
    place->clear();
    QVERIFY(!date->isEnabled());
    QVERIFY(date->toolTip().contains(QStringLiteral("place")));
    QCOMPARE(today->toolTip(), date->toolTip());
    place->setText(QStringLiteral("Jena"));
    QVERIFY(date->isEnabled());
    QVERIFY(date->toolTip().isEmpty());
    QVERIFY(today->toolTip().isEmpty());
}

// The limit is four lines of at most 40 characters. before is set directly, and typed is keyed in
// with each \n sent as a Return. noted says whether the note under the field must show.
void MainWindowTest::fifthAddressLineIsRefused_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("noted");
    const QString forty = QStringLiteral("0123456789").repeated(4);
    // The Return after the fourth line still goes in, but the text typed after it is refused. So
    // "Germany" is lost rather than appended to "Deutschland", and the note shows.
    QTest::newRow("a fifth line, never glued onto the fourth")
        << "Hauptstr. 1\n12345 Musterstadt\nBayern\nDeutschland"
        << "\nGermany"
        << "Hauptstr. 1\n12345 Musterstadt\nBayern\nDeutschland\n"
        << true;
    // The same line end on its own raises no note; only text that cannot fit does.
    QTest::newRow("a line end after four lines is kept") << "a\nb\nc\nd"
                                                         << "\n"
                                                         << "a\nb\nc\nd\n"
                                                         << false;
    // forty is 40 characters, so the second line is already full. The 41st character is refused,
    // and the text stays as it was.
    QTest::newRow("a 41st character") << "Line one\n" + forty << "x"
                                      << "Line one\n" + forty << true;
    // An empty third line still counts as one of the four, and a line of exactly 40 characters
    // fits.
    QTest::newRow("four good lines")
        << ""
        << "first\nsecond\n\n" + forty << "first\nsecond\n\n" + forty << false;
}

void MainWindowTest::fifthAddressLineIsRefused() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, noted);
    MainWindow window(m_settings);
    ShowAndFocus(window);
    auto* area = Control<QPlainTextEdit>(window, "newOwnerAddressEdit");
    // The starting text goes in directly. The cursor is then moved to the end, so the keys typed
    // next continue the text.
    area->setPlainText(before);
    area->setFocus();
    area->moveCursor(QTextCursor::End);
    auto* note = Control<QLabel>(window, "newOwnerAddressNote");
    QVERIFY(note);
    QVERIFY(!note->isVisible());

    // Splitting on \n turns each line break into a Return key press and the rest into typed
    // characters, as a keyboard user enters them.
    const QStringList lines = typed.split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0) {
            QTest::keyClick(area, Qt::Key_Return);
        }
        QTest::keyClicks(area, lines.at(line));
    }

    QCOMPARE(area->toPlainText(), after);
    QCOMPARE(note->isVisible(), noted);
    if (noted) {
        QCOMPARE(note->text(), QStringLiteral("An address holds four lines of 40 characters."));
        // The note lies just below the area.
        const QPoint areaBottom = area->mapTo(window.ContentArea(), QPoint(0, area->height()));
        QVERIFY(note->y() >= areaBottom.y() && note->y() <= areaBottom.y() + 5);
    }
}

// Pasting six lines keeps the first four and the line end after the fourth. It shows the note of
// this field only, not the new owner's.
void MainWindowTest::pastedAddressKeepsFourLinesWithANote() {
    MainWindow window(m_settings);
    ShowAndFocus(window);
    auto* area = Control<QPlainTextEdit>(window, "previousOwnerAddressEdit");
    area->setFocus();
    // Sets the system clipboard, which the rest of the test process shares.
    QApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    QTest::keySequence(area, QKeySequence::Paste);
    QCOMPARE(area->toPlainText(), QStringLiteral("1\n2\n3\n4\n"));
    QVERIFY(Control<QLabel>(window, "previousOwnerAddressNote")->isVisible());
    QVERIFY(!Control<QLabel>(window, "newOwnerAddressNote")->isVisible());
}

// Seven ways to replace the form or leave the program, each crossed with the three answers to the
// save question: 21 rows.
void MainWindowTest::unsavedFormAsksFirst_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("answer");
    for (const char* path : {"Close button", "Quit item", "close box", "Load Template",
                             "Load into Form", "file open", "handed over by a later start"}) {
        QTest::addRow("%s, cancelled", path)
            << QString::fromLatin1(path) << int(platform::SaveChoice::Cancel);
        QTest::addRow("%s, discarded", path)
            << QString::fromLatin1(path) << int(platform::SaveChoice::Discard);
        QTest::addRow("%s, saved", path)
            << QString::fromLatin1(path) << int(platform::SaveChoice::Save);
    }
}

void MainWindowTest::unsavedFormAsksFirst() {
    QFETCH(QString, path);
    QFETCH(int, answer);
    const auto choice = static_cast<platform::SaveChoice>(answer);
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    FixedClock clock(March7);
    m_settings = app::Opening();
    const QString other = WriteTemplate(home.documents(), "other.tslx", "Other Owner");
    // One register entry, for "Load into Form".
    CertificateRecord issued = FilledRecord(1);
    issued.newOwner.name = QStringLiteral("Other Owner");
    QVERIFY(RecordIssuedCertificate(RegisterFileIn(m_settings.context.dataFolder), issued,
                                    home.file("c.pdf"), March7, ProgramVersion())
                .Done());

    MainWindow window(m_settings);
    // Counts QuitRequested, which the window emits when it is allowed to quit.
    QSignalSpy quit(&window, &MainWindow::QuitRequested);

    // run takes the row's path once. It is called twice: first on an unchanged form, then after
    // typing.
    auto run = [&] {
        if (path == QLatin1String("Close button")) {
            Control<QPushButton>(window, "closeButton")->click();
        } else if (path == QLatin1String("Quit item")) {
            window.menuBar()->findChild<QAction*>("quitAction")->trigger();
        } else if (path == QLatin1String("close box")) {
            window.close();
        } else if (path == QLatin1String("Load Template")) {
            dialogs.openAnswers.push_back(other);
            Control<QPushButton>(window, "loadTemplateButton")->click();
        } else if (path == QLatin1String("Load into Form")) {
            // Opens the register window over the form and loads an entry from it into the form.
            RegisterWindow* list = RegisterWindow::ShowRegister(&window);
            list->LoadIntoForm();
            list->close();
        } else if (path == QLatin1String("file open")) {
            // Sent to the application object, where the platform delivers a file-open request; the
            // window must pick it up from there.
            QFileOpenEvent event(other);
            QCoreApplication::sendEvent(qApp, &event);
        } else {
            window.OpenHandedOverFiles({other});
        }
    };
    // Only the three closing paths are expected to emit QuitRequested; the other four replace the
    // form's contents.
    const bool quits = path == QLatin1String("Close button") ||
                       path == QLatin1String("Quit item") || path == QLatin1String("close box");

    // An unchanged form goes without a question.
    run();
    QVERIFY(dialogs.saveChangesRequests.empty());
    QCOMPARE(quit.size(), quits ? 1 : 0);
    quit.clear();
    // A freshly loaded template or register entry counts as unchanged, which the second run relies
    // on to see the typing as the only change.
    if (!quits) {
        QCOMPARE(OwnerName(window), QStringLiteral("Other Owner"));
        QVERIFY(!window.FormChanged());
    }

    // Typed data: asked first.
    Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("Typed Name"));
    QVERIFY(window.FormChanged());
    // The scripted answer to the save question. For Save, the save dialog that follows returns
    // saved.
    dialogs.saveChangesAnswers = {choice};
    const QString saved = home.file("typed.tslx");
    dialogs.saveAnswers = {saved};
    run();

    QCOMPARE(dialogs.saveChangesRequests.size(), size_t(1));
    QCOMPARE(dialogs.saveChangesRequests.front().message,
             QStringLiteral("Save the form as a template first?"));
    // Discard and Save both let the action go on; Cancel stops it, and the typed name stays.
    const bool goes = choice != platform::SaveChoice::Cancel;
    QCOMPARE(QFileInfo::exists(saved), choice == platform::SaveChoice::Save);
    if (quits) {
        QCOMPARE(quit.size(), goes ? 1 : 0);
    } else {
        QCOMPARE(OwnerName(window), goes ? QStringLiteral("Other Owner") : "Typed Name");
    }
    // The saved template must hold the typed data, not the form loaded after it.
    if (choice == platform::SaveChoice::Save) {
        const TemplateLoadResult read = ReadTemplateFile(saved);
        QCOMPARE(read.record.newOwner.name.Text(), QStringLiteral("Typed Name"));
    }
}

void MainWindowTest::cancelledSaveKeepsTheForm() {
    // "Save" whose save dialog is then cancelled discards nothing.
    TempHome home;
    ScriptedDialogs dialogs;
    m_settings = app::Opening();
    MainWindow window(m_settings);
    QSignalSpy quit(&window, &MainWindow::QuitRequested);
    Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("Typed Name"));
    // saveAnswers is left empty, so the save dialog that Save leads to ends without a file.
    dialogs.saveChangesAnswers = {platform::SaveChoice::Save};
    Control<QPushButton>(window, "closeButton")->click();
    QCOMPARE(dialogs.saveRequests.size(), size_t(1));
    // No quit and no lost data: the window stays as typed.
    QCOMPARE(quit.size(), 0);
    QCOMPARE(OwnerName(window), QStringLiteral("Typed Name"));
}

// Cancel is left out, because quitAsksOnce needs the first close to go through.
void MainWindowTest::quitAsksOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("answer");
    for (const char* path : {"Close button", "Quit item", "close box"}) {
        QTest::addRow("%s, discarded", path)
            << QString::fromLatin1(path) << int(platform::SaveChoice::Discard);
        QTest::addRow("%s, saved", path)
            << QString::fromLatin1(path) << int(platform::SaveChoice::Save);
    }
}

void MainWindowTest::quitAsksOnce() {
    // The application's quit closes every window, the form's included: the
    // question answered on the way there is not asked again.
    QFETCH(QString, path);
    QFETCH(int, answer);
    TempHome home;
    ScriptedDialogs dialogs;
    m_settings = app::Opening();
    MainWindow window(m_settings);
    window.show();
    QSignalSpy quit(&window, &MainWindow::QuitRequested);
    Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("Typed Name"));
    // Cancel is queued second. Were the question asked again on the application's close, that
    // close would be refused and the counts below would fail.
    dialogs.saveChangesAnswers = {static_cast<platform::SaveChoice>(answer),
                                  platform::SaveChoice::Cancel};
    dialogs.saveAnswers = {home.file("typed.tslx")};

    if (path == QLatin1String("Close button")) {
        Control<QPushButton>(window, "closeButton")->click();
    } else if (path == QLatin1String("Quit item")) {
        window.menuBar()->findChild<QAction*>("quitAction")->trigger();
    } else {
        QVERIFY(window.close());
    }
    QCOMPARE(dialogs.saveChangesRequests.size(), size_t(1));
    QCOMPARE(quit.size(), 1);

    // What the application's quit does next.
    window.show();
    // Closing again, as the application's quit does, must succeed without a second question.
    QVERIFY(window.close());
    QCOMPARE(dialogs.saveChangesRequests.size(), size_t(1));

    // Typing after the answer is a new form, asked about again.
    window.show();
    Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("Other Name"));
    // New typing makes the form changed again. The queued Cancel is used this time, so the close
    // is refused.
    QVERIFY(!window.close());
    QCOMPARE(dialogs.saveChangesRequests.size(), size_t(2));
}

void MainWindowTest::formKeptAtTerminationIsOffered() {
    TempHome home;
    ScriptedDialogs dialogs;
    FixedClock clock(March7);
    m_settings = app::Opening();
    // The path of the kept form in the data folder; it must not exist until the form has changed.
    const QString kept = recovery::RecoveryFile(m_settings.context.dataFolder);
    {
        MainWindow window(m_settings);
        window.KeepFormForRecovery(); // unchanged: nothing kept
        QVERIFY(!QFileInfo::exists(kept));
        // After a change, KeepFormForRecovery writes the kept file.
        Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("Half Typed"));
        window.KeepFormForRecovery();
        QVERIFY(QFileInfo::exists(kept));
    }

    // Refused: the form starts as usual, and the kept form is gone.
    {
        // At start, a kept form leads to one confirmation whose action is Restore; false refuses
        // it.
        dialogs.confirmAnswers = {false};
        MainWindow window(m_settings);
        QCOMPARE(dialogs.confirmRequests.size(), size_t(1));
        QCOMPARE(dialogs.confirmRequests.front().actionCaption, QStringLiteral("Restore"));
        QCOMPARE(OwnerName(window), QString());
        // Refusing also deletes the kept file.
        QVERIFY(!QFileInfo::exists(kept));
    }
    // Restored: the typed form is back and still counts as changed.
    {
        // Keeps a changed form again, for the restore case.
        MainWindow window(m_settings);
        Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("Half Typed"));
        window.KeepFormForRecovery();
    }
    dialogs.confirmAnswers = {true};
    MainWindow window(m_settings);
    QCOMPARE(OwnerName(window), QStringLiteral("Half Typed"));
    // Restored data counts as changed, so leaving still brings the save question.
    QVERIFY(window.FormChanged());
    // Restoring removes the kept file too.
    QVERIFY(!QFileInfo::exists(kept));
}

// Developer mode comes from the --developer option or the TESSELO_DEVELOPER variable. A variable
// of "0" means off, and anything after -- is a file name, not an option.
void MainWindowTest::developerMode_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<bool>("developer");
    QTest::newRow("plain start") << QStringList{"Tesselo"} << QByteArray() << false;
    QTest::newRow("option") << QStringList{"Tesselo", "--developer"} << QByteArray() << true;
    QTest::newRow("variable") << QStringList{"Tesselo"} << QByteArray("1") << true;
    QTest::newRow("variable 0") << QStringList{"Tesselo"} << QByteArray("0") << false;
    QTest::newRow("after --, a file name")
        << QStringList{"Tesselo", "--", "--developer"} << QByteArray() << false;
}

void MainWindowTest::developerMode() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(bool, developer);
    // The variable is saved and put back around the reading, so the row's value affects only this
    // one parse.
    const QByteArray saved = qgetenv("TESSELO_DEVELOPER");
    qputenv("TESSELO_DEVELOPER", environment);
    const StartupOptions options = StartupOptionsFrom(ReadStartupArguments(arguments));
    qputenv("TESSELO_DEVELOPER", saved);
    QCOMPARE(options.developerMode, developer);

    MainWindow window(m_settings, options);
    const QWidget* panel = Control<QWidget>(window, "menuPanel");
    // isVisibleTo is relative to the panel, so it answers even though the window is never shown.
    QCOMPARE(Control<QPushButton>(window, "testValuesButton")->isVisibleTo(panel), developer);
    QCOMPARE(Control<QPushButton>(window, "developerTestButton")->isVisibleTo(window.ContentArea()),
             developer);
    // In developer mode the About button offers its own context menu; otherwise it has none.
    QCOMPARE(Control<QPushButton>(window, "aboutButton")->contextMenuPolicy(),
             developer ? Qt::CustomContextMenu : Qt::NoContextMenu);
    // The panel's other buttons close up, in their order, and every one can be used.
    const QStringList names{"clearFieldsButton", "settingsButton", "saveAsDefaultButton",
                            "saveTemplateButton"};
    // The first button sits at y 7. When the test-values button is shown it takes that place, so
    // the first of these starts at 7 + 37 = 44. Each next button is 37 pixels lower.
    int top = developer ? 44 : 7;
    for (const QString& name : names) {
        auto* button = Control<QPushButton>(window, name);
        QCOMPARE(button->y(), top);
        QVERIFY(button->isEnabled());
        top += 37;
    }
    // The panel's height is the last button's y plus 25 and 8. Without developer mode the last is
    // at 7 + 3·37 = 118, giving 151; with it, 155 + 33 = 188.
    QCOMPARE(panel->height(), top - 37 + 25 + 8);
}

void MainWindowTest::menuPanelFromTheKeyboard() {
    ScriptedDialogs dialogs;
    MainWindow window(m_settings);
    ShowAndFocus(window);
    auto* menu = Control<QPushButton>(window, "menuButton");
    auto* panel = Control<QWidget>(window, "menuPanel");
    // The timer that checks the panel after it opens, found by its object name.
    auto* timer = window.findChild<QTimer*>("menuPanelTimer");
    menu->setFocus();
    // Space presses the Menu button: the panel opens, and the focus goes to its first button,
    // Clear Fields.
    QTest::keyClick(menu, Qt::Key_Space);
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(window, "clearFieldsButton"));

    // The timer finds the focus in the panel and leaves it open.
    QVERIFY(timer->isActive());
    // Waits up to five seconds for the timer to run out. The panel must still be open afterwards,
    // because the focus is inside it.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
    QVERIFY(panel->isVisible());

    // Tab walks through its buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(window, "settingsButton"));

    // Escape closes it and gives the focus back to "Menu".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), menu);

    // Leaving it with the focus closes it.
    QTest::keyClick(menu, Qt::Key_Space);
    QVERIFY(panel->isVisible());
    // QTRY_VERIFY lets the panel close on a later turn of the event loop, not only at once.
    Control<QWidget>(window, "placeEdit")->setFocus();
    QTRY_VERIFY(!panel->isVisible());
}

void MainWindowTest::keysReachTheCommands() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    FixedClock clock(March7);
    m_settings = app::Opening();
    MainWindow window(m_settings);
    ShowAndFocus(window);

    // Ctrl+P makes the draft: exactly one file is opened, and it lies in the temp folder.
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(opened.files.size(), 1);
    QVERIFY(opened.files.front().startsWith(m_settings.context.tempFolder));

    // A complete form, so Ctrl+Shift+P goes straight to the save dialog with no confirmation
    // scripted.
    Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("Anna"));
    Control<QLineEdit>(window, "speciesEdit")->setText(QStringLiteral("Pogona vitticeps"));
    Control<QPushButton>(window, "moreFemalesButton")->click();
    Control<QLineEdit>(window, "placeEdit")->setText(QStringLiteral("Jena"));
    dialogs.saveAnswers = {home.file("final.pdf")};
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QVERIFY(QFileInfo::exists(home.file("final.pdf")));

    // F1 opens the help as a child of the form, found by its type; it is closed again before the
    // mnemonic checks.
    QTest::keyClick(&window, Qt::Key_F1);
    const auto helps = window.findChildren<HelpWindow*>();
    QCOMPARE(helps.size(), 1);
    QVERIFY(helps.front()->isVisible());
    QCOMPARE(helps.front()->windowTitle(), QStringLiteral("Tesselo Help"));
    helps.front()->close();

    // Every push button of the window carries a mnemonic, except the counters' + and -.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString text = button->text();
        if (text == QLatin1String("+") || text == QLatin1String("-")) {
            continue;
        }
        QVERIFY2(text.contains(QLatin1Char('&')), qPrintable(button->objectName() + ": " + text));
    }
    // Alt and a letter press that button: "Create PDF" asks nothing now.
    dialogs.saveAnswers = {home.file("by-mnemonic.pdf")};
    // The form is still complete from above, so only the save answer is used. QTRY waits in case
    // the press is handled on a later turn of the event loop.
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(QFileInfo::exists(home.file("by-mnemonic.pdf")));
}
