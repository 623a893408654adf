// What the windows say: English exactly as before, German through the real widgets.
#include "TranslationsTest.h"

#include "TestControls.h"
#include "TestSupport.h"
#include "app/Translations.h"
#include "ui/AboutWindow.h"
#include "ui/DonationPicture.h"
#include "ui/MainWindow.h"
#include "ui/RadioGroup.h"
#include "ui/SettingsWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The caption of the control of that name: a label's or a button's text, a
// menu's title, a row of a pop-up list ("markingMethodCombo#1"), or the name a screen
// reader says ("dateEdit@name").
QString captionOf(const QWidget& window, const QString& name) {
    // A name ending in "@name" asks for the accessible name of the control named by the rest;
    // chopped(5) drops those five characters.
    if (name.endsWith(QLatin1String("@name"))) {
        const auto* control = window.findChild<QWidget*>(name.chopped(5));
        // A missing control gives an empty string, which matches none of the expected captions in
        // these tables.
        return control ? control->accessibleName() : QString();
    }
    // A name with exactly one '#' is a list name and a row index; a row that is not a number
    // becomes 0 through toInt.
    const QStringList parts = name.split(QLatin1Char('#'));
    if (parts.size() == 2) {
        const auto* list = window.findChild<QComboBox*>(parts.at(0));
        return list ? list->itemText(parts.at(1).toInt()) : QString();
    }
    // Labels are searched before buttons and actions, so a name shared by a label and a button
    // yields the label's text.
    if (const auto* label = window.findChild<QLabel*>(name)) {
        return label->text();
    }
    if (const auto* button = window.findChild<QAbstractButton*>(name)) {
        return button->text();
    }
    if (const auto* action = window.findChild<QAction*>(name)) {
        return action->text();
    }
    // An unknown name comes back as a text that names it, so the failing comparison shows which
    // control was not found.
    return QStringLiteral("<no control %1>").arg(name);
}

// Each data row gives an object name, in captionOf's notation, and the caption expected there.
void addCaptionRows() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
}

void closeSecondaryWindow(QWidget* window) {
    window->close();
    // Flushing the posted DeferredDelete events carries out any deletion queued by the close right
    // away, before the next test builds its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Expected English captions keep their mnemonic marks exactly as the controls hold them, e.g.
// "&Today".
void TranslationsTest::englishCaptionsUnchanged_data() {
    addCaptionRows();
    QTest::newRow("new owner") << "newOwnerHeadingLabel"
                               << "Address of New Owner";
    QTest::newRow("previous owner") << "previousOwnerHeadingLabel"
                                    << "Address of Previous Owner";
    QTest::newRow("quantity") << "quantityLabel"
                              << "Quantity/Sex:";
    QTest::newRow("unknown sex") << "unknownSexLabel"
                                 << "unknown:";
    QTest::newRow("breeder") << "breederAddressLabel"
                             << "Address of Breeder";
    QTest::newRow("acquisition") << "dateOfAcquisitionLabel"
                                 << "Date of acquisition";
    QTest::newRow("before protection") << "oldStockPreviousOwnerAddressLabel"
                                       << "Address of Previous Owner";
    QTest::newRow("remarks") << "remarkLabel"
                             << "Remarks";
    QTest::newRow("set today") << "todayButton"
                               << "&Today";
    QTest::newRow("menu button") << "menuButton"
                                 << "&Menu";
    QTest::newRow("quit button") << "closeButton"
                                 << "Cl&ose";
    QTest::newRow("save as default") << "saveAsDefaultButton"
                                     << "Save as &Default";
    // Menu entries take their first free letter as their Alt letter.
    QTest::newRow("load template item") << "loadTemplateAction"
                                        << "&Load Template…";
    // Rows of pop-up lists are given by index, so both the text and the order of the rows are
    // checked.
    QTest::newRow("origin 0") << "originCombo#0"
                              << "Bred and born in captivity by myself";
    QTest::newRow("origin 3") << "originCombo#3"
                              << "Acquired before the species was protected";
    QTest::newRow("source 0") << "importSourceCombo#0"
                              << "unknown";
    QTest::newRow("source 3") << "oldStockSourceCombo#3"
                              << "Wild caught";
    QTest::newRow("marking 0") << "markingMethodCombo#0"
                               << "marking not possible";
    QTest::newRow("screen reader") << "dateEdit@name"
                                   << "Date";
}

void TranslationsTest::englishCaptionsUnchanged() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    // Also after German was spoken once in the same run.
    app::InstallTranslations(QStringLiteral("de"));
    // The window is built only after the switch back, so its captions come from the language
    // installed last.
    app::InstallTranslations(QStringLiteral("en"));
    const MainWindow window(m_settings);
    QCOMPARE(captionOf(window, control), caption);
}

// Expected German captions, mnemonic marks included; the Alt letter may sit on another letter than
// in English, as in "Beende&n".
void TranslationsTest::germanCaptions_data() {
    addCaptionRows();
    QTest::newRow("new owner") << "newOwnerHeadingLabel"
                               << "Anschrift des Erwerbers";
    QTest::newRow("stock book") << "stockbookNoLabel"
                                << "Bestandsbuch-Nr.";
    QTest::newRow("source") << "importSourceLabel"
                            << "Herkunft";
    QTest::newRow("load template") << "loadTemplateButton"
                                   << "&Vorlage laden";
    QTest::newRow("quit button") << "closeButton"
                                 << "Beende&n";
    QTest::newRow("common name") << "commonNameLabel"
                                 << "Deutscher Name";
    QTest::newRow("remarks") << "remarkLabel"
                             << "Bemerkungen";
    QTest::newRow("today") << "todayButton"
                           << "He&ute";
    QTest::newRow("in captivity since") << "oldStockSinceLabel"
                                        << "Gehalten seit";
    QTest::newRow("save as default item") << "saveAsDefaultAction"
                                          << "&Als Standard speichern";
    QTest::newRow("origin row") << "originCombo#2"
                                << "Rechtmäßig eingeführt";
    QTest::newRow("load template item") << "loadTemplateAction"
                                        << "&Vorlage laden…";
    QTest::newRow("source row") << "importSourceCombo#3"
                                << "Wildfang";
    QTest::newRow("marking row") << "markingMethodCombo#1"
                                 << "Fotodokumentation";
    // A screen reader's name need not fit a label: it says more than the caption.
    QTest::newRow("screen reader, date") << "dateEdit@name"
                                         << "Datum";
    // The visible date caption and the screen reader's name happen to agree here.
    QTest::newRow("date caption") << "dateLabel"
                                  << "Datum";
    // The accessible name of a counter button is checked as well.
    QTest::newRow("screen reader, counter") << "moreMalesButton@name"
                                            << "ein Männchen mehr";
}

void TranslationsTest::germanCaptions() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    app::InstallTranslations(QStringLiteral("de"));
    // Built after German is installed, so the window reads its captions in German.
    const MainWindow window(m_settings);
    QCOMPARE(captionOf(window, control), caption);
}

void TranslationsTest::germanPickListsKeepEnglishRecord() {
    // The lists show German, but the record, the template and the certificate
    // keep the English text and the letters.
    app::InstallTranslations(QStringLiteral("de"));
    MainWindow window(m_settings);
    // The choices are made by index; the checks below show what each index is recorded as.
    Control<QComboBox>(window, "markingMethodCombo")->setCurrentIndex(1);
    Control<QComboBox>(window, "importSourceCombo")->setCurrentIndex(3);
    Control<QComboBox>(window, "oldStockSourceCombo")->setCurrentIndex(1);
    Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck")->setChecked(true);
    const CertificateRecord record = window.RecordFromControls();
    // The record holds the English text and the index of the marking method, though the list
    // showed German.
    QCOMPARE(record.markingMethodText, QStringLiteral("Photo Documentation"));
    QCOMPARE(record.markingMethodIndex, 1);
    // The two sources are recorded as letters, not as the text of their rows.
    QCOMPARE(record.importSource, QStringLiteral("W"));
    QCOMPARE(record.oldStockSource, QStringLiteral("C"));
    // The checked box writes its English marking text into the record.
    QCOMPARE(record.parentMaleMarking, QStringLiteral("- marking not possible -"));

    // A second window loaded from the record shows the German rows again, so the English record
    // maps back to the same list entries.
    MainWindow loaded(m_settings);
    loaded.LoadFields(record);
    QCOMPARE(Control<QComboBox>(loaded, "markingMethodCombo")->currentText(),
             QStringLiteral("Fotodokumentation"));
    QCOMPARE(Control<QComboBox>(loaded, "importSourceCombo")->currentText(),
             QStringLiteral("Wildfang"));
}

void TranslationsTest::germanDialogs() {
    app::InstallTranslations(QStringLiteral("de"));
    ScriptedDialogs dialogs;
    dialogs.confirmAnswers = {false};
    // The window is built while dialogs is alive and German is installed, so the requests below
    // carry German texts.
    MainWindow window(m_settings);
    Control<QPushButton>(window, "clearFieldsButton")->click();
    // Exactly one confirmation is expected from the clear button; its caption, question and
    // explanation are all compared.
    QCOMPARE(dialogs.confirmRequests.size(), size_t(1));
    QCOMPARE(dialogs.confirmRequests.front().actionCaption, QStringLiteral("Alle Felder leeren"));
    QCOMPARE(dialogs.confirmRequests.front().message,
             QStringLiteral("Möchten Sie alle Felder leeren?"));
    QCOMPARE(dialogs.confirmRequests.front().explanation,
             QStringLiteral("Ihre aktuellen Eingaben gehen verloren."));

    Control<QPushButton>(window, "loadTemplateButton")->click(); // cancelled: no answer given
    QCOMPARE(dialogs.openRequests.size(), size_t(1));
    // The open request's title and prompt are compared in German as well.
    QCOMPARE(dialogs.openRequests.front().title, QStringLiteral("Vorlage auswählen"));
    QCOMPARE(dialogs.openRequests.front().promptText, QStringLiteral("Dateiname:"));
}

void TranslationsTest::germanSecondaryWindows() {
    app::InstallTranslations(QStringLiteral("de"));
    // The about window is opened without a parent; the returned window is closed again at the end
    // of this part.
    QWidget* about = AboutWindow::ShowAbout(nullptr, {});
    QCOMPARE(about->windowTitle(), QStringLiteral("Über Tesselo"));
    QVERIFY(captionOf(*about, QStringLiteral("donationLabel"))
                .startsWith(QStringLiteral("Tesselo ist freie Software:")));
    // Only the first eight characters are compared, since the version number follows them.
    QCOMPARE(captionOf(*about, QStringLiteral("versionLabel")).left(8), QStringLiteral("Version "));
    QCOMPARE(captionOf(*about, QStringLiteral("closeButton")), QStringLiteral("&Schließen"));
    QVERIFY(captionOf(*about, QStringLiteral("copyrightLabel"))
                .contains(QStringLiteral("Die Tesselo-Entwickler")));
    closeSecondaryWindow(about);

    // The donation picture carries words too.
    const QImage german = DonationImage();
    QVERIFY(!german.isNull());
    // Rendering under English must give an image of the same size but different pixels, so the
    // words in the picture follow the installed language.
    app::InstallTranslations(QStringLiteral("en"));
    const QImage english = DonationImage();
    QCOMPARE(german.size(), english.size());
    QVERIFY(german != english);
    // German is installed again before the settings window is opened.
    app::InstallTranslations(QStringLiteral("de"));

    QWidget* settings = SettingsWindow::ShowSetting(nullptr, m_settings);
    QCOMPARE(settings->windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(captionOf(*settings, QStringLiteral("titleLabel")), QStringLiteral("Einstellungen"));
    closeSecondaryWindow(settings);
}
