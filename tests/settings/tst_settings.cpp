/*
 * Tests for loading and writing the program's JSON settings file through app::LoadSettings and
 * app::WriteSettings. Each test gets its own TempHome whose Desktop and Documents folders are the
 * expected defaults, and the helpers below write, read and resolve the config.json in that home's
 * data folder. Data-driven rows pair raw file content with the folders, keeper members or report
 * days expected after loading, plus how many debug-log lines a LogCapture must see. Write tests
 * read the file back with nlohmann::ordered_json and often load it again into a fresh Settings to
 * prove the round trip.
 */
#include "BadFiles.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {
// Markers in the table below, replaced by the temporary home's folders.
const QString Desktop = QStringLiteral("<desktop>");
const QString Documents = QStringLiteral("<documents>");

// Swaps the markers for this test's own folders, so a table row can name a default before the
// temporary home exists; text without a marker comes back unchanged.
QString resolved(QString text, const TempHome& home) {
    return text.replace(Desktop, home.desktop()).replace(Documents, home.documents());
}

// The settings file always lives directly in the context's data folder, so tests and the code
// under test agree on one path.
QString configFile(const app::Settings& settings) {
    return QDir(settings.context.dataFolder).filePath(QStringLiteral("config.json"));
}

// QVERIFY returns from this helper only, so a failed open ends the helper but not the calling
// test, which then fails on its own checks.
void writeConfig(const app::Settings& settings, const QByteArray& content) {
    QFile file(configFile(settings));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing or empty file gives a null JSON value instead of a parse exception, so a test can ask
// for a member that is not there.
nlohmann::ordered_json readConfig(const app::Settings& settings) {
    const QByteArray bytes = ReadBytes(configFile(settings));
    return bytes.isEmpty() ? nlohmann::ordered_json()
                           : nlohmann::ordered_json::parse(bytes.toStdString());
}

// Throws if the key is missing or its value is not a string, which QTest reports as a failure of
// the test that called it.
QString member(const nlohmann::ordered_json& json, const char* key) {
    return QString::fromStdString(json.at(key).get<std::string>());
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no test sees another's file or
    // folders; the data folder is created here, but config.json is not.
    void init() {
        m_home = std::make_unique<TempHome>();
        m_settings = {};
        m_settings.context.dataFolder = m_home->file(QStringLiteral("data"));
        QDir().mkpath(m_settings.context.dataFolder);
    }
    // Dropping the TempHome removes its folders before the next test builds a new one.
    void cleanup() { m_home.reset(); }

    // Columns: raw file bytes, expected documents and templates folders (markers allowed), and the
    // count of debug-log lines the load writes.
    void load_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("templates");
        QTest::addColumn<int>("logLines");

        QTest::newRow("both folders")
            << QByteArray(R"({"SavePathDocuments": "/srv/certs", "SavePathTemplates": "/srv/tpl"})")
            << "/srv/certs"
            << "/srv/tpl" << 0;
        // Version members are read past silently: zero log lines.
        QTest::newRow("version members are ignored")
            << QByteArray(R"({"ProgrammVersion": 7, "FormVersion": "9", "SavePathDocuments": "/a",
                             "SavePathTemplates": "/b"})")
            << "/a"
            << "/b" << 0;
        // A value that is only blanks counts as unset and gives the default, with no log line.
        QTest::newRow("blank values give the defaults")
            << QByteArray(R"({"SavePathDocuments": "   ", "SavePathTemplates": " \t "})") << Desktop
            << Documents << 0;
        // Only all-blank values are treated as unset; a value with text keeps its surrounding
        // blanks exactly.
        QTest::newRow("padded values are kept with their blanks")
            << QByteArray(R"({"SavePathDocuments": " /a ", "SavePathTemplates": "/b  "})") << " /a "
            << "/b  " << 0;
        QTest::newRow("missing members") << QByteArray("{}") << Desktop << Documents << 0;
        // One wrong member falls back to its own default and logs once, while the other member is
        // still taken from the file.
        QTest::newRow("member that is not text")
            << QByteArray(R"({"SavePathDocuments": 12, "SavePathTemplates": "/b"})") << Desktop
            << "/b" << 1;
        // Valid JSON that is not an object, text that is not JSON and an empty file each give both
        // defaults and exactly one log line.
        QTest::newRow("array instead of object")
            << QByteArray(R"(["/a", "/b"])") << Desktop << Documents << 1;
        QTest::newRow("not JSON at all")
            << QByteArray("SavePathDocuments=/a") << Desktop << Documents << 1;
        QTest::newRow("empty file") << QByteArray() << Desktop << Documents << 1;
    }

    void load() {
        QFETCH(QByteArray, content);
        QFETCH(QString, documents);
        QFETCH(QString, templates);
        QFETCH(int, logLines);
        // The capture starts after the file is written, so only lines from the load itself are
        // counted.
        writeConfig(m_settings, content);
        LogCapture log;
        app::LoadSettings(m_settings);
        QCOMPARE(m_settings.documentsFolder, resolved(documents, *m_home));
        QCOMPARE(m_settings.templatesFolder, resolved(templates, *m_home));
        QCOMPARE(log.lines().size(), logLines);
    }

    void badFile_data() {
        AddBadFileColumns();
        AddBadFileRows();
    }

    void badFile() {
        // A file the program cannot use never stops it: a JSON fault gives
        // the defaults, a file that cannot be read at all leaves the folders
        // as they were (start-up then takes the Desktop); either way one
        // debug-log line says why.
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QVERIFY(MakeBadFile(configFile(m_settings), kind, content));
        // A value that differs from both defaults shows whether a load kept the previous folders
        // or replaced them.
        const QString before = QStringLiteral("/before");
        m_settings.documentsFolder = before;
        m_settings.templatesFolder = before;
        LogCapture log;
        app::LoadSettings(m_settings);
        // Only the "file" kind of bad file holds content that reaches the JSON parser; the other
        // kinds fail before any parsing.
        const bool jsonFault = kind == QLatin1String("file");
        QCOMPARE(m_settings.documentsFolder, jsonFault ? m_home->desktop() : before);
        QCOMPARE(m_settings.templatesFolder, jsonFault ? m_home->documents() : before);
        QCOMPARE(log.lines().size(), 1);
        // The log line itself is the failure message, so a wrong reason is shown in the test
        // output.
        QVERIFY2(log.lines().constFirst().contains(reason), qPrintable(log.lines().constFirst()));
    }

    void lastFoldersOfEachKindAreKept() {
        // The folders the stock book's files went to last come back next run;
        // one removed meanwhile is left unset, so the proposal starts anew.
        const QString exports = m_home->file(QStringLiteral("exports"));
        const QString prints = m_home->file(QStringLiteral("prints"));
        QDir().mkpath(exports);
        QDir().mkpath(prints);
        m_settings.exportFolder = exports;
        m_settings.printFolder = prints;
        // This folder is never created, so the write has to leave it out of the file.
        m_settings.papersFolder = m_home->file(QStringLiteral("removed"));
        QVERIFY(app::WriteSettings(m_settings).Done());
        QCOMPARE(member(readConfig(m_settings), "SavePathExports"), exports);
        QVERIFY(!readConfig(m_settings).contains("SavePathPapers"));

        // A fresh Settings pointed at the same data folder can only get the folders from what was
        // written to disk.
        app::Settings next;
        next.context.dataFolder = m_settings.context.dataFolder;
        app::LoadSettings(next);
        QCOMPARE(next.exportFolder, exports);
        QCOMPARE(next.printFolder, prints);
        QCOMPARE(next.papersFolder, QString());
    }

    // init made the data folder but no config.json, so this is the first-run case.
    void loadWithoutFileGivesDefaults() {
        app::LoadSettings(m_settings);
        QCOMPARE(m_settings.documentsFolder, m_home->desktop());
        QCOMPARE(m_settings.templatesFolder, m_home->documents());
    }

    void writeKeepsExistingFoldersAndReplacesVanishedOnes() {
        const QString kept = m_home->file(QStringLiteral("kept"));
        QDir().mkpath(kept);
        // The folder is named but never made, like one deleted while the program ran; the write
        // replaces it by the Desktop default both in the file and in memory.
        m_settings.documentsFolder = m_home->file(QStringLiteral("removed-while-running"));
        m_settings.templatesFolder = kept;
        QVERIFY(app::WriteSettings(m_settings).Done());

        const auto json = readConfig(m_settings);
        // The write adds the program version from the context and a fixed form version as text
        // members.
        QCOMPARE(member(json, "ProgrammVersion"), m_settings.context.version);
        QCOMPARE(member(json, "FormVersion"), QStringLiteral("1.0.0"));
        QCOMPARE(member(json, "SavePathDocuments"), m_home->desktop());
        QCOMPARE(member(json, "SavePathTemplates"), kept);
        QCOMPARE(m_settings.documentsFolder, m_home->desktop());

        // A cleared folder is written as its default too: Documents for templates.
        m_settings.templatesFolder.clear();
        QVERIFY(app::WriteSettings(m_settings).Done());
        QCOMPARE(member(readConfig(m_settings), "SavePathTemplates"), m_home->documents());
    }

    void writeReplacesTheWholeFile() {
        // Starts from a file holding a member the program does not know, to show that writing does
        // not merge with what was on disk.
        writeConfig(m_settings, R"({"Unknown": "member", "SavePathDocuments": "/x"})");
        m_settings.documentsFolder = m_home->desktop();
        m_settings.templatesFolder = m_home->documents();
        QVERIFY(app::WriteSettings(m_settings).Done());
        const auto json = readConfig(m_settings);
        // The two folders, the two choices, the keeper, the two headers.
        QCOMPARE(json.size(), size_t(7));
        QVERIFY(!json.contains("Unknown"));
    }

    // Columns: raw file content, the three keeper texts expected after loading, and the number of
    // log lines.
    void keeperLoads_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("logLines");

        // A file without a Keeper member is not a fault: empty keeper and no log line.
        QTest::newRow("an older file has no keeper") << QByteArray("{}") << ""
                                                     << ""
                                                     << "" << 0;
        QTest::newRow("all three members")
            << QByteArray(
                   R"({"Keeper": {"Name": "Eva Nováková", "Address": "Hauptstraße 1\n12345 Musterstadt", "Place": "Musterstadt"}})")
            << "Eva Nováková"
            << "Hauptstraße 1\n12345 Musterstadt"
            << "Musterstadt" << 0;
        // Each keeper member is checked on its own: a number as Name is dropped with one log line,
        // while Place is still read.
        QTest::newRow("a member that is not text stays empty")
            << QByteArray(R"({"Keeper": {"Name": 5, "Place": "Brno"}})") << ""
            << ""
            << "Brno" << 1;
        // A Keeper that is not an object leaves every member empty and logs once.
        QTest::newRow("a keeper that is no object") << QByteArray(R"({"Keeper": "Eva"})") << ""
                                                    << ""
                                                    << "" << 1;
    }

    void keeperLoads() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, place);
        QFETCH(int, logLines);
        writeConfig(m_settings, content);
        LogCapture log;
        app::LoadSettings(m_settings);
        QCOMPARE(m_settings.keeper.name, name);
        QCOMPARE(m_settings.keeper.address, address);
        QCOMPARE(m_settings.keeper.place, place);
        // In these rows the keeper counts as known exactly when its name is not empty.
        QCOMPARE(m_settings.keeper.Known(), !name.isEmpty());
        QCOMPARE(log.lines().size(), logLines);
    }

    void keeperIsWrittenBackWithMembersOfNewerVersions() {
        // The file holds Name, ReportDays and Phone; the test then sets only Address before
        // writing, so everything else must survive the load-write cycle.
        writeConfig(m_settings,
                    R"({"Keeper": {"Name": "Eva", "ReportDays": 14, "Phone": "0123"}})");
        app::LoadSettings(m_settings);
        m_settings.keeper.address = QStringLiteral("Hauptstraße 1\n12345 Musterstadt");
        QVERIFY(app::WriteSettings(m_settings).Done());
        const auto keeper = readConfig(m_settings).at("Keeper");
        QCOMPARE(member(keeper, "Name"), QStringLiteral("Eva"));
        QCOMPARE(member(keeper, "Address"), QStringLiteral("Hauptstraße 1\n12345 Musterstadt"));
        QCOMPARE(member(keeper, "Phone"), QStringLiteral("0123"));
        QCOMPARE(keeper.at("ReportDays").get<int>(), 14);

        // Loading the written file again must give back the address set in memory, newline
        // included.
        app::Settings again;
        again.context.dataFolder = m_settings.context.dataFolder;
        app::LoadSettings(again);
        QCOMPARE(again.keeper.address, m_settings.keeper.address);
    }

    // Columns: file content, the report days expected and the log lines expected.
    void reportDaysLoad_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("logLines");
        // With no ReportDays member the keeper gets 1 day, and nothing is logged.
        QTest::newRow("an older keeper has the default")
            << QByteArray(R"({"Keeper": {}})") << 1 << 0;
        QTest::newRow("fourteen days")
            << QByteArray(R"({"Keeper": {"ReportDays": 14}})") << 14 << 0;
        // Whole numbers from 0 to 366 are taken as they are: 0, 14 and 366 all load unchanged.
        QTest::newRow("the same day") << QByteArray(R"({"Keeper": {"ReportDays": 0}})") << 0 << 0;
        QTest::newRow("a year") << QByteArray(R"({"Keeper": {"ReportDays": 366}})") << 366 << 0;
        // 367, a negative number, a text "14" and 2.5 are each refused with one log line and give
        // the default of 1.
        QTest::newRow("more than a year")
            << QByteArray(R"({"Keeper": {"ReportDays": 367}})") << 1 << 1;
        QTest::newRow("below zero") << QByteArray(R"({"Keeper": {"ReportDays": -3}})") << 1 << 1;
        QTest::newRow("text") << QByteArray(R"({"Keeper": {"ReportDays": "14"}})") << 1 << 1;
        QTest::newRow("a fraction") << QByteArray(R"({"Keeper": {"ReportDays": 2.5}})") << 1 << 1;
    }

    void reportDaysLoad() {
        QFETCH(QByteArray, content);
        QFETCH(int, days);
        QFETCH(int, logLines);
        writeConfig(m_settings, content);
        LogCapture log;
        app::LoadSettings(m_settings);
        QCOMPARE(m_settings.keeper.reportDays, days);
        QCOMPARE(log.lines().size(), logLines);
    }

    void keeperAndAuthorityAreWrittenAndReadAgain() {
        app::KeeperProfile& keeper = m_settings.keeper;
        keeper.name = QStringLiteral("Eva Nováková");
        keeper.address = QStringLiteral("Hauptstraße 1\n12345 Musterstadt");
        keeper.place = QStringLiteral("Musterstadt");
        keeper.phone = QStringLiteral("0421 123456");
        keeper.email = QStringLiteral("eva@example.org");
        keeper.keepingLocation = QStringLiteral("Gartenweg 3\n12345 Musterstadt");
        // The purpose is set from the library constant and must appear in the file as the text
        // "Breeding".
        keeper.purpose = QString::fromLatin1(app::PurposeBreeding);
        keeper.land = QStringLiteral("Bremen");
        keeper.authorityName = QStringLiteral("Der Senator für Umwelt");
        keeper.authorityAddress = QStringLiteral("An der Reeperbahn 2\n28217 Bremen");
        keeper.authorityEmail = QStringLiteral("artenschutz@example.org");
        keeper.authorityReference = QStringLiteral("AZ 33-1/2026");
        keeper.reportDays = 14;
        QVERIFY(app::WriteSettings(m_settings).Done());
        const auto written = readConfig(m_settings).at("Keeper");
        QCOMPARE(member(written, "Phone"), keeper.phone);
        QCOMPARE(member(written, "KeepingLocation"), keeper.keepingLocation);
        QCOMPARE(member(written, "Purpose"), QStringLiteral("Breeding"));
        QCOMPARE(member(written, "AuthorityReference"), keeper.authorityReference);
        QCOMPARE(written.at("ReportDays").get<int>(), 14);

        app::Settings again;
        again.context.dataFolder = m_settings.context.dataFolder;
        app::LoadSettings(again);
        const app::KeeperProfile& read = again.keeper;
        // Both lists keep the same member order, so one QCOMPARE checks all twelve text members
        // and names the first one that differs.
        const QStringList expected{keeper.name,           keeper.address,
                                   keeper.place,          keeper.phone,
                                   keeper.email,          keeper.keepingLocation,
                                   keeper.purpose,        keeper.land,
                                   keeper.authorityName,  keeper.authorityAddress,
                                   keeper.authorityEmail, keeper.authorityReference};
        const QStringList got{read.name,           read.address,
                              read.place,          read.phone,
                              read.email,          read.keepingLocation,
                              read.purpose,        read.land,
                              read.authorityName,  read.authorityAddress,
                              read.authorityEmail, read.authorityReference};
        QCOMPARE(got, expected);
        QCOMPARE(read.reportDays, 14);
        // Every member written here is one the keeper reads into its own fields, so nothing is
        // left over in others.
        QVERIFY(read.others.empty());
    }

    void failedWriteIsLoggedAndKeepsNoHalfFile() {
        // Pointing the data folder at a path that was never created makes opening the file for
        // writing fail.
        m_settings.context.dataFolder = m_home->file(QStringLiteral("data-that-was-never-created"));
        m_settings.documentsFolder = m_home->desktop();
        m_settings.templatesFolder = m_home->documents();
        LogCapture log;
        const Outcome written = app::WriteSettings(m_settings);
        QVERIFY(!written.Done());
        // The failure names the file, as the log does.
        QCOMPARE(written.Problem().file, configFile(m_settings));
        // The outcome carries a readable reason besides the file name.
        QVERIFY(!written.Reason().isEmpty());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().constFirst().contains(QStringLiteral("config.json")));
        // A failed write leaves no partial config.json behind.
        QVERIFY(!QFile::exists(configFile(m_settings)));
    }

private:
    std::unique_ptr<TempHome> m_home;
    app::Settings m_settings; // on the data folder "data" of the temporary home
};

// Runs the tests without a GUI application, since none of them needs a window.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
