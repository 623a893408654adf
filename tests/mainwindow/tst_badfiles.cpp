/*
 * Checks that the main window still opens when the default template's file is broken. Each
 * bad-file row writes something unreadable where the default template should be. The test then
 * opens one window as usual and a second with no default template at all, and expects both to show
 * the same form. It also expects a single warning that states the row's reason without naming the
 * file format.
 */
#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "BadFiles.h"
#include "TestSupport.h"
#include "app/App.h"

#include <QDir>
#include <QTest>

void MainWindowTest::openingWithBadDefaultTemplate_data() {
    AddBadFileColumns();
    AddBadFileRows();
}

void MainWindowTest::openingWithBadDefaultTemplate() {
    // Whatever stands in the default template's place, the window opens
    // cleared and says why in plain words.
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TempHome home;
    ScriptedDialogs dialogs;
    LogCapture log;
    m_settings = app::Opening();
    const QString file = m_settings.context.defaultTemplateFile;
    QVERIFY(MakeBadFile(file, kind, content));

    MainWindow window(m_settings);

    // With the path cleared, the second window reads no template, so it gives the plain form that
    // the first window must match field for field.
    m_settings.context.defaultTemplateFile.clear();
    const MainWindow cleared(m_settings);
    QCOMPARE(FormState(window), FormState(cleared));
    QCOMPARE(dialogs.warnings.size(), size_t(1));
    const QString explanation = dialogs.warnings.front().explanation;
    QVERIFY2(explanation.contains(reason), qPrintable(explanation));
    QVERIFY2(!explanation.contains(QStringLiteral("json")), qPrintable(explanation));
}
