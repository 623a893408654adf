/*
 * Keeps the certificate register: a SQLite database reached through a Qt connection of its own.
 * Open classifies the file's schema and then upgrades it, reads it read-only, or leaves the state
 * Unavailable, Newer, Damaged or Foreign with a problem text; the constructor calls Open, so the
 * object is usable only when Ready. Writes run inside write transactions and put each inserted
 * certificate into the stock book through a StockBookRecorder. Pending entries stay out of the
 * stock book until Complete, or until SettlePending at a later writable open finds their PDF
 * carries the certificate id. The listing and lookup methods read with direction and folded
 * search-word filters, and they skip pending rows where the pending table exists. The two free
 * functions at the end open a register for one call each.
 */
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

// Qt keeps database connections in one table for the whole process, keyed by name. The atomic
// counter gives each register its own name, for example ending in -0, then -1, so two registers
// open at once never share or replace a connection.
QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tesselo-register-%1").arg(counter++);
}

// Only the three states that leave the file untouched get a text here. Ready and Unavailable give
// an empty text, because an Unavailable reason is set where it arises.
QString ProblemFor(RegisterState state) {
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
QStringList SearchWords(const QString& search) {
    // Folding first and then splitting on runs of whitespace with empty parts dropped means a
    // blank search gives no words, so no word condition is added and every entry matches.
    return register_search::Folded(search).split(QRegularExpression(QStringLiteral("\\s+")),
                                                 Qt::SkipEmptyParts);
}

// Conditions are added in the same order that RunSearch binds values: the direction first, then
// one per word, and the pending condition last. For example, filter Received with two words gives
// " WHERE direction = ? AND instr(search_text, ?) > 0 AND instr(search_text, ?) > 0", plus the
// pending condition when that table exists. With no condition at all the text is empty, not a bare
// WHERE.
QString WhereClause(const QStringList& words, DirectionFilter filter, bool pendingTable) {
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

// Entries issued at the same moment are ordered by id, so their order stays the same from one
// query to the next.
const QString NewestFirst = QStringLiteral(" ORDER BY issued_at DESC, id DESC");

// EntryFrom reads these columns by position 0 to 20, so adding, removing or reordering a column
// means changing EntryFrom and EntryColumnCount with it.
const QString EntryColumns = QStringLiteral(
    "id, issued_at, file, new_owner, new_owner_address, species, common_name, quantity, males, "
    "females, unknown, origin, document_no, stockbook_no, individual_no, place, date, record, "
    "direction, certificate_id, sender");
// The number of columns in EntryColumns. Entries reads the appended cancelled column at this
// index, 21.
constexpr int EntryColumnCount = 21;

// Whether a certificate's stock-book entry was cancelled.
const QString CancelledColumn = QStringLiteral(
    "EXISTS (SELECT 1 FROM stock_entries AS s WHERE s.certificate = certificates.id AND "
    "s.number IN (SELECT cancels FROM stock_entries WHERE cancels > 0))");

// Runs the query for the entries of filter holding every word of a search,
// newest first; pending entries are never among them.
bool RunSearch(QSqlQuery& query, const QString& columns, const QString& search,
               DirectionFilter filter, bool pendingTable) {
    // The same folded words are used twice, once to count placeholders and once to bind them, so
    // the two always agree.
    const QStringList words = SearchWords(search);
    // The rows are only stepped forward with next(), so the driver need not keep earlier rows for
    // moving back.
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM certificates") +
                  WhereClause(words, filter, pendingTable) + NewestFirst);
    // The direction is bound before the words because WhereClause put its placeholder first.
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
QVariant Text(const QString& value) {
    // A null QString would be bound as SQL NULL; an empty but non-null text is bound as '' and
    // fits the NOT NULL columns.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// Column positions follow EntryColumns. The cancelled flag is not set here; Entries reads it from
// the extra column after these.
RegisterEntry EntryFrom(const QSqlQuery& query) {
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

// The connection name is taken before Open runs, and Open uses it to add the database. Whether the
// register may be used is known only afterwards, through its state.
CertificateRegister::CertificateRegister(const QString& file)
    : m_file(file), m_connection(NextConnectionName()) {
    Open();
}

// The handle is emptied before removeDatabase, because Qt will not drop a connection cleanly while
// a QSqlDatabase object still refers to it.
CertificateRegister::~CertificateRegister() {
    if (m_db.isValid()) {
        m_db.close();
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// The checks run in order, and each failure sets Unavailable with a reason and returns: no file
// name, something other than a file in the file's place, no folder, no SQLite driver, a connection
// that will not open, and a schema that cannot be identified. Only after these are passed is the
// schema read.
void CertificateRegister::Open() {
    if (m_file.isEmpty()) {
        m_state = RegisterState::Unavailable;
        m_problem = Register::tr("there is no data folder");
        return;
    }
    const QFileInfo info(m_file);
    // A missing register file passes this check, because opening a writable path lets SQLite
    // create it. A folder or other non-file in its place is refused.
    if (info.exists() && !info.isFile()) {
        m_state = RegisterState::Unavailable;
        m_problem =
            Register::tr("there is something other than a file in the place of the register file");
        return;
    }
    // The folder holding the register must already exist; nothing here creates it.
    if (!QFileInfo(info.absolutePath()).isDir()) {
        m_state = RegisterState::Unavailable;
        m_problem = Register::tr("the data folder does not exist");
        return;
    }

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_state = RegisterState::Unavailable;
        m_problem = Register::tr("the SQLite driver of Qt is missing (package libqt6sql6-sqlite)");
        platform::DebugLog(QStringLiteral("Register: no QSQLITE driver among %1")
                               .arg(QSqlDatabase::drivers().join(QStringLiteral(", "))));
        return;
    }
    if (!OpenConnection()) {
        return;
    }

    using register_schema::Kind;
    // On failure the lambda records the reason and the Unavailable state itself, so each caller
    // only needs to return.
    auto identify = [this]() -> std::optional<register_schema::Identity> {
        const Result<register_schema::Identity> found = register_schema::Identify(m_db);
        if (found.Done()) {
            return found.Value();
        }
        m_state = RegisterState::Unavailable;
        m_problem = found.Reason();
        return std::nullopt;
    };

    std::optional<register_schema::Identity> identity = identify();
    if (!identity) {
        return;
    }
    // A read-only file can be neither prepared nor upgraded. An older schema that is still at
    // least ReadableVersion is therefore read as it stands; an older one below that version goes
    // on to Prepare, which cannot write, and ends Unavailable.
    if (m_readOnly && identity->kind == Kind::Older &&
        identity->version >= register_schema::ReadableVersion) {
        // Read as it is: it cannot be upgraded, and reading needs nothing
        // the upgrade adds (a search may miss a text left unfolded).
        identity->kind = Kind::Current;
    }
    // An empty or older register is prepared. It is then identified again, because Prepare may
    // have changed the file and another program may have written to it meanwhile.
    if (identity->kind == Kind::Empty || identity->kind == Kind::Older) {
        const Outcome prepared = register_schema::Prepare(m_db);
        identity = identify();
        if (!identity) {
            return;
        }
        // Made newer, damaged or foreign meanwhile, it is told as such below.
        if (!prepared.Done() && (identity->kind == Kind::Empty || identity->kind == Kind::Older)) {
            // Prepare failed and the file is still empty or older, so Prepare's own reason is the
            // one the user sees.
            m_state = RegisterState::Unavailable;
            m_problem = prepared.Reason();
            return;
        }
    }
    // Only Current goes on past this switch; every other kind returns with its state and problem
    // text set.
    switch (identity->kind) {
    case Kind::Current:
        m_state = RegisterState::Ready;
        m_problem.clear();
        break;
    case Kind::Newer:
        m_state = RegisterState::Newer;
        m_problem = ProblemFor(m_state);
        return;
    case Kind::Damaged:
        m_state = RegisterState::Damaged;
        m_problem = ProblemFor(m_state);
        return;
    // Empty or Older can still be found here only after a Prepare that reported success. Such a
    // file is told as foreign.
    case Kind::Foreign:
    case Kind::Empty:
    case Kind::Older:
        m_state = RegisterState::Foreign;
        m_problem = ProblemFor(m_state);
        return;
    }

    // Reading through a memory map spares a copy of every page the list and
    // the search go through; the file is mapped, not read into memory.
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA mmap_size = 268435456"));

    // A read-only register stops here: no WAL switch, no repairs and no settling. It only learns
    // whether a pending table exists, so that reads can leave pending rows out.
    if (m_readOnly) {
        m_pendingTable = pending_entries::Exists(m_db);
        return;
    }

    // The window reads while the tool writes. Without WAL (a file system
    // that cannot share memory maps) the default journal still works.
    {
        // The statement lives in its own block, so it is finished before the write transactions
        // below begin.
        QSqlQuery journal(m_db);
        // A failed switch is only logged; the register still opens with SQLite's default journal.
        if (!journal.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
            platform::DebugLog(QStringLiteral("Register: no write-ahead log for %1: %2")
                                   .arg(m_file, journal.lastError().databaseText()));
        }
    } // the statement ends here: a transaction cannot commit while one runs
    // These two run before SettlePending, so the entries settled into the stock book below find
    // the species keys and the guards already in place.
    KeepSpeciesKeys();
    RestoreGuards();

    m_pendingTable = pending_entries::Exists(m_db);
    if (!m_pendingTable) {
        // Create may fail because another program created the table meanwhile, so Exists is asked
        // again. If the table is still missing, m_pendingTable stays false and AddPending will try
        // to create it later.
        m_pendingTable = pending_entries::Create(m_db).Done() || pending_entries::Exists(m_db);
    }
    // Runs at every writable open, so entries left pending by an earlier run are settled the next
    // time the register opens.
    SettlePending();
}

namespace {

// access checks the write permission of the calling user, which is what decides whether SQLite can
// write the file. It is used both for the register and for the leftover files.
bool Writable(const QByteArray& path) {
    return ::access(path.constData(), W_OK) == 0;
}

// A run that could only read the register may have left its write-ahead
// files behind with the register's read-only mode (SQLite makes them so).
// Once the register may be written again, they would keep every write out:
// they are made writable like the register, which is all they lack.
void RepairLeftovers(const QByteArray& file) {
    // Without the register's mode there is nothing to copy the write bits from, so the leftovers
    // are left as they are.
    struct stat registerStatus {};
    if (::stat(file.constData(), &registerStatus) != 0) {
        return;
    }
    for (const char* suffix : {"-shm", "-wal"}) {
        const QByteArray leftover = file + suffix;
        struct stat status {};
        // lstat together with S_ISREG leaves symbolic links and other special files alone. Only
        // regular files that are missing their write permission are changed.
        if (::lstat(leftover.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            Writable(leftover)) {
            continue;
        }
        // The read and write bits the register has are added to the leftover's mode, and & 07777
        // drops the file-type bits of st_mode. For example, leftover 0444 with register 0664 gives
        // 0444 | 0664 = 0664.
        const mode_t mode = (status.st_mode | (registerStatus.st_mode & 0666)) & 07777;
        // A failed chmod is silent here; opening the database goes on, and SQLite reports whatever
        // it then cannot do.
        if (::chmod(leftover.constData(), mode) == 0) {
            platform::DebugLog(QStringLiteral("Register: made %1 writable again")
                                   .arg(QFile::decodeName(leftover)));
        }
    }
}

} // namespace

// The register counts as read-only only when it exists and cannot be written. A missing file is
// opened writable, so that SQLite can create it.
bool CertificateRegister::OpenConnection() {
    // The absolute path in the local 8-bit encoding, as the POSIX calls below expect.
    const QByteArray file = QFile::encodeName(QFileInfo(m_file).absoluteFilePath());
    const bool exists = QFileInfo::exists(m_file);
    m_readOnly = exists && !Writable(file);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // With the busy timeout, a database locked by another program's write is waited for, up to 10
    // seconds, instead of being refused at once.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (m_readOnly) {
        // Read as it is, without locks, and so without the write-ahead files
        // SQLite would otherwise make next to it (read-only as well, a trap
        // for the next run). A write-ahead log with pages in it is read the
        // usual way, as it holds entries.
        QFileInfo log(m_file + QStringLiteral("-wal"));
        // An absent or empty log allows immutable=1, which skips locking and makes no files. A log
        // with pages in it must be read with mode=ro, otherwise the entries committed into that
        // log would not be seen.
        const bool logWithPages = log.isFile() && log.size() > 0;
        QUrl uri = QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath());
        // The query part is read by SQLite only because QSQLITE_OPEN_URI is set below.
        // FullyEncoded keeps spaces and other special characters in the path intact.
        uri.setQuery(logWithPages ? QStringLiteral("mode=ro") : QStringLiteral("immutable=1"));
        m_db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    } else {
        if (exists) {
            // The repair comes before open, so SQLite already finds the leftover files writable
            // when it opens them.
            RepairLeftovers(file);
        }
        m_db.setDatabaseName(m_file);
    }
    m_db.setConnectOptions(options);
    if (!m_db.open()) {
        m_state = RegisterState::Unavailable;
        // Open sees the false return and stops; the state and reason set here are what the user is
        // shown.
        m_problem = RegisterFailureReason(m_db.lastError(), QStringLiteral("open ") + m_file);
        return false;
    }
    return true;
}

// pending_entries::Settle is given FileCarriesCertificate to test each pending entry's PDF, and
// recordKept to put a kept entry into the stock book. Nothing is settled when there is no pending
// table or the register is read-only.
void CertificateRegister::SettlePending() {
    if (!m_pendingTable || m_readOnly) {
        return;
    }
    // A certificate whose file made it into place joins the stock book now.
    auto recordKept = [this](qint64 id) -> Outcome {
        // Entry skips pending rows. When it finds no entry, nothing goes into the stock book and
        // the read's own outcome is returned.
        const Result<std::optional<RegisterEntry>> kept = Entry(id);
        if (!kept.Done() || !kept.Value()) {
            return kept.AsOutcome();
        }
        return RecordInStockBook(*kept.Value());
    };
    // A failure is only logged; the entries stay pending and are tried again at the next writable
    // open.
    const Outcome settled = pending_entries::Settle(m_db, FileCarriesCertificate, recordKept);
    if (!settled.Done()) {
        platform::DebugLog(
            QStringLiteral("Register: pending entries stay: %1").arg(settled.Reason()));
    }
}

void CertificateRegister::KeepSpeciesKeys() {
    // A departure finds the arrivals it takes from by their species key.
    if (!stock_book_store::SpeciesKeysMissing(m_db)) {
        return;
    }
    // The keys are filled inside a write transaction. A failure is only logged, and opening the
    // register goes on.
    const Outcome given = InWriteTransaction(m_db, QStringLiteral("give species keys"), [this] {
        return stock_book_store::FillSpeciesKeys(m_db);
    });
    if (!given.Done()) {
        platform::DebugLog(QStringLiteral("Register: species keys of %1 not given: %2")
                               .arg(m_file, given.Reason()));
    }
}

void CertificateRegister::RestoreGuards() {
    // A tool that dropped the triggers could change entries unrefused; they
    // are put back, and the check reports that they were gone.
    if (!stock_book_store::GuardsMissing(m_db)) {
        return;
    }
    // Follows the same pattern as KeepSpeciesKeys: the guards are put back in one write
    // transaction, and a failure is logged without stopping the open.
    const Outcome restored =
        InWriteTransaction(m_db, QStringLiteral("put back the guards"),
                           [this] { return stock_book_store::RestoreGuards(m_db).AsOutcome(); });
    if (!restored.Done()) {
        platform::DebugLog(QStringLiteral("Register: guards of %1 not put back: %2")
                               .arg(m_file, restored.Reason()));
    }
}

// Reports the problem Open left behind, naming the register file.
Outcome CertificateRegister::NotReady() const {
    return Outcome::Failed(m_file, m_problem);
}

// Turns a SQL error into a Failure that names the register file and what was being done.
Failure CertificateRegister::Failed(const QSqlError& error, const QString& doing) const {
    return {m_file, RegisterFailureReason(error, doing)};
}

// Opens a recorder for one entry, for completion and settling. AddAll instead opens one recorder
// for its whole batch.
Outcome CertificateRegister::RecordInStockBook(const RegisterEntry& entry, qint64 fromArrival) {
    Result<StockBookRecorder> book = StockBookRecorder::Open(m_db);
    if (!book.Done()) {
        return book.Problem();
    }
    return book.Value().Record(entry, fromArrival);
}

// The 21 placeholders follow the column list in order, so the bound values below must keep that
// same order. A null book adds only the register row, as AddPending needs; otherwise the inserted
// entry, now holding its id, goes to the stock book.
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
        // The caller's entry is changed here: the new id stays in it after the call.
        entry.certificateId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    // The search_text column is filled from the entry by SearchText, and RunSearch's instr
    // conditions look within it.
    for (const QVariant& value : {Text(entry.issuedAt),
                                  Text(DirectionKey(entry.direction)),
                                  Text(entry.certificateId),
                                  Text(entry.sender),
                                  Text(entry.file),
                                  Text(entry.newOwner),
                                  Text(entry.newOwnerAddress),
                                  Text(entry.species),
                                  Text(entry.commonName),
                                  Text(entry.quantity),
                                  QVariant(entry.males),
                                  QVariant(entry.females),
                                  QVariant(entry.unknown),
                                  QVariant(entry.origin),
                                  Text(entry.documentNo),
                                  Text(entry.stockbookNo),
                                  Text(entry.individualNo),
                                  Text(entry.place),
                                  Text(entry.date),
                                  Text(entry.record),
                                  Text(SearchText(entry))}) {
        // Each value is added in turn, so the first value fills the first placeholder.
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return Failed(query.lastError(), QStringLiteral("add an entry"));
    }
    // The row id SQLite gave the new row; the stock book and the pending mark refer to the entry
    // by it.
    entry.id = query.lastInsertId().toLongLong();
    if (book == nullptr) {
        return {};
    }
    // The stock-book recording runs inside the caller's transaction, so the register row and its
    // stock-book entry are written together.
    return book->Record(entry);
}

// Puts the single entry through AddAll, so it shares AddAll's transaction and its stock-book path;
// the new row's id is copied back into entry.
Outcome CertificateRegister::Add(RegisterEntry& entry) {
    std::vector<RegisterEntry> one{entry};
    const Outcome added = AddAll(one);
    entry.id = one.front().id;
    return added;
}

// Looks the certificate up by its id and direction first. An entry already there gives
// AlreadyRecorded with that entry's row id, and nothing is added.
Result<AddedOnce> CertificateRegister::AddOnce(RegisterEntry& entry) {
    if (!Ready()) {
        return NotReady().Problem();
    }
    using How = AddedOnce::How;
    // EntryOf has no pending filter, so a pending entry of the same certificate also counts as
    // already recorded.
    auto existing = [&]() -> Result<std::optional<AddedOnce>> {
        const Result<std::optional<RegisterEntry>> found =
            EntryOf(entry.certificateId, entry.direction);
        if (!found.Done()) {
            return found.Problem();
        }
        if (found.Value()) {
            return std::optional<AddedOnce>(AddedOnce{How::AlreadyRecorded, found.Value()->id});
        }
        return std::optional<AddedOnce>();
    };
    const Result<std::optional<AddedOnce>> there = existing();
    if (!there.Done()) {
        return there.Problem();
    }
    if (there.Value()) {
        return *there.Value();
    }
    const Outcome added = Add(entry);
    // A failed add whose certificate can be found afterwards is reported as AlreadyRecorded rather
    // than as a failure.
    if (!added.Done()) {
        // Another program may have added the same certificate meanwhile.
        if (const Result<std::optional<AddedOnce>> now = existing(); now.Done() && now.Value()) {
            return *now.Value();
        }
        return added.Problem();
    }
    return AddedOnce{How::Added, entry.id};
}

// All entries share one write transaction and one recorder, so each stock-book entry follows the
// one before it. The first failed insert ends the loop, and its outcome is what the transaction
// receives.
Outcome CertificateRegister::AddAll(std::vector<RegisterEntry>& entries) {
    if (!Ready()) {
        return NotReady();
    }
    return InWriteTransaction(m_db, QStringLiteral("add entries"), [&]() -> Outcome {
        // Each certificate's entry follows the one before.
        Result<StockBookRecorder> book = StockBookRecorder::Open(m_db);
        if (!book.Done()) {
            return book.Problem();
        }
        for (RegisterEntry& entry : entries) {
            if (Outcome added = Insert(entry, &book.Value()); !added.Done()) {
                return added;
            }
        }
        return {};
    });
}

// A DELETE that matches no row is no SQL error, so removing an id that is not there succeeds. The
// stock book is not touched.
Outcome CertificateRegister::Remove(qint64 id) {
    if (!Ready()) {
        return NotReady();
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM certificates WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        return Failed(query.lastError(), QStringLiteral("remove an entry"));
    }
    return {};
}

// The pending table is created on demand inside the same transaction as the insert and the mark.
Outcome CertificateRegister::AddPending(RegisterEntry& entry) {
    if (!Ready()) {
        return NotReady();
    }
    const Outcome added =
        InWriteTransaction(m_db, QStringLiteral("add a pending entry"), [&]() -> Outcome {
            if (!m_pendingTable) {
                if (Outcome created = pending_entries::Create(m_db); !created.Done()) {
                    return created;
                }
            }
            // The stock book is append-only, so its entry waits until the file
            // is in place (Complete); a pending entry that is abandoned leaves
            // no trace there.
            if (Outcome inserted = Insert(entry, nullptr); !inserted.Done()) {
                return inserted;
            }
            return pending_entries::Mark(m_db, entry.id);
        });
    if (added.Done()) {
        // Set only after the transaction succeeded, so reads start leaving pending rows out only
        // once the table surely exists.
        m_pendingTable = true;
    }
    return added;
}

// Unmark, read and record run in one transaction. The order matters: Entry skips pending rows, so
// the entry can only be read after it is unmarked.
Outcome CertificateRegister::Complete(qint64 id, qint64 fromArrival) {
    if (!Ready()) {
        return NotReady();
    }
    return InWriteTransaction(m_db, QStringLiteral("complete an entry"), [&]() -> Outcome {
        if (Outcome unmarked = pending_entries::Unmark(m_db, id); !unmarked.Done()) {
            return unmarked;
        }
        // Unmarked, the entry reads like any other; now it joins the stock book.
        const Result<std::optional<RegisterEntry>> completed = Entry(id);
        if (!completed.Done() || !completed.Value()) {
            return completed.AsOutcome();
        }
        return RecordInStockBook(*completed.Value(), fromArrival);
    });
}

// Runs without a transaction, as two separate steps, so the order of the two steps decides what an
// interruption leaves behind.
Outcome CertificateRegister::Abandon(qint64 id) {
    if (!Ready()) {
        return NotReady();
    }
    // The mark goes last: should the program end in between, the entry is
    // still pending and settled as one without its file.
    if (Outcome removed = Remove(id); !removed.Done()) {
        return removed;
    }
    return pending_entries::Unmark(m_db, id);
}

namespace {
// Changes whenever another connection commits to the database.
qint64 DataVersion(const QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA data_version")) && query.next()
               ? query.value(0).toLongLong()
               : -1;
}
} // namespace

// Compares against the version Rows last recorded. For example, Rows saw 5 and another program
// then committed, giving 6, so the answer is true.
bool CertificateRegister::ChangedElsewhere() const {
    return Ready() && DataVersion(m_db) != m_rowsVersion;
}

// Gives -1 when the register is not ready, as DataVersion does on failure.
qint64 CertificateRegister::ChangeCount() const {
    return Ready() ? DataVersion(m_db) : -1;
}

// The version is taken before the query runs. A commit that lands between the two then shows up at
// the next ChangedElsewhere, instead of being missed.
Result<std::vector<RegisterRow>> CertificateRegister::Rows(const QString& search,
                                                           DirectionFilter filter) const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    m_rowsVersion = DataVersion(m_db);
    QSqlQuery query(m_db);
    if (!RunSearch(query,
                   QStringLiteral("id, issued_at, new_owner, species, common_name, quantity, "
                                  "origin, file, direction, sender, ") +
                       CancelledColumn,
                   search, filter, m_pendingTable)) {
        return Failed(query.lastError(), QStringLiteral("list entries"));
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
        // Column 10 is CancelledColumn, appended after the ten named columns.
        row.cancelled = query.value(10).toBool();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Same filtering and order as Rows, but with every entry column. It does not update m_rowsVersion,
// so it does not affect ChangedElsewhere.
Result<std::vector<RegisterEntry>> CertificateRegister::Entries(const QString& search,
                                                                DirectionFilter filter) const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlQuery query(m_db);
    if (!RunSearch(query, EntryColumns + QStringLiteral(", ") + CancelledColumn, search, filter,
                   m_pendingTable)) {
        return Failed(query.lastError(), QStringLiteral("read entries"));
    }
    std::vector<RegisterEntry> entries;
    while (query.next()) {
        entries.push_back(EntryFrom(query));
        entries.back().cancelled = query.value(EntryColumnCount).toBool();
    }
    return entries;
}

// An empty optional means no such id, or an entry that is still pending; the pending filter
// applies only when the pending table exists.
Result<std::optional<RegisterEntry>> CertificateRegister::Entry(qint64 id) const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + EntryColumns +
                  QStringLiteral(" FROM certificates WHERE id = ?") +
                  (m_pendingTable ? QStringLiteral(" AND ") + pending_entries::NotPendingCondition()
                                  : QString()));
    query.addBindValue(id);
    if (!query.exec()) {
        return Failed(query.lastError(), QStringLiteral("read an entry"));
    }
    if (!query.next()) {
        return std::optional<RegisterEntry>();
    }
    return std::optional<RegisterEntry>(EntryFrom(query));
}

// Finds the entry of a certificate id in one direction, with no pending filter. Text turns a null
// id into '' for binding.
Result<std::optional<RegisterEntry>> CertificateRegister::EntryOf(const QString& certificateId,
                                                                  Direction direction) const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + EntryColumns +
                  QStringLiteral(" FROM certificates WHERE certificate_id = ? AND direction = ?"));
    query.addBindValue(Text(certificateId));
    query.addBindValue(DirectionKey(direction));
    if (!query.exec()) {
        return Failed(query.lastError(), QStringLiteral("find a certificate"));
    }
    if (!query.next()) {
        return std::optional<RegisterEntry>();
    }
    return std::optional<RegisterEntry>(EntryFrom(query));
}

// A register is opened for this one call and closed when the function returns. Add reports the
// register's problem when it is not ready.
Outcome RecordIssuedCertificate(const QString& registerFile, const CertificateRecord& record,
                                const QString& pdfFile, const QDateTime& issuedAt,
                                const QString& version, const QString& certificateId) {
    CertificateRegister certificates(registerFile);
    RegisterEntry entry = EntryFor(record, pdfFile, issuedAt, version, certificateId);
    return certificates.Add(entry);
}

// Note that certificateId comes before version here, unlike in RecordIssuedCertificate.
Result<AddedOnce> RecordReceivedCertificate(const QString& registerFile,
                                            const CertificateRecord& record, const QString& pdfFile,
                                            const QDateTime& receivedAt,
                                            const QString& certificateId, const QString& version) {
    CertificateRegister certificates(registerFile);
    if (!certificates.Ready()) {
        return Failure{registerFile, certificates.Problem()};
    }
    // One's own certificate come back is a departure already, never an arrival too.
    const Result<std::optional<RegisterEntry>> issued =
        certificates.EntryOf(certificateId, Direction::Issued);
    if (!issued.Done()) {
        return issued.Problem();
    }
    if (issued.Value()) {
        // The certificate is already a departure here, so IssuedHere is returned with that entry's
        // id and no arrival is added.
        return AddedOnce{AddedOnce::How::IssuedHere, issued.Value()->id};
    }
    RegisterEntry entry = ArrivalEntryFor(record, pdfFile, receivedAt, certificateId, version);
    // AddOnce also finds an earlier arrival of the same certificate, so receiving it twice adds
    // only one entry.
    return certificates.AddOnce(entry);
}
