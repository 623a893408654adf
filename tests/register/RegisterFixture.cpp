/*
 * Test helpers for the register. One group fills a register through CertificateRegister from short
 * sketches and reads the listed owners back through its search. Another group (RawValue, RawExec,
 * CertificateColumns, AsVersionThree) works on the SQLite file directly. Each of these calls opens
 * its own RawConnection, which is closed and removed before the call returns, so it never shares a
 * connection with the register. The rest parse CSV text, check buttons for mnemonics, write a
 * keeper profile or a template, and run the command-line tool as a child process with a stripped
 * environment.
 */
#include "RegisterFixture.h"
#include "TestFiles.h"
#include "app/App.h"
#include "app/Version.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"
#include "stockbook/EntryTexts.h"
#include "stockbook/StockChain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

// Starts from TestValuesRecord, so every field the sketch does not name keeps its test value. The
// sketch's issuedAt is not used here; AddEntries passes it on.
CertificateRecord RecordFrom(const EntrySketch& sketch) {
    CertificateRecord r = TestValuesRecord();
    r.newOwner.name = sketch.owner;
    r.species = sketch.species;
    r.certificateNo = sketch.documentNo;
    r.stockbookNo = sketch.stockbookNo;
    r.markingIndividualNo = sketch.individualNo;
    r.certificatePlace = sketch.place;
    return r;
}

void AddEntries(const QString& registerFile, const std::vector<EntrySketch>& sketches,
                const QString& folder) {
    // A register is opened for each call. QVERIFY2 returns from this void helper, so after a
    // failure no more sketches are added, and the calling test sees the failure only once this
    // returns.
    CertificateRegister certificates(registerFile);
    QVERIFY2(certificates.Ready(), qPrintable(certificates.Problem()));
    for (const EntrySketch& sketch : sketches) {
        // The PDF path is folder, a slash, the owner and ".pdf". With the default folder and owner
        // "X" that gives "/certificates/X.pdf".
        RegisterEntry entry = EntryFor(RecordFrom(sketch), folder + "/" + sketch.owner + ".pdf",
                                       sketch.issuedAt, ProgramVersion());
        const Outcome added = certificates.Add(entry);
        QVERIFY2(added.Done(), qPrintable(added.Reason()));
    }
}

QStringList OwnersListed(const QString& registerFile, const QString& search) {
    CertificateRegister certificates(registerFile);
    const Result<std::vector<RegisterRow>> read = certificates.Rows(search);
    if (!read.Done()) {
        // A failed read comes back as a one-item list holding the reason, so a QCOMPARE against
        // the expected owners fails and shows why.
        return {QStringLiteral("failed: ") + read.Reason()};
    }
    QStringList owners;
    // Owners keep the order in which Rows returned them.
    for (const RegisterRow& row : read.Value()) {
        owners << row.newOwner;
    }
    return owners;
}

namespace {

// One connection of its own, closed and removed when done.
class RawConnection {
public:
    // Each instance takes the next counter value for its connection name ("test-raw-0",
    // "test-raw-1", ...), so two live instances never share a name. The result of open() is not
    // checked; a file that cannot be opened shows up as failing queries.
    explicit RawConnection(const QString& file)
        : m_name(QStringLiteral("test-raw-%1").arg(s_counter++)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    // removeDatabase expects no QSqlQuery to be using the connection any more. That is why callers
    // destroy their queries in an inner scope before this destructor runs.
    ~RawConnection() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Passing false fetches the named connection without opening it again.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    // Atomic and static, so names stay unique across all instances and threads.
    static inline std::atomic<int> s_counter{0};
    QString m_name;
};

} // namespace

QVariant RawValue(const QString& databaseFile, const QString& sql) {
    RawConnection connection(databaseFile);
    QVariant value;
    {
        QSqlQuery query(connection.db());
        // Only the first column of the first row is returned; a failed statement or an empty
        // result gives a null QVariant.
        if (query.exec(sql) && query.next()) {
            value = query.value(0);
        }
    }
    return value;
}

void RawExec(const QString& databaseFile, const QStringList& statements) {
    RawConnection connection(databaseFile);
    for (const QString& sql : statements) {
        // Each statement gets a fresh query. The first failure stops the loop through QVERIFY2's
        // return, and the message names the statement.
        QSqlQuery query(connection.db());
        QVERIFY2(query.exec(sql), qPrintable(sql + ": " + query.lastError().text()));
    }
}

QStringList CertificateColumns(const QString& databaseFile) {
    RawConnection connection(databaseFile);
    QStringList columns;
    {
        QSqlQuery query(connection.db());
        // In table_info's rows, column 1 holds the column name. A missing table yields no rows, so
        // the result is an empty list.
        query.exec(QStringLiteral("PRAGMA table_info(certificates)"));
        while (query.next()) {
            columns << query.value(1).toString();
        }
    }
    return columns;
}

void AsVersionThree(const QString& databaseFile) {
    // Version 3 wrote Tesselo's texts into papers and remark, bound no row
    // and hashed entries in the first format: the chain is made anew so.
    std::vector<StockEntry> entries;
    {
        // The register is only read here and goes out of scope before the raw edits begin.
        const CertificateRegister book(databaseFile);
        const Result<CheckedStockBook> read = book.StockBook();
        QVERIFY2(read.Done(), qPrintable(read.Reason()));
        entries = read.Value().entries;
    }
    // The trigger aborts every UPDATE on stock_entries, so it is dropped first and recreated only
    // after all updates have run.
    QStringList statements{QStringLiteral("DROP TRIGGER stock_entries_never_change")};
    // The chain is rebuilt in entry order. For two entries: h1 = Hash(e1, StartHash), h2 =
    // Hash(e2, h1), and stock_head gets h2. With no entries, last_hash becomes StartHash itself.
    QByteArray previous = stock_chain::StartHash();
    // Makes an SQL string literal by doubling inner quotes, so O'Neil becomes 'O''Neil'.
    const auto quoted = [](const QString& text) {
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    };
    for (StockEntry& entry : entries) {
        entry.papers = entry_texts::Papers(entry);
        entry.remark = entry_texts::Remark(entry);
        entry.certificateOf.clear();
        entry.writtenAgainAs = 0;
        entry.rowHash.clear();
        entry.format = 1;
        entry.hash = stock_chain::Hash(entry, previous);
        previous = entry.hash;
        // The first arg fills %1 to %3 in one step; the second fills %4 with the entry number.
        statements << QStringLiteral("UPDATE stock_entries SET papers = %1, remark = %2, hash = "
                                     "'%3' WHERE number = %4")
                          .arg(quoted(entry.papers), quoted(entry.remark),
                               QString::fromLatin1(entry.hash))
                          .arg(entry.number);
    }
    statements << QStringLiteral("UPDATE stock_head SET last_hash = '%1'")
                      .arg(QString::fromLatin1(previous))
               << QStringLiteral("DROP INDEX stock_entries_for_takes");
    for (const char* column :
         {"species_key", "format", "certificate_of", "written_again_as", "row_hash"}) {
        statements << QStringLiteral("ALTER TABLE stock_entries DROP COLUMN %1")
                          .arg(QLatin1String(column));
    }
    // The trigger and user_version 3 come last, so the next open sees a version 3 file.
    statements << QStringLiteral("DROP TABLE stock_guards_restored")
               << QStringLiteral("DROP TABLE report_entries")
               << QStringLiteral("DROP TABLE report_sendings")
               << QStringLiteral("DROP TABLE report_switches")
               << QStringLiteral("DROP TABLE reports")
               << QStringLiteral("CREATE TRIGGER stock_entries_never_change BEFORE UPDATE ON "
                                 "stock_entries BEGIN SELECT RAISE(ABORT, 'stock book entries are "
                                 "never changed'); END")
               << QStringLiteral("PRAGMA user_version = 3");
    // Everything runs on one connection; the first failing statement stops the rest.
    RawExec(databaseFile, statements);
}

// Inside quotes, a doubled quote gives one quote and every other character, line breaks included,
// is kept. Outside quotes, only CR followed by LF ends a line, so a lone LF stays in the field.
// For example, a,"b""c" followed by CRLF gives one line with the fields a and b"c.
QList<QStringList> ParseCsv(const QString& text) {
    QList<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            fields << field;
            field.clear();
            lines << fields;
            fields.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A last line without a final CRLF is still kept. A text that ends in CRLF adds no empty line.
    if (!field.isEmpty() || !fields.isEmpty()) {
        fields << field;
        lines << fields;
    }
    return lines;
}

QStringList ButtonsWithoutMnemonic(const QWidget* window) {
    QStringList missing;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->text().contains(QLatin1Char('&'))) {
            // The object name is listed, so a button without one shows up as an empty string.
            missing << button->objectName();
        }
    }
    return missing;
}

// Members are built in declaration order, so the temporary home, fixed clock, dialogs and recorder
// all exist before app::Opening runs.
Session::Session() : settings(app::Opening()) {}

QString Session::registerFile() const {
    return settings.context.registerFile;
}

namespace {
QString runtimeFolder() {
    // Static, so it is created once per process on the first call and deleted at exit.
    static QTemporaryDir folder;
    // Owner-only permissions, the mode a runtime folder is expected to have.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.path();
}
} // namespace

// The real tesselo-certificate in folder, with a plain environment (no
// display, the temporary home).
ToolRun runTool(const QString& folder, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY the tool gets no display. Dropping QT_LOGGING_RULES keeps the caller's
    // logging settings from adding lines to stderr.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    // A desktop session has its runtime folder; without it Qt says so on stderr.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSELO_CERTIFICATE_TOOL), arguments);
    // One that does not end in time is killed and counts as failed.
    const bool finished = process.waitForFinished(60000);
    if (!finished) {
        process.kill();
        // Waits again after kill so the process is reaped before its output is read.
        process.waitForFinished();
    }
    // The exit code is -1 after a timeout or a crash. stdout is split into lines with empty ones
    // dropped. On timeout, stderr is replaced by a fixed text.
    return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            finished ? QString::fromUtf8(process.readAllStandardError())
                     : QStringLiteral("did not finish in time")};
}

// The keeper's profile in the data folder the tool shares with the window.
void writeKeeper(const TempHome& home, const QByteArray& name) {
    // The profile goes to the "Tesselo" folder under the home's data folder, created first with
    // mkpath.
    const QString data = QDir(home.dataHome()).filePath("Tesselo");
    QDir().mkpath(data);
    // The name is pasted into the JSON unescaped, so it must not contain a quote or a backslash.
    QVERIFY(WriteBytes(QDir(data).filePath("config.json"),
                       R"({"Keeper": {"Name": ")" + name +
                           R"(", "Address": "Hauptstraße 1\n12345 Musterstadt"}})"));
}

void writeTemplate(const QString& path, const CertificateRecord& record) {
    QFile file(path);
    // WriteOnly truncates an existing file. If the file cannot be opened, QVERIFY ends the test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TemplateText(record, ProgramVersion()).toUtf8());
}
