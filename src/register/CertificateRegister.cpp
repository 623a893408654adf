#include "register/CertificateRegister.h"

#include "platform/DebugLog.h"
#include "register/RegisterErrors.h"
#include "register/RegisterSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Register", text);
}

// How long a write waits for another program's write to finish.
constexpr int BusyTimeoutMs = 10000;

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tesselo-register-%1").arg(counter++);
}

QString problemFor(RegisterState state) {
    switch (state) {
    case RegisterState::Damaged:
        return tr("the register file is damaged or is no database; Tesselo leaves it as it is. "
                  "Move it away to start a new register.");
    case RegisterState::Foreign:
        return tr("the register file belongs to another program; Tesselo leaves it as it is. "
                  "Move it away to start a new register.");
    case RegisterState::Newer:
        return tr("the register was written by a newer version of Tesselo; this version leaves "
                  "it as it is.");
    case RegisterState::Ready:
    case RegisterState::Unavailable:
        break;
    }
    return {};
}

// The words of search, case-folded, each of which an entry must hold.
QStringList searchWords(const QString& search) {
    return search.toCaseFolded().split(QRegularExpression(QStringLiteral("\\s+")),
                                       Qt::SkipEmptyParts);
}

QString whereClause(const QStringList& words) {
    if (words.isEmpty()) {
        return {};
    }
    QStringList conditions;
    for (qsizetype i = 0; i < words.size(); ++i) {
        conditions << QStringLiteral("instr(search_text, ?) > 0");
    }
    return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

const QString NewestFirst = QStringLiteral(" ORDER BY issued_at DESC, id DESC");

const QString EntryColumns = QStringLiteral(
    "id, issued_at, file, new_owner, new_owner_address, species, common_name, quantity, males, "
    "females, unknown, origin, document_no, stockbook_no, individual_no, place, date, record");

// Runs the query for the entries holding every word of a search, newest first.
bool runSearch(QSqlQuery& query, const QString& columns, const QString& search) {
    const QStringList words = searchWords(search);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM certificates") +
                  whereClause(words) + NewestFirst);
    for (const QString& word : words) {
        query.addBindValue(word);
    }
    return query.exec();
}

// Every text column is NOT NULL: an unset text goes in as the empty text.
QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

RegisterEntry entryFrom(const QSqlQuery& query) {
    RegisterEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.issuedAt = query.value(1).toString();
    entry.file = query.value(2).toString();
    entry.newOwner = query.value(3).toString();
    entry.newOwnerAddress = query.value(4).toString();
    entry.species = query.value(5).toString();
    entry.commonName = query.value(6).toString();
    entry.quantity = query.value(7).toString();
    entry.males = query.value(8).toLongLong();
    entry.females = query.value(9).toLongLong();
    entry.unknown = query.value(10).toLongLong();
    entry.origin = query.value(11).toLongLong();
    entry.documentNo = query.value(12).toString();
    entry.stockbookNo = query.value(13).toString();
    entry.individualNo = query.value(14).toString();
    entry.place = query.value(15).toString();
    entry.date = query.value(16).toString();
    entry.record = query.value(17).toString();
    return entry;
}

} // namespace

CertificateRegister::CertificateRegister(const QString& file)
    : m_file(file), m_connection(nextConnectionName()) {
    Open();
}

CertificateRegister::~CertificateRegister() {
    if (m_db.isValid()) {
        m_db.close();
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

void CertificateRegister::Open() {
    if (m_file.isEmpty()) {
        m_state = RegisterState::Unavailable;
        m_problem = tr("there is no data folder");
        return;
    }
    const QFileInfo info(m_file);
    if (info.exists() && !info.isFile()) {
        m_state = RegisterState::Unavailable;
        m_problem = tr("there is something other than a file in the place of the register file");
        return;
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        m_state = RegisterState::Unavailable;
        m_problem = tr("the data folder does not exist");
        return;
    }

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_state = RegisterState::Unavailable;
        m_problem = tr("the SQLite driver of Qt is missing (package libqt6sql6-sqlite)");
        platform::debugLog(QStringLiteral("Register: no QSQLITE driver among %1")
                               .arg(QSqlDatabase::drivers().join(QStringLiteral(", "))));
        return;
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_file);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!m_db.open()) {
        m_state = RegisterState::Unavailable;
        m_problem = RegisterFailureReason(m_db.lastError(), QStringLiteral("open ") + m_file);
        return;
    }

    using RegisterSchema::Kind;
    auto identify = [this]() -> std::optional<RegisterSchema::Identity> {
        const RegisterSchema::Identified found = RegisterSchema::Identify(m_db);
        if (found.ok) {
            return found.identity;
        }
        const bool damaged =
            found.code == SqliteCode::NotADatabase || found.code == SqliteCode::Corrupt;
        m_state = damaged ? RegisterState::Damaged : RegisterState::Unavailable;
        m_problem = damaged ? problemFor(m_state) : found.reason;
        return std::nullopt;
    };

    std::optional<RegisterSchema::Identity> identity = identify();
    if (!identity) {
        return;
    }
    if (identity->kind == Kind::Empty || identity->kind == Kind::Older) {
        const QString failed = RegisterSchema::Prepare(m_db);
        identity = identify();
        if (!identity) {
            return;
        }
        if (!failed.isEmpty() && identity->kind != Kind::Current) {
            m_state = RegisterState::Unavailable;
            m_problem = failed;
            return;
        }
    }
    switch (identity->kind) {
    case Kind::Current:
        m_state = RegisterState::Ready;
        m_problem.clear();
        break;
    case Kind::Newer:
        m_state = RegisterState::Newer;
        m_problem = problemFor(m_state);
        return;
    case Kind::Foreign:
    case Kind::Empty:
    case Kind::Older:
        m_state = RegisterState::Foreign;
        m_problem = problemFor(m_state);
        return;
    }

    // Reading through a memory map spares a copy of every page the list and
    // the search go through; the file is mapped, not read into memory.
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA mmap_size = 268435456"));

    // The window reads while the tool writes. Without WAL (a file system
    // that cannot share memory maps) the default journal still works.
    QSqlQuery journal(m_db);
    if (!journal.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
        platform::debugLog(QStringLiteral("Register: no write-ahead log for %1: %2")
                               .arg(m_file, journal.lastError().databaseText()));
    }
}

RegisterOutcome CertificateRegister::notReady() const {
    return RegisterOutcome::Failure(m_problem);
}

RegisterOutcome CertificateRegister::Insert(RegisterEntry& entry) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO certificates (issued_at, file, new_owner, new_owner_address, species, "
        "common_name, quantity, males, females, unknown, origin, document_no, stockbook_no, "
        "individual_no, place, date, record, search_text) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {text(entry.issuedAt), text(entry.file), text(entry.newOwner), text(entry.newOwnerAddress),
          text(entry.species), text(entry.commonName), text(entry.quantity), QVariant(entry.males),
          QVariant(entry.females), QVariant(entry.unknown), QVariant(entry.origin),
          text(entry.documentNo), text(entry.stockbookNo), text(entry.individualNo),
          text(entry.place), text(entry.date), text(entry.record), text(SearchText(entry))}) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return RegisterOutcome::Failure(
            RegisterFailureReason(query.lastError(), QStringLiteral("add an entry")));
    }
    entry.id = query.lastInsertId().toLongLong();
    return {};
}

RegisterOutcome CertificateRegister::Add(RegisterEntry& entry) {
    if (!ready()) {
        return notReady();
    }
    return Insert(entry);
}

RegisterOutcome CertificateRegister::AddAll(std::vector<RegisterEntry>& entries) {
    if (!ready()) {
        return notReady();
    }
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return RegisterOutcome::Failure(
            RegisterFailureReason(begin.lastError(), QStringLiteral("begin adding entries")));
    }
    for (RegisterEntry& entry : entries) {
        if (RegisterOutcome added = Insert(entry); !added.done()) {
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
            return added;
        }
    }
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QString reason =
            RegisterFailureReason(commit.lastError(), QStringLiteral("commit entries"));
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return RegisterOutcome::Failure(reason);
    }
    return {};
}

RegisterOutcome CertificateRegister::Remove(qint64 id) {
    if (!ready()) {
        return notReady();
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM certificates WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        return RegisterOutcome::Failure(
            RegisterFailureReason(query.lastError(), QStringLiteral("remove an entry")));
    }
    return {};
}

namespace {
// Changes whenever another connection commits to the database.
qint64 dataVersion(const QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA data_version")) && query.next()
               ? query.value(0).toLongLong()
               : -1;
}
} // namespace

bool CertificateRegister::ChangedElsewhere() const {
    return ready() && dataVersion(m_db) != m_rowsVersion;
}

RegisterRows CertificateRegister::Rows(const QString& search) const {
    if (!ready()) {
        return {{}, notReady()};
    }
    m_rowsVersion = dataVersion(m_db);
    QSqlQuery query(m_db);
    if (!runSearch(query,
                   QStringLiteral(
                       "id, issued_at, new_owner, species, common_name, quantity, origin, file"),
                   search)) {
        return {{},
                RegisterOutcome::Failure(
                    RegisterFailureReason(query.lastError(), QStringLiteral("list entries")))};
    }
    RegisterRows result;
    while (query.next()) {
        result.rows.push_back({query.value(0).toLongLong(), query.value(1).toString(),
                               query.value(2).toString(), query.value(3).toString(),
                               query.value(4).toString(), query.value(5).toString(),
                               query.value(6).toLongLong(), query.value(7).toString()});
    }
    return result;
}

RegisterEntries CertificateRegister::Entries(const QString& search) const {
    if (!ready()) {
        return {{}, notReady()};
    }
    QSqlQuery query(m_db);
    if (!runSearch(query, EntryColumns, search)) {
        return {{},
                RegisterOutcome::Failure(
                    RegisterFailureReason(query.lastError(), QStringLiteral("read entries")))};
    }
    RegisterEntries result;
    while (query.next()) {
        result.entries.push_back(entryFrom(query));
    }
    return result;
}

RegisterEntryRead CertificateRegister::Entry(qint64 id) const {
    if (!ready()) {
        return {std::nullopt, notReady()};
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + EntryColumns +
                  QStringLiteral(" FROM certificates WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        return {std::nullopt, RegisterOutcome::Failure(RegisterFailureReason(
                                  query.lastError(), QStringLiteral("read an entry")))};
    }
    if (!query.next()) {
        return {std::nullopt, {}};
    }
    return {entryFrom(query), {}};
}

RegisterOutcome RecordIssuedCertificate(const QString& registerFile,
                                        const CertificateRecord& record, const QString& pdfFile,
                                        const QDateTime& issuedAt, const QString& version) {
    CertificateRegister certificates(registerFile);
    RegisterEntry entry = EntryFor(record, pdfFile, issuedAt, version);
    return certificates.Add(entry);
}
