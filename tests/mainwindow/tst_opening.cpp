/*
 * Checks the main window as it first opens: which fields start empty or preset, which controls are
 * enabled and visible, the entries of the pick lists, the menu panel and its timer, and the length
 * limits of the line edits. Each test builds a fresh MainWindow from m_settings, and each _data
 * function feeds the test of the same name through QFETCH columns. ClearFields is checked by
 * comparing FormState with an untouched window. The template tests first write a default template
 * file while a TempHome and ScriptedDialogs are in scope, then rebuild m_settings with
 * app::Opening so the window reads that file as it is constructed. An unreadable file must leave
 * the form as if no template were set, log one line and raise one warning.
 */
#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "TestControls.h"
#include "TestSupport.h"
#include "app/App.h"
#include "record/TemplateFiles.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"
#include "ui/TemplateDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

void MainWindowTest::openingLeavesFieldsEmpty() {
    // FixedClock pins the current time, so the preset date can be compared with a fixed string;
    // the window must be built while clock is alive, since the date is taken during construction.
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    MainWindow window(m_settings);

    // The query matches every QLineEdit whose object name ends in "Edit". The exact count of 25
    // means that adding or renaming such a field changes this check, and fieldLimits uses the same
    // query and count.
    const auto fields =
        window.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("Edit$")));
    QCOMPARE(fields.size(), 25);
    for (const QLineEdit* field : fields) {
        // Only dateEdit starts with text: the pinned date in day.month.year form. Every other
        // matched field must be empty, and the failure message names the field.
        const QString expected = field == Control<QLineEdit>(window, "dateEdit")
                                     ? QStringLiteral("13.12.2026")
                                     : QString();
        QVERIFY2(field->text() == expected, qPrintable(field->objectName()));
    }
    QVERIFY(Control<QPlainTextEdit>(window, "newOwnerAddressEdit")->toPlainText().isEmpty());
    QVERIFY(Control<QPlainTextEdit>(window, "previousOwnerAddressEdit")->toPlainText().isEmpty());

    // All three counters of the record start at zero, and the labels below must show the same
    // values.
    QCOMPARE(window.RecordFromControls().males, 0);
    QCOMPARE(window.RecordFromControls().females, 0);
    QCOMPARE(window.RecordFromControls().unknownSex, 0);
    QCOMPARE(Control<QLabel>(window, "malesCount")->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(window, "femalesCount")->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(window, "unknownSexCount")->text(), QStringLiteral("0"));
    // With every counter at zero, the quantity code has two parts, "0,0". The counter tests show a
    // third part appearing once the unknown count is non-zero, as in "0,0,99".
    QCOMPARE(Control<QLabel>(window, "quantityCodeLabel")->text(), QStringLiteral("0,0"));

    QCOMPARE(Control<QComboBox>(window, "originCombo")->currentIndex(), 0);
    QCOMPARE(Control<QComboBox>(window, "markingMethodCombo")->currentIndex(), 0);
    QCOMPARE(Control<QComboBox>(window, "importSourceCombo")->currentText(),
             QStringLiteral("unknown"));
    QCOMPARE(Control<QComboBox>(window, "oldStockSourceCombo")->currentText(),
             QStringLiteral("unknown"));
    // The parents' marking check starts checked, which is why openingState expects both parent
    // marking edits to be disabled.
    QVERIFY(Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck")->isChecked());
    // Index 0 of the old stock owner group is the choice that keeps
    // oldStockPreviousOwnerAddressEdit disabled, as previousOwnerRule shows.
    QCOMPARE(Control<RadioGroup>(window, "oldStockOwnerChoice")->SelectedIndex(), 0);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Control<Rectangle>(window, "ownBreedingPanel")->width(), 700);
}

// Each row names a control by object name, whether it must be enabled at opening, and whether it
// is visible within the content area. Of the four origin panels only ownBreedingPanel is shown,
// matching originCombo at index 0.
void MainWindowTest::openingState_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shown");

    QTest::newRow("individual number") << "individualNoEdit" << false << true;
    QTest::newRow("male parent marking") << "parentMaleMarkingEdit" << false << true;
    QTest::newRow("female parent marking") << "parentFemaleMarkingEdit" << false << true;
    QTest::newRow("male parent number") << "parentMaleStockbookNoEdit" << true << true;
    QTest::newRow("female parent number") << "parentFemaleStockbookNoEdit" << true << true;
    // Disabled from the first opening on, as after any later change of the radio group.
    QTest::newRow("previous owner's address")
        << "oldStockPreviousOwnerAddressEdit" << false << false;
    QTest::newRow("date") << "dateEdit" << false << true;
    QTest::newRow("set today") << "todayButton" << false << true;
    QTest::newRow("own breed") << "ownBreedingPanel" << true << true;
    QTest::newRow("other breed") << "otherBreederPanel" << true << false;
    QTest::newRow("import") << "importPanel" << true << false;
    QTest::newRow("before protection") << "oldStockPanel" << true << false;
    QTest::newRow("menu panel") << "menuPanel" << true << false;
    QTest::newRow("test button") << "developerTestButton" << true << false;
    QTest::newRow("bevel button") << "developerMenuButton" << true << false;
    QTest::newRow("setting") << "settingsButton" << true << false;
    QTest::newRow("specific characteristics") << "specificCharacteristicEdit" << true << true;
}

void MainWindowTest::openingState() {
    QFETCH(QString, control);
    QFETCH(bool, enabled);
    QFETCH(bool, shown);

    // The window is never shown here, so isVisibleTo(ContentArea) is used instead of isVisible. It
    // answers whether the control would be visible once the content area is, so panels hidden by
    // the form read false even before showing.
    MainWindow window(m_settings);
    const auto* widget = Control<QWidget>(window, control);
    QVERIFY(widget);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(widget->isVisibleTo(window.ContentArea()), shown);
}

// Each row gives the exact item texts of one combo, in order. The import and old stock combos
// share the same sources list.
void MainWindowTest::pickLists_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("rows");

    const QStringList sources{"unknown", "Captive bred", "Farm bred", "Wild caught"};
    QTest::newRow("origin") << "originCombo"
                            << QStringList{"Bred and born in captivity by myself",
                                           "Bred and born in captivity by the following person",
                                           "Legally imported",
                                           "Acquired before the species was protected"};
    QTest::newRow("import source") << "importSourceCombo" << sources;
    QTest::newRow("old stock source") << "oldStockSourceCombo" << sources;
    QTest::newRow("marking") << "markingMethodCombo"
                             << QStringList{"marking not possible", "Photo Documentation",
                                            "Transponder", "Ring"};
}

void MainWindowTest::pickLists() {
    QFETCH(QString, list);
    QFETCH(QStringList, rows);

    MainWindow window(m_settings);
    const auto* popup = Control<QComboBox>(window, list);
    QVERIFY(popup);
    QStringList actual;
    for (int row = 0; row < popup->count(); ++row) {
        actual << popup->itemText(row);
    }
    QCOMPARE(actual, rows);
    // Every pick list opens on its first entry.
    QCOMPARE(popup->currentIndex(), 0);
}

// The menu panel starts hidden, at a fixed geometry whose negative x places it outside the content
// area until it is moved.
void MainWindowTest::menuPanelAndTimer() {
    MainWindow window(m_settings);

    // Without developer mode the panel has no "Test Values" (tst_keeper.cpp).
    QCOMPARE(Control<Rectangle>(window, "menuPanel")->geometry(), QRect(-219, 457, 174, 151));
    QVERIFY(Control<Rectangle>(window, "menuPanel")->isHidden());
    // The five menu buttons must be direct children of the panel, so they show and hide together
    // with it.
    const QStringList buttons{"testValuesButton", "clearFieldsButton", "settingsButton",
                              "saveAsDefaultButton", "saveTemplateButton"};
    for (const QString& name : buttons) {
        QCOMPARE(Control<QPushButton>(window, name)->parentWidget(),
                 Control<Rectangle>(window, "menuPanel"));
    }

    // Shown where the "Menu" button will put it, it covers the origin group below.
    Control<Rectangle>(window, "menuPanel")->move(109, 482);
    Control<Rectangle>(window, "menuPanel")->show();
    // The panel now spans x 109 to 283 and y 482 to 633, so the point (114, 485) lies inside it.
    // childAt returning the panel, and not a control of the origin group underneath, shows that
    // the panel is stacked above them.
    QWidget* top = window.ContentArea()->childAt(114, 485);
    QCOMPARE(top, Control<Rectangle>(window, "menuPanel"));

    QCOMPARE(Control<QTimer>(window, "menuPanelTimer")->objectName(),
             QStringLiteral("menuPanelTimer"));
    // The timer is single-shot with a 3000 ms interval and is idle while the window has just
    // opened.
    QVERIFY(Control<QTimer>(window, "menuPanelTimer")->isSingleShot());
    QCOMPARE(Control<QTimer>(window, "menuPanelTimer")->interval(), 3000);
    QVERIFY(!Control<QTimer>(window, "menuPanelTimer")->isActive());
}

// One row for each origin index from 0 to 3, so that clearing is tried from each origin panel.
void MainWindowTest::clearFieldsRestoresOpeningState_data() {
    QTest::addColumn<int>("origin");
    for (int origin = 0; origin <= 3; ++origin) {
        QTest::addRow("origin %d", origin) << origin;
    }
}

void MainWindowTest::clearFieldsRestoresOpeningState() {
    QFETCH(int, origin);

    // opened is a second window that is never touched; it serves as the reference for the opening
    // state. The inequality check makes sure FilledRecord really changed the form, otherwise the
    // final comparison would prove nothing.
    const MainWindow opened(m_settings);
    MainWindow window(m_settings);
    window.LoadFields(FilledRecord(origin));
    QVERIFY(FormState(window) != FormState(opened));

    window.ClearFields();
    QCOMPARE(FormState(window), FormState(opened));
}

// Rows at the limit and beyond it: typing 40 characters keeps 40, while typing 41 or 45 keeps only
// the first 40.
void MainWindowTest::nameLimit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");

    QTest::newRow("new owner, 40") << "newOwnerNameEdit" << 40 << 40;
    QTest::newRow("new owner, 41") << "newOwnerNameEdit" << 41 << 40;
    QTest::newRow("previous owner, 40") << "previousOwnerNameEdit" << 40 << 40;
    QTest::newRow("previous owner, 45") << "previousOwnerNameEdit" << 45 << 40;
}

void MainWindowTest::nameLimit() {
    QFETCH(QString, field);
    QFETCH(int, typed);
    QFETCH(int, kept);

    MainWindow window(m_settings);
    auto* name = Control<QLineEdit>(window, field);
    // "Abcdefghij" repeated five times gives 50 characters, enough for the longest row of 45.
    // left(typed) cuts it to the typed length; for 41 the kept 40 are four whole blocks.
    const QString text = QStringLiteral("Abcdefghij").repeated(5).left(typed);
    QTest::keyClicks(name, text);
    QCOMPARE(name->text(), text.left(kept));
}

void MainWindowTest::fieldLimits() {
    // A default QLineEdit's maxLength (Qt uses 32767) stands for "no limit". The free-text fields
    // must keep that default rather than be given a number.
    const int none = QLineEdit().maxLength();
    const QHash<QString, int> limits{
        {"newOwnerNameEdit", 40}, {"previousOwnerNameEdit", 40}, {"speciesEdit", none},
        {"commonNameEdit", none}, {"remarkEdit", none},
    };
    MainWindow window(m_settings);
    const auto fields =
        window.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("Edit$")));
    QCOMPARE(fields.size(), 25);
    for (const QLineEdit* field : fields) {
        // Every other field of the form takes at most 100 characters.
        QVERIFY2(field->maxLength() == limits.value(field->objectName(), 100),
                 qPrintable(field->objectName()));
    }
}

void MainWindowTest::openingWithDefaultTemplate() {
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    TempHome home;
    ScriptedDialogs dialogs;
    // m_settings is rebuilt after home and dialogs exist. Its templatesFolder and
    // defaultTemplateFile are where the template is written, so the window built below finds and
    // loads it.
    m_settings = app::Opening();
    CertificateRecord record = FilledRecord(2);
    record.previousOwner.line2 = QString(); // a gap the area keeps
    record.previousOwner.line3 = QString();
    QString folder = m_settings.templatesFolder;
    // The template must be written successfully before the window is constructed, because loading
    // happens while the window is being built.
    QCOMPARE(TemplateWriteFormA(record, folder, m_settings.context.defaultTemplateFile).status,
             TemplateStatus::Done);

    MainWindow window(m_settings);

    QCOMPARE(Control<QLineEdit>(window, "newOwnerNameEdit")->text(),
             QStringLiteral("Maximilian Mustermann"));
    QCOMPARE(Control<QPlainTextEdit>(window, "newOwnerAddressEdit")->toPlainText(),
             QStringLiteral("Kleiner Werg 14\n12345 Musterstadt\nGermany\nPostfach 12"));
    // The previous owner's lines are joined by line feeds. The two cleared middle lines stay as
    // empty lines, which gives three line feeds in a row.
    QCOMPARE(Control<QPlainTextEdit>(window, "previousOwnerAddressEdit")->toPlainText(),
             QStringLiteral("Lindenstrasse 1234\n\n\nHof 2"));
    // FilledRecord(2) selects origin index 2, so the import panel shows and the own breeding panel
    // is hidden; its counts appear as the three-part quantity code.
    QCOMPARE(Control<QLabel>(window, "quantityCodeLabel")->text(), QStringLiteral("2,1,3"));
    QCOMPARE(Control<QComboBox>(window, "originCombo")->currentIndex(), 2);
    QVERIFY(Control<Rectangle>(window, "importPanel")->isVisibleTo(window.ContentArea()));
    QVERIFY(!Control<Rectangle>(window, "ownBreedingPanel")->isVisibleTo(window.ContentArea()));
    QCOMPARE(Control<QLineEdit>(window, "importCountryEdit")->text(), QStringLiteral("Ελλάδα"));
    QCOMPARE(Control<QComboBox>(window, "importSourceCombo")->currentText(),
             QStringLiteral("Wild caught"));
    QCOMPARE(Control<QComboBox>(window, "markingMethodCombo")->currentText(),
             QStringLiteral("Transponder"));
    // individualNoEdit is enabled because the loaded marking method is not row 0, and dateEdit is
    // enabled because placeEdit has text, following the marking and place rules.
    QVERIFY(Control<QLineEdit>(window, "individualNoEdit")->isEnabled());
    QCOMPARE(Control<QLineEdit>(window, "placeEdit")->text(),
             QStringLiteral("Jerez de la Frontera, Spain"));
    QVERIFY(Control<QLineEdit>(window, "dateEdit")->isEnabled());
    // Today's date, not the template's (16.6.2024): the certificate is issued today.
    QCOMPARE(Control<QLineEdit>(window, "dateEdit")->text(), QStringLiteral("13.12.2026"));
    // After loading, focus rests on the menu button, and a template that loads cleanly raises no
    // warning.
    QCOMPARE(window.focusWidget(), Control<QPushButton>(window, "menuButton"));
    QVERIFY(dialogs.warnings.empty());
}

// Four kinds of broken content: cut-off JSON, a top-level array instead of an object, a count
// given as text, and a field value given as an object. Each must fail to load.
void MainWindowTest::openingWithUnreadableTemplate_data() {
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("not JSON") << QByteArray("{\"Species\": \"Salamandra");
    QTest::newRow("not an object") << QByteArray("[\"Salamandra\"]");
    QTest::newRow("count is no number") << QByteArray("{\"QuantityMales\": \"two\"}");
    QTest::newRow("value is an object") << QByteArray("{\"Species\": {\"name\": \"x\"}}");
}

void MainWindowTest::openingWithUnreadableTemplate() {
    QFETCH(QByteArray, content);

    TempHome home;
    ScriptedDialogs dialogs;
    LogCapture log;
    m_settings = app::Opening();
    // The broken bytes are written to exactly the file that the settings name as the default
    // template.
    const QString file = m_settings.context.defaultTemplateFile;
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(content);
    written.close();

    MainWindow window(m_settings);
    // Loading logs exactly one line, and that line names the file path.
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().constFirst().contains(file));

    // cleared is built from the same settings with the template file name emptied, so it shows the
    // form with no template at all. window must match it, meaning nothing from the failed template
    // is applied.
    m_settings.context.defaultTemplateFile.clear();
    const MainWindow cleared(m_settings);
    QCOMPARE(FormState(window), FormState(cleared));

    QCOMPARE(dialogs.warnings.size(), size_t(1));
    // The failure reason is read again from the same file with ReadTemplateFile. The warning's
    // explanation must contain both the path in native separators and this reason, and its message
    // must mention the default template.
    const QString reason = ReadTemplateFile(file).outcome.failure.reason;
    QVERIFY(!reason.isEmpty());
    const platform::WarningRequest& warning = dialogs.warnings.front();
    QVERIFY2(warning.explanation.contains(QDir::toNativeSeparators(file)),
             qPrintable(warning.explanation));
    QVERIFY2(warning.explanation.contains(reason), qPrintable(warning.explanation));
    QVERIFY(warning.message.contains(QStringLiteral("default template")));
}
