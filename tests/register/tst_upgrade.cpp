/*
 * Tests the register's upgrade from version 1 on a copy of a version-1 file. After opening, the
 * table text and whole schema must match a newly made register, every old column must keep its
 * value, and the new direction, certificate_id and sender columns must be filled. A failed upgrade
 * must leave the file at version 1 with its rows. rowsOf and schemaOf read the file through their
 * own named Qt SQL connections, closed and removed before they return.
 */
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "TestSupport.h"
#include "app/Version.h"
#include "record/TemplateFiles.h"
#include "register/RegisterSchema.h"

#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

namespace {

// A copy of the version-1 register kept under tests/data.
QString versionOneCopy(const TempHome& home) {
    const QString copy = home.file(QStringLiteral("register.sqlite"));
    QFile::copy(QStringLiteral(TESSELO_TEST_DATA "/../data/registers/register-v1.sqlite"), copy);
    // Owner read and write on the copy, so opening it can upgrade it in place.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// Every row of the table as column name → value, by id.
QMap<qint64, QVariantMap> rowsOf(const QString& file) {
    QMap<qint64, QVariantMap> rows;
    {
        // A named connection of its own; the db object leaves scope in the braces before
        // removeDatabase, which Qt needs so the connection is not still in use when removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "upgrade-rows");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT * FROM certificates"));
        while (query.next()) {
            QVariantMap row;
            const QSqlRecord columns = query.record();
            for (int i = 0; i < columns.count(); ++i) {
                row.insert(columns.fieldName(i), query.value(i));
            }
            // Keyed by the id column so rows compare by id across the upgrade.
            rows.insert(row.value("id").toLongLong(), row);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("upgrade-rows");
    return rows;
}

// What the file's schema holds: every object's type, name and statement.
QStringList schemaOf(const QString& file) {
    QStringList objects;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "upgrade-schema");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        // Ordered by name so two files with the same objects give equal lists.
        query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
        while (query.next()) {
            objects << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() +
                           QLatin1String(": ") + query.value(2).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("upgrade-schema");
    return objects;
}

QString tableText(const QString& file) {
    return RawValue(file, "SELECT sql FROM sqlite_master WHERE name = 'certificates'").toString();
}

} // namespace

// The registers keep the text their table was made with: the table of
// version 1 as registers of version 1 hold it, and a register brought up to
// date holds what a new one holds, its table as every register since
// version 2 holds it.
void RegisterTest::tableTextsHold() {
    TempHome home;
    const QString older = versionOneCopy(home);
    QCOMPARE(tableText(older), register_schema::CertificatesTable(1));
    const QString created = home.file(QStringLiteral("created.sqlite"));
    // Opening the old copy upgrades it; opening the missing created.sqlite makes a new register.
    for (const QString& file : {older, created}) {
        CertificateRegister certificates(file);
        QVERIFY2(certificates.Ready(), qPrintable(certificates.Problem()));
    }
    // The whole schema, not only the table, must match a newly made register.
    QCOMPARE(schemaOf(older), schemaOf(created));
    QCOMPARE(tableText(created), register_schema::CertificatesTable(2));
    QCOMPARE(tableText(created),
             QStringLiteral("CREATE TABLE certificates ( id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "issued_at TEXT NOT NULL, "
                            "direction TEXT NOT NULL CHECK (direction IN ('issued', 'received')), "
                            "certificate_id TEXT NOT NULL, file TEXT NOT NULL, "
                            "new_owner TEXT NOT NULL, new_owner_address TEXT NOT NULL, "
                            "sender TEXT NOT NULL, species TEXT NOT NULL, "
                            "common_name TEXT NOT NULL, quantity TEXT NOT NULL, "
                            "males INTEGER NOT NULL, females INTEGER NOT NULL, "
                            "unknown INTEGER NOT NULL, origin INTEGER NOT NULL, "
                            "document_no TEXT NOT NULL, stockbook_no TEXT NOT NULL, "
                            "individual_no TEXT NOT NULL, place TEXT NOT NULL, date TEXT NOT NULL, "
                            "search_text TEXT NOT NULL, record TEXT NOT NULL)"));
}

// The version-1 file holds four rows. The upgrade must keep ids and old values, set direction to
// issued, give each row its own random UUID, and take sender from the stored record's previous
// owner.
void RegisterTest::versionOneUpgrades() {
    TempHome home;
    const QString file = versionOneCopy(home);
    QCOMPARE(RawValue(file, "PRAGMA user_version").toLongLong(), 1);
    const QMap<qint64, QVariantMap> before = rowsOf(file);
    QCOMPARE(before.size(), 4);

    {
        CertificateRegister certificates(file);
        QVERIFY2(certificates.Ready(), qPrintable(certificates.Problem()));
    }
    QCOMPARE(RawValue(file, "PRAGMA user_version").toLongLong(), register_schema::CurrentVersion);
    QCOMPARE(RawValue(file, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    const QMap<qint64, QVariantMap> after = rowsOf(file);
    QCOMPARE(after.keys(), before.keys());
    QSet<QString> ids;
    for (auto row = before.cbegin(); row != before.cend(); ++row) {
        const QVariantMap& now = after.value(row.key());
        // Nothing lost: every column of version 1 holds what it held.
        for (auto column = row->cbegin(); column != row->cend(); ++column) {
            // search_text is left out, as it may change once the sender column joins it.
            if (column.key() != QLatin1String("search_text")) {
                QCOMPARE(now.value(column.key()), column.value());
            }
        }
        QCOMPARE(now.value("direction").toString(), QStringLiteral("issued"));
        const QString id = now.value("certificate_id").toString();
        QVERIFY2(!QUuid::fromString(id).isNull(), qPrintable(id));
        // QUuid::Random is the version-4, random kind.
        QCOMPARE(QUuid::fromString(id).version(), QUuid::Random);
        ids.insert(id);
        // The sender is the record's previous owner.
        const TemplateLoadResult record =
            ReadTemplateText(now.value("record").toString(), QStringLiteral("entry"));
        QCOMPARE(record.outcome.status, TemplateStatus::Done);
        QCOMPARE(now.value("sender").toString(), record.record.previousOwner.name.Text());
    }
    // Four distinct ids: no two rows share a certificate_id.
    QCOMPARE(ids.size(), before.size());

    // The upgraded register works as a new one: listed, searched by the new
    // sender column, filtered, and a new entry never takes the removed id 5.
    CertificateRegister certificates(file);
    // All four upgraded rows are issued, none received.
    QCOMPARE(certificates.Rows({}, DirectionFilter::Issued).Value().size(), size_t(4));
    QCOMPARE(certificates.Rows({}, DirectionFilter::Received).Value().size(), size_t(0));
    // Found through the sender alone, so the upgraded search covers the new column.
    const Result<std::vector<RegisterRow>> bySender = certificates.Rows(QStringLiteral("żółć"));
    QCOMPARE(bySender.Value().size(), size_t(1));
    QCOMPARE(bySender.Value().front().newOwner, QStringLiteral("Jiří Dvořák"));
    RegisterEntry added = EntryFor(TestValuesRecord(), home.file("new.pdf"),
                                   QDateTime::currentDateTime(), ProgramVersion());
    QVERIFY(certificates.Add(added).Done());
    // AUTOINCREMENT remembers the highest id ever given, and that survives the upgrade, so the
    // next id is 6.
    QCOMPARE(added.id, 6);
}

// A table already named certificates_v1 makes the upgrade fail partway; user_version, rows and
// columns must then all be as before.
void RegisterTest::failedUpgradeLeavesVersionOne() {
    TempHome home;
    const QString file = versionOneCopy(home);
    // The upgrade's second statement will find its table name taken.
    RawExec(file, {QStringLiteral("CREATE TABLE certificates_v1 (x)")});
    const QMap<qint64, QVariantMap> before = rowsOf(file);
    {
        CertificateRegister certificates(file);
        QVERIFY(!certificates.Ready());
        QVERIFY(!certificates.Problem().isEmpty());
    }
    QCOMPARE(RawValue(file, "PRAGMA user_version").toLongLong(), 1);
    QCOMPARE(rowsOf(file), before);
    // No direction column: the new table never took the old one's place.
    QVERIFY(!CertificateColumns(file).contains(QStringLiteral("direction")));
}
