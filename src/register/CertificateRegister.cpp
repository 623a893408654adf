#include "register/CertificateRegister.h"

#include "platform/DebugLog.h"
#include "register/CertificateFileId.h"
#include "register/CertificateStockEntry.h"
#include "register/PendingEntries.h"
#include "register/RegisterErrors.h"
#include "register/RegisterSchema.h"
#include "register/SearchFolding.h"
#include "register/WriteTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a write waits for another program's write to finish.
constexpr int BusyTimeoutMs = 10000;

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tesselo-register-%1").arg(counter++);
}

QString problemFor(RegisterState state) {
    switch (state) {
    case RegisterState::Damaged:
        return Register::tr(
            "the register file is damaged or is no database; Tesselo leaves it as it is. "
            "Move it away to start a new register.");
    case RegisterState::Foreign:
        return Register::tr(
            "the register file belongs to another program; Tesselo leaves it as it is. "
            "Move it away to start a new register.");
    case RegisterState::Newer:
        return Register::tr(
            "the register was written by a newer version of Tesselo; this version leaves "
            "it as it is.");
    case RegisterState::Ready:
    case RegisterState::Unavailable:
        break;
    }
    return {};
}

// The words of search, folded as the search texts are, each of which an
// entry must hold.
QStringList searchWords(const QString& search) {
    return register_search::Folded(search).split(QRegularExpression(QStringLiteral("\\s+")),
                                                 Qt::SkipEmptyParts);
}

QString whereClause(const QStringList& words, DirectionFilter filter, bool pendingTable) {
    QStringList conditions;
    if (filter != DirectionFilter::All) {
        conditions << QStringLiteral("direction = ?");
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        conditions << QStringLiteral("instr(search_text, ?) > 0");
    }
    if (pendingTable) {
        conditions << pending_entries::NotPendingCondition();
    }
    if (conditions.isEmpty()) {
        return {};
    }
    return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

const QString NewestFirst = QStringLiteral(" ORDER BY issued_at DESC, id DESC");

const QString EntryColumns = QStringLiteral(
    "id, issued_at, file, new_owner, new_owner_address, species, common_name, quantity, males, "
    "females, unknown, origin, document_no, stockbook_no, individual_no, place, date, record, "
    "direction, certificate_id, sender");

// Runs the query for the entries of filter holding every word of a search,
// newest first; pending entries are never among them.
bool runSearch(QSqlQuery& query, const QString& columns, const QString& search,
               DirectionFilter filter, bool pendingTable) {
    const QStringList words = searchWords(search);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM certificates") +
                  whereClause(words, filter, pendingTable) + NewestFirst);
    if (filter != DirectionFilter::All) {
        query.addBindValue(DirectionKey(filter == DirectionFilter::Received ? Direction::Received
                                                                            : Direction::Issued));
    }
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
    entry.direction = DirectionOfKey(query.value(18).toString());
    entry.certificateId = query.value(19).toString();
    entry.sender = query.value(20).toString();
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
        m_problem = Register::tr("there is no data folder");
        return;
    }
    const QFileInfo info(m_file);
    if (info.exists() && !info.isFile()) {
        m_state = RegisterState::Unavailable;
        m_problem =
            Register::tr("there is something other than a file in the place of the register file");
        return;
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        m_state = RegisterState::Unavailable;
        m_problem = Register::tr("the data folder does not exist");
        return;
    }

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_state = RegisterState::Unavailable;
        m_problem = Register::tr("the SQLite driver of Qt is missing (package libqt6sql6-sqlite)");
        platform::debugLog(QStringLiteral("Register: no QSQLITE driver among %1")
                               .arg(QSqlDatabase::drivers().join(QStringLiteral(", "))));
        return;
    }
    if (!OpenConnection()) {
        return;
    }

    using register_schema::Kind;
    auto identify = [this]() -> std::optional<register_schema::Identity> {
        const Result<register_schema::Identity> found = register_schema::Identify(m_db);
        if (found.done()) {
            return found.value();
        }
        m_state = RegisterState::Unavailable;
        m_problem = found.reason();
        return std::nullopt;
    };

    std::optional<register_schema::Identity> identity = identify();
    if (!identity) {
        return;
    }
    if (m_readOnly && identity->kind == Kind::Older &&
        identity->version >= register_schema::ReadableVersion) {
        // Read as it is: it cannot be upgraded, and reading needs nothing
        // the upgrade adds (a search may miss a text left unfolded).
        identity->kind = Kind::Current;
    }
    if (identity->kind == Kind::Empty || identity->kind == Kind::Older) {
        const Outcome prepared = register_schema::Prepare(m_db);
        identity = identify();
        if (!identity) {
            return;
        }
        // Made newer, damaged or foreign meanwhile, it is told as such below.
        if (!prepared.done() && (identity->kind == Kind::Empty || identity->kind == Kind::Older)) {
            m_state = RegisterState::Unavailable;
            m_problem = prepared.reason();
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
    case Kind::Damaged:
        m_state = RegisterState::Damaged;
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

    if (m_readOnly) {
        m_pendingTable = pending_entries::Exists(m_db);
        return;
    }

    // The window reads while the tool writes. Without WAL (a file system
    // that cannot share memory maps) the default journal still works.
    {
        QSqlQuery journal(m_db);
        if (!journal.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
            platform::debugLog(QStringLiteral("Register: no write-ahead log for %1: %2")
                                   .arg(m_file, journal.lastError().databaseText()));
        }
    } // the statement ends here: a transaction cannot commit while one runs
    KeepSpeciesKeys();

    m_pendingTable = pending_entries::Exists(m_db);
    if (!m_pendingTable) {
        m_pendingTable = pending_entries::Create(m_db).done() || pending_entries::Exists(m_db);
    }
    SettlePending();
}

namespace {

bool writable(const QByteArray& path) {
    return ::access(path.constData(), W_OK) == 0;
}

// A run that could only read the register may have left its write-ahead
// files behind with the register's read-only mode (SQLite makes them so).
// Once the register may be written again, they would keep every write out:
// they are made writable like the register, which is all they lack.
void repairLeftovers(const QByteArray& file) {
    struct stat registerStatus {};
    if (::stat(file.constData(), &registerStatus) != 0) {
        return;
    }
    for (const char* suffix : {"-shm", "-wal"}) {
        const QByteArray leftover = file + suffix;
        struct stat status {};
        if (::lstat(leftover.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            writable(leftover)) {
            continue;
        }
        const mode_t mode = (status.st_mode | (registerStatus.st_mode & 0666)) & 07777;
        if (::chmod(leftover.constData(), mode) == 0) {
            platform::debugLog(QStringLiteral("Register: made %1 writable again")
                                   .arg(QFile::decodeName(leftover)));
        }
    }
}

} // namespace

bool CertificateRegister::OpenConnection() {
    const QByteArray file = QFile::encodeName(QFileInfo(m_file).absoluteFilePath());
    const bool exists = QFileInfo::exists(m_file);
    m_readOnly = exists && !writable(file);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (m_readOnly) {
        // Read as it is, without locks, and so without the write-ahead files
        // SQLite would otherwise make next to it (read-only as well, a trap
        // for the next run). A write-ahead log with pages in it is read the
        // usual way, as it holds entries.
        QFileInfo log(m_file + QStringLiteral("-wal"));
        const bool logWithPages = log.isFile() && log.size() > 0;
        QUrl uri = QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath());
        uri.setQuery(logWithPages ? QStringLiteral("mode=ro") : QStringLiteral("immutable=1"));
        m_db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    } else {
        if (exists) {
            repairLeftovers(file);
        }
        m_db.setDatabaseName(m_file);
    }
    m_db.setConnectOptions(options);
    if (!m_db.open()) {
        m_state = RegisterState::Unavailable;
        m_problem = RegisterFailureReason(m_db.lastError(), QStringLiteral("open ") + m_file);
        return false;
    }
    return true;
}

void CertificateRegister::SettlePending() {
    if (!m_pendingTable || m_readOnly) {
        return;
    }
    // A certificate whose file made it into place joins the stock book now.
    auto recordKept = [this](qint64 id) -> Outcome {
        const Result<std::optional<RegisterEntry>> kept = Entry(id);
        if (!kept.done() || !kept.value()) {
            return kept.AsOutcome();
        }
        return recordInStockBook(*kept.value());
    };
    const Outcome settled = pending_entries::Settle(m_db, FileCarriesCertificate, recordKept);
    if (!settled.done()) {
        platform::debugLog(
            QStringLiteral("Register: pending entries stay: %1").arg(settled.reason()));
    }
}

void CertificateRegister::KeepSpeciesKeys() {
    // A departure finds the arrivals it takes from by their species key.
    if (!stock_book_store::SpeciesKeysMissing(m_db)) {
        return;
    }
    const Outcome given = InWriteTransaction(m_db, QStringLiteral("give species keys"), [this] {
        return stock_book_store::FillSpeciesKeys(m_db);
    });
    if (!given.done()) {
        platform::debugLog(QStringLiteral("Register: species keys of %1 not given: %2")
                               .arg(m_file, given.reason()));
    }
}

Outcome CertificateRegister::notReady() const {
    return Outcome::Failed(m_file, m_problem);
}

Failure CertificateRegister::failed(const QSqlError& error, const QString& doing) const {
    return {m_file, RegisterFailureReason(error, doing)};
}

Outcome CertificateRegister::recordInStockBook(const RegisterEntry& entry) {
    Result<StockBookRecorder> book = StockBookRecorder::Open(m_db);
    if (!book.done()) {
        return book.Problem();
    }
    return book.value().Record(entry);
}

Outcome CertificateRegister::Insert(RegisterEntry& entry, StockBookRecorder* book) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO certificates (issued_at, direction, certificate_id, sender, file, new_owner, "
        "new_owner_address, species, common_name, quantity, males, females, unknown, origin, "
        "document_no, stockbook_no, individual_no, place, date, record, search_text) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // An entry without an id of its own gets a new one, so that the unique
    // index never holds two empty ids.
    if (entry.certificateId.isEmpty()) {
        entry.certificateId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    for (const QVariant& value : {text(entry.issuedAt),
                                  text(DirectionKey(entry.direction)),
                                  text(entry.certificateId),
                                  text(entry.sender),
                                  text(entry.file),
                                  text(entry.newOwner),
                                  text(entry.newOwnerAddress),
                                  text(entry.species),
                                  text(entry.commonName),
                                  text(entry.quantity),
                                  QVariant(entry.males),
                                  QVariant(entry.females),
                                  QVariant(entry.unknown),
                                  QVariant(entry.origin),
                                  text(entry.documentNo),
                                  text(entry.stockbookNo),
                                  text(entry.individualNo),
                                  text(entry.place),
                                  text(entry.date),
                                  text(entry.record),
                                  text(SearchText(entry))}) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return failed(query.lastError(), QStringLiteral("add an entry"));
    }
    entry.id = query.lastInsertId().toLongLong();
    if (book == nullptr) {
        return {};
    }
    return book->Record(entry);
}

Outcome CertificateRegister::Add(RegisterEntry& entry) {
    std::vector<RegisterEntry> one{entry};
    const Outcome added = AddAll(one);
    entry.id = one.front().id;
    return added;
}

Result<AddedOnce> CertificateRegister::AddOnce(RegisterEntry& entry) {
    if (!ready()) {
        return notReady().Problem();
    }
    using How = AddedOnce::How;
    auto existing = [&]() -> Result<std::optional<AddedOnce>> {
        const Result<std::optional<RegisterEntry>> found =
            EntryOf(entry.certificateId, entry.direction);
        if (!found.done()) {
            return found.Problem();
        }
        if (found.value()) {
            return std::optional<AddedOnce>(AddedOnce{How::AlreadyRecorded, found.value()->id});
        }
        return std::optional<AddedOnce>();
    };
    const Result<std::optional<AddedOnce>> there = existing();
    if (!there.done()) {
        return there.Problem();
    }
    if (there.value()) {
        return *there.value();
    }
    const Outcome added = Add(entry);
    if (!added.done()) {
        // Another program may have added the same certificate meanwhile.
        if (const Result<std::optional<AddedOnce>> now = existing(); now.done() && now.value()) {
            return *now.value();
        }
        return added.Problem();
    }
    return AddedOnce{How::Added, entry.id};
}

Outcome CertificateRegister::AddAll(std::vector<RegisterEntry>& entries) {
    if (!ready()) {
        return notReady();
    }
    return InWriteTransaction(m_db, QStringLiteral("add entries"), [&]() -> Outcome {
        // Each certificate's entry follows the one before.
        Result<StockBookRecorder> book = StockBookRecorder::Open(m_db);
        if (!book.done()) {
            return book.Problem();
        }
        for (RegisterEntry& entry : entries) {
            if (Outcome added = Insert(entry, &book.value()); !added.done()) {
                return added;
            }
        }
        return {};
    });
}

Outcome CertificateRegister::Remove(qint64 id) {
    if (!ready()) {
        return notReady();
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM certificates WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        return failed(query.lastError(), QStringLiteral("remove an entry"));
    }
    return {};
}

Outcome CertificateRegister::AddPending(RegisterEntry& entry) {
    if (!ready()) {
        return notReady();
    }
    const Outcome added =
        InWriteTransaction(m_db, QStringLiteral("add a pending entry"), [&]() -> Outcome {
            if (!m_pendingTable) {
                if (Outcome created = pending_entries::Create(m_db); !created.done()) {
                    return created;
                }
            }
            // The stock book is append-only, so its entry waits until the file
            // is in place (Complete); a pending entry that is abandoned leaves
            // no trace there.
            if (Outcome inserted = Insert(entry, nullptr); !inserted.done()) {
                return inserted;
            }
            return pending_entries::Mark(m_db, entry.id);
        });
    if (added.done()) {
        m_pendingTable = true;
    }
    return added;
}

Outcome CertificateRegister::Complete(qint64 id) {
    if (!ready()) {
        return notReady();
    }
    return InWriteTransaction(m_db, QStringLiteral("complete an entry"), [&]() -> Outcome {
        if (Outcome unmarked = pending_entries::Unmark(m_db, id); !unmarked.done()) {
            return unmarked;
        }
        // Unmarked, the entry reads like any other; now it joins the stock book.
        const Result<std::optional<RegisterEntry>> completed = Entry(id);
        if (!completed.done() || !completed.value()) {
            return completed.AsOutcome();
        }
        return recordInStockBook(*completed.value());
    });
}

Outcome CertificateRegister::Abandon(qint64 id) {
    if (!ready()) {
        return notReady();
    }
    // The mark goes last: should the program end in between, the entry is
    // still pending and settled as one without its file.
    if (Outcome removed = Remove(id); !removed.done()) {
        return removed;
    }
    return pending_entries::Unmark(m_db, id);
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

Result<std::vector<RegisterRow>> CertificateRegister::Rows(const QString& search,
                                                           DirectionFilter filter) const {
    if (!ready()) {
        return notReady().Problem();
    }
    m_rowsVersion = dataVersion(m_db);
    QSqlQuery query(m_db);
    if (!runSearch(query,
                   QStringLiteral("id, issued_at, new_owner, species, common_name, quantity, "
                                  "origin, file, direction, sender"),
                   search, filter, m_pendingTable)) {
        return failed(query.lastError(), QStringLiteral("list entries"));
    }
    std::vector<RegisterRow> rows;
    while (query.next()) {
        RegisterRow row;
        row.id = query.value(0).toLongLong();
        row.issuedAt = query.value(1).toString();
        row.newOwner = query.value(2).toString();
        row.species = query.value(3).toString();
        row.commonName = query.value(4).toString();
        row.quantity = query.value(5).toString();
        row.origin = query.value(6).toLongLong();
        row.file = query.value(7).toString();
        row.direction = DirectionOfKey(query.value(8).toString());
        row.sender = query.value(9).toString();
        rows.push_back(std::move(row));
    }
    return rows;
}

Result<std::vector<RegisterEntry>> CertificateRegister::Entries(const QString& search,
                                                                DirectionFilter filter) const {
    if (!ready()) {
        return notReady().Problem();
    }
    QSqlQuery query(m_db);
    if (!runSearch(query, EntryColumns, search, filter, m_pendingTable)) {
        return failed(query.lastError(), QStringLiteral("read entries"));
    }
    std::vector<RegisterEntry> entries;
    while (query.next()) {
        entries.push_back(entryFrom(query));
    }
    return entries;
}

Result<std::optional<RegisterEntry>> CertificateRegister::Entry(qint64 id) const {
    if (!ready()) {
        return notReady().Problem();
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + EntryColumns +
                  QStringLiteral(" FROM certificates WHERE id = ?") +
                  (m_pendingTable ? QStringLiteral(" AND ") + pending_entries::NotPendingCondition()
                                  : QString()));
    query.addBindValue(id);
    if (!query.exec()) {
        return failed(query.lastError(), QStringLiteral("read an entry"));
    }
    if (!query.next()) {
        return std::optional<RegisterEntry>();
    }
    return std::optional<RegisterEntry>(entryFrom(query));
}

Result<std::optional<RegisterEntry>> CertificateRegister::EntryOf(const QString& certificateId,
                                                                  Direction direction) const {
    if (!ready()) {
        return notReady().Problem();
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + EntryColumns +
                  QStringLiteral(" FROM certificates WHERE certificate_id = ? AND direction = ?"));
    query.addBindValue(text(certificateId));
    query.addBindValue(DirectionKey(direction));
    if (!query.exec()) {
        return failed(query.lastError(), QStringLiteral("find a certificate"));
    }
    if (!query.next()) {
        return std::optional<RegisterEntry>();
    }
    return std::optional<RegisterEntry>(entryFrom(query));
}

Outcome RecordIssuedCertificate(const QString& registerFile, const CertificateRecord& record,
                                const QString& pdfFile, const QDateTime& issuedAt,
                                const QString& version, const QString& certificateId) {
    CertificateRegister certificates(registerFile);
    RegisterEntry entry = EntryFor(record, pdfFile, issuedAt, version, certificateId);
    return certificates.Add(entry);
}

Result<AddedOnce> RecordReceivedCertificate(const QString& registerFile,
                                            const CertificateRecord& record, const QString& pdfFile,
                                            const QDateTime& receivedAt,
                                            const QString& certificateId, const QString& version) {
    CertificateRegister certificates(registerFile);
    if (!certificates.ready()) {
        return Failure{registerFile, certificates.problem()};
    }
    // One's own certificate come back is a departure already, never an arrival too.
    const Result<std::optional<RegisterEntry>> issued =
        certificates.EntryOf(certificateId, Direction::Issued);
    if (!issued.done()) {
        return issued.Problem();
    }
    if (issued.value()) {
        return AddedOnce{AddedOnce::How::IssuedHere, issued.value()->id};
    }
    RegisterEntry entry = ArrivalEntryFor(record, pdfFile, receivedAt, certificateId, version);
    return certificates.AddOnce(entry);
}
