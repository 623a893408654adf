/*
 * Drives the main window's commands through their buttons and menu items. It runs in a temporary
 * home with a fixed clock, scripted dialogs and a recorder in place of the PDF viewer. init makes
 * these afresh for every test and takes the settings of a start in that home. cleanup first closes
 * every top-level window, then drops the fakes in the reverse order of their creation. The tests
 * check where previews, certificates and templates are written, which folder each dialog starts in
 * and which settings a command updates. They also check that the wait pointer shows only while a
 * command runs, and how the menu panel shows and hides on its timer.
 */
#include "TestControls.h"
#include "TestScreen.h"
#include "TestSupport.h"

#include "app/App.h"
#include "platform/widgets/WidgetDialogs.h"
#include "record/TemplateFiles.h"
#include "ui/AboutWindow.h"
#include "ui/DeveloperTestWindow.h"
#include "ui/MainWindow.h"
#include "ui/Rectangle.h"
#include "ui/SettingsWindow.h"
#include "ui/TemplateDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Names only, sorted by name, so a comparison against a fixed list doesn't depend on directory
// order.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Gives the form an owner, species, animals and place, so Create PDF goes straight to its save
// dialog; one click on the males button adds one male.
void fillSomeFields(MainWindow& w) {
    Control<QLineEdit>(w, "newOwnerNameEdit")->setText(QStringLiteral("Reptile House"));
    Control<QPlainTextEdit>(w, "newOwnerAddressEdit")
        ->setPlainText(QStringLiteral("Hafenstraße 3\n20359 Hamburg"));
    Control<QLineEdit>(w, "speciesEdit")->setText(QStringLiteral("Pogona vitticeps"));
    Control<QPushButton>(w, "moreMalesButton")->click();
    Control<QComboBox>(w, "originCombo")->setCurrentIndex(2);
    Control<QLineEdit>(w, "importCountryEdit")->setText(QStringLiteral("Australia"));
    Control<QLineEdit>(w, "placeEdit")->setText(QStringLiteral("Hamburg"));
}

// Only visible windows count, so a window that was made but is hidden or already closed doesn't
// look like a second one.
template <class Window> QList<Window*> openWindows() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            found << window;
        }
    }
    return found;
}

// Searches under the menu bar by object name and gives null when no action has that name.
QAction* menuItem(MainWindow& w, const char* name) {
    return w.menuBar()->findChild<QAction*>(QLatin1String(name));
}

// While a command is in its dialog (or hands its PDF to the viewer), notes
// the pointer over the control that started it and over the window. Every
// dialog is cancelled.
class PointerProbe {
public:
    // Installs handlers for the save dialog, the open dialog and opening a file, and leaves every
    // other slot empty. Each handler notes both cursor shapes at that moment; the dialogs answer
    // with a cancel and the open reports success. The handlers that were in place are kept for the
    // destructor.
    PointerProbe(const QWidget* started, const QWidget* window) {
        auto note = [this, started, window] {
            onStarter.push_back(started->cursor().shape());
            onWindow.push_back(window->cursor().shape());
        };
        m_dialogs = platform::SetDialogHandlers({
            [note](const platform::SaveFileRequest&) -> std::optional<QString> {
                note();
                return std::nullopt;
            },
            [note](const platform::OpenFileRequest&) -> std::optional<QString> {
                note();
                return std::nullopt;
            },
            {},
            {},
            {},
            {},
            {},
            {},
        });
        m_open = platform::SetOpenHandlers({[note](const QString&) {
                                                note();
                                                return true;
                                            },
                                            {},
                                            {}});
    }
    // Puts back the handlers that were in place before, so the test's scripted dialogs answer
    // again once the probe's scope ends.
    ~PointerProbe() {
        platform::SetDialogHandlers(std::move(m_dialogs));
        platform::SetOpenHandlers(std::move(m_open));
    }
    // Copying is deleted so each installation is restored exactly once.
    PointerProbe(const PointerProbe&) = delete;
    PointerProbe& operator=(const PointerProbe&) = delete;

    // One entry per dialog or open call, in call order.
    std::vector<Qt::CursorShape> onStarter;
    std::vector<Qt::CursorShape> onWindow;

private:
    platform::DialogHandlers m_dialogs;
    platform::OpenHandlers m_open;
};

} // namespace

// Every test gets its own temporary home, a clock fixed at 2024-03-05 14:07:09, scripted dialogs,
// an open recorder and settings from init.
class TestCommands : public QObject {
    Q_OBJECT

private slots:
    // The fixed clock makes the preview name tmp20240305140709.pdf and the suggested names' date
    // 2024-03-05; the settings are read after the home is made, so their folders lie inside it.
    void init() {
        m_home = std::make_unique<TempHome>();
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_opened = std::make_unique<OpenRecorder>();
        m_settings = app::Opening();
    }

    // Windows are closed while the fakes still exist, so whatever a closing window does still
    // reaches the scripted dialogs and the temporary home.
    void cleanup() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            widget->close();
        }
        m_opened.reset();
        m_dialogs.reset();
        m_clock.reset();
        m_home.reset();
    }

    // A preview asks for no save dialog, writes one draft named from the clock into the temporary
    // folder, hands it to the viewer and leaves the form unchanged; the button's pointer is the
    // arrow again.
    void previewWritesADraftIntoTheTemporaryFolder() {
        MainWindow w(m_settings);
        const CertificateRecord before = w.RecordFromControls();
        Control<QPushButton>(w, "previewPdfButton")->click();

        const QString draft = QDir(m_settings.context.tempFolder).filePath("tmp20240305140709.pdf");
        QCOMPARE(filesIn(m_settings.context.tempFolder), QStringList{"tmp20240305140709.pdf"});
        QCOMPARE(m_opened->files, QStringList{draft});
        QVERIFY(m_dialogs->saveRequests.empty());
        QVERIFY(w.RecordFromControls() == before);
        QCOMPARE(Control<QPushButton>(w, "previewPdfButton")->cursor().shape(), Qt::ArrowCursor);
    }

    // With no viewer the draft is still written and a warning names its path; once a viewer is
    // back, a second preview adds no warning.
    void previewWithoutViewerSaysWhereTheFileIs() {
        MainWindow w(m_settings);
        m_opened->viewerAvailable = false;
        Control<QPushButton>(w, "previewPdfButton")->click();
        const QString draft = QDir(m_settings.context.tempFolder).filePath("tmp20240305140709.pdf");
        QVERIFY(QFileInfo::exists(draft));
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains(draft));

        m_opened->viewerAvailable = true;
        Control<QPushButton>(w, "previewPdfButton")->click();
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
    }

    // The first save starts on the desktop and suggests the dated name with the owner. Afterwards
    // documentsFolder is the chosen file's folder, and the PDF was handed to the viewer.
    void createPdfWritesWhereTheDialogSays() {
        MainWindow w(m_settings);
        fillSomeFields(w);
        const QString certificates = m_home->file("Certificates");
        QDir().mkpath(certificates);
        m_dialogs->saveAnswers = {certificates + "/chosen.pdf"};

        Control<QPushButton>(w, "createPdfButton")->click();
        QCOMPARE(m_dialogs->saveRequests.size(), size_t(1));
        const auto& request = m_dialogs->saveRequests.front();
        QCOMPARE(request.suggestedName,
                 QStringLiteral("Certificate_of_Origin – 2024-03-05 – Reptile House.pdf"));
        QCOMPARE(request.startFolder, m_home->desktop());
        QVERIFY(QFileInfo(certificates + "/chosen.pdf").size() > 0);
        QCOMPARE(m_settings.documentsFolder, certificates);
        QCOMPARE(m_opened->files, QStringList{certificates + "/chosen.pdf"});
        QCOMPARE(Control<QPushButton>(w, "createPdfButton")->cursor().shape(), Qt::ArrowCursor);

        // The next certificate is offered in that folder; a cancel writes nothing.
        Control<QPushButton>(w, "createPdfButton")->click();
        // The second dialog starts in the folder of the first save; no file is added and
        // documentsFolder keeps that folder.
        QCOMPARE(m_dialogs->saveRequests.back().startFolder, certificates);
        QCOMPARE(filesIn(certificates), QStringList{"chosen.pdf"});
        QCOMPARE(m_settings.documentsFolder, certificates);
        // Create PDF leaves no draft behind in the temporary folder.
        QVERIFY(filesIn(m_settings.context.tempFolder).isEmpty());
    }

    // A save into a folder that doesn't exist gives one warning naming the path, hands nothing to
    // the viewer and leaves documentsFolder at the desktop.
    void failedCertificateIsShown() {
        MainWindow w(m_settings);
        fillSomeFields(w);
        m_dialogs->saveAnswers = {m_home->file("missing/folder/c.pdf")};
        Control<QPushButton>(w, "createPdfButton")->click();
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains("missing/folder/c.pdf"));
        QVERIFY(m_opened->files.isEmpty());
        QCOMPARE(m_settings.documentsFolder, m_home->desktop());
        QCOMPARE(Control<QPushButton>(w, "createPdfButton")->cursor().shape(), Qt::ArrowCursor);
    }

    // Each command is started once from its button, and each of the three template commands once
    // from its menu item; the empty column tells which.
    void waitPointerWhileACommandRuns_data() {
        QTest::addColumn<QString>("button"); // empty: started by the menu item
        QTest::addColumn<QString>("item");
        QTest::newRow("Load Template") << "loadTemplateButton"
                                       << "";
        QTest::newRow("Save Template") << "saveTemplateButton"
                                       << "";
        QTest::newRow("Save as Default") << "saveAsDefaultButton"
                                         << "";
        QTest::newRow("Preview PDF") << "previewPdfButton"
                                     << "";
        QTest::newRow("Create PDF") << "createPdfButton"
                                    << "";
        QTest::newRow("LoadTemplate item") << ""
                                           << "loadTemplateAction";
        QTest::newRow("SaveTemplate item") << ""
                                           << "saveTemplateAction";
        QTest::newRow("SaveAsDefault item") << ""
                                            << "saveAsDefaultAction";
    }

    void waitPointerWhileACommandRuns() {
        QFETCH(QString, button);
        QFETCH(QString, item);
        // Without its folder the default template is saved through the dialog.
        m_settings.context.defaultTemplateFile = m_home->file("missing/defaultTemplate.tslx");
        MainWindow w(m_settings);
        if (button == QLatin1String("createPdfButton")) {
            // A form without owner, species, animals or place would be asked about first.
            fillSomeFields(w);
        }
        // With an empty button name nothing is found, so the window is the starter and the menu
        // item is triggered.
        auto* pushed = w.findChild<QPushButton*>(button);
        const QWidget* started = pushed ? static_cast<QWidget*>(pushed) : &w;
        {
            PointerProbe probe(started, &w);
            if (pushed) {
                pushed->click();
            } else {
                menuItem(w, qPrintable(item))->trigger();
            }
            // Exactly one dialog or open call happened, and at that moment the starter showed the
            // wait pointer.
            QCOMPARE(probe.onStarter, std::vector<Qt::CursorShape>{Qt::WaitCursor});
            if (pushed) {
                // For a button only the button waits and the window keeps the arrow; for a menu
                // item the starter is the window itself.
                QCOMPARE(probe.onWindow, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
            }
        }
        // The standard arrow afterwards, not the pointing hand.
        QCOMPARE(started->cursor().shape(), Qt::ArrowCursor);
    }

    // Save as Default writes to the settings' defaultTemplateFile without a dialog, and a new
    // window built from the same settings loads it, origin index included.
    void saveAsDefaultIsLoadedByTheNextWindow() {
        CertificateRecord saved;
        {
            MainWindow w(m_settings);
            fillSomeFields(w);
            saved = w.RecordFromControls();
            Control<QPushButton>(w, "saveAsDefaultButton")->click();
            QVERIFY(m_dialogs->saveRequests.empty());
            QCOMPARE(Control<QPushButton>(w, "saveAsDefaultButton")->cursor().shape(),
                     Qt::ArrowCursor);
        }
        QVERIFY(QFileInfo::exists(m_settings.context.defaultTemplateFile));
        QCOMPARE(m_settings.templatesFolder, m_home->documents());

        MainWindow next(m_settings);
        QVERIFY(next.RecordFromControls() == saved);
        QCOMPARE(Control<QComboBox>(next, "originCombo")->currentIndex(), 2);
    }

    // The suggested name is the clock's date and the owner. The first answer has no extension and
    // is written as .tslx, and its folder becomes templatesFolder. The second answer's folder
    // doesn't exist, so that save warns and templatesFolder keeps the first folder.
    void saveTemplateThroughTheDialog() {
        MainWindow w(m_settings);
        fillSomeFields(w);
        const QString other = m_home->file("Templates");
        QDir().mkpath(other);
        m_dialogs->saveAnswers = {other + "/clutch", m_home->file("gone/t.tslx")};

        Control<QPushButton>(w, "saveTemplateButton")->click();
        QCOMPARE(m_dialogs->saveRequests.front().suggestedName,
                 QStringLiteral("20240305 - Reptile House"));
        QCOMPARE(m_dialogs->saveRequests.front().startFolder, m_home->documents());
        QVERIFY(QFileInfo::exists(other + "/clutch.tslx"));
        QCOMPARE(m_settings.templatesFolder, other);

        Control<QPushButton>(w, "saveTemplateButton")->click();
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains("gone/t.tslx"));
        QCOMPARE(m_settings.templatesFolder, other);
    }

    // The first open is cancelled and gives no warning. The second file's QuantityMales holds
    // text, so reading it fails and the warning names both the file and that key. The form is
    // unchanged either time.
    void loadTemplateCancelledOrUnreadableKeepsTheForm() {
        MainWindow w(m_settings);
        fillSomeFields(w);
        const CertificateRecord before = w.RecordFromControls();
        const QString bad = m_home->file("bad.tslx");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"QuantityMales": "lots"})");
        file.close();
        m_dialogs->openAnswers = {std::nullopt, bad};
        // The typed form is to be replaced: asked first, both times discarded.
        m_dialogs->saveChangesAnswers = {platform::SaveChoice::Discard,
                                         platform::SaveChoice::Discard};

        Control<QPushButton>(w, "loadTemplateButton")->click();
        QVERIFY(w.RecordFromControls() == before);
        QVERIFY(m_dialogs->warnings.empty());

        Control<QPushButton>(w, "loadTemplateButton")->click();
        QVERIFY(w.RecordFromControls() == before);
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains(bad));
        QVERIFY(m_dialogs->warnings.front().explanation.contains("QuantityMales"));
        QCOMPARE(Control<QPushButton>(w, "loadTemplateButton")->cursor().shape(), Qt::ArrowCursor);
    }

    // The template is written first with TemplateWriteFormA. The open dialog starts in the
    // documents folder, and after loading, templatesFolder is the template's folder.
    void loadTemplateFillsTheForm() {
        const QString folder = m_home->file("Templates");
        QDir().mkpath(folder);
        CertificateRecord record;
        record.species = QStringLiteral("Testudo hermanni");
        record.originIndex = 3;
        SetOriginFlags(record, 3);
        QString unused;
        QCOMPARE(TemplateWriteFormA(record, unused, folder + "/t.tslx").status,
                 TemplateStatus::Done);

        MainWindow w(m_settings);
        m_dialogs->openAnswers = {folder + "/t.tslx"};
        Control<QPushButton>(w, "loadTemplateButton")->click();
        QCOMPARE(Control<QLineEdit>(w, "speciesEdit")->text(), QStringLiteral("Testudo hermanni"));
        QCOMPARE(Control<QComboBox>(w, "originCombo")->currentIndex(), 3);
        QCOMPARE(m_settings.templatesFolder, folder);
        QCOMPARE(m_dialogs->openRequests.front().startFolder, m_home->documents());
    }

    // The panel's timing as asserted: 1500 ms after Menu while the pointer hasn't entered; stopped
    // while the pointer is over the panel or its buttons; 300 ms once it leaves.
    void menuPanelComesAndGoes() {
        MainWindow w(m_settings, {.developerMode = true}); // the panel with all five buttons
        auto* panel = Control<Rectangle>(w, "menuPanel");
        auto* timer = Control<QTimer>(w, "menuPanelTimer");
        QVERIFY(!panel->isVisible());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* content = w.ContentArea();
        // Points of the content area: in the shown panel beside its buttons,
        // on its "Clear Fields" button, and far from it.
        const QPoint inPanel(112, 485);
        const QPoint onButton(150, 540);
        const QPoint away(600, 100);
        auto moveTo = [content](const QPoint& at) {
            QTest::mouseMove(content, at);
            QTest::qWait(20);
        };

        QTest::mouseClick(Control<QPushButton>(w, "menuButton"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->pos(), QPoint(109, 482));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1500);

        // The pointer inside the panel, its buttons included, keeps it open.
        moveTo(inPanel);
        QVERIFY(!timer->isActive());
        moveTo(onButton);
        QCOMPARE(content->childAt(onButton), Control<QPushButton>(w, "clearFieldsButton"));
        QVERIFY(!timer->isActive());
        // A button of the panel leaves it open.
        m_dialogs->confirmAnswers = {false};
        QTest::mouseClick(Control<QPushButton>(w, "clearFieldsButton"), Qt::LeftButton);
        QCOMPARE(m_dialogs->confirmRequests.size(), size_t(1));
        // No hiding is pending: the pointer is still on the panel.
        QVERIFY(!timer->isActive());
        QVERIFY(panel->isVisible());

        // Leaving it: hidden 300 ms later.
        moveTo(away);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 300);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 2000);
        // A firing while hidden changes nothing.
        timer->start(0);
        QTRY_VERIFY(!timer->isActive());
        QVERIFY(!panel->isVisible());

        // Pressing "Menu" while shown places it again and restarts the long period.
        QTest::mouseClick(Control<QPushButton>(w, "menuButton"), Qt::LeftButton);
        moveTo(inPanel);
        moveTo(away);
        QCOMPARE(timer->interval(), 300);
        // A second Menu press while the short hide is pending switches the timer back to the long
        // period.
        QTest::mouseClick(Control<QPushButton>(w, "menuButton"), Qt::LeftButton);
        QCOMPARE(timer->interval(), 1500);
        QVERIFY(timer->isActive());
        QVERIFY(panel->isVisible());
        // Never entered, it hides after the long period.
        QTest::qWait(1000);
        // After 1000 of the 1500 ms the panel still shows.
        QVERIFY(panel->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 4000);
    }

    void menuPanelStaysWhileItsDialogIsOpen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pointerLeaves");
        for (const char* button : {"testValuesButton", "clearFieldsButton", "saveTemplateButton"}) {
            QTest::addRow("%s, pointer stays", button) << button << false;
            QTest::addRow("%s, pointer moves away", button) << button << true;
        }
    }

    // The program's own dialogs, each a real modal window, closed by a timer
    // well after the panel's 300 ms; the pointer really on the pressed button.
    void menuPanelStaysWhileItsDialogIsOpen() {
        QFETCH(QString, button);
        QFETCH(bool, pointerLeaves);
        // Members are built before the constructor's body, so the scripted handlers are saved and
        // emptied before the real widget dialogs are installed; the destructor puts the scripted
        // ones back.
        struct RealDialogs {
            platform::DialogHandlers saved = platform::SetDialogHandlers({});
            RealDialogs() { platform::InstallWidgetDialogs(); }
            ~RealDialogs() { platform::SetDialogHandlers(std::move(saved)); }
            RealDialogs(const RealDialogs&) = delete;
            RealDialogs& operator=(const RealDialogs&) = delete;
        } real;
        MainWindow w(m_settings, {.developerMode = true}); // "Test Values" is a developer aid
        auto* panel = Control<Rectangle>(w, "menuPanel");
        auto* timer = Control<QTimer>(w, "menuPanelTimer");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseMove(w.ContentArea(), QPoint(600, 100)); // wherever an earlier test left it
        QTest::mouseClick(Control<QPushButton>(w, "menuButton"), Qt::LeftButton);
        auto* pressed = panel->findChild<QPushButton*>(button);
        QVERIFY(pressed);
        // The pointer rests on the button, so the panel's timer is stopped before the dialog
        // opens.
        QTest::mouseMove(pressed, QPoint(20, 10));
        QVERIFY(panel->isVisible());
        QVERIFY(!timer->isActive());

        const QPoint away = w.ContentArea()->mapToGlobal(QPoint(600, 100));
        QString dialogShown;
        bool panelShownDuringDialog = false;
        // The click below blocks in the modal dialog's loop. At 900 ms, well past the 300 ms hide
        // delay, this notes which dialog is open and whether the panel still shows. It can also
        // move the real pointer away, and then it rejects the dialog. With no modal dialog it does
        // nothing, and the check after the click fails.
        QTimer::singleShot(900, &w, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            dialogShown = QLatin1String(dialog->metaObject()->className());
            panelShownDuringDialog = panel->isVisible();
            if (pointerLeaves) {
                QCursor::setPos(away);
            }
            dialog->reject();
        });
        QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY2(!dialogShown.isEmpty(), "no dialog window opened");
        QVERIFY(panelShownDuringDialog);

        // A pointer that left during the dialog arms the short hide once the dialog closes.
        if (pointerLeaves) {
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 300);
            QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 2000);
        } else {
            // Waiting longer than 300 ms shows that no hide was pending.
            QTest::qWait(500);
            QVERIFY2(panel->isVisible(), qPrintable(dialogShown));
            QVERIFY(!timer->isActive());
            // Leaving it afterwards still hides it.
            QTest::mouseMove(panel, QPoint(5, 5));
            QTest::mouseMove(w.ContentArea(), QPoint(600, 100));
            QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 2000);
        }
    }

    // The answers are used in order. The refusal keeps the form. The acceptance clears it to what
    // a fresh window from the same settings shows, with dateEdit disabled and the quantity code
    // 0,0.
    void clearFieldsAsksFirst() {
        MainWindow w(m_settings);
        fillSomeFields(w);
        const CertificateRecord filled = w.RecordFromControls();
        m_dialogs->confirmAnswers = {false, true};

        Control<QPushButton>(w, "clearFieldsButton")->click();
        QVERIFY(w.RecordFromControls() == filled);
        const auto& question = m_dialogs->confirmRequests.front();
        QCOMPARE(question.actionCaption, QStringLiteral("Clear all fields"));
        QCOMPARE(question.message, QStringLiteral("Do you want to clear all fields?"));
        QCOMPARE(question.explanation, QStringLiteral("Your current values will be lost."));

        Control<QPushButton>(w, "clearFieldsButton")->click();
        MainWindow fresh(m_settings);
        QVERIFY(w.RecordFromControls() == fresh.RecordFromControls());
        QVERIFY(!Control<QLineEdit>(w, "dateEdit")->isEnabled());
        QCOMPARE(Control<QLabel>(w, "quantityCodeLabel")->text(), QStringLiteral("0,0"));
    }

    // The form first gets values, some of them in fields the test values don't name, so the end of
    // the test can tell replaced fields from kept ones.
    void testValuesAskFirst() {
        MainWindow w(m_settings);
        Control<QComboBox>(w, "originCombo")->setCurrentIndex(2);
        Control<QLineEdit>(w, "importCountryEdit")->setText(QStringLiteral("Ghana"));
        Control<QLineEdit>(w, "importPermitNoEdit")->setText(QStringLiteral("P-77"));
        Control<QComboBox>(w, "markingMethodCombo")->setCurrentIndex(2);
        Control<QLineEdit>(w, "individualNoEdit")->setText(QStringLiteral("4711"));
        Control<QCheckBox>(w, "parentsMarkingNotPossibleCheck")->setChecked(false);
        Control<QPlainTextEdit>(w, "previousOwnerAddressEdit")
            ->setPlainText(QStringLiteral("Old 1\nOld 2\nOld 3\nOld 4"));
        const CertificateRecord before = w.RecordFromControls();
        m_dialogs->confirmAnswers = {false, true};

        Control<QPushButton>(w, "testValuesButton")->click();
        QVERIFY(w.RecordFromControls() == before);
        const auto& question = m_dialogs->confirmRequests.front();
        QCOMPARE(question.actionCaption, QStringLiteral("Load Test Values"));
        QCOMPARE(question.message, QStringLiteral("Do you want to load the Test Values?"));
        QCOMPARE(question.explanation, QStringLiteral("Your current values will be lost."));

        Control<QPushButton>(w, "testValuesButton")->click();
        QCOMPARE(Control<QLineEdit>(w, "newOwnerNameEdit")->text(),
                 QStringLiteral("Maximilian Mustermann"));
        QCOMPARE(Control<QPlainTextEdit>(w, "newOwnerAddressEdit")->toPlainText(),
                 QStringLiteral("Kleiner Werg 14\n12345 Musterstadt\nGermany"));
        QCOMPARE(Control<QLineEdit>(w, "previousOwnerNameEdit")->text(),
                 QStringLiteral("Renate Sample"));
        QCOMPARE(Control<QPlainTextEdit>(w, "previousOwnerAddressEdit")->toPlainText(),
                 QStringLiteral("Lindenstrasse 1234\n12345 Bielefeld\nDeutschland"));
        QCOMPARE(Control<QLineEdit>(w, "speciesEdit")->text(),
                 QStringLiteral("Salamandra salamandra longirostris"));
        QCOMPARE(Control<QLineEdit>(w, "commonNameEdit")->text(),
                 QStringLiteral("Long-Snouted Salamander"));
        // Counts of 2, 1 and 3 show in the three labels and combine, in that order, into the
        // quantity code 2,1,3.
        QCOMPARE(w.RecordFromControls().males, 2);
        QCOMPARE(w.RecordFromControls().females, 1);
        QCOMPARE(w.RecordFromControls().unknownSex, 3);
        QCOMPARE(Control<QLabel>(w, "malesCount")->text(), QStringLiteral("2"));
        QCOMPARE(Control<QLabel>(w, "femalesCount")->text(), QStringLiteral("1"));
        QCOMPARE(Control<QLabel>(w, "unknownSexCount")->text(), QStringLiteral("3"));
        QCOMPARE(Control<QLabel>(w, "quantityCodeLabel")->text(), QStringLiteral("2,1,3"));
        QCOMPARE(Control<QLineEdit>(w, "ageEdit")->text(), QStringLiteral("CB 09/2021"));
        QCOMPARE(Control<QLineEdit>(w, "sizeEdit")->text(), QStringLiteral("ca.12 - 16 cm"));
        QCOMPARE(Control<QLineEdit>(w, "weightEdit")->text(), QStringLiteral("25 gr each"));
        QCOMPARE(Control<QLineEdit>(w, "stockbookNoEdit")->text(), QStringLiteral("10023 - 10028"));
        QCOMPARE(Control<QLineEdit>(w, "certificateNoEdit")->text(),
                 QStringLiteral("HB2019/656778&213"));
        // Marking method index 0 disables individualNoEdit and empties it.
        QCOMPARE(Control<QComboBox>(w, "markingMethodCombo")->currentIndex(), 0);
        QVERIFY(!Control<QLineEdit>(w, "individualNoEdit")->isEnabled());
        QVERIFY(Control<QLineEdit>(w, "individualNoEdit")->text().isEmpty());
        QCOMPARE(Control<QLineEdit>(w, "specificCharacteristicEdit")->text(),
                 QStringLiteral("Animal 10025 is missing a leg."));
        QCOMPARE(Control<QComboBox>(w, "originCombo")->currentIndex(), 0);
        QVERIFY(Control<Rectangle>(w, "ownBreedingPanel")->isVisibleTo(&w));
        QVERIFY(!Control<Rectangle>(w, "importPanel")->isVisibleTo(&w));
        QCOMPARE(Control<QLineEdit>(w, "parentMaleStockbookNoEdit")->text(),
                 QStringLiteral("9044"));
        QCOMPARE(Control<QLineEdit>(w, "parentMaleMarkingEdit")->text(),
                 QStringLiteral("marking not possible"));
        QCOMPARE(Control<QLineEdit>(w, "parentFemaleStockbookNoEdit")->text(),
                 QStringLiteral("9445"));
        QCOMPARE(Control<QLineEdit>(w, "parentFemaleMarkingEdit")->text(),
                 QStringLiteral("marking not possible"));
        QCOMPARE(Control<QLineEdit>(w, "remarkEdit")->text(),
                 QStringLiteral("The new owner was informed about the "
                                "requirements for keeping this species."));
        QCOMPARE(Control<QLineEdit>(w, "placeEdit")->text(),
                 QStringLiteral("Jerez de la Frontera, Spain"));
        QVERIFY(Control<QLineEdit>(w, "dateEdit")->isEnabled());
        QCOMPARE(Control<QLineEdit>(w, "dateEdit")->text(), QStringLiteral("16.6.2024"));
        // The parents' check box is not touched: the marking fields stay enabled.
        QVERIFY(!Control<QCheckBox>(w, "parentsMarkingNotPossibleCheck")->isChecked());
        QVERIFY(Control<QLineEdit>(w, "parentMaleMarkingEdit")->isEnabled());
        QVERIFY(Control<QLineEdit>(w, "parentFemaleMarkingEdit")->isEnabled());
        // Controls the test values do not name keep what they held.
        QCOMPARE(Control<QLineEdit>(w, "importCountryEdit")->text(), QStringLiteral("Ghana"));
        QCOMPARE(Control<QLineEdit>(w, "importPermitNoEdit")->text(), QStringLiteral("P-77"));
    }

    // The Open, Save and Quit actions carry the standard shortcuts. Then Save as Default, Save
    // Template and Load Template run from the menu as from the buttons, and the window's pointer
    // is the arrow afterwards.
    void menuItemsRunTheCommands() {
        MainWindow w(m_settings);
        for (const auto& [name, key] : {std::pair{"loadTemplateAction", QKeySequence::Open},
                                        {"saveTemplateAction", QKeySequence::Save},
                                        {"quitAction", QKeySequence::Quit}}) {
            QAction* action = menuItem(w, name);
            QVERIFY2(action, name);
            QCOMPARE(action->shortcut(), QKeySequence(key));
        }
        QVERIFY(menuItem(w, "saveAsDefaultAction"));

        fillSomeFields(w);
        menuItem(w, "saveAsDefaultAction")->trigger();
        QVERIFY(QFileInfo::exists(m_settings.context.defaultTemplateFile));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);

        m_dialogs->saveAnswers = {m_home->file("Documents/menu.tslx")};
        menuItem(w, "saveTemplateAction")->trigger();
        QVERIFY(QFileInfo::exists(m_home->file("Documents/menu.tslx")));

        // Clearing first means the owner's name can only come from the loaded template; the
        // discard answer meets the question about replacing the form.
        w.ClearFields();
        m_dialogs->saveChangesAnswers = {platform::SaveChoice::Discard};
        m_dialogs->openAnswers = {m_home->file("Documents/menu.tslx")};
        menuItem(w, "loadTemplateAction")->trigger();
        QCOMPARE(Control<QLineEdit>(w, "newOwnerNameEdit")->text(),
                 QStringLiteral("Reptile House"));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }

    // The button and the menu item reach the same settings window; the second request doesn't open
    // another.
    void settingsWindowFromTheMenuAndThePanel() {
        MainWindow w(m_settings);
        QVERIFY(Control<QPushButton>(w, "settingsButton")->isEnabled());
        Control<QPushButton>(w, "settingsButton")->click();
        QCOMPARE(openWindows<SettingsWindow>().size(), 1);
        menuItem(w, "settingsAction")->trigger();
        QCOMPARE(openWindows<SettingsWindow>().size(), 1);
    }

    // Three requests by button and menu leave one visible About window.
    void aboutOpensOnce() {
        MainWindow w(m_settings);
        Control<QPushButton>(w, "aboutButton")->click();
        menuItem(w, "aboutAction")->trigger();
        Control<QPushButton>(w, "aboutButton")->click();
        QCOMPARE(openWindows<AboutWindow>().size(), 1);
    }

    // Each way of quitting emits QuitRequested once: the close button, the Quit item and closing
    // the shown window.
    void closeQuits() {
        MainWindow w(m_settings);
        QSignalSpy quit(&w, &MainWindow::QuitRequested);
        Control<QPushButton>(w, "closeButton")->click();
        QCOMPARE(quit.count(), 1);
        menuItem(w, "quitAction")->trigger();
        QCOMPARE(quit.count(), 2);
        w.show();
        w.close();
        QCOMPARE(quit.count(), 3);
    }

    // Two clicks leave one visible developer test window.
    void testButtonOpensTheTestWindow() {
        MainWindow w(m_settings, {.developerMode = true});
        QVERIFY(Control<QPushButton>(w, "developerTestButton")->isVisibleTo(&w));
        Control<QPushButton>(w, "developerTestButton")->click();
        Control<QPushButton>(w, "developerTestButton")->click();
        QCOMPARE(openWindows<DeveloperTestWindow>().size(), 1);
    }

    void settingButtonForAdmin() {
        MainWindow w(m_settings, {.developerMode = true});
        QVERIFY(Control<QPushButton>(w, "settingsButton")->isEnabled());
        Control<QPushButton>(w, "settingsButton")->click();
        QCOMPARE(openWindows<SettingsWindow>().size(), 1);
    }

    // A mouse context-menu event sent to the About button must bring up aboutContextMenu; QTRY
    // waits for it to show.
    void aboutContextMenuOnAContextualClick() {
        MainWindow w(m_settings, {.developerMode = true});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!Control<QMenu>(w, "aboutContextMenu")->isVisible());
        QContextMenuEvent click(
            QContextMenuEvent::Mouse, QPoint(10, 10),
            Control<QPushButton>(w, "aboutButton")->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(Control<QPushButton>(w, "aboutButton"), &click);
        QTRY_VERIFY(Control<QMenu>(w, "aboutContextMenu")->isVisible());
        Control<QMenu>(w, "aboutContextMenu")->close();
    }

    // The colour items read Red, Green, Blue and None but show the messages a to d. Each leaf of
    // the about menu, and each item of its submenu, shows its own caption.
    void developerAidsShowTheirTagOrCaption() {
        MainWindow w(m_settings, {.developerMode = true});
        QMenu* colours = Control<QToolButton>(w, "developerMenuButton")->menu();
        QVERIFY(colours);
        QStringList captions;
        for (QAction* action : colours->actions()) {
            captions << action->text();
            action->trigger();
        }
        QCOMPARE(captions, (QStringList{"Red", "Green", "Blue", "None"}));
        QCOMPARE(m_dialogs->messages, (QStringList{"a", "b", "c", "d"}));

        m_dialogs->messages.clear();
        QStringList items;
        for (QAction* action : Control<QMenu>(w, "aboutContextMenu")->actions()) {
            if (action->isSeparator()) {
                items << "-";
            } else if (action->menu()) {
                items << action->text();
                for (QAction* subAction : action->menu()->actions()) {
                    subAction->trigger();
                }
            } else {
                items << action->text();
                action->trigger();
            }
        }
        QCOMPARE(items, (QStringList{"Test 1", "Test 2", "Test 3", "-", "SubMenu", "-"}));
        QCOMPARE(m_dialogs->messages, (QStringList{"Test 1", "Test 2", "Test 3", "SubMenu Test 1",
                                                   "SubMenu Test 2", "SubMenu Test 3"}));
        QCOMPARE(Control<QPushButton>(w, "aboutButton")->contextMenuPolicy(),
                 Qt::CustomContextMenu);
    }

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<OpenRecorder> m_opened;
    // Taken by init from a start in the test's temporary home; commands update its folders, which
    // the tests read back.
    app::Settings m_settings; // of a start in the temporary home
};

// Runs the tests on a 1920x1080 screen, so the content-area points used by the panel tests fall on
// the same controls each time.
TESSELO_TEST_MAIN_ON_SCREEN(TestCommands, "1920x1080")
#include "tst_commands.moc"
