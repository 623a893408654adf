// The main window on a 1024 × 600 screen, too low for the whole window.

#include "TestControls.h"
#include "TestScreen.h"

#include "app/Settings.h"
#include "ui/MainWindow.h"

#include "EveryWindow.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

// Runs on a primary screen of 1024 × 600 set up by TESSELO_TEST_MAIN_ON_SCREEN; each test builds
// its own MainWindow.
class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so settings from app::Opening in one test do not carry over
    // into the next.
    void init() { m_settings = {}; }

    void windowLiesInsideTheScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The available area must be exactly 1024 × 600; any other screen setup stops the test
        // here instead of giving misleading results.
        QCOMPARE(available.size(), QSize(1024, 600));
        MainWindow window(m_settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The whole frame, decorations included, must lie within the available area; on failure
        // the message gives its position and size.
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        // The menu bar is on the screen, and the content keeps its size.
        QVERIFY(window.menuBar()->isVisible());
        QVERIFY(available.contains(window.menuBar()->mapToGlobal(QPoint(0, 0))));
        // The content area keeps 710 × 711 even on a screen 600 high, so the window scrolls its
        // content instead of shrinking it.
        QCOMPARE(window.ContentArea()->size(), QSize(710, 711));
    }

    void contentScrollsToEveryControl() {
        MainWindow window(m_settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The central widget must be a QScrollArea holding the content, and its vertical bar shows
        // because the content is taller than the space left.
        auto* scroller = qobject_cast<QScrollArea*>(window.centralWidget());
        QVERIFY(scroller);
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        // The whole width shows beside the vertical scroll bar.
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        const QRect viewport(QPoint(0, 0), scroller->viewport()->size());
        auto shown = [&](const QWidget* control) {
            const QRect inViewport(control->mapTo(scroller->viewport(), QPoint(0, 0)),
                                   control->size());
            return viewport.contains(inViewport);
        };
        // Scrolling to a focused field brings its text cursor into sight,
        // which may leave its lowest points cut.
        auto inSight = [&](const QWidget* control) {
            const QRect inViewport(control->mapTo(scroller->viewport(), QPoint(0, 0)),
                                   control->size());
            return viewport.contains(inViewport.center());
        };
        QVERIFY(shown(Control<QLineEdit>(window, "newOwnerNameEdit")));
        // With the content scrolled to the top, the close button lies outside the viewport until
        // ensureWidgetVisible scrolls to it.
        QVERIFY(!shown(Control<QPushButton>(window, "closeButton")));
        scroller->ensureWidgetVisible(Control<QPushButton>(window, "closeButton"));
        QVERIFY(shown(Control<QPushButton>(window, "closeButton")));
        // Each place the Tab key stops at scrolls into view.
        scroller->verticalScrollBar()->setValue(0);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Control<QLineEdit>(window, "newOwnerNameEdit")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>(window, "newOwnerNameEdit"));
        // The Tab loop stops at the close button or after 60 presses, so a focus chain that never
        // reaches it still ends, and the QCOMPARE below then fails.
        int stops = 0;
        while (QApplication::focusWidget() != Control<QPushButton>(window, "closeButton") &&
               stops < 60) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++stops;
            QVERIFY2(inSight(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget()->objectName()));
        }
        QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(window, "closeButton"));
    }

    void windowResizesDownToTheScreen() {
        MainWindow window(m_settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window must be resizable in height, with a minimum width of at most 400, and no
        // taller than the 711-high content plus the menu bar and one scroll bar.
        QVERIFY(window.minimumHeight() < window.maximumHeight());
        QVERIFY(window.minimumWidth() <= 400);
        // Never larger than the content needs.
        QVERIFY(window.maximumHeight() <=
                711 + window.menuBar()->sizeHint().height() +
                    window.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        // Shrinking to 600 × 400 must take effect, while the content keeps its own size and the
        // scroll area covers the difference.
        window.resize(600, 400);
        QTRY_COMPARE(window.size(), QSize(600, 400));
        QCOMPARE(window.ContentArea()->size(), QSize(710, 711));
    }

    void everyWindowOnTheScreen_data() { AddEveryWindow(); }
    // Every window in EveryWindowName is opened in each language with the same certificate, and
    // its frame must fit the available area.
    void everyWindowOnTheScreen() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        TempHome home;
        ScriptedDialogs dialogs;
        app::InstallTranslations(language);
        m_settings = app::Opening();
        MainWindow window(m_settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* opened = OpenWindowNamed(name, window, Certificate());
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = opened->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        // English is installed again at the end, so tests that follow run with English texts.
        app::InstallTranslations(QStringLiteral("en"));
    }

    void noTwoControlsShareALetter_data() { AddEveryWindow(); }
    void noTwoControlsShareALetter() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        TempHome home;
        ScriptedDialogs dialogs;
        app::InstallTranslations(language);
        m_settings = app::Opening();
        // Developer mode is turned on so that the developer controls are checked for clashes too.
        MainWindow window(m_settings, {.developerMode = true});
        window.show();
        QWidget* opened = OpenWindowNamed(name, window, Certificate());
        QVERIFY(opened);
        const QStringList clashes = MnemonicClashes(opened);
        const QStringList menus = MenuMnemonicProblems(opened);
        // English is restored before the QVERIFY2 checks, because a failing check returns from the
        // function and would otherwise leave the translation installed.
        app::InstallTranslations(QStringLiteral("en"));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
        QVERIFY2(menus.isEmpty(), qPrintable(menus.join(QStringLiteral("; "))));
    }

private:
    // Adds one row for each language and window name, named like "de, <name>", for both data
    // functions.
    void AddEveryWindow() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        for (const char* language : {"en", "de"}) {
            for (const QString& name : EveryWindowName()) {
                QTest::addRow("%s, %s", language, qPrintable(name))
                    << QString::fromLatin1(language) << name;
            }
        }
    }
    static QString Certificate() {
        return QStringLiteral(TESSELO_TEST_DATA "/../data/certificates/old-stock-plain.pdf");
    }
    app::Settings m_settings;
};

TESSELO_TEST_MAIN_ON_SCREEN(SmallScreenTest, "1024x600")
#include "tst_smallscreen.moc"
