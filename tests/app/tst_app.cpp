/*
 * Qt Test cases for the program's start and end, its version texts and folder removal. The start
 * tests call app::Opening and app::Closing inside a TempHome and check the folders, defaults, log
 * lines and the config.json written on closing. The removal tests build small trees with writeFile
 * and compare what treeOf lists afterwards; FailingTree hands RemoveEntireFolder its own removal
 * step, which records each path and refuses one file, to check stopping and carrying on after a
 * failure.
 */
#include "TestSupport.h"

#include "app/App.h"
#include "app/RemoveFolder.h"
#include "app/Version.h"
#include "platform/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
// Creates missing parent folders first. A failing QVERIFY here ends only this helper, so the
// calling test goes on.
void writeFile(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Lists files and folders alike, relative to root, sorted so comparisons do not depend on the
// order the directory walk yields.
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
    // The members are built in the order declared, so root can use home and stuck can use root.
    TempHome home;
    QString root = home.file(QStringLiteral("tree"));
    std::filesystem::path stuck = (root + "/sub/deeper/stuck").toStdString();
    std::vector<std::filesystem::path> attempts;

    // The folders sub, sub/deeper and sub2 come from writeFile creating the parents.
    FailingTree() {
        for (const char* file :
             {"/a.txt", "/sub/b.txt", "/sub/deeper/stuck", "/sub/deeper/z.txt", "/sub2/e.txt"}) {
            writeFile(root + QLatin1String(file));
        }
    }
    // The removal step records each path it is given; for stuck it reports operation not permitted
    // and leaves the file, for any other path it removes it.
    Outcome remove(bool keepGoingOnError) {
        return folders::RemoveEntireFolder(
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
    // Before Closing, the data and temp folders exist but no config.json; after it, the temp
    // folder is gone with the file in it and the config holds these seven keys in this order.
    void firstStartOnAnEmptyHome() {
        TempHome home;
        app::Settings settings = app::Opening();

        const app::Context& context = settings.context;
        const QString data = QDir(home.dataHome()).filePath(QStringLiteral("Tesselo"));
        QCOMPARE(context.version, ProgramVersion());
        QCOMPARE(context.dataFolder, data);
        QVERIFY(QFileInfo(data).isDir());
        QCOMPARE(context.tempFolder, data + QStringLiteral("/temp"));
        QVERIFY(QFileInfo(context.tempFolder).isDir());
        QCOMPARE(context.defaultTemplateFile, data + QStringLiteral("/defaultTemplate.tslx"));
        QVERIFY(!QFileInfo::exists(context.defaultTemplateFile));
        QCOMPARE(context.registerFile, data + QStringLiteral("/register.sqlite"));
        QCOMPARE(settings.templatesFolder, home.documents());
        QCOMPARE(settings.documentsFolder, home.desktop());
        QVERIFY(settings.recordInRegister);
        QCOMPARE(settings.interfaceLanguage, QString());
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/config.json")));

        writeFile(context.tempFolder + QStringLiteral("/tmp20240305140709.pdf"));
        app::Closing(settings);

        QVERIFY(!QFileInfo::exists(context.tempFolder));
        QFile config(data + QStringLiteral("/config.json"));
        QVERIFY(config.open(QIODevice::ReadOnly));
        const QByteArray text = config.readAll();
        QVERIFY(text.endsWith('\n'));
        // ordered_json keeps the keys in file order, so the comparison below also checks their
        // order.
        const auto json = nlohmann::ordered_json::parse(text.toStdString());
        QStringList keys;
        for (const auto& item : json.items()) {
            keys << QString::fromStdString(item.key());
        }
        QCOMPARE(keys,
                 (QStringList{"ProgrammVersion", "FormVersion", "SavePathDocuments",
                              "SavePathTemplates", "RecordInRegister", "Language", "Keeper"}));
        auto text_of = [&](const char* key) {
            return QString::fromStdString(json[key].get<std::string>());
        };
        QCOMPARE(text_of("ProgrammVersion"), ProgramVersion());
        QCOMPARE(text_of("FormVersion"), QStringLiteral("1.0.0"));
        QCOMPARE(text_of("SavePathDocuments"), home.desktop());
        QCOMPARE(text_of("SavePathTemplates"), home.documents());
    }

    void startUpGoesOnWithoutItsFolders() {
        TempHome home;
        // A file where the data folder's parent should be: nothing can be created.
        QDir(home.dataHome()).removeRecursively();
        // With a file in place of the data home, creating the data folder and its temp folder both
        // fail, each adding a log line, yet Opening still returns the default folder settings.
        writeFile(home.dataHome());
        LogCapture log;
        app::Settings settings = app::Opening();
        QCOMPARE(log.lines().size(), 2); // the data folder and its "temp"
        QVERIFY(log.lines().constFirst().contains(settings.context.dataFolder));
        QCOMPARE(settings.documentsFolder, home.desktop());
        QCOMPARE(settings.templatesFolder, home.documents());
        app::Closing(settings); // nothing to remove; the settings cannot be written and say so
        QCOMPARE(log.lines().size(), 3);
    }

    // Settings written by Closing are read by the next Opening: the changed documents folder comes
    // back, the untouched templates folder keeps its default.
    void secondStartKeepsTheFoldersOfTheFirst() {
        TempHome home;
        app::Settings first = app::Opening();
        const QString certificates = home.file(QStringLiteral("Certificates"));
        QDir().mkpath(certificates);
        first.documentsFolder = certificates;
        app::Closing(first);

        const app::Settings second = app::Opening();
        QCOMPARE(second.documentsFolder, certificates);
        QCOMPARE(second.templatesFolder, home.documents());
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
        // The stage passed is 2 for a beta and 3 otherwise, matching BetaBuild being stage 2. The
        // rows show minor and revision padded to two digits, wider numbers in full, and the
        // non-release part only for a beta.
        QCOMPARE(VersionText({major, minor, revision, beta ? 2 : 3, nonRelease}, beta), text);
    }

    void programVersionFollowsTheBuildStage() {
        // A beta build's version carries the non-release number as a fourth part.
        const QStringList parts = ProgramVersion().split(QLatin1Char('.'));
        // A release build gives three parts, as in 1.00.00; a beta build four.
        QCOMPARE(parts.size(), BetaBuild ? 4 : 3);
        QCOMPARE(parts.front(), QString::number(BuildVersion.major));
        QCOMPARE(BetaBuild, BuildVersion.stage == 2);
    }

    void buildFlagsSuffix_data() {
        QTest::addColumn<bool>("beta");
        QTest::addColumn<bool>("developer");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("release") << false << false << "";
        QTest::newRow("beta") << true << false << " BETA";
        // The escape is an en dash; the developer text follows BETA when both are set.
        QTest::newRow("developer mode") << false << true << " \u2013 Admin";
        QTest::newRow("both") << true << true << " BETA \u2013 Admin";
    }

    void buildFlagsSuffix() {
        QFETCH(bool, beta);
        QFETCH(bool, developer);
        QFETCH(QString, suffix);
        QCOMPARE(BuildFlagsSuffix(beta, developer), suffix);
    }

    void removeUnsetOrMissingFolder() {
        // An empty path and a path that does not exist both count as done, and the home folder is
        // left alone.
        QVERIFY(folders::RemoveEntireFolder(QString(), false).Done());
        TempHome home;
        QVERIFY(folders::RemoveEntireFolder(home.file("nothing/here"), true).Done());
        QVERIFY(QFileInfo(home.path()).isDir());
    }

    void removeNestedTree() {
        TempHome home;
        const QString root = home.file(QStringLiteral("tree"));
        writeFile(root + "/a.pdf");
        writeFile(root + "/sub/b.pdf");
        writeFile(root + "/sub/deeper/c.pdf");
        // A hidden file and an empty folder are included, so neither may keep the tree from being
        // removed.
        writeFile(root + "/sub/deeper/.hidden");
        QDir().mkpath(root + "/empty");
        QVERIFY(folders::RemoveEntireFolder(root, false).Done());
        QVERIFY(!QFileInfo::exists(root));
    }

    void removalStopsAtTheFirstFailure() {
        FailingTree tree;
        const Outcome removed = tree.remove(false);
        QVERIFY(!removed.Done());
        // The failure names the file and says why in words.
        QCOMPARE(removed.Problem().file, QString::fromStdString(tree.stuck.string()));
        // EPERM is the error number behind std::errc::operation_not_permitted, which the removal
        // step sets.
        QCOMPARE(removed.Reason(), platform::SystemErrorText(EPERM));
        QCOMPARE(tree.attempts.back(), tree.stuck); // nothing is tried after the failure
        const QStringList left = treeOf(tree.root);
        QVERIFY(left.contains("sub/deeper/stuck"));
        // The files of a folder go before its sub-folders.
        QVERIFY(!left.contains("a.txt"));
        QVERIFY(!left.contains("sub/b.txt"));
    }

    void removalKeepsGoingPastAFailure() {
        FailingTree tree;
        const Outcome removed = tree.remove(true);
        // Keeping going still reports the stuck file as the problem.
        QCOMPARE(removed.Problem().file, QString::fromStdString(tree.stuck.string()));
        // Everything else is gone; the folders on the path to the stuck file stay.
        QCOMPARE(treeOf(tree.root), (QStringList{"sub", "sub/deeper", "sub/deeper/stuck"}));
    }

    // The tree holds links to a folder, to a file and to nothing; all three links go with the tree
    // while what they point to stays.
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

        QVERIFY(folders::RemoveEntireFolder(root, false).Done());
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(QFileInfo::exists(outside + "/keep.txt"));
        QVERIFY(QFileInfo::exists(home.file(QStringLiteral("single.txt"))));
    }
};

// QTEST_GUILESS_MAIN runs the tests under QCoreApplication, without a GUI; the moc include is
// needed because TestApp, with Q_OBJECT, is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestApp)
#include "tst_app.moc"
