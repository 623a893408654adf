// The tool's help and messages follow the system's preferred languages.
#include "CliTest.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

void CliTest::toolLanguage_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value; LANGUAGE and LANG otherwise unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("outHolds");
    QTest::addColumn<QStringList>("errHolds");

    // Help lines the German translation must print on stdout.
    const QStringList germanHelp{"Aufruf: tesselo-certificate [Optionen] VORLAGE.tslx...",
                                 "\"PDF erstellen\"", "-o, --output <Ordner>",
                                 "Zeigt Hilfe zu den Kommandozeilenoptionen an."};
    QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de"} << QStringList{"--help"}
                                 << germanHelp << QStringList{};
    QTest::newRow("LANG=de_DE.UTF-8")
        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << germanHelp << QStringList{};
    // German is still expected, so the tool moves past French to the next language in the list.
    QTest::newRow("French, then German")
        << QStringList{"LANGUAGE=fr:de"} << QStringList{"--help"} << germanHelp << QStringList{};
    // LANGUAGE outranks LANG here: English is listed first, so the help stays English although
    // LANG is German.
    QTest::newRow("English before German")
        << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << QStringList{"--help"}
        << QStringList{"Usage: tesselo-certificate [options] TEMPLATE.tslx..."} << QStringList{};
    // With no other language listed, the help falls back to English.
    QTest::newRow("French only") << QStringList{"LANGUAGE=fr"} << QStringList{"--help"}
                                 << QStringList{"Usage: tesselo-certificate"} << QStringList{};
    QTest::newRow("German messages")
        << QStringList{"LANGUAGE=de"} << QStringList{"missing.tslx"} << QStringList{}
        << QStringList{"kann die Vorlage \"missing.tslx\" nicht lesen: die Datei existiert nicht",
                       "aus 1 von 1 Vorlagen entstand kein Herkunftsnachweis"};
    // Without arguments the tool reports a usage error on stderr, in German.
    QTest::newRow("German usage error")
        << QStringList{"LANGUAGE=de"} << QStringList{} << QStringList{}
        << QStringList{"tesselo-certificate: keine Vorlage angegeben", "Mehr dazu"};
}

void CliTest::toolLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, outHolds);
    QFETCH(QStringList, errHolds);
    QTemporaryDir work;

    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    // The inherited locale variables are removed so that only the row's settings decide the
    // language. LC_ALL and LC_MESSAGES would otherwise override what the row sets.
    for (const char* name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"}) {
        settings.remove(QLatin1String(name));
    }
    for (const QString& setting : environment) {
        // Only the first '=' splits a setting: section 0 is the name, and everything after it is
        // the value, even if it holds another '='.
        settings.insert(setting.section(QLatin1Char('='), 0, 0),
                        setting.section(QLatin1Char('='), 1));
    }
    QProcess process;
    // An empty working folder, so a relative name such as missing.tslx finds no file.
    process.setWorkingDirectory(work.path());
    process.setProcessEnvironment(settings);
    process.start(QStringLiteral(TESSELO_CERTIFICATE_TOOL), arguments);
    // The test fails if the tool has not finished within 60 seconds.
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Each expected text only has to occur somewhere in the output. On failure the message shows
    // the missing text and the whole output.
    for (const QString& expected : outHolds) {
        QVERIFY2(out.contains(expected),
                 qPrintable(expected + QStringLiteral("\nnot in:\n") + out));
    }
    for (const QString& expected : errHolds) {
        QVERIFY2(err.contains(expected),
                 qPrintable(expected + QStringLiteral("\nnot in:\n") + err));
    }
}
