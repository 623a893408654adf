// The secondary windows: About, Settings and the developer test window.

#include "TestFiles.h"
#include "TestScreen.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/Maker.h"
#include "app/Translations.h"
#include "app/Version.h"
#include "platform/widgets/BreakableText.h"
#include "platform/widgets/WidgetDialogs.h"
#include "ui/AboutWindow.h"
#include "ui/DateTexts.h"
#include "ui/DeveloperTestWindow.h"
#include "ui/DonationPicture.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QEnterEvent>
#include <QFile>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QUrlQuery>
#include <QWheelEvent>

#include <memory>

namespace {

// Opens the window of the given kind over mainWindow and returns it. "About" and "Settings" are
// matched by name, and every other kind, which the rows call "Worker", opens the developer test
// window. While a window is still open, a second call returns the same widget.
QWidget* openWindow(const QString& kind, QWidget* mainWindow, app::Settings& settings) {
    if (kind == QLatin1String("About")) {
        return AboutWindow::ShowAbout(mainWindow, {});
    }
    if (kind == QLatin1String("Settings")) {
        return SettingsWindow::ShowSetting(mainWindow, settings);
    }
    return DeveloperTestWindow::ShowWorker(mainWindow);
}

// Finds a descendant by object name, also inside tabs. The run is aborted with qFatal if it is
// missing. QVERIFY can only return from a function that returns void, and this one must return the
// pointer.
template <class Control> Control* control(QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(QLatin1String(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

// Noon in the middle of the year, so no time zone offset can move the moment into the year before
// or after.
QDateTime inYear(int year) {
    return QDateTime(QDate(year, 6, 15), QTime(12, 0));
}

// Every file and folder under a folder, with size and modification time.
QStringList snapshot(const QString& folder) {
    QStringList entries;
    // Hidden entries are included so dot files count too, and Subdirectories walks the whole tree
    // below the folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The line holds the path, the size in bytes and the modification time in milliseconds. A
        // file written again with the same content still changes its line.
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator gives no fixed order, so the list is sorted before two snapshots are compared.
    entries.sort();
    return entries;
}

// processEvents alone does not deliver DeferredDelete events. Sending them first frees windows
// that were closed for deletion, so QPointers to them become null before the test looks.
void discardClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Each test opens the secondary windows over a plain QWidget used as the main window. init creates
// that widget anew for every test and cleanup destroys it, so no window of one test survives into
// the next.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void longPathsWrapInWarnings();

    void versionLine_data();
    void versionLine();
    void donationText();
    void noDonationPageNoPicture();
    void escapeClosesTheWindows_data();
    void escapeClosesTheWindows();
    void settingsWindowKeepsTheChoices();
    void typedFolderIsTaken_data();
    void typedFolderIsTaken();
    void noticeLineEndsWithTheCurrentYear_data();
    void noticeLineEndsWithTheCurrentYear();
    void reopeningBuildsTheTextsAnew();
    void aboutCentredOnMainWindow_data();
    void aboutCentredOnMainWindow();
    void aboutWindowFrameAndFonts();
    void donationPictureFromResources();
    void pointerOverPicture();
    void picturePressOpensDonationPage();

    void oneWindowOfEachKind_data();
    void oneWindowOfEachKind();
    void closeButtonDiscardsTheWindow_data();
    void closeButtonDiscardsTheWindow();
    void controlGeometry_data();
    void controlGeometry();
    void styledWhenOpened_data();
    void styledWhenOpened();
    void settingsAndWorkerCentredOnMainScreen_data();
    void settingsAndWorkerCentredOnMainScreen();
    void settingsWindowFrame();
    void workerWindowFrameAndLists();
    void workerDefaultAndCancelButtons();
    void openingAndClosingWritesNothing();
    void workerPopupTakesTheWheelOnlyWithFocus();
    void fitIntoScreen_data();
    void fitIntoScreen();
    void guideNamesTheMenus_data();
    void guideNamesTheMenus();
    void dateTexts_data();
    void dateTexts();
    void questionBoxButtonsHaveLetters_data();
    void questionBoxButtonsHaveLetters();

private:
    std::unique_ptr<QWidget> m_main;
    app::Settings m_settings; // what the Settings window shows and changes
};

namespace {
// A donation page as a build may set it; the build's own is empty.
const QString TestDonationPage = QStringLiteral("https://donate.example.org/tesselo?via=about");
} // namespace

void WindowsTest::init() {
    // Default values, not the ones app::Opening would read; tests that need a data folder load
    // them themselves under a temporary home.
    m_settings = {};
    // A non-empty page makes About show the donation picture, and the About geometry rows expect
    // that layout.
    maker::DonationPage() = TestDonationPage;
    m_main = std::make_unique<QWidget>();
    // The geometry About centres on, unless a test moves the main window.
    m_main->setGeometry(40, 30, 710, 500);
    m_main->show();
    // Waiting until it is shown, so that activating and centring act on a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void WindowsTest::cleanup() {
    m_main.reset(); // takes its secondary windows with it
    // Windows closed earlier in the test may still wait for deferred deletion.
    discardClosedWindows();
    // Back to the build's own address, which noDonationPageNoPicture requires to be empty.
    maker::DonationPage() = QStringLiteral(TESSELO_DONATION_ADDRESS);
}

void WindowsTest::versionLine_data() {
    // Each row opens About with or without developer mode and expects the matching suffix.
    QTest::addColumn<bool>("developer");
    QTest::addColumn<QString>("mark"); // after the version (and a beta build's " BETA")

    QTest::newRow("keeper") << false << QString();
    QTest::newRow("developer") << true << QStringLiteral(" \u2013 Admin");
}

void WindowsTest::versionLine() {
    QFETCH(bool, developer);
    QFETCH(QString, mark);

    // The first member of the options is the developer flag; reopeningBuildsTheTextsAnew sets it
    // by its name.
    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {developer});
    // The build flags' marks themselves: app's table (BuildFlagsSuffix).
    const QString beta = BetaBuild ? QStringLiteral(" BETA") : QString();
    QCOMPARE(control<QLabel>(about, "versionLabel")->text(),
             QStringLiteral("Version ") + ProgramVersion() + beta + mark);
}

void WindowsTest::donationText() {
    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    // The whole English text, paragraph break included, as the label shows it with the default
    // language.
    QCOMPARE(control<QLabel>(about, "donationLabel")->text(),
             QStringLiteral("Tesselo is free software: anyone may use, share and change it (GNU "
                            "GPL, version 3 or later)."
                            "\n\n"
                            "Making and maintaining software costs money. If you use Tesselo "
                            "regularly, we would be glad of a small donation."));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tesselo"));
    // The notes name the certificate's font and its licence.
    QVERIFY(control<QLabel>(about, "copyrightLabel")
                ->text()
                .endsWith(QStringLiteral("\nPage font: Arimo, SIL Open Font License 1.1")));
}

void WindowsTest::noDonationPageNoPicture() {
    // The build's default: no donation page, so no picture and no request.
    maker::DonationPage().clear();
    // The recorder is in place while About opens, as in picturePressOpensDonationPage.
    OpenRecorder opened;
    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    QVERIFY(!control<QWidget>(about, "donationPicture")->isVisible());
    auto* text = control<QLabel>(about, "donationLabel");
    // Without the picture the label takes the whole 483 px row, instead of the 295 x 171 it has
    // beside the picture.
    QCOMPARE(text->geometry(), QRect(20, 103, 483, 48));
    // No empty middle: the copyright and Close follow the one sentence.
    QCOMPARE(about->size(), QSize(523, 329 - 123));
    QCOMPARE(control<QWidget>(about, "closeButton")->geometry(), QRect(401, 173, 102, 25));
    QVERIFY(control<QWidget>(about, "copyrightLabel")->geometry().top() >
            text->geometry().bottom());
    // heightForWidth at the label's width fits within its height, so no wrapped line is cut off.
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    QVERIFY(!text->text().contains(QStringLiteral("donation")));
    QVERIFY(text->text().startsWith(QStringLiteral("Tesselo is free software")));
    // The build default must stay empty, or cleanup would restore a real page into later tests.
    QCOMPARE(QStringLiteral(TESSELO_DONATION_ADDRESS), QString());
}

void WindowsTest::escapeClosesTheWindows_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("About") << QStringLiteral("About");
    QTest::newRow("Settings") << QStringLiteral("Settings");
    // Help is not among openWindow's kinds, so the test opens it itself.
    QTest::newRow("Help") << QStringLiteral("Help");
}

void WindowsTest::escapeClosesTheWindows() {
    QFETCH(QString, kind);
    QWidget* window = nullptr;
    if (kind == QLatin1String("About")) {
        window = AboutWindow::ShowAbout(m_main.get(), {});
    } else if (kind == QLatin1String("Settings")) {
        window = SettingsWindow::ShowSetting(m_main.get(), m_settings);
    } else {
        window = HelpWindow::ShowHelp(m_main.get());
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    // The key goes to an active window, as a real press of Escape would.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QPointer<QWidget> alive(window);
    QTest::keyClick(window, Qt::Key_Escape);
    // Escape may delete the window or only hide it; the QPointer lets the check cover both without
    // touching a deleted widget.
    QVERIFY(alive.isNull() || !alive->isVisible());
}

void WindowsTest::typedFolderIsTaken_data() {
    // kept is what the settings hold afterwards. Anything that is not an existing folder leaves
    // the default, the Desktop folder of the temporary home.
    QTest::addColumn<QString>("typed"); // ~ is the home folder
    QTest::addColumn<QString>("kept");
    QTest::newRow("an existing folder") << "~/Zertifikate"
                                        << "~/Zertifikate";
    // Surrounding spaces and a trailing slash are dropped before the folder is stored.
    QTest::newRow("with a trailing slash and spaces") << "  ~/Zertifikate/ "
                                                      << "~/Zertifikate";
    QTest::newRow("a folder that does not exist") << "~/Nirgends"
                                                  << "~/Desktop";
    QTest::newRow("a file") << "~/note.txt"
                            << "~/Desktop";
    QTest::newRow("nothing") << ""
                             << "~/Desktop";
}

void WindowsTest::typedFolderIsTaken() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // The temporary home holds the data and documents folders read by app::Opening below, so the
    // default documents folder lies under home.path().
    TempHome home;
    ScriptedDialogs dialogs;
    m_settings = app::Opening();
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Zertifikate")));
    QFile note(home.file(QStringLiteral("note.txt")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();
    // Both columns are written with ~, so the rows do not depend on where the temporary home is.
    typed.replace(QLatin1Char('~'), home.path());
    kept.replace(QLatin1Char('~'), home.path());
    QWidget* settings = SettingsWindow::ShowSetting(m_main.get(), m_settings);
    auto* edit = control<QLineEdit>(settings, "documentsFolderEdit");
    QVERIFY(!edit->isReadOnly());
    edit->setText(typed);
    // setText does not emit editingFinished, so the test emits it, as leaving the field would.
    emit edit->editingFinished();
    QCOMPARE(m_settings.documentsFolder, kept);
    // The field shows the stored folder with native separators, so a refused entry is replaced by
    // the folder kept.
    QCOMPARE(edit->text(), QDir::toNativeSeparators(kept));
    // A folder that does not exist is refused, not created.
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("Nirgends"))));
}

void WindowsTest::settingsWindowKeepsTheChoices() {
    TempHome home;
    ScriptedDialogs dialogs;
    m_settings = app::Opening();
    QWidget* settings = SettingsWindow::ShowSetting(m_main.get(), m_settings);
    QCOMPARE(control<QLineEdit>(settings, "documentsFolderEdit")->text(),
             QDir::toNativeSeparators(m_settings.documentsFolder));
    QVERIFY(control<QCheckBox>(settings, "recordInRegisterCheck")->isChecked());
    QCOMPARE(control<QComboBox>(settings, "languageCombo")->currentIndex(), 0);

    const QString folder = home.file(QStringLiteral("Zertifikate"));
    QVERIFY(QDir().mkpath(folder));
    // folderAnswers is what the scripted folder dialog will return; folderRequests counts how
    // often one was asked for.
    dialogs.folderAnswers = {folder};
    control<QPushButton>(settings, "chooseFolderButton")->click();
    QCOMPARE(dialogs.folderRequests.size(), size_t(1));
    QCOMPARE(m_settings.documentsFolder, folder);
    control<QCheckBox>(settings, "recordInRegisterCheck")->setChecked(false);
    // Each choice reaches m_settings at once, without a separate save step.
    QVERIFY(!m_settings.recordInRegister);
    // Index 2 of the language list stores "de".
    control<QComboBox>(settings, "languageCombo")->setCurrentIndex(2);
    QCOMPARE(m_settings.interfaceLanguage, QStringLiteral("de"));
    // The page "Keeper and Authority".
    auto* tabs = control<QTabWidget>(settings, "settingsTabs");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Keeper and Authority"));
    tabs->setCurrentIndex(1);
    QTest::keyClicks(control<QLineEdit>(settings, "keeperNameEdit"), QStringLiteral("Eva Novak"));
    control<QPlainTextEdit>(settings, "keeperAddressEdit")
        ->setPlainText(QStringLiteral("Hauptstraße 1\n12345 Musterstadt"));
    QTest::keyClicks(control<QLineEdit>(settings, "keeperPlaceEdit"),
                     QStringLiteral("Musterstadt"));
    QTest::keyClicks(control<QLineEdit>(settings, "keeperPhoneEdit"), QStringLiteral("0421 1"));
    QTest::keyClicks(control<QLineEdit>(settings, "authorityReferenceEdit"),
                     QStringLiteral("AZ 7"));
    control<QPlainTextEdit>(settings, "authorityAddressEdit")
        ->setPlainText(QStringLiteral("Am Amt 1\n28195 Bremen"));
    auto* purpose = control<QComboBox>(settings, "purposeCombo");
    // The purpose is found by its item data, which is what is stored; the land is found by its
    // shown text.
    purpose->setCurrentIndex(purpose->findData(QStringLiteral("Breeding")));
    auto* land = control<QComboBox>(settings, "landCombo");
    land->setCurrentIndex(land->findText(QStringLiteral("Bremen")));
    control<QSpinBox>(settings, "reportDaysSpin")->setValue(14);
    QCOMPARE(m_settings.keeper.name, QStringLiteral("Eva Novak"));
    // By now config.json must hold every choice made above, as read back below.
    settings->close();

    // Written beside the two folders, and read again at the next start.
    const QString dataFolder = m_settings.context.dataFolder;
    const QJsonObject written =
        QJsonDocument::fromJson(ReadBytes(QDir(dataFolder).filePath("config.json"))).object();
    // Booleans are written as the strings "True" and "False", and the folder with native
    // separators.
    QCOMPARE(written.value("RecordInRegister").toString(), QStringLiteral("False"));
    QCOMPARE(written.value("Language").toString(), QStringLiteral("de"));
    QCOMPARE(written.value("SavePathDocuments").toString(), QDir::toNativeSeparators(folder));
    // A new app::Opening reads the file again, as the next start would.
    const app::Settings next = app::Opening();
    QCOMPARE(next.documentsFolder, folder);
    QVERIFY(!next.recordInRegister);
    QCOMPARE(next.keeper.name, QStringLiteral("Eva Novak"));
    QCOMPARE(next.keeper.address, QStringLiteral("Hauptstraße 1\n12345 Musterstadt"));
    QCOMPARE(next.keeper.place, QStringLiteral("Musterstadt"));
    QCOMPARE(next.keeper.phone, QStringLiteral("0421 1"));
    QCOMPARE(next.keeper.authorityReference, QStringLiteral("AZ 7"));
    QCOMPARE(next.keeper.authorityAddress, QStringLiteral("Am Amt 1\n28195 Bremen"));
    QCOMPARE(next.keeper.purpose, QStringLiteral("Breeding"));
    QCOMPARE(next.keeper.land, QStringLiteral("Bremen"));
    QCOMPARE(next.keeper.reportDays, 14);
    QCOMPARE(next.interfaceLanguage, QStringLiteral("de"));

    // A file of an older Tesselo, without the two members, loads as before.
    QFile old(QDir(dataFolder).filePath("config.json"));
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write(QStringLiteral("{\"SavePathDocuments\": \"%1\"}").arg(folder).toUtf8());
    old.close();
    const app::Settings older = app::Opening();
    QCOMPARE(older.documentsFolder, folder);
    // A missing RecordInRegister reads as true and a missing Language as an empty string.
    QVERIFY(older.recordInRegister);
    QCOMPARE(older.interfaceLanguage, QString());
}

void WindowsTest::noticeLineEndsWithTheCurrentYear_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("expected");

    // A single year while the clock is still in the first year; later years give a range joined by
    // an en dash.
    QTest::newRow("first year") << 2026 << QStringLiteral("\u00A9 2026 The Tesselo Developers");
    QTest::newRow("next year") << 2027
                               << QStringLiteral("\u00A9 2026\u20132027 The Tesselo Developers");
    QTest::newRow("years later") << 2041
                                 << QStringLiteral("\u00A9 2026\u20132041 The Tesselo Developers");
    // A clock set earlier than the first year gives the single first year, never a backward range.
    QTest::newRow("clock before first year")
        << 2019 << QStringLiteral("\u00A9 2026 The Tesselo Developers");
}

void WindowsTest::noticeLineEndsWithTheCurrentYear() {
    QFETCH(int, year);
    QFETCH(QString, expected);
    // The fixed time holds while clock lives, and About reads its year from it.
    FixedClock clock(inYear(year));

    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    // Only the first line, the notice; the lines after it hold the other notes.
    QCOMPARE(control<QLabel>(about, "copyrightLabel")->text().section(QLatin1Char('\n'), 0, 0),
             expected);
}

void WindowsTest::reopeningBuildsTheTextsAnew() {
    FixedClock clock(inYear(2030));
    QPointer<QWidget> first = AboutWindow::ShowAbout(m_main.get(), {});
    QVERIFY(control<QLabel>(first, "copyrightLabel")
                ->text()
                .contains(QStringLiteral("2026\u20132030")));
    // The first window must be deleted and not just hidden, or the next ShowAbout would reuse it
    // with its old texts.
    first->close();
    discardClosedWindows();
    QVERIFY(first.isNull());

    // One year later: the new window must show the new year. The developer mark shows that the
    // options of the second call are used as well.
    clock.set(inYear(2031));
    QWidget* second = AboutWindow::ShowAbout(m_main.get(), {.developerMode = true});
    QVERIFY(control<QLabel>(second, "copyrightLabel")
                ->text()
                .contains(QStringLiteral("2026\u20132031")));
    QVERIFY(
        control<QLabel>(second, "versionLabel")->text().endsWith(QStringLiteral(" \u2013 Admin")));
}

void WindowsTest::aboutCentredOnMainWindow_data() {
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QPoint>("expected");

    // About is 523 x 329: its halves end in .5, so odd main sizes give whole numbers.
    QTest::newRow("whole numbers") << QRect(100, 50, 711, 711) << QPoint(194, 241);
    // (710 - 523) / 2 = 93.5 and (500 - 329) / 2 = 85.5 are cut to 93 and 85, giving 193 and 135.
    QTest::newRow("halves truncated") << QRect(100, 50, 710, 500) << QPoint(193, 135);
    // Centred, About would open at -6, -154, with its title beyond the
    // screen: it is moved to lie within, frame (2 px offscreen) included.
    QTest::newRow("left of and above the origin") << QRect(-100, -40, 710, 100) << QPoint(2, 2);
    // Centred, its lowest 136 px would lie below the 1080 px screen.
    QTest::newRow("near the bottom edge") << QRect(500, 900, 711, 300) << QPoint(594, 749);
    // A main window smaller than About: About would stick out on every side.
    QTest::newRow("small main window") << QRect(0, 0, 201, 101) << QPoint(2, 2);
}

void WindowsTest::aboutCentredOnMainWindow() {
    QFETCH(QRect, mainWindow);
    QFETCH(QPoint, expected);
    m_main->setGeometry(mainWindow);
    // Makes sure the main window really has the row's geometry before About is centred on it.
    QCOMPARE(m_main->geometry(), mainWindow);

    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    QCOMPARE(about->geometry(), QRect(expected, QSize(523, 329)));
}

void WindowsTest::aboutWindowFrameAndFonts() {
    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tesselo"));
    QVERIFY(about->isWindow());
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(about->minimumSize(), QSize(523, 329));
    QCOMPARE(about->maximumSize(), QSize(523, 329));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));

    const QFont title = control<QLabel>(about, "titleLabel")->font();
    QCOMPARE(control<QLabel>(about, "titleLabel")->text(), QStringLiteral("Tesselo"));
    QCOMPARE(title.family(), QStringLiteral("Arial"));
    QCOMPARE(title.pixelSize(), 30);
    QVERIFY(title.bold());
    const QFont version = control<QLabel>(about, "versionLabel")->font();
    QCOMPARE(version.family(), QStringLiteral("Arial"));
    QCOMPARE(version.pixelSize(), 18);
    QVERIFY(version.bold());
    QCOMPARE(control<QLabel>(about, "donationLabel")->font().pixelSize(), 14);
    QVERIFY(control<QLabel>(about, "donationLabel")->wordWrap());
    QCOMPARE(control<QLabel>(about, "copyrightLabel")->font().pixelSize(), 14);
    QCOMPARE(control<QPushButton>(about, "closeButton")->text(), QStringLiteral("&Close"));
    // None of the four labels lets the mouse or the keyboard select its text.
    for (const char* name : {"titleLabel", "versionLabel", "donationLabel", "copyrightLabel"}) {
        const Qt::TextInteractionFlags interaction =
            control<QLabel>(about, name)->textInteractionFlags();
        QVERIFY(!interaction.testFlag(Qt::TextSelectableByMouse));
        QVERIFY(!interaction.testFlag(Qt::TextSelectableByKeyboard));
    }
}

void WindowsTest::donationPictureFromResources() {
    // Read from the program's resources; a null image would mean it was not found.
    const QImage& image = DonationImage();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(171, 91));
    QVERIFY(image.hasAlphaChannel());
    // Kept for the run: the same image every time.
    QCOMPARE(&DonationImage(), &image);

    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    auto* picture = control<DonationPicture>(about, "donationPicture");
    QCOMPARE(picture->pixmap().size(), QSize(171, 91));
    // Without a background fill, the image's alpha channel lets the window's colour show through.
    QVERIFY(!picture->autoFillBackground());
}

void WindowsTest::pointerOverPicture() {
    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    QWidget* picture = control<QWidget>(about, "donationPicture");
    const QPointF inside(10, 10);

    // Two rounds show that leaving gives back the arrow and a second entry gives the hand again.
    for (int round = 0; round < 2; ++round) {
        // Local, window and global positions, all derived from the same point inside the picture.
        QEnterEvent enter(inside, picture->mapTo(about, inside), picture->mapToGlobal(inside));
        QApplication::sendEvent(picture, &enter);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(picture, &leave);
        QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
    }
}

namespace {
// Records the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    // Presses seen so far; the filter never consumes them.
    int presses = 0;

protected:
    // Returning false lets every event go on to its target.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            ++presses;
        }
        return false;
    }
};
} // namespace

void WindowsTest::picturePressOpensDonationPage() {
    OpenRecorder opened;
    QWidget* about = AboutWindow::ShowAbout(m_main.get(), {});
    QWidget* picture = control<QWidget>(about, "donationPicture");
    PressCounter window;
    // Installed on the About window and not on the picture, so it counts only presses the picture
    // passes on.
    about->installEventFilter(&window);

    // A point inside the 171 x 91 picture.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(80, 40));

    QCOMPARE(opened.urls.size(), size_t(1));
    const QUrl page = opened.urls.front();
    QCOMPARE(page, QUrl(TestDonationPage));
    QVERIFY(page.isValid());
    QVERIFY(opened.files.isEmpty());
    // The picture leaves the press unhandled, so it travels on to the window.
    QCOMPARE(window.presses, 1);

    // The release opens nothing more: the page opens on the press alone.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(80, 40));
    QCOMPARE(opened.urls.size(), size_t(1));
}

void WindowsTest::oneWindowOfEachKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("About") << QStringLiteral("About");
    QTest::newRow("Settings") << QStringLiteral("Settings");
    QTest::newRow("Worker") << QStringLiteral("Worker");
}

void WindowsTest::oneWindowOfEachKind() {
    QFETCH(QString, kind);
    QWidget* first = openWindow(kind, m_main.get(), m_settings);
    QVERIFY(first->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(first));

    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    // Minimised while the main window is active, so the second call must restore and activate it.
    first->showMinimized();

    QWidget* second = openWindow(kind, m_main.get(), m_settings);
    QCOMPARE(second, first);
    QVERIFY(!second->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(second));

    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Adds one for each visible top-level window with the same title; there must be exactly
        // one.
        windows += widget->isVisible() && widget->windowTitle() == first->windowTitle();
    }
    QCOMPARE(windows, 1);
}

void WindowsTest::closeButtonDiscardsTheWindow_data() {
    // The same three kinds as oneWindowOfEachKind.
    oneWindowOfEachKind_data();
}

void WindowsTest::closeButtonDiscardsTheWindow() {
    QFETCH(QString, kind);
    QPointer<QWidget> first = openWindow(kind, m_main.get(), m_settings);
    QTest::mouseClick(control<QPushButton>(first, "closeButton"), Qt::LeftButton);
    // Hidden now but not yet deleted: its deletion waits for the deferred events.
    QVERIFY(!first->isVisible());

    // Opened again before the closed one is gone: a new window, not the closing one.
    QWidget* second = openWindow(kind, m_main.get(), m_settings);
    QVERIFY(second != first.data());
    QVERIFY(second->isVisible());
    discardClosedWindows();
    QVERIFY(first.isNull());
    // Once the first is gone, opening again returns the second, still-open window.
    QCOMPARE(openWindow(kind, m_main.get(), m_settings), second);
}

void WindowsTest::controlGeometry_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    const QString about = QStringLiteral("About");
    // Rows give each control's geometry in its window's coordinates.
    QTest::newRow("About title") << about << "titleLabel" << QRect(20, 14, 386, 29);
    QTest::newRow("About versionLabel") << about << "versionLabel" << QRect(20, 55, 390, 20);
    QTest::newRow("About upperSeparator") << about << "upperSeparator" << QRect(20, 79, 483, 20);
    QTest::newRow("About donationLabel") << about << "donationLabel" << QRect(20, 103, 295, 171);
    QTest::newRow("About donationPicture") << about << "donationPicture" << QRect(332, 99, 171, 91);
    QTest::newRow("About lowerSeparator") << about << "lowerSeparator" << QRect(20, 276, 483, 20);
    QTest::newRow("About copyrightLabel") << about << "copyrightLabel" << QRect(20, 289, 375, 38);
    QTest::newRow("About closeButton") << about << "closeButton" << QRect(401, 296, 102, 25);

    const QString settings = QStringLiteral("Settings");
    QTest::newRow("Settings title") << settings << "titleLabel" << QRect(20, 20, 560, 29);
    QTest::newRow("Settings upperSeparator")
        << settings << "upperSeparator" << QRect(20, 61, 860, 20);
    QTest::newRow("Settings closeButton") << settings << "closeButton" << QRect(800, 466, 80, 30);
    QTest::newRow("Settings settingsTabs") << settings << "settingsTabs" << QRect(20, 83, 860, 370);

    const QString worker = QStringLiteral("Worker");
    QTest::newRow("Worker closeButton") << worker << "closeButton" << QRect(512, 366, 80, 22);
    QTest::newRow("Worker okButton") << worker << "okButton" << QRect(28, 366, 80, 20);
    QTest::newRow("Worker cancelButton") << worker << "cancelButton" << QRect(130, 366, 80, 20);
    QTest::newRow("Worker pictureTextEdit")
        << worker << "pictureTextEdit" << QRect(20, 150, 560, 191);
    QTest::newRow("Worker imageViewer") << worker << "imageViewer" << QRect(28, 19, 268, 119);
    QTest::newRow("Worker upDownArrows") << worker << "upDownArrows" << QRect(462, 50, 13, 23);
    QTest::newRow("Worker choiceCombo") << worker << "choiceCombo" << QRect(344, 20, 80, 20);
    QTest::newRow("Worker editableCombo") << worker << "editableCombo" << QRect(487, 20, 80, 20);
}

void WindowsTest::controlGeometry() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* window = openWindow(kind, m_main.get(), m_settings);
    auto* found = window->findChild<QWidget*>(name);
    QVERIFY(found);
    // A direct child, so its geometry is in window coordinates like the rows.
    QCOMPARE(found->parentWidget(), window);
    QCOMPARE(found->geometry(), geometry);
    QVERIFY(found->isVisible());
}

void WindowsTest::styledWhenOpened_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("About") << QStringLiteral("About") << QStringList{"closeButton"};
    QTest::newRow("Settings") << QStringLiteral("Settings")
                              << QStringList{"chooseFolderButton", "closeButton"};
    QTest::newRow("Worker") << QStringLiteral("Worker")
                            << QStringList{"closeButton", "okButton", "cancelButton"};
}

void WindowsTest::styledWhenOpened() {
    QFETCH(QString, kind);
    QFETCH(QStringList, buttons);
    QWidget* window = openWindow(kind, m_main.get(), m_settings);
    // The window colour of each secondary window; autoFillBackground is needed for the palette to
    // be painted.
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0xBE, 0xDC, 0x96));
    QVERIFY(window->autoFillBackground());

    QStringList pointingHand;
    // Every push button has the hand cursor, and the sorted names must equal the row's list
    // exactly, so an extra or a missing button fails too.
    for (auto* button : window->findChildren<QPushButton*>()) {
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        pointingHand << button->objectName();
    }
    pointingHand.sort();
    buttons.sort();
    QCOMPARE(pointingHand, buttons);
}

void WindowsTest::settingsAndWorkerCentredOnMainScreen_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    // The Settings window holds the pages "General" and "Keeper and Authority".
    QTest::newRow("Settings") << QStringLiteral("Settings") << QSize(900, 508);
    QTest::newRow("Worker") << QStringLiteral("Worker") << QSize(600, 400);
}

void WindowsTest::settingsAndWorkerCentredOnMainScreen() {
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    // Wherever the main window is, these go to the middle of the screen.
    m_main->setGeometry(0, 0, 300, 200);
    QWidget* window = openWindow(kind, m_main.get(), m_settings);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.width() >= size.width() && screen.height() >= size.height());
    // Halves are whole numbers; for example, an available width of 1920 puts the 900 px Settings
    // window 510 px from the left edge.
    const QPoint expected(screen.x() + (screen.width() - size.width()) / 2,
                          screen.y() + (screen.height() - size.height()) / 2);
    QCOMPARE(window->geometry(), QRect(expected, size));
}

void WindowsTest::settingsWindowFrame() {
    QWidget* settings = SettingsWindow::ShowSetting(m_main.get(), m_settings);
    QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(settings->minimumSize(), QSize(900, 508));
    QCOMPARE(settings->maximumSize(), QSize(900, 508));
    const Qt::WindowFlags flags = settings->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    auto* heading = control<QLabel>(settings, "titleLabel");
    QCOMPARE(heading->text(), QStringLiteral("Settings"));
    QCOMPARE(heading->font().family(), QStringLiteral("Arial"));
    QCOMPARE(heading->font().pixelSize(), 30);
    QVERIFY(heading->font().bold());
    QVERIFY(heading->alignment().testFlag(Qt::AlignLeft));
    QCOMPARE(control<QPushButton>(settings, "closeButton")->text(), QStringLiteral("&Close"));
    QCOMPARE(control<QFrame>(settings, "upperSeparator")->frameShape(), QFrame::HLine);
    // The pages read in the form's font (Arial, 14 px), not the system's.
    for (const char* name : {"documentsFolderLabel", "languageLabel", "languageNoteLabel"}) {
        QCOMPARE(control<QLabel>(settings, name)->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control<QLabel>(settings, name)->font().pixelSize(), 14);
    }
    // One rule under the heading, none below it to leave an empty band.
    QCOMPARE(settings->findChild<QFrame*>(QStringLiteral("lowerSeparator")), nullptr);
}

void WindowsTest::workerWindowFrameAndLists() {
    QWidget* worker = DeveloperTestWindow::ShowWorker(m_main.get());
    QCOMPARE(worker->windowTitle(), QStringLiteral("Developer Tests"));
    QCOMPARE(worker->size(), QSize(600, 400));
    // A minimum size other than the maximum leaves the window resizable, unlike About and
    // Settings.
    QVERIFY(worker->minimumSize() != worker->maximumSize());
    const Qt::WindowFlags flags = worker->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    worker->resize(700, 500);
    QCOMPARE(worker->size(), QSize(700, 500));

    auto* popup = control<QComboBox>(worker, "choiceCombo");
    QVERIFY(!popup->isEditable());
    QCOMPARE(popup->count(), 7);
    for (int item = 0; item < popup->count(); ++item) {
        QCOMPARE(popup->itemText(item), QStringLiteral("untitled"));
    }
    QCOMPARE(popup->currentIndex(), 0);

    auto* combo = control<QComboBox>(worker, "editableCombo");
    QVERIFY(combo->isEditable());
    // An editable combo box with no completer offers no suggestions while typing.
    QCOMPARE(combo->completer(), nullptr);
    QCOMPARE(combo->count(), 0);
    QVERIFY(combo->currentText().isEmpty());

    QVERIFY(control<QPlainTextEdit>(worker, "pictureTextEdit")->toPlainText().isEmpty());
    QVERIFY(control<QLabel>(worker, "imageViewer")->pixmap().isNull());
    QCOMPARE(control<QPushButton>(worker, "okButton")->text(), QStringLiteral("OK"));
    QCOMPARE(control<QPushButton>(worker, "cancelButton")->text(), QStringLiteral("Cancel"));
    QCOMPARE(control<QPushButton>(worker, "closeButton")->text(), QStringLiteral("Close"));
}

void WindowsTest::workerDefaultAndCancelButtons() {
    QWidget* worker = DeveloperTestWindow::ShowWorker(m_main.get());
    auto* ok = control<QPushButton>(worker, "okButton");
    auto* cancel = control<QPushButton>(worker, "cancelButton");
    auto* close = control<QPushButton>(worker, "closeButton");
    QVERIFY(ok->isDefault());
    QVERIFY(!cancel->isDefault());
    QSignalSpy okPressed(ok, &QPushButton::clicked);
    QSignalSpy cancelPressed(cancel, &QPushButton::clicked);

    // Keys the focused control leaves alone go to the default and cancel buttons.
    QTest::keyClick(close, Qt::Key_Return);
    QCOMPARE(okPressed.count(), 1);
    // KeypadModifier makes this the keypad Enter, a key distinct from Return.
    QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(okPressed.count(), 2);
    QTest::keyClick(close, Qt::Key_Escape);
    QCOMPARE(cancelPressed.count(), 1);

    // Neither button does anything: the window stays open and empty.
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The counts add up: two key presses and one click give 3 for OK, and one key and one click
    // give 2 for Cancel.
    QCOMPARE(okPressed.count(), 3);
    QCOMPARE(cancelPressed.count(), 2);
    QVERIFY(worker->isVisible());

    // Return in the text area is a line break, not the default button.
    auto* text = control<QPlainTextEdit>(worker, "pictureTextEdit");
    QTest::keyClicks(text, QStringLiteral("a"));
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(text->toPlainText(), QStringLiteral("a\n"));
    // Unchanged at 3: the Return was taken by the text area.
    QCOMPARE(okPressed.count(), 3);
}

void WindowsTest::openingAndClosingWritesNothing() {
    TempHome home;
    // The snapshot is taken after app::Opening, so what Opening itself creates is not counted.
    m_settings = app::Opening();
    const QString documents = m_settings.documentsFolder;
    const QString templates = m_settings.templatesFolder;
    const QStringList before = snapshot(home.path());
    QVERIFY(!before.isEmpty()); // the data folder at least

    // Each kind in turn: opened, closed with its close button and deleted, before the next one
    // opens.
    for (const QString kind : {"About", "Settings", "Worker"}) {
        QWidget* window = openWindow(kind, m_main.get(), m_settings);
        // A short wait lets timers started on opening run before the window closes.
        QTest::qWait(20);
        QTest::mouseClick(control<QPushButton>(window, "closeButton"), Qt::LeftButton);
        discardClosedWindows();
    }

    // Equal snapshots show that no file was created, changed or removed under the home folder.
    QCOMPARE(snapshot(home.path()), before);
    QCOMPARE(m_settings.documentsFolder, documents);
    QCOMPARE(m_settings.templatesFolder, templates);
}

void WindowsTest::workerPopupTakesTheWheelOnlyWithFocus() {
    QWidget* worker = DeveloperTestWindow::ShowWorker(m_main.get());
    auto* popup = control<QComboBox>(worker, "choiceCombo");
    worker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(worker));
    auto turn = [popup] {
        const QPointF at(10, 10);
        // An angleDelta of (0, -120) is one notch downwards, which moves to the next item.
        QWheelEvent wheel(at, popup->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(popup, &wheel);
    };
    control<QPushButton>(worker, "okButton")->setFocus();
    turn();
    // Without focus the wheel leaves the choice alone.
    QCOMPARE(popup->currentIndex(), 0);
    popup->setFocus();
    // Focus may come through the event loop, so the check is retried until it holds.
    QTRY_VERIFY(popup->hasFocus());
    turn();
    QCOMPARE(popup->currentIndex(), 1);
}

void WindowsTest::fitIntoScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("shrunk");
    QTest::addColumn<QSize>("size");

    // A title bar only, as when the window system adds only 32 px above; framed adds 4 px at each
    // side and 30 px at the top.
    const QMargins titleBar(0, 32, 0, 0);
    const QMargins framed(4, 30, 4, 4);
    QTest::newRow("1920 x 1080 with a panel")
        << QRect(0, 27, 1920, 1053) << titleBar << false << QSize(710, 736);
    QTest::newRow("1024 x 600 with a panel")
        << QRect(0, 27, 1024, 573) << titleBar << true << QSize(725, 541);
    QTest::newRow("1920 x 1080 at 150 %")
        << QRect(0, 0, 1280, 690) << framed << true << QSize(725, 656);
    QTest::newRow("second screen to the right")
        << QRect(1920, 0, 1024, 600) << framed << true << QSize(725, 566);
    // 480 - 34 = 446 px high.
    QTest::newRow("800 x 480") << QRect(0, 0, 800, 480) << framed << true << QSize(725, 446);
    QTest::newRow("640 x 480: both scroll bars")
        << QRect(0, 0, 640, 480) << framed << true << QSize(632, 446);
    // 710 + 8 = 718 and 736 + 34 = 770: the framed window exactly fills the area.
    QTest::newRow("just fits") << QRect(0, 0, 718, 770) << framed << false << QSize(710, 736);
    QTest::newRow("a point too low")
        << QRect(0, 0, 718, 769) << framed << true << QSize(718 - 8, 735);
}

void WindowsTest::fitIntoScreen() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(bool, shrunk);
    QFETCH(QSize, size);
    // The sizes in the rows are derived from this one.
    const QSize full(710, 736); // content area and menu bar
    const int scrollBar = 15;

    const WindowFit fit = FitIntoScreen(available, full, frame, scrollBar);
    QCOMPARE(fit.shrunk, shrunk);
    QCOMPARE(fit.size, size);
    if (!shrunk) {
        // Unshrunk, the window keeps its full size at the centred position.
        QCOMPARE(fit.position, CentredPosition(available, full));
        return;
    }
    // The frame with the window inside it lies wholly on the screen, centred.
    const QRect outer(fit.position, fit.size.grownBy(frame));
    QVERIFY(available.contains(outer));
    // The gaps on opposite sides differ by at most one pixel, which an odd remainder makes
    // unavoidable.
    QVERIFY(qAbs((outer.left() - available.left()) - (available.right() - outer.right())) <= 1);
    QVERIFY(qAbs((outer.top() - available.top()) - (available.bottom() - outer.bottom())) <= 1);
}

namespace {

QString WithoutLetter(QString text) {
    // Removes every '&', so "&File" compares as "File"; a doubled "&&" loses both signs.
    return text.remove(QLatin1Char('&'));
}

// The entries of the window's menus, "File › Stock Book…", with their
// shortcuts as the menu shows them.
QMap<QString, QString> MenuEntries(const QMainWindow& window) {
    QMap<QString, QString> entries;
    for (const QAction* title : window.menuBar()->actions()) {
        // Menu-bar actions without a menu have no entries and are skipped.
        if (!title->menu()) {
            continue;
        }
        for (const QAction* action : title->menu()->actions()) {
            // Separators are skipped. An entry without a shortcut maps to an empty string;
            // NativeText gives the key in the form the menu shows.
            if (!action->isSeparator()) {
                entries.insert(WithoutLetter(title->text()) + QStringLiteral(" › ") +
                                   WithoutLetter(action->text()),
                               action->shortcut().toString(QKeySequence::NativeText));
            }
        }
    }
    return entries;
}

QString GuideText(const QString& language) {
    QFile guide(QStringLiteral(":/guide/guide_%1.html").arg(language));
    // An empty string when there is no guide for the language, which the test reports.
    return guide.open(QIODevice::ReadOnly) ? QString::fromUtf8(guide.readAll()) : QString();
}

} // namespace

void WindowsTest::guideNamesTheMenus_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

void WindowsTest::guideNamesTheMenus() {
    // What the guide names (<b class="menu">File › Stock Book…</b>, and
    // rows <tr class="keys"><td>Ctrl+R</td><td>Stock Book…</td>) exists
    // with that name and key in that language; and it names every entry.
    QFETCH(QString, language);
    TempHome home;
    // Installed before the main window is built, so its menus carry that language's names.
    app::InstallTranslations(language);
    m_settings = app::Opening();
    QMap<QString, QString> entries;
    {
        MainWindow window(m_settings);
        entries = MenuEntries(window);
    }
    const QString guide = GuideText(language);
    // English comes back before any check, because a failing QVERIFY returns at once and cleanup
    // does not reset the language.
    app::InstallTranslations(QStringLiteral("en"));
    QVERIFY(!guide.isEmpty());
    QVERIFY(entries.size() >= 10);

    QStringList named;
    static const QRegularExpression menu(QStringLiteral("<b class=\"menu\">([^<]*)</b>"));
    for (auto it = menu.globalMatch(guide); it.hasNext();) {
        // simplified folds line breaks and runs of spaces within the tag into single spaces.
        const QString path = it.next().captured(1).simplified();
        QVERIFY2(entries.contains(path), qPrintable(QStringLiteral("no menu entry ") + path));
        named << path;
    }
    // The other direction: each menu entry must be named somewhere in the guide.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        QVERIFY2(named.contains(it.key()),
                 qPrintable(QStringLiteral("not in the guide: ") + it.key()));
    }

    int keys = 0;
    static const QRegularExpression row(
        QStringLiteral("<tr class=\"keys\"><td>([^<]*)</td><td>([^<]*)</td></tr>"));
    // keys counts the table rows, and at least five are required below.
    for (auto it = row.globalMatch(guide); it.hasNext(); ++keys) {
        const QRegularExpressionMatch match = it.next();
        const QString key = match.captured(1);
        const QString name = match.captured(2);
        QStringList found;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            // Matching on the end of the key finds the entry in whichever menu holds it; if two
            // menus hold the same name, found.size() is not 1 and the row fails.
            if (entry.key().endsWith(QStringLiteral(" › ") + name)) {
                found << entry.value();
            }
        }
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("no menu entry ") + name));
        // The key in the guide must be the shortcut as the menu shows it.
        QCOMPARE(found.front(), key);
    }
    QVERIFY(keys >= 5);
}

void WindowsTest::dateTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("entryFormat");
    // German is dd.MM.yyyy and HH:mm, whichever German-speaking country.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "07.03.2026"
                            << "07.03.2026 09:05"
                            << "dd.MM.yyyy";
    QTest::newRow("German, Switzerland")
        << QLocale(QLocale::German, QLocale::Switzerland) << "07.03.2026"
        << "07.03.2026 09:05"
        << "dd.MM.yyyy";
    // Another language as its locale writes it, the year with four digits.
    QTest::newRow("British English")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << "07/03/2026"
        << "07/03/2026 09:05"
        << "dd/MM/yyyy";
    QTest::newRow("American English")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "3/7/2026"
        << "3/7/2026 9:05 AM"
        << "M/d/yyyy";
}

void WindowsTest::dateTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, entryFormat);
    // The current default locale, restored before the checks so a failing comparison cannot leave
    // another one set.
    const QLocale before;
    QLocale::setDefault(locale);
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 30));
    const QString shownDate = ShownDate(moment.date());
    const QString shownTime = ShownDateTime(moment);
    const QString stored = ShownStoredTime(QStringLiteral("2026-03-07T09:05:30"));
    const QString notATime = ShownStoredTime(QStringLiteral("sometime in March"));
    const QString format = DateEntryFormat();
    // Every text is taken while the row's locale is set, and only then compared.
    QLocale::setDefault(before);
    QCOMPARE(shownDate, date);
    // Some locale data writes a narrow no-break space before AM, so it is turned into a plain
    // space before comparing.
    QCOMPARE(QString(shownTime).replace(QChar(0x202F), QLatin1Char(' ')), time);
    // A stored ISO date and time shows the same as the moment it names.
    QCOMPARE(stored, shownTime);
    // Text that is not a stored time is shown as it is.
    QCOMPARE(notATime, QStringLiteral("sometime in March"));
    QCOMPARE(format, entryFormat);
}

void WindowsTest::questionBoxButtonsHaveLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("buttons");
    for (const char* language : {"en", "de"}) {
        // Both languages get the same four boxes; the count is the number of buttons.
        QTest::addRow("%s, save changes", language) << language << "save changes" << 3;
        // "Create PDF" beside "&Cancel" cannot take the C.
        QTest::addRow("%s, confirm Create PDF", language) << language << "Create PDF" << 2;
        QTest::addRow("%s, confirm Restore", language) << language << "Restore" << 2;
        // A caption that already holds an '&' keeps its own letter, p.
        QTest::addRow("%s, caption with its own letter", language) << language << "Re&place" << 2;
    }
}

void WindowsTest::questionBoxButtonsHaveLetters() {
    QFETCH(QString, language);
    QFETCH(QString, box);
    QFETCH(int, buttons);
    app::InstallTranslations(language);
    const std::unique_ptr<QMessageBox> shown =
        box == QLatin1String("save changes")
            ? platform::SaveChangesBox({QStringLiteral("Save?"), QStringLiteral("Or lose it.")})
            : platform::ConfirmationBox({box, QStringLiteral("Go on?"), QString()});
    // English comes back before any check, so a failing QVERIFY cannot leave German for later
    // tests.
    app::InstallTranslations(QStringLiteral("en"));
    QStringList letters;
    for (const QAbstractButton* button : shown->buttons()) {
        // An empty letter means the button has no mnemonic.
        const QString letter = platform::MnemonicLetter(button->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(button->text()));
        // No two buttons of a box may share a letter.
        QVERIFY2(!letters.contains(letter), qPrintable(button->text()));
        letters << letter;
    }
    QCOMPARE(letters.size(), buttons);
    if (box.contains(QLatin1Char('&'))) {
        // MnemonicLetter gives the letter in lower case, so "Re&place" must give "p".
        QVERIFY(letters.contains(QStringLiteral("p")));
    }
}

// The run's 1920 x 1080 screen is what the geometry rows and the 1080 px bottom edge rely on.
TESSELO_TEST_MAIN_ON_SCREEN(WindowsTest, "1920x1080")
// A warning naming a file of a long legal name in a deep folder stays on the
// screen: its path wraps at the separators, and the text is the same to read.
void WindowsTest::longPathsWrapInWarnings() {
    // Two hundred letters make a file name far wider than any screen line, with no separator
    // inside it.
    const QString path = QStringLiteral("/home/keeper/Dokumente/Bescheinigungen/") +
                         QString(200, QLatin1Char('x')) + QStringLiteral("_GmbH_und_Co_KG.tslx");
    const QString shown = platform::BreakableText(QStringLiteral("File: ") + path);
    // BreakableText only adds zero-width spaces, U+200B, so removing them gives back the text
    // exactly.
    QCOMPARE(QString(shown).remove(QChar(0x200B)), QStringLiteral("File: ") + path);
    // Ordinary words stay as they are.
    QCOMPARE(platform::BreakableText(QStringLiteral("No space left on device")),
             QStringLiteral("No space left on device"));

    const auto box =
        platform::WarningBox({QStringLiteral("The template could not be saved."),
                              QStringLiteral("File: %1\nReason: File name too long").arg(path)});
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    // The whole frame, border included, must fit into the available width.
    QVERIFY2(box->frameGeometry().width() <= screen.width(),
             qPrintable(QStringLiteral("%1 wide").arg(box->frameGeometry().width())));
    box->close();
}

#include "tst_windows.moc"
