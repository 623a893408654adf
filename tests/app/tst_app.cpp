#include "TestSupport.h"

#include "app/App.h"
#include "app/Version.h"
#include "app/modBasicFunctions.h"
#include "app/modGolbalVariables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
void writeFile(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList treeOf(const QString& root) {
    QStringList entries;
    for (const auto& entry : fs::recursive_directory_iterator(root.toStdString())) {
        entries << QDir(root).relativeFilePath(QString::fromStdString(entry.path().string()));
    }
    entries.sort();
    return entries;
}
// A tree whose file sub/deeper/stuck cannot be removed.
struct FailingTree {
    TempHome home;
    QString root = home.file(QStringLiteral("tree"));
    std::filesystem::path stuck = (root + "/sub/deeper/stuck").toStdString();
    std::vector<std::filesystem::path> attempts;

    FailingTree() {
        for (const char* file :
             {"/a.txt", "/sub/b.txt", "/sub/deeper/stuck", "/sub/deeper/z.txt", "/sub2/e.txt"}) {
            writeFile(root + QLatin1String(file));
        }
    }
    qint64 remove(bool keepGoingOnError) {
        return modBasicFunctions::RemoveEntireFolder(
            root, keepGoingOnError, [this](const fs::path& path, std::error_code& ec) {
                attempts.push_back(path);
                if (path == stuck) {
                    ec = std::make_error_code(std::errc::operation_not_permitted);
                    return;
                }
                fs::remove(path, ec);
            });
    }
};

} // namespace

class TestApp : public QObject {
    Q_OBJECT

private slots:
    void init() { modGolbalVariables::ResetToInitialValues(); }

    void globalsBeforeStartUp() {
        using namespace modGolbalVariables;
        QCOMPARE(ProgrammVersion, QStringLiteral("1.00.00"));
        QVERIFY(AppName.isEmpty());
        QCOMPARE(ConfigSaveFile, QStringLiteral("config.json"));
        QVERIFY(ProgrammDataPath.isEmpty());
        QVERIFY(ProgrammTempPath.isEmpty());
        QVERIFY(Save_Path_Templates.isEmpty());
        QVERIFY(TempalteDefaultFile.isEmpty());
        QVERIFY(Save_Path_Documents.isEmpty());
        QVERIFY(!BETA);
        QVERIFY(!Admin);
        QVERIFY(!DebugMode);
        QCOMPARE(ColorWindowsBackground, 0xBEDC96u);
        QCOMPARE(ColorPanelBackground, 0xAADC78u);
        QCOMPARE(ColorPanelBorder, 0x5A8C28u);
        QCOMPARE(ColorMenueBackground, 0x969696u);
        QCOMPARE(ColorMenueBorder, 0u);
    }

    void firstStartOnAnEmptyHome() {
        TempHome home;
        App::Opening(QStringLiteral("TesseloDebug"));

        using namespace modGolbalVariables;
        const QString data = QDir(home.dataHome()).filePath(QStringLiteral("Tesselo"));
        QCOMPARE(AppName, QStringLiteral("Tesselo"));
        QCOMPARE(ProgrammDataPath, data);
        QVERIFY(QFileInfo(data).isDir());
        QCOMPARE(ProgrammTempPath, data + QStringLiteral("/temp"));
        QVERIFY(QFileInfo(ProgrammTempPath).isDir());
        QCOMPARE(TempalteDefaultFile, data + QStringLiteral("/defaultTemplate.tslx"));
        QVERIFY(!QFileInfo::exists(TempalteDefaultFile));
        QCOMPARE(Save_Path_Templates, home.documents());
        QCOMPARE(Save_Path_Documents, home.desktop());
        QVERIFY(!BETA);
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/config.json")));

        writeFile(ProgrammTempPath + QStringLiteral("/tmp20240305140709.pdf"));
        App::Closing();

        QVERIFY(!QFileInfo::exists(ProgrammTempPath));
        QFile config(data + QStringLiteral("/config.json"));
        QVERIFY(config.open(QIODevice::ReadOnly));
        const QByteArray text = config.readAll();
        QVERIFY(text.endsWith('\n'));
        const auto json = nlohmann::ordered_json::parse(text.toStdString());
        QStringList keys;
        for (const auto& item : json.items()) {
            keys << QString::fromStdString(item.key());
        }
        QCOMPARE(keys, (QStringList{"ProgrammVersion", "FormVersion", "SavePathDocuments",
                                    "SavePathTemplates"}));
        auto text_of = [&](const char* key) {
            return QString::fromStdString(json[key].get<std::string>());
        };
        QCOMPARE(text_of("ProgrammVersion"), QStringLiteral("1.00.00"));
        QCOMPARE(text_of("FormVersion"), QStringLiteral("1.0.0"));
        QCOMPARE(text_of("SavePathDocuments"), home.desktop());
        QCOMPARE(text_of("SavePathTemplates"), home.documents());
    }

    void startUpGoesOnWithoutItsFolders() {
        TempHome home;
        // A file where the data folder's parent should be: nothing can be created.
        QDir(home.dataHome()).removeRecursively();
        writeFile(home.dataHome());
        LogCapture log;
        App::Opening(QStringLiteral("Tesselo"));
        QCOMPARE(log.lines().size(), 2); // the data folder and its "temp"
        QVERIFY(log.lines().constFirst().contains(modGolbalVariables::ProgrammDataPath));
        QCOMPARE(modGolbalVariables::Save_Path_Documents, home.desktop());
        QCOMPARE(modGolbalVariables::Save_Path_Templates, home.documents());
        App::Closing(); // nothing to remove; the settings cannot be written and say so
        QCOMPARE(log.lines().size(), 3);
    }

    void secondStartKeepsTheFoldersOfTheFirst() {
        TempHome home;
        App::Opening(QStringLiteral("Tesselo"));
        const QString certificates = home.file(QStringLiteral("Certificates"));
        QDir().mkpath(certificates);
        modGolbalVariables::Save_Path_Documents = certificates;
        App::Closing();

        modGolbalVariables::ResetToInitialValues();
        App::Opening(QStringLiteral("Tesselo"));
        QCOMPARE(modGolbalVariables::Save_Path_Documents, certificates);
        QCOMPARE(modGolbalVariables::Save_Path_Templates, home.documents());
    }

    void appNameFromExecutable_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("appName");
        QTest::newRow("plain") << "Tesselo"
                               << "Tesselo";
        QTest::newRow("debug build") << "TesseloDebug"
                                     << "Tesselo";
        QTest::newRow("windows executable") << "Tesselo.exe"
                                            << "Tesselo";
        QTest::newRow("both, other case") << "TesseloDEBUG.EXE"
                                          << "Tesselo";
        QTest::newRow("small letters") << "tesselodebug.Exe"
                                       << "tesselo";
        QTest::newRow("several times") << "DebugTesselo.exe.exedebug"
                                       << "Tesselo";
    }

    void appNameFromExecutable() {
        QFETCH(QString, fileName);
        QFETCH(QString, appName);
        QCOMPARE(App::AppNameFromExecutable(fileName), appName);
    }

    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("nonRelease");
        QTest::addColumn<bool>("beta");
        QTest::addColumn<QString>("text");
        QTest::newRow("release") << 1 << 0 << 0 << 2 << false << "1.00.00";
        QTest::newRow("beta") << 1 << 0 << 0 << 2 << true << "1.00.00.02";
        QTest::newRow("three digits in full") << 12 << 5 << 123 << 456 << true << "12.05.123.456";
    }

    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(int, nonRelease);
        QFETCH(bool, beta);
        QFETCH(QString, text);
        QCOMPARE(VersionText({major, minor, revision, beta ? 2 : 3, nonRelease}, beta), text);
    }

    void versionStringFollowsBetaFlag() {
        QCOMPARE(ProgrammVersionString(), QStringLiteral("1.00.00"));
        modGolbalVariables::BETA = true;
        QCOMPARE(ProgrammVersionString(), QStringLiteral("1.00.00.02"));
    }

    void removeUnsetOrMissingFolder() {
        QCOMPARE(modBasicFunctions::RemoveEntireFolder(QString(), false), 0);
        TempHome home;
        QCOMPARE(modBasicFunctions::RemoveEntireFolder(home.file("nothing/here"), true), 0);
        QVERIFY(QFileInfo(home.path()).isDir());
    }

    void removeNestedTree() {
        TempHome home;
        const QString root = home.file(QStringLiteral("tree"));
        writeFile(root + "/a.pdf");
        writeFile(root + "/sub/b.pdf");
        writeFile(root + "/sub/deeper/c.pdf");
        writeFile(root + "/sub/deeper/.hidden");
        QDir().mkpath(root + "/empty");
        QCOMPARE(modBasicFunctions::RemoveEntireFolder(root, false), 0);
        QVERIFY(!QFileInfo::exists(root));
    }

    void removalStopsAtTheFirstFailure() {
        FailingTree tree;
        QCOMPARE(tree.remove(false), qint64(EPERM));
        QCOMPARE(tree.attempts.back(), tree.stuck); // nothing is tried after the failure
        const QStringList left = treeOf(tree.root);
        QVERIFY(left.contains("sub/deeper/stuck"));
        // The files of a folder go before its sub-folders.
        QVERIFY(!left.contains("a.txt"));
        QVERIFY(!left.contains("sub/b.txt"));
    }

    void removalKeepsGoingPastAFailure() {
        FailingTree tree;
        QCOMPARE(tree.remove(true), qint64(EPERM));
        // Everything else is gone; the folders on the path to the stuck file stay.
        QCOMPARE(treeOf(tree.root), (QStringList{"sub", "sub/deeper", "sub/deeper/stuck"}));
    }

    void removalNeverFollowsSymbolicLinks() {
        TempHome home;
        const QString outside = home.file(QStringLiteral("precious"));
        writeFile(outside + "/keep.txt");
        writeFile(home.file(QStringLiteral("single.txt")));
        const QString root = home.file(QStringLiteral("tree"));
        writeFile(root + "/a.txt");
        QVERIFY(QFile::link(outside, root + "/folder-link"));
        QVERIFY(QFile::link(home.file(QStringLiteral("single.txt")), root + "/file-link"));
        QVERIFY(QFile::link(home.file(QStringLiteral("gone")), root + "/dangling-link"));

        QCOMPARE(modBasicFunctions::RemoveEntireFolder(root, false), 0);
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(QFileInfo::exists(outside + "/keep.txt"));
        QVERIFY(QFileInfo::exists(home.file(QStringLiteral("single.txt"))));
    }
};

QTEST_GUILESS_MAIN(TestApp)
#include "tst_app.moc"
