#include "TestSupport.h"

#include "app/App.h"
#include "app/modGolbalVariables.h"
#include "record/TemplateFiles.h"
#include "ui/Rectangle.h"
#include "ui/frmAbout.h"
#include "ui/frmMainWindow.h"
#include "ui/frmSetting.h"

#include <QApplication>
#include <QComboBox>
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

using namespace modGolbalVariables;

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void fillSomeFields(frmMainWindow& w) {
    w.txtAName->setText(QStringLiteral("Reptile House"));
    w.txtAAddress->setPlainText(QStringLiteral("Hafenstraße 3\n20359 Hamburg"));
    w.txtSpecies->setText(QStringLiteral("Pogona vitticeps"));
    w.btnUpMale->click();
    w.cmbHerkunft->setCurrentIndex(2);
    w.txtImportCountry->setText(QStringLiteral("Australia"));
    w.txtPlace->setText(QStringLiteral("Hamburg"));
}

template <class Window> QList<Window*> openWindows() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            found << window;
        }
    }
    return found;
}

QAction* menuItem(frmMainWindow& w, const char* name) {
    return w.menuBar()->findChild<QAction*>(QLatin1String(name));
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ResetToInitialValues();
        m_home = std::make_unique<TempHome>();
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_opened = std::make_unique<OpenRecorder>();
        App::Opening(QStringLiteral("Tesselo"));
    }

    void cleanup() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            widget->close();
        }
        m_opened.reset();
        m_dialogs.reset();
        m_clock.reset();
        m_home.reset();
    }

    void previewWritesADraftIntoTheTemporaryFolder() {
        frmMainWindow w;
        const clsStructure before = w.SetFields();
        w.btnCreatePDFpreview->click();

        const QString draft = QDir(ProgrammTempPath).filePath("tmp20240305140709.pdf");
        QCOMPARE(filesIn(ProgrammTempPath), QStringList{"tmp20240305140709.pdf"});
        QCOMPARE(m_opened->files, QStringList{draft});
        QVERIFY(m_dialogs->saveRequests.empty());
        QVERIFY(w.SetFields() == before);
        QCOMPARE(w.btnCreatePDFpreview->cursor().shape(), Qt::ArrowCursor);
    }

    void previewWithoutViewerSaysWhereTheFileIs() {
        frmMainWindow w;
        m_opened->viewerAvailable = false;
        w.btnCreatePDFpreview->click();
        const QString draft = QDir(ProgrammTempPath).filePath("tmp20240305140709.pdf");
        QVERIFY(QFileInfo::exists(draft));
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains(draft));

        m_opened->viewerAvailable = true;
        w.btnCreatePDFpreview->click();
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
    }

    void createPdfWritesWhereTheDialogSays() {
        frmMainWindow w;
        fillSomeFields(w);
        const QString certificates = m_home->file("Certificates");
        QDir().mkpath(certificates);
        m_dialogs->saveAnswers = {certificates + "/chosen.pdf"};

        w.btnCreatePDF->click();
        QCOMPARE(m_dialogs->saveRequests.size(), size_t(1));
        const auto& request = m_dialogs->saveRequests.front();
        QCOMPARE(request.suggestedName,
                 QStringLiteral("Certificate_of_Origin – 2024-03-05 – Reptile House.pdf"));
        QCOMPARE(request.startFolder, m_home->desktop());
        QVERIFY(QFileInfo(certificates + "/chosen.pdf").size() > 0);
        QCOMPARE(Save_Path_Documents, certificates);
        QCOMPARE(m_opened->files, QStringList{certificates + "/chosen.pdf"});
        QCOMPARE(w.btnCreatePDF->cursor().shape(), Qt::ArrowCursor);

        // The next certificate is offered in that folder; a cancel writes nothing.
        w.btnCreatePDF->click();
        QCOMPARE(m_dialogs->saveRequests.back().startFolder, certificates);
        QCOMPARE(filesIn(certificates), QStringList{"chosen.pdf"});
        QCOMPARE(Save_Path_Documents, certificates);
        QVERIFY(filesIn(ProgrammTempPath).isEmpty());
    }

    void failedCertificateIsShown() {
        frmMainWindow w;
        m_dialogs->saveAnswers = {m_home->file("missing/folder/c.pdf")};
        w.btnCreatePDF->click();
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains("missing/folder/c.pdf"));
        QVERIFY(m_opened->files.isEmpty());
        QCOMPARE(Save_Path_Documents, m_home->desktop());
        QCOMPARE(w.btnCreatePDF->cursor().shape(), Qt::ArrowCursor);
    }

    void saveAsDefaultIsLoadedByTheNextWindow() {
        clsStructure saved;
        {
            frmMainWindow w;
            fillSomeFields(w);
            saved = w.SetFields();
            w.btnSaveAsDefault->click();
            QVERIFY(m_dialogs->saveRequests.empty());
            QCOMPARE(w.btnSaveAsDefault->cursor().shape(), Qt::ArrowCursor);
        }
        QVERIFY(QFileInfo::exists(TempalteDefaultFile));
        QCOMPARE(Save_Path_Templates, m_home->documents());

        frmMainWindow next;
        QVERIFY(next.SetFields() == saved);
        QCOMPARE(next.cmbHerkunft->currentIndex(), 2);
    }

    void saveTemplateThroughTheDialog() {
        frmMainWindow w;
        fillSomeFields(w);
        const QString other = m_home->file("Templates");
        QDir().mkpath(other);
        m_dialogs->saveAnswers = {other + "/clutch", m_home->file("gone/t.tslx")};

        w.btnSaveTemplate->click();
        QCOMPARE(m_dialogs->saveRequests.front().suggestedName,
                 QStringLiteral("20240305 - Reptile House"));
        QCOMPARE(m_dialogs->saveRequests.front().startFolder, m_home->documents());
        QVERIFY(QFileInfo::exists(other + "/clutch.tslx"));
        QCOMPARE(Save_Path_Templates, other);

        w.btnSaveTemplate->click();
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains("gone/t.tslx"));
        QCOMPARE(Save_Path_Templates, other);
    }

    void loadTemplateCancelledOrUnreadableKeepsTheForm() {
        frmMainWindow w;
        fillSomeFields(w);
        const clsStructure before = w.SetFields();
        const QString bad = m_home->file("bad.tslx");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"QuantityMales": "lots"})");
        file.close();
        m_dialogs->openAnswers = {std::nullopt, bad};

        w.btnLoadTemplate->click();
        QVERIFY(w.SetFields() == before);
        QVERIFY(m_dialogs->warnings.empty());

        w.btnLoadTemplate->click();
        QVERIFY(w.SetFields() == before);
        QCOMPARE(m_dialogs->warnings.size(), size_t(1));
        QVERIFY(m_dialogs->warnings.front().explanation.contains(bad));
        QVERIFY(m_dialogs->warnings.front().explanation.contains("QuantityMales"));
        QCOMPARE(w.btnLoadTemplate->cursor().shape(), Qt::ArrowCursor);
    }

    void loadTemplateFillsTheForm() {
        const QString folder = m_home->file("Templates");
        QDir().mkpath(folder);
        clsStructure record;
        record.Species = QStringLiteral("Testudo hermanni");
        record.OriginInt = 3;
        SetOriginFlags(record, 3);
        QString unused;
        QCOMPARE(TemplateWriteFormA(record, unused, folder + "/t.tslx").status,
                 TemplateStatus::Done);

        frmMainWindow w;
        m_dialogs->openAnswers = {folder + "/t.tslx"};
        w.btnLoadTemplate->click();
        QCOMPARE(w.txtSpecies->text(), QStringLiteral("Testudo hermanni"));
        QCOMPARE(w.cmbHerkunft->currentIndex(), 3);
        QCOMPARE(Save_Path_Templates, folder);
        QCOMPARE(m_dialogs->openRequests.front().startFolder, m_home->documents());
    }

    void menuPanelComesAndGoes() {
        frmMainWindow w;
        QVERIFY(!w.recMenue->isVisible());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        w.btnMenue->click();
        QVERIFY(w.recMenue->isVisible());
        QCOMPARE(w.recMenue->pos(), QPoint(109, 482));
        QVERIFY(w.TimerMenue->isActive());
        QCOMPARE(w.TimerMenue->interval(), 1500);

        emit w.recMenue->mouseEntered();
        QVERIFY(!w.TimerMenue->isActive());
        QTest::qWait(50);
        QVERIFY(w.recMenue->isVisible());

        // A button of the panel leaves it open.
        m_dialogs->confirmAnswers = {false};
        w.btnClearFields->click();
        QVERIFY(w.recMenue->isVisible());

        emit w.recMenue->mouseExited();
        QVERIFY(w.TimerMenue->isActive());
        QCOMPARE(w.TimerMenue->interval(), 300);
        QTRY_VERIFY_WITH_TIMEOUT(!w.recMenue->isVisible(), 2000);

        // Pressing "Menue" while shown places it again and restarts the long period.
        w.btnMenue->click();
        emit w.recMenue->mouseExited();
        w.btnMenue->click();
        QCOMPARE(w.TimerMenue->interval(), 1500);
        QVERIFY(w.TimerMenue->isActive());
        QVERIFY(w.recMenue->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.recMenue->isVisible(), 4000);
    }

    void clearFieldsAsksFirst() {
        frmMainWindow w;
        fillSomeFields(w);
        const clsStructure filled = w.SetFields();
        m_dialogs->confirmAnswers = {false, true};

        w.btnClearFields->click();
        QVERIFY(w.SetFields() == filled);
        const auto& question = m_dialogs->confirmRequests.front();
        QCOMPARE(question.actionCaption, QStringLiteral("Clear all fields"));
        QCOMPARE(question.message, QStringLiteral("Do you want to clear all fields?"));
        QCOMPARE(question.explanation, QStringLiteral("You current values will be lost."));

        w.btnClearFields->click();
        frmMainWindow fresh;
        QVERIFY(w.SetFields() == fresh.SetFields());
        QVERIFY(!w.txtDate->isEnabled());
        QCOMPARE(w.lblSexDisplayed->text(), QStringLiteral("0,0"));
    }

    void testValuesAskFirst() {
        frmMainWindow w;
        w.cmbHerkunft->setCurrentIndex(2);
        w.txtImportCountry->setText(QStringLiteral("Ghana"));
        w.txtImportPermitNo->setText(QStringLiteral("P-77"));
        const clsStructure before = w.SetFields();
        m_dialogs->confirmAnswers = {false, true};

        w.btnTestWerte->click();
        QVERIFY(w.SetFields() == before);
        const auto& question = m_dialogs->confirmRequests.front();
        QCOMPARE(question.actionCaption, QStringLiteral("Load Test Values"));
        QCOMPARE(question.message, QStringLiteral("Do you want to load the Test Values?"));
        QCOMPARE(question.explanation, QStringLiteral("You current values will be lost."));

        w.btnTestWerte->click();
        const clsStructure r = w.SetFields();
        QCOMPARE(QString(r.OwnerNewAddress.Name), QStringLiteral("Maximilian Mustermann"));
        QCOMPARE(w.txtAAddress->toPlainText(),
                 QStringLiteral("Kleiner Werg 14\n12345 Musterstadt\nGermany"));
        QCOMPARE(QString(r.OwnerPreviousAddress.Address_3), QStringLiteral("Deutschland"));
        QCOMPARE(r.Species, QStringLiteral("Salamandra salamandra longirostris"));
        QCOMPARE(r.CommonName, QStringLiteral("Long-Snouted Salamander"));
        QCOMPARE(r.Quantity_Sex, QStringLiteral("2,1,3"));
        QCOMPARE(w.lblSexDisplayed->text(), QStringLiteral("2,1,3"));
        QCOMPARE(w.lblFemales->text(), QStringLiteral("1"));
        QCOMPARE(r.Age, QStringLiteral("CB 09/2021"));
        QCOMPARE(r.Size_Lenght, QStringLiteral("ca.12 - 16 cm"));
        QCOMPARE(r.Weight, QStringLiteral("25 gr each"));
        QCOMPARE(r.BestandbuchNr, QStringLiteral("10023 - 10028"));
        QCOMPARE(r.BescheinigungsNr, QStringLiteral("HB2019/656778&213"));
        QCOMPARE(r.MarkingMethodIndex, 0);
        QCOMPARE(r.SpecificCharacteristics, QStringLiteral("Animal 10025 is missing a leg."));
        QCOMPARE(r.OriginInt, 0);
        QCOMPARE(r.ElternMännchenBestandsbuchNr, QStringLiteral("9044"));
        QCOMPARE(w.txtStockbookFemaleMarking->text(), QStringLiteral("marking not possible"));
        QCOMPARE(r.Bemerkung, QStringLiteral("The new owner was informed about the requirements "
                                             "for keeping this species."));
        QCOMPARE(r.CertificatePlace, QStringLiteral("Jerez de la Frontera, Spain"));
        QCOMPARE(r.CertificateDate, QStringLiteral("16.6.2024"));
        // Controls the test values do not name keep what they held.
        QCOMPARE(r.Einfuhrland, QStringLiteral("Ghana"));
        QCOMPARE(r.EinfuhrGenehmigungsnummer, QStringLiteral("P-77"));
        QVERIFY(w.recOwnBreed->isVisibleTo(&w));
        QVERIFY(!w.recImport->isVisibleTo(&w));
    }

    void menuItemsRunTheCommands() {
        frmMainWindow w;
        for (const auto& [name, key] : {std::pair{"LoadTemplate", QKeySequence::Open},
                                        {"SaveTemplate", QKeySequence::Save},
                                        {"mnbQuit", QKeySequence::Quit}}) {
            QAction* action = menuItem(w, name);
            QVERIFY2(action, name);
            QCOMPARE(action->shortcut(), QKeySequence(key));
        }
        QVERIFY(menuItem(w, "SaveAsDefault"));

        fillSomeFields(w);
        menuItem(w, "SaveAsDefault")->trigger();
        QVERIFY(QFileInfo::exists(TempalteDefaultFile));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);

        m_dialogs->saveAnswers = {m_home->file("Documents/menu.tslx")};
        menuItem(w, "SaveTemplate")->trigger();
        QVERIFY(QFileInfo::exists(m_home->file("Documents/menu.tslx")));

        w.ClearFields();
        m_dialogs->openAnswers = {m_home->file("Documents/menu.tslx")};
        menuItem(w, "LoadTemplate")->trigger();
        QCOMPARE(w.txtAName->text(), QStringLiteral("Reptile House"));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }

    void settingsWindowFromTheMenuOnly() {
        frmMainWindow w;
        QVERIFY(!w.btnSetting->isEnabled());
        menuItem(w, "mnbSetting")->trigger();
        QCOMPARE(openWindows<frmSetting>().size(), 1);
    }

    void aboutOpensOnce() {
        frmMainWindow w;
        w.btnAbout->click();
        menuItem(w, "mnbAbout")->trigger();
        w.btnAbout->click();
        QCOMPARE(openWindows<frmAbout>().size(), 1);
    }

    void closeQuits() {
        frmMainWindow w;
        QSignalSpy quit(&w, &frmMainWindow::QuitRequested);
        w.btnClose->click();
        QCOMPARE(quit.count(), 1);
        menuItem(w, "mnbQuit")->trigger();
        QCOMPARE(quit.count(), 2);
        w.show();
        w.close();
        QCOMPARE(quit.count(), 3);
    }

    void developerAidsShowTheirTagOrCaption() {
        frmMainWindow w;
        QMenu* colours = w.bvbMenue->menu();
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
        for (QAction* action : w.AboutContextMenu->actions()) {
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
        QCOMPARE(w.btnAbout->contextMenuPolicy(), Qt::CustomContextMenu);
    }

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<OpenRecorder> m_opened;
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
