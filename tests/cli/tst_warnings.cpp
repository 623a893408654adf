// What the tool tells about a template it still makes a certificate of.
#include "CliFixture.h"
#include "CliTest.h"

#include "TestSupport.h"
#include "cli/CertificateBatch.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Each row changes fields of the test-values template and lists, in order, the text each stderr
// line must contain; an empty list means stderr stays empty.
void CliTest::warnings_data() {
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QStringList>("told");
    // 45 characters, over the 40 the warning names for a name.
    const QString longName = QString(45, QLatin1Char('N'));
    // A single address line of more than 40 characters.
    const QString longLine = QStringLiteral("Sehr lange Straße mit vielen Hausnummern 1-99");
    QTest::newRow("nothing to tell") << QJsonObject{} << QStringList{};
    QTest::newRow("name over 40")
        << QJsonObject{{"OwnerNewName", longName}}
        << QStringList{"the new owner's name is longer than 40 characters; the certificate has "
                       "the first 40"};
    QTest::newRow("previous owner's address line over 40")
        << QJsonObject{{"OwnerPreviousAddress_2", longLine}}
        << QStringList{"the previous owner's address is longer than four lines of 40 "
                       "characters; the certificate has what fits"};
    // The expected order follows the form: the new owner's address comes before the previous
    // owner's name.
    QTest::newRow("two cuts, in the form's order")
        << QJsonObject{{"OwnerNewAddress_1", longLine}, {"OwnerPreviousName", longName}}
        << QStringList{"the new owner's address is longer", "the previous owner's name is longer"};
    QTest::newRow("no new owner") << QJsonObject{{"OwnerNewName", ""}}
                                  << QStringList{
                                         "has no new owner; the certificate is made anyway"};
    QTest::newRow("no species") << QJsonObject{{"Species", "  "}}
                                << QStringList{"has no species; the certificate is made anyway"};
}

void CliTest::warnings() {
    QFETCH(QJsonObject, changes);
    QFETCH(QStringList, told);
    TempHome home;
    QTemporaryDir work;
    // A space in the template's name checks that each warning quotes the path as given.
    const QString file = WriteTemplate(work.path(), QStringLiteral("clutch 7.tslx"),
                                       TemplateJson(TestValuesRecord(), changes));

    const BatchRun run = RunBatch({file}, work.path());

    QCOMPARE(run.status, ExitDone);
    QCOMPARE(run.out.size(), 1);
    // Warnings come one a line; each must start with the tool name, "warning:" and the quoted
    // template path, and contain its row's text.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), told.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith(
                     QStringLiteral("tesselo-certificate: warning: \"%1\"").arg(file)),
                 qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).contains(told.at(i)), qPrintable(lines.at(i)));
    }
}
