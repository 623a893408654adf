#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "TestControls.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// One turn of the wheel over the middle of a control, towards the next row.
bool TurnWheel(QWidget* control) {
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
    return wheel.isAccepted();
}

} // namespace

void MainWindowTest::everyTabStopHasAName_data() {
    QTest::addColumn<bool>("admin");
    QTest::addColumn<int>("origin");
    for (int origin = 0; origin < 4; ++origin) {
        QTest::addRow("origin %d", origin) << false << origin;
    }
    QTest::newRow("developer controls") << true << 0;
}

// Walks the places the Tab key stops at, as a keyboard user does, until it
// comes back to the first; each has a name of its own.
void MainWindowTest::everyTabStopHasAName() {
    QFETCH(bool, admin);
    QFETCH(int, origin);
    MainWindow window(m_settings, {admin});
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(origin);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Control<QLineEdit>(window, "newOwnerNameEdit")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>(window, "newOwnerNameEdit"));

    QList<QWidget*> stops;
    QStringList names;
    QStringList unnamed;
    for (QWidget* at = QApplication::focusWidget(); at && !stops.contains(at);
         at = QApplication::focusWidget()) {
        stops << at;
        const QString name = AccessibleName(at);
        if (name.trimmed().isEmpty()) {
            unnamed << at->objectName();
        }
        names << name;
        QTest::keyClick(at, Qt::Key_Tab);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    QCOMPARE(stops.constFirst(), Control<QLineEdit>(window, "newOwnerNameEdit"));
    QVERIFY2(stops.size() >= 30, qPrintable(QString::number(stops.size())));
    // Two places that sound alike cannot be told apart.
    QStringList distinct = names;
    distinct.removeDuplicates();
    QCOMPARE(distinct.size(), names.size());
}

void MainWindowTest::controlNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("more males") << "moreMalesButton"
                                << "more males";
    QTest::newRow("fewer males") << "fewerMalesButton"
                                 << "fewer males";
    QTest::newRow("more females") << "moreFemalesButton"
                                  << "more females";
    QTest::newRow("fewer females") << "fewerFemalesButton"
                                   << "fewer females";
    QTest::newRow("more unknown") << "moreUnknownSexButton"
                                  << "more of unknown sex";
    QTest::newRow("fewer unknown") << "fewerUnknownSexButton"
                                   << "fewer of unknown sex";
    QTest::newRow("new owner") << "newOwnerNameEdit"
                               << "Name of the new owner";
    QTest::newRow("previous owner") << "previousOwnerNameEdit"
                                    << "Name of the previous owner";
    QTest::newRow("check box") << "parentsMarkingNotPossibleCheck"
                               << "Marking of the parents not possible";
    QTest::newRow("male parent's book") << "parentMaleStockbookNoEdit"
                                        << "Stockbook No of the male parent";
    QTest::newRow("origin") << "originCombo"
                            << "Origin of the animals";
    QTest::newRow("marking method") << "markingMethodCombo"
                                    << "Marking method";
    QTest::newRow("button text") << "createPdfButton"
                                 << "Create PDF";
}

void MainWindowTest::controlNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    MainWindow window(m_settings);
    auto* widget = Control<QWidget>(window, control);
    QVERIFY(widget);
    // What a screen reader hears. A pop-up is heard by its chosen row on
    // Linux, where its name and label come as a relation; every other
    // control by its name.
    if (qobject_cast<QComboBox*>(widget)) {
        QCOMPARE(widget->accessibleName(), name);
    } else {
        QCOMPARE(AccessibleName(widget), name);
    }
}

void MainWindowTest::labelsNameTheirFields() {
    MainWindow window(m_settings);
    int withBuddy = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (QWidget* buddy = label->buddy()) {
            ++withBuddy;
            // Beside its field, on the same panel.
            QCOMPARE(buddy->parentWidget(), label->parentWidget());
            // In front of its field or just above it.
            const QRect own = label->geometry();
            const QRect field = buddy->geometry();
            QVERIFY2(own.left() < field.left() || own.bottom() <= field.top() + 5,
                     qPrintable(label->objectName()));
            QVERIFY2(qAbs(own.top() - field.top()) <= 30, qPrintable(label->objectName()));
        }
    }
    QCOMPARE(withBuddy, 27);
    QCOMPARE(Control<QLabel>(window, QStringLiteral("parentsMarkingNotPossibleLabel"))->buddy(),
             Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck"));
}

void MainWindowTest::wheelNeedsTheFocus_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<int>("origin"); // the origin that shows the pop-up
    QTest::newRow("origin") << "originCombo" << 0;
    QTest::newRow("marking method") << "markingMethodCombo" << 0;
    QTest::newRow("import source") << "importSourceCombo" << 2;
    QTest::newRow("source before protection") << "oldStockSourceCombo" << 3;
}

void MainWindowTest::wheelNeedsTheFocus() {
    QFETCH(QString, popup);
    QFETCH(int, origin);
    MainWindow window(m_settings);
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(origin);
    auto* box = Control<QComboBox>(window, popup);
    QVERIFY(box);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const int before = box->currentIndex();
    const CertificateRecord record = window.RecordFromControls();

    // Without the focus the wheel passes by: nothing changes, and the wheel
    // does not take the focus either.
    Control<QLineEdit>(window, "newOwnerNameEdit")->setFocus();
    QTRY_VERIFY(Control<QLineEdit>(window, "newOwnerNameEdit")->hasFocus());
    QVERIFY(!TurnWheel(box));
    QCOMPARE(box->currentIndex(), before);
    QVERIFY(window.RecordFromControls() == record);
    QVERIFY(Control<QLineEdit>(window, "newOwnerNameEdit")->hasFocus());
    QCOMPARE(box->focusPolicy(), Qt::StrongFocus);

    // With the focus it chooses the next row.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    TurnWheel(box);
    QCOMPARE(box->currentIndex(), before + 1);
}
