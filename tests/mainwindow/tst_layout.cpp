/*
 * Checks the main window's fixed pixel layout and look through its real Qt widgets: where each
 * panel and control sits, the fixed window size and its centring, which origin group is shown,
 * captions that fit, the title, the developer-only controls, fonts, label alignment and colours.
 * Each test builds its own MainWindow from the fixture's m_settings and finds widgets by object
 * name through Control<T>. Positions are measured in ContentArea coordinates, so the expected
 * numbers leave out the menu bar. Rendered colours are read from ContentArea()->grab(), so no test
 * needs the window on screen unless it checks resizing.
 */
#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "TestControls.h"
#include "app/Version.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {
// Returns the form's Rectangle panels: direct children of the content area, so rectangles nested
// deeper are not found. The menu panel is left out because it has its own colours, which colours
// checks separately.
QList<Rectangle*> StackedPanels(const MainWindow& window) {
    QList<Rectangle*> panels =
        window.ContentArea()->findChildren<Rectangle*>(QString(), Qt::FindDirectChildrenOnly);
    panels.removeAll(Control<Rectangle>(window, "menuPanel"));
    return panels;
}
} // namespace

// Each row names a control and gives its rectangle in content-area coordinates. The numbers keep 5
// px margins: newOwnerPanel spans x 5 to 353, previousOwnerPanel runs from 357 to 357 + 348 = 705,
// and the rows stack 5 px apart (5 + 145 = 150, next row at 155). The four origin groups share one
// rectangle at y 480 because only one is meant to be visible.
void MainWindowTest::panelGeometry_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("newOwnerPanel") << "newOwnerPanel" << QRect(5, 5, 348, 145);
    QTest::newRow("previousOwnerPanel") << "previousOwnerPanel" << QRect(357, 5, 348, 145);
    QTest::newRow("speciesPanel") << "speciesPanel" << QRect(5, 155, 700, 70);
    QTest::newRow("quantityPanel") << "quantityPanel" << QRect(5, 230, 300, 40);
    QTest::newRow("malesPanel") << "malesPanel" << QRect(310, 230, 120, 40);
    QTest::newRow("femalesPanel") << "femalesPanel" << QRect(435, 230, 132, 40);
    QTest::newRow("unknownSexPanel") << "unknownSexPanel" << QRect(572, 230, 130, 40);
    QTest::newRow("detailsPanel") << "detailsPanel" << QRect(5, 275, 300, 170);
    QTest::newRow("markingPanel") << "markingPanel" << QRect(310, 275, 395, 170);
    QTest::newRow("originCombo") << "originCombo" << QRect(5, 450, 500, 25);
    QTest::newRow("ownBreedingPanel") << "ownBreedingPanel" << QRect(5, 480, 700, 100);
    QTest::newRow("otherBreederPanel") << "otherBreederPanel" << QRect(5, 480, 700, 100);
    QTest::newRow("importPanel") << "importPanel" << QRect(5, 480, 700, 100);
    QTest::newRow("oldStockPanel") << "oldStockPanel" << QRect(5, 480, 700, 100);
    QTest::newRow("remarkPanel") << "remarkPanel" << QRect(5, 585, 700, 40);
    QTest::newRow("placeAndDatePanel") << "placeAndDatePanel" << QRect(5, 630, 700, 35);
    QTest::newRow("commandPanel") << "commandPanel" << QRect(5, 670, 700, 36);
    // The menu button lies inside another widget, so its expected rectangle is given relative to
    // the content area, not to its parent.
    QTest::newRow("menu button in the window") << "menuButton" << QRect(109, 675, 90, 25);
}

void MainWindowTest::panelGeometry() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    MainWindow window(m_settings);
    const auto* widget = Control<QWidget>(window, control);
    QVERIFY(widget);
    // mapTo walks up the parent chain, so nested controls such as menuButton are compared in the
    // same frame as the top-level panels. ContentArea must be an ancestor of the widget for this
    // to hold.
    const QPoint topLeft = widget->mapTo(window.ContentArea(), QPoint(0, 0));
    QCOMPARE(QRect(topLeft, widget->size()), geometry);
}

// The window is built to exactly 710 x 711 of content plus the menu bar. Equal minimum and maximum
// sizes are what pin it, and an explicit resize must not change it.
void MainWindowTest::contentAreaIsFixed() {
    MainWindow window(m_settings);
    QCOMPARE(window.ContentArea()->size(), QSize(710, 711));
    // The menu bar sits above the content area; the window cannot be resized.
    const QSize windowSize(710, 711 + window.menuBar()->sizeHint().height());
    QCOMPARE(window.minimumSize(), windowSize);
    QCOMPARE(window.maximumSize(), windowSize);

    const Qt::WindowFlags flags = window.windowFlags();
    // Only the close button is offered; minimize, maximize and full screen are all off.
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QWidget::resize clamps to the minimum and maximum sizes, so asking for 900 x 800 must leave
    // both the window and the content area unchanged.
    window.resize(900, 800);
    QCOMPARE(window.size(), windowSize);
    QCOMPARE(window.ContentArea()->size(), QSize(710, 711));
}

// Uses the placement set while the window is built, without showing it.
void MainWindowTest::centredOnMainScreen() {
    MainWindow window(m_settings);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = window.geometry();
    // Equal margins on both sides; a point more on one side only when the
    // difference in size is odd.
    const int left = placed.left() - screen.left();
    // QRect::right() and bottom() are inclusive (left + width - 1), and they appear on both sides
    // here, so the off-by-one cancels. Example: a 710 wide window on a 1920 wide area leaves 1210,
    // split 605 and 605. A width of 711 would leave 1209, where 604 and 605 pass because 1209 % 2
    // is 1.
    const int right = screen.right() - placed.right();
    const int top = placed.top() - screen.top();
    const int bottom = screen.bottom() - placed.bottom();
    QVERIFY2(qAbs(left - right) <= qAbs(screen.width() - placed.width()) % 2,
             qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    QVERIFY2(qAbs(top - bottom) <= qAbs(screen.height() - placed.height()) % 2,
             qPrintable(QStringLiteral("top %1, bottom %2").arg(top).arg(bottom)));
}

// Every form panel must stay within x 5 to 705 of the 710 wide content area.
void MainWindowTest::panelsKeepRightMargin() {
    MainWindow window(m_settings);
    const QList<Rectangle*> panels = StackedPanels(window);
    // Sixteen is the number of panel rows in panelGeometry_data. Adding or removing a panel means
    // changing both places.
    QCOMPARE(panels.size(), 16);
    for (const QWidget* panel : panels) {
        QVERIFY2(panel->x() >= 5 && panel->x() + panel->width() <= 705,
                 qPrintable(panel->objectName()));
    }
    // originCombo is a direct child of the content area but not a Rectangle, so StackedPanels
    // misses it and it is checked on its own.
    QVERIFY(Control<QComboBox>(window, "originCombo")->x() +
                Control<QComboBox>(window, "originCombo")->width() <=
            705);
}

// The four origin groups are laid over each other at one geometry; the combo only chooses which
// one is visible.
void MainWindowTest::originGroupsShareOneRectangle() {
    MainWindow window(m_settings);
    const QRect shared = Control<Rectangle>(window, "ownBreedingPanel")->geometry();
    QCOMPARE(Control<Rectangle>(window, "otherBreederPanel")->geometry(), shared);
    QCOMPARE(Control<Rectangle>(window, "importPanel")->geometry(), shared);
    QCOMPARE(Control<Rectangle>(window, "oldStockPanel")->geometry(), shared);

    // The layout does not depend on the origin chosen; run again, it hides
    // the three other groups and leaves the own-breed group as it was.
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(3);
    // ResizeWindow is called directly to rerun the layout. It must keep the shared rectangle and
    // the 710 x 711 content area.
    window.ResizeWindow();
    QCOMPARE(Control<Rectangle>(window, "oldStockPanel")->geometry(), shared);
    QCOMPARE(window.ContentArea()->size(), QSize(710, 711));
    // After the combo moved to row 3, both oldStockPanel and ownBreedingPanel are expected hidden.
    // The second pass below expects ownBreedingPanel shown again with row 0, while importPanel,
    // shown by hand, is hidden again.
    QVERIFY(Control<Rectangle>(window, "oldStockPanel")->isHidden());
    QVERIFY(Control<Rectangle>(window, "ownBreedingPanel")->isHidden());
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(0);
    Control<Rectangle>(window, "importPanel")->show();
    window.ResizeWindow();
    QVERIFY(Control<Rectangle>(window, "importPanel")->isHidden());
    QVERIFY(!Control<Rectangle>(window, "ownBreedingPanel")->isHidden());
}

// Builds the window in developer mode so that the developer-only controls are counted and placed
// too.
void MainWindowTest::controlsLieInsideTheirPanels() {
    MainWindow window(m_settings, {.developerMode = true}); // the developer controls too
    // Unlike StackedPanels this keeps menuPanel, so the menu's controls must also lie inside it.
    const QList<Rectangle*> panels =
        window.ContentArea()->findChildren<Rectangle*>(QString(), Qt::FindDirectChildrenOnly);
    int controls = 0;
    for (const Rectangle* panel : panels) {
        // Child geometry is relative to the parent, so the panel's own rectangle is taken at
        // origin 0,0.
        const QRect inside(QPoint(0, 0), panel->size());
        for (const QWidget* control :
             panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Counts direct children only, hidden ones included, because findChildren does not
            // filter by visibility.
            ++controls;
            QVERIFY2(inside.contains(control->geometry()),
                     qPrintable(panel->objectName() + QLatin1Char('/') + control->objectName()));
            // Every caption fits the label that holds it.
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                // Measures the caption in the label's own font. A caption that is wider than its
                // label would be clipped.
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName()));
            }
        }
    }
    // The total over all panels. Adding or removing any control in any panel changes it.
    QCOMPARE(controls, 95);
}

void MainWindowTest::title_data() {
    QTest::addColumn<bool>("developer");
    QTest::addColumn<QString>("mark"); // after the version (and a beta build's " BETA")

    QTest::newRow("keeper") << false << "";
    // The developer row expects an en dash followed by " Admin".
    QTest::newRow("developer") << true << " \u2013 Admin";
}

void MainWindowTest::title() {
    QFETCH(bool, developer);
    QFETCH(QString, mark);

    MainWindow window(m_settings, {developer});
    // The build flags' marks themselves: app's table (BuildFlagsSuffix).
    const QString beta = BetaBuild ? QStringLiteral(" BETA") : QString();
    // Example: a keeper's window in a build that is not beta expects "Tesselo - V" followed only
    // by ProgramVersion().
    QCOMPARE(window.windowTitle(), QStringLiteral("Tesselo - V") + ProgramVersion() + beta + mark);
}

void MainWindowTest::developerControls_data() {
    QTest::addColumn<bool>("admin");
    QTest::newRow("user") << false;
    QTest::newRow("admin") << true;
}

// The window is never shown, so isVisible would be false for every control.
// isVisibleTo(ContentArea) instead tells whether the control would show once the content area
// does.
void MainWindowTest::developerControls() {
    QFETCH(bool, admin);

    MainWindow window(m_settings, {admin});
    QCOMPARE(Control<QPushButton>(window, "developerTestButton")->isVisibleTo(window.ContentArea()),
             admin);
    QCOMPARE(Control<QToolButton>(window, "developerMenuButton")->isVisibleTo(window.ContentArea()),
             admin);
    // Settings holds what a keeper sets: enabled for everyone.
    QVERIFY(Control<QPushButton>(window, "settingsButton")->isEnabled());
}

void MainWindowTest::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize"); // 0: the platform's default size
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("label") << "newOwnerHeadingLabel" << 14 << false << false;
    QTest::newRow("count") << "malesCount" << 14 << true << false;
    QTest::newRow("quantity code") << "quantityCodeLabel" << 14 << false << false;
    QTest::newRow("check box") << "parentsMarkingNotPossibleCheck" << 14 << false << false;
    QTest::newRow("radio group") << "oldStockOwnerChoice" << 14 << false << false;
    QTest::newRow("name") << "newOwnerNameEdit" << 14 << false << false;
    QTest::newRow("species") << "speciesEdit" << 14 << false << true;
    QTest::newRow("address") << "newOwnerAddressEdit" << 14 << false << false;
    QTest::newRow("origin list") << "originCombo" << 14 << false << false;
    QTest::newRow("source list") << "importSourceCombo" << 14 << false << false;
    QTest::newRow("command") << "createPdfButton" << 14 << false << false;
    QTest::newRow("menu button") << "saveTemplateButton" << 14 << false << false;
    QTest::newRow("counter button") << "moreMalesButton" << 0 << false << false;
    QTest::newRow("marking list") << "markingMethodCombo" << 0 << false << false;
    // These three rows keep the Arial family but not a pixel size, so they are checked against the
    // application font's point size.
    QTest::newRow("bevel button") << "developerMenuButton" << 0 << false << false;
}

void MainWindowTest::fonts() {
    QFETCH(QString, control);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    MainWindow window(m_settings);
    const QFont font = Control<QWidget>(window, control)->font();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    // A font sized in pixels reports that pixel size. The others keep the application's point
    // size, so they are compared in points instead.
    if (pixelSize > 0) {
        QCOMPARE(font.pixelSize(), pixelSize);
    } else {
        QCOMPARE(font.pointSizeF(), QApplication::font().pointSizeF());
    }
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

// Counts and their captions are right-aligned; the quantity code and the individual number caption
// are left-aligned.
void MainWindowTest::alignment_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("horizontal");

    QTest::newRow("males:") << "malesLabel" << int(Qt::AlignRight);
    QTest::newRow("males") << "malesCount" << int(Qt::AlignRight);
    QTest::newRow("females:") << "femalesLabel" << int(Qt::AlignRight);
    QTest::newRow("females") << "femalesCount" << int(Qt::AlignRight);
    QTest::newRow("unknown:") << "unknownSexLabel" << int(Qt::AlignRight);
    QTest::newRow("unknown") << "unknownSexCount" << int(Qt::AlignRight);
    QTest::newRow("quantity code") << "quantityCodeLabel" << int(Qt::AlignLeft);
    QTest::newRow("Individual No") << "individualNoLabel" << int(Qt::AlignLeft);
}

void MainWindowTest::alignment() {
    QFETCH(QString, label);
    QFETCH(int, horizontal);

    MainWindow window(m_settings);
    const auto* shown = Control<QLabel>(window, label);
    QVERIFY(shown);
    // Masking drops the vertical flags, so for example AlignRight | AlignVCenter compares as
    // AlignRight.
    QCOMPARE(int(shown->alignment() & Qt::AlignHorizontal_Mask), horizontal);
}

void MainWindowTest::originRowsFitTheirList() {
    MainWindow window(m_settings);
    // Measures with the combo's own font, the one the list draws its rows with.
    const QFontMetrics metrics(Control<QComboBox>(window, "originCombo")->font());
    // Example: the combo is 500 px wide (see panelGeometry_data), so each row's text may take at
    // most 460 px.
    for (int row = 0; row < Control<QComboBox>(window, "originCombo")->count(); ++row) {
        // Room is left for the arrow and the frame.
        QVERIFY2(
            metrics.horizontalAdvance(Control<QComboBox>(window, "originCombo")->itemText(row)) <=
                Control<QComboBox>(window, "originCombo")->width() - 40,
            qPrintable(Control<QComboBox>(window, "originCombo")->itemText(row)));
    }
}

void MainWindowTest::colours() {
    MainWindow window(m_settings);
    // Every form panel shares the panel colours; the menu panel alone uses the menu colours.
    for (const Rectangle* panel : StackedPanels(window)) {
        QCOMPARE(panel->BorderColour(), PanelBorderColour);
        QCOMPARE(panel->FillColour(), PanelBackgroundColour);
    }
    QCOMPARE(Control<Rectangle>(window, "menuPanel")->BorderColour(), MenuBorderColour);
    QCOMPARE(Control<Rectangle>(window, "menuPanel")->FillColour(), MenuBackgroundColour);
    QCOMPARE(Control<QPushButton>(window, "createPdfButton")->cursor().shape(),
             Qt::PointingHandCursor);
    QCOMPARE(Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck")->cursor().shape(),
             Qt::PointingHandCursor);

    // What is drawn: window background, panel border and fill, a white field.
    const QImage image = window.ContentArea()->grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), QColor(0xBE, 0xDC, 0x96));
    QCOMPARE(image.pixelColor(5, 40), QColor(0x5A, 0x8C, 0x28));
    QCOMPARE(image.pixelColor(8, 8), QColor(0xAA, 0xDC, 0x78));
    // The edit's geometry is in its parent's coordinates, so adding the panel's position converts
    // its centre into the image's coordinates.
    const QPoint inName = Control<QLineEdit>(window, "newOwnerNameEdit")->geometry().center() +
                          Control<Rectangle>(window, "newOwnerPanel")->pos();
    QCOMPARE(image.pixelColor(inName), QColor(Qt::white));
    QCOMPARE(Control<QLineEdit>(window, "newOwnerNameEdit")->palette().color(QPalette::Text),
             QColor(Qt::black));
    QCOMPARE(
        Control<QPlainTextEdit>(window, "newOwnerAddressEdit")->palette().color(QPalette::Base),
        QColor(Qt::white));
}

// Checks that the window sets its colours itself instead of inheriting them, so a dark application
// palette must not change what is drawn.
void MainWindowTest::coloursUnderDarkTheme() {
    const QPalette original = QApplication::palette();
    QPalette dark;
    // All three colour groups are set so that neither an inactive nor a disabled widget falls back
    // to a light colour.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(group, QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    }
    // The palette must be set before the window is built for it to inherit the palette. The
    // palette is restored before any check, so a failing QCOMPARE, which returns early, cannot
    // leave the dark palette to later tests.
    QApplication::setPalette(dark);
    MainWindow window(m_settings);
    const QImage image = window.ContentArea()->grab().toImage();
    QApplication::setPalette(original);

    // The same pixels as in colours must come out, despite the dark palette.
    QCOMPARE(image.pixelColor(2, 2), QColor(0xBE, 0xDC, 0x96));
    QCOMPARE(image.pixelColor(8, 8), QColor(0xAA, 0xDC, 0x78));
    const QPoint inName = Control<QLineEdit>(window, "newOwnerNameEdit")->geometry().center() +
                          Control<Rectangle>(window, "newOwnerPanel")->pos();
    QCOMPARE(image.pixelColor(inName), QColor(Qt::white));
    QCOMPARE(Control<QLineEdit>(window, "newOwnerNameEdit")->palette().color(QPalette::Text),
             QColor(Qt::black));
    QCOMPARE(Control<QLabel>(window, QStringLiteral("newOwnerHeadingLabel"))
                 ->palette()
                 .color(QPalette::WindowText),
             QColor(Qt::black));
    // A disabled field's text stays readable on its light grey.
    const QColor disabledText = Control<QLineEdit>(window, "individualNoEdit")
                                    ->palette()
                                    .color(QPalette::Disabled, QPalette::Text);
    // Lightness runs from 0 to 255, so the limit of 144 keeps disabled text at most a little above
    // mid grey.
    QVERIFY2(disabledText.lightness() <= 0x90, qPrintable(disabledText.name()));
}
