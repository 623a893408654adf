/*
 * Checks that the window style gives every control the program's fixed light colours,
 * pointing-hand cursors and panel colours, and that these hold while the system supplies a dark
 * palette. DarkTheme sets a dark application palette plus one per themed control class for one
 * test's lifetime, and restores the saved palette when destroyed. The comparison helpers list each
 * widget whose palette differs from FixedPalette() in any of three groups and twelve roles. Each
 * dark-theme test builds DarkTheme before calling UseFixedColours(), so the fixed colours are
 * tested against palettes that are already dark. Grabbed pixels then confirm what is actually
 * drawn, not only what the palette holds.
 */
#include "TestControls.h"
#include "TestScreen.h"

#include "platform/Dialogs.h"
#include "platform/widgets/WidgetDialogs.h"
#include "ui/AboutWindow.h"
#include "ui/DeveloperTestWindow.h"
#include "ui/MainWindow.h"
#include "ui/Rectangle.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// The kinds of control a platform theme gives palettes of their own.
constexpr const char* ThemedKinds[] = {
    "QMenuBar",    "QMenu",           "QAbstractItemView", "QComboBox",        "QPushButton",
    "QToolButton", "QAbstractButton", "QCheckBox",         "QRadioButton",     "QLabel",
    "QLineEdit",   "QTextEdit",       "QPlainTextEdit",    "QMessageBoxLabel", "QHeaderView",
};

// A dark desktop theme as a platform theme sets it up: the application's
// palette and one for each kind of control. Undone when it goes.
class DarkTheme {
public:
    // Saves the current application palette first, so the destructor can put it back.
    // QPalette(QColor) derives every role from one button colour; text, Base and Window are then
    // overridden in all three groups so that Inactive and Disabled become dark too.
    DarkTheme() : m_original(QApplication::palette()) {
        QPalette dark(QColor(0x35, 0x35, 0x35));
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole text :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                dark.setColor(group, text, QColor(0xF0, 0xF0, 0xF0));
            }
            dark.setColor(group, QPalette::Base, QColor(0x20, 0x20, 0x20));
            dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
        }
        QApplication::setPalette(dark);
        // Class palettes take precedence over the application palette for widgets of those
        // classes. Setting them mirrors how a platform theme reaches menus, lists and buttons,
        // which an application-level palette alone would not.
        for (const char* kind : ThemedKinds) {
            QApplication::setPalette(dark, kind);
        }
    }
    // Resets the application palette and every class entry to the saved palette, so later tests do
    // not inherit the dark colours.
    ~DarkTheme() {
        QApplication::setPalette(m_original);
        for (const char* kind : ThemedKinds) {
            QApplication::setPalette(m_original, kind);
        }
    }
    // A copy would run the restoring destructor a second time.
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

private:
    QPalette m_original;
};

// Differences between a widget's colours and the fixed ones, one line each.
QStringList ColoursOffTheFixedOnes(const QWidget* widget) {
    const QPalette fixed = FixedPalette();
    const QPalette own = widget->palette();
    QStringList differences;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
              QPalette::Button, QPalette::ButtonText, QPalette::Highlight,
              QPalette::HighlightedText, QPalette::ToolTipBase, QPalette::ToolTipText,
              QPalette::PlaceholderText, QPalette::AlternateBase}) {
            if (own.color(group, role) != fixed.color(group, role)) {
                // The first arg() call fills %1 to %3 with the three strings; each later arg()
                // fills the lowest remaining placeholder.
                differences << QStringLiteral("%1 %2 (%3): group %4 role %5 is %6")
                                   .arg(QLatin1String(widget->metaObject()->className()),
                                        widget->objectName(), widget->window()->objectName())
                                   .arg(group)
                                   .arg(role)
                                   .arg(own.color(group, role).name());
            }
        }
    }
    return differences;
}

// findChildren is recursive by default, so controls nested inside panels are checked as well as
// the window itself.
QStringList ColoursOffTheFixedOnesIn(const QWidget* window) {
    QStringList differences = ColoursOffTheFixedOnes(window);
    for (const QWidget* part : window->findChildren<QWidget*>()) {
        differences += ColoursOffTheFixedOnes(part);
    }
    return differences;
}

// The darkest point of a widget as drawn: its text, where it has any.
int DarkestLightness(QWidget* widget) {
    // Renders the widget and scans every pixel for the minimum HSL lightness (0–255). Because the
    // scan starts at 255, an empty image returns 255. Black text gives 0, while white text on a
    // light background would keep the result high.
    const QImage image = widget->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            darkest = qMin(darkest, image.pixelColor(x, y).lightness());
        }
    }
    return darkest;
}

} // namespace

class TestWindowStyle : public QObject {
    Q_OBJECT

private slots:
    void colourConversion() {
        // ToQColor must keep each channel, so 190, 220, 150 stays exactly that.
        QCOMPARE(ToQColor(WindowBackgroundColour), QColor(190, 220, 150));
        QCOMPARE(ToQColor(PanelBorderColour), QColor(90, 140, 40));
        QCOMPARE(ToQColor(MenuBorderColour), QColor(0, 0, 0));
    }

    void styleReachesEveryControl() {
        QWidget window;
        auto* panel = new Rectangle(&window);
        panel->SetColours(MenuBorderColour, MenuBackgroundColour);
        auto* nestedPanel = new Rectangle(panel);
        auto* button = new QPushButton(QStringLiteral("Close"), nestedPanel);
        auto* check = new QCheckBox(panel);
        auto* label = new QLabel(QStringLiteral("Name"), panel);
        auto* field = new QLineEdit(panel);

        // Applied once every child exists. The nested Rectangle must end up with the panel
        // colours, replacing the menu colours set above.
        ApplyWindowStyle(&window);

        // 0xBE, 0xDC, 0x96 is 190, 220, 150, the WindowBackgroundColour checked in
        // colourConversion.
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0xBE, 0xDC, 0x96));
        for (Rectangle* rectangle : {panel, nestedPanel}) {
            QCOMPARE(rectangle->BorderColour(), PanelBorderColour);
            QCOMPARE(rectangle->FillColour(), PanelBackgroundColour);
        }
        // Clickable controls get the pointing hand; labels keep the arrow.
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        // Fields stay black on white whatever the system theme says.
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void fixedPaletteIsLight() {
        const QPalette fixed = FixedPalette();
        QCOMPARE(fixed.color(QPalette::Window), QColor(0xBE, 0xDC, 0x96));
        for (const QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            QCOMPARE(fixed.color(QPalette::Active, text), QColor(Qt::black));
            QCOMPARE(fixed.color(QPalette::Inactive, text), QColor(Qt::black));
        }
        QCOMPARE(fixed.color(QPalette::Base), QColor(Qt::white));
        // 0xE0 is 224 of 255.
        QVERIFY(fixed.color(QPalette::Button).lightness() > 0xE0);
        // Every role is the program's own, so no theme palette shows through.
        QVERIFY(fixed.resolveMask() != 0);
        QPalette dark(QColor(0x35, 0x35, 0x35));
        QCOMPARE(fixed.resolve(dark), fixed);
    }

    // Every part of every window, the menus and pop-up lists included,
    // keeps the fixed colours under a dark theme.
    void everyWindowKeepsTheFixedColoursUnderADarkTheme() {
        // Restored when the test's scope ends, even after a failed check.
        const DarkTheme dark;
        UseFixedColours();
        app::Settings settings;
        // Developer mode makes the developer-only controls exist, so they are checked too.
        MainWindow main(settings, {.developerMode = true}); // the developer controls too
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // These guards make sure menus exist and that the combo's list lives in its own window, so
        // the later pop-up check covers a separate window.
        QVERIFY(!main.findChildren<QMenu*>().isEmpty());
        QVERIFY(Control<QComboBox>(main, "originCombo")->view()->window() != &main);

        QStringList differences = ColoursOffTheFixedOnesIn(&main);
        // Opens the three secondary windows from the main window; each must be non-null before its
        // parts are compared.
        for (QWidget* window :
             {static_cast<QWidget*>(AboutWindow::ShowAbout(&main, main.Options())),
              static_cast<QWidget*>(SettingsWindow::ShowSetting(&main, settings)),
              static_cast<QWidget*>(DeveloperTestWindow::ShowWorker(&main))}) {
            QVERIFY(window);
            differences += ColoursOffTheFixedOnesIn(window);
        }
        // On failure, every differing colour is printed, one per line.
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));

        // The menu bar's text is drawn dark on the light green, not white.
        QVERIFY2(DarkestLightness(main.menuBar()) < 0x50,
                 qPrintable(QString::number(DarkestLightness(main.menuBar()))));
        // A button's face is light.
        const QImage button = Control<QPushButton>(main, "closeButton")->grab().toImage();
        // Samples one point at a quarter of the width and half the height; 0xC0 is 192.
        QVERIFY(button.pixelColor(button.width() / 4, button.height() / 2).lightness() > 0xC0);
        // An opened pop-up list is black on white.
        Control<QComboBox>(main, "originCombo")->showPopup();
        QAbstractItemView* list = Control<QComboBox>(main, "originCombo")->view();
        QTRY_VERIFY(list->isVisible());
        QStringList listDifferences = ColoursOffTheFixedOnes(list);
        listDifferences += ColoursOffTheFixedOnes(list->window());
        Control<QComboBox>(main, "originCombo")->hidePopup();
        QVERIFY2(listDifferences.isEmpty(), qPrintable(listDifferences.join(QLatin1Char('\n'))));
    }

    void messageBoxesKeepTheFixedColoursUnderADarkTheme() {
        const DarkTheme dark;
        UseFixedColours();
        // Saves and clears the current dialog handlers, then installs the widget ones, so
        // ShowWarning opens a real modal QDialog whose palette can be read.
        const platform::DialogHandlers saved = platform::SetDialogHandlers({});
        platform::InstallWidgetDialogs();
        QStringList differences;
        bool shown = false;
        // ShowWarning blocks in the dialog's loop. This timer runs 100 ms later inside that loop,
        // records the active modal dialog's differences, and rejects it so the call returns.
        QTimer::singleShot(100, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                differences = ColoursOffTheFixedOnesIn(box);
                box->reject();
            }
        });
        platform::ShowWarning({QStringLiteral("The template could not be saved."),
                               QStringLiteral("No space left on device")});
        // The handlers are restored before the checks, so a failing check does not leave them
        // replaced.
        platform::SetDialogHandlers(saved);
        QVERIFY(shown);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    // On a 40×30 panel, the corners (0,0) and (39,29) are border black, while the centre and (1,1)
    // show the fill, so the border is one pixel wide.
    void panelPaintsItsColours() {
        Rectangle panel;
        panel.resize(40, 30);
        panel.SetColours(MenuBorderColour, MenuBackgroundColour);
        const QImage image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(39, 29), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(20, 15), QColor(150, 150, 150));
        QCOMPARE(image.pixelColor(1, 1), QColor(150, 150, 150));
    }

    void panelReportsThePointer() {
        Rectangle panel;
        int entered = 0;
        int exited = 0;
        connect(&panel, &Rectangle::MouseEntered, [&] { ++entered; });
        connect(&panel, &Rectangle::MouseExited, [&] { ++exited; });
        // The events are sent straight to the panel, so no real pointer is needed; each event must
        // raise its signal exactly once.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&panel, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&panel, &leave);
        QCOMPARE(entered, 1);
        QCOMPARE(exited, 1);
    }
};

TESSELO_TEST_MAIN_ON_SCREEN(TestWindowStyle, "1920x1080")
#include "tst_windowstyle.moc"
