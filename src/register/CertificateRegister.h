#pragma once

#include "app/Context.h"
#include "platform/Outcome.h"
#include "register/RegisterEntry.h"
#include "register/ReportStore.h"
#include "register/StockBookStore.h"
#include "stockbook/StockChain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class StockBookRecorder;

// What a register file turned out to be when it was opened.
enum class RegisterState {
    Ready,       // a register of ours, created or brought up to date if needed
    Damaged,     // garbage, a cut file, or no SQLite database at all
    Foreign,     // a database of some other program
    Newer,       // a register written by a newer Tesselo
    Unavailable, // the file cannot be opened (a folder, no permission, no driver)
};

// The columns of the register's list.
struct RegisterRow {
    qint64 id = 0;
    QString issuedAt;
    Direction direction = Direction::Issued;
    QString sender;
    QString newOwner;
    QString species;
    QString commonName;
    QString quantity;
    qint64 origin = 0;
    QString file;
    bool cancelled = false; // its stock-book entry was cancelled
};

// The stock book as the register holds it.
struct CheckedStockBook {
    std::vector<StockEntry> entries; // in running-number order
    stock_chain::Check check;        // of the entries read
};

// A certificate's PDF as a paper of the stock book.
struct BookPaper {
    qint64 number = 0; // the running number of the certificate's entry
    QString file;
};

// Which entries a list or an export shows.
enum class DirectionFilter {
    All,
    Received,
    Issued,
};

// What became of adding a certificate that may be there already.
struct AddedOnce {
    enum class How {
        Added,           // a new entry
        AlreadyRecorded, // nothing added: the entry below was there
        IssuedHere,      // nothing added: the entry below issued the certificate
    };
    How how = How::Added;
    qint64 id = 0; // the entry added, or the one that was there
};

// A departure written again with the arrivals chosen anew.
struct Rewritten {
    qint64 cancellation = 0; // the running number of the departure's cancellation
    qint64 departure = 0;    // the running number of the departure written again
};

// The stock book: an SQLite database holding the table "certificates" of
// certificates issued and received. Opening creates the file and its table when there is none,
// and brings an older register up to date. A file that is damaged, foreign or
// newer is never written to, let alone replaced: the register then refuses
// every change and says why.
//
// Several programs may hold the register open at once (the window and
// tesselo-certificate): writes wait for each other up to a busy timeout, and
// no entry is lost. One object is one connection, used on one thread.
class CertificateRegister {
public:
    explicit CertificateRegister(const QString& file);
    ~CertificateRegister();
    CertificateRegister(const CertificateRegister&) = delete;
    CertificateRegister& operator=(const CertificateRegister&) = delete;

    RegisterState State() const { return m_state; }
    bool Ready() const { return m_state == RegisterState::Ready; }
    // Why the register cannot be used, in words for the keeper; empty when ready.
    const QString& Problem() const { return m_problem; }
    const QString& File() const { return m_file; }

    // Adds entry and gives it its id.
    Outcome Add(RegisterEntry& entry);
    // Adds all entries in one transaction: all of them or none.
    Outcome AddAll(std::vector<RegisterEntry>& entries);
    // Adds entry unless an entry of the same direction with its certificate
    // id is there: a certificate is received once, however often it is read.
    Result<AddedOnce> AddOnce(RegisterEntry& entry);
    // Removes the entry with id (never its PDF). Done also when there is none.
    Outcome Remove(qint64 id);

    // An entry for a certificate whose file is about to be put in place:
    // added, with its id, but held back from every list until Complete().
    // Should the program end before either Complete() or Abandon(), the
    // register settles the entry when it is next opened by any program: kept
    // when its file exists, removed when it does not.
    Outcome AddPending(RegisterEntry& entry);
    // The certificate's file is in place: the entry is an entry like any other.
    // fromArrival: the arrival whose animals the certificate hands on, which
    // its departure takes from first (0: first in, first out).
    Outcome Complete(qint64 id, qint64 fromArrival = 0);
    // The certificate's file was not saved: the pending entry goes.
    Outcome Abandon(qint64 id);

    // Whether the register file can only be read (no permission to write it):
    // it is then listed and searched, but never changed.
    bool ReadOnly() const { return m_readOnly; }

    // Entries of the filter's direction whose owner, address, sender,
    // species, numbers or place hold every word of search (any letter case,
    // with or without accents), newest first; all of them for an empty search.
    Result<std::vector<RegisterRow>> Rows(const QString& search,
                                          DirectionFilter filter = DirectionFilter::All) const;
    Result<std::vector<RegisterEntry>> Entries(const QString& search,
                                               DirectionFilter filter = DirectionFilter::All) const;
    // The entry with id; none when there is none (or it is pending).
    Result<std::optional<RegisterEntry>> Entry(qint64 id) const;
    // The entry of direction carrying certificateId; none when there is none.
    Result<std::optional<RegisterEntry>> EntryOf(const QString& certificateId,
                                                 Direction direction) const;

    // Whether another program has changed the register since the last Rows().
    bool ChangedElsewhere() const;
    // A number that changes whenever another connection (another program,
    // or another window's) commits to the register; -1 when not ready.
    qint64 ChangeCount() const;

    // The stock book (StockBookRegister.cpp). Every certificate added above
    // is written in it too, in the same transaction.
    Result<CheckedStockBook> StockBook() const;
    // Writes entry, an arrival, a departure or a cancellation the keeper
    // typed, as the book's next entry when the book allows it (see
    // StockLedger::CheckNew), and gives it its running number and hash.
    Outcome AddStockEntry(StockEntry& entry);
    // Takes back the book's entry number with a cancellation of day; gives
    // the cancellation's running number.
    Result<qint64> CancelStockEntry(qint64 number, const QDate& day, const QString& remark);
    // Chooses again which arrivals the departure number takes its animals
    // from, without changing an entry: a cancellation of the departure (of
    // day) and the departure written again with takes, both in one
    // transaction. Refused when the choice does not add up (see
    // StockLedger::CheckTakes) or is the one the departure has. Gives the
    // new entries' running numbers.
    Result<Rewritten> ChooseArrivals(qint64 number, const std::vector<Take>& takes,
                                     const QDate& day);
    // The running number of the entry that records the certificate id now
    // (the newest, when its departure was written again), or 0 when none does.
    Result<qint64> StockEntryOf(qint64 id) const;
    // The PDF of every certificate in the book, by running number.
    Result<std::vector<BookPaper>> BookPapers() const;

    // The reports to the authority (ReportRegister.cpp).
    // The running numbers of the entries some kept report covers.
    Result<QSet<qint64>> ReportedEntries() const;
    // The keeper's switches of which species need reports, oldest first.
    Result<std::vector<ReportSwitch>> ReportSwitches() const;
    // From day on, species needs reports (or not).
    Outcome SwitchReports(const QString& species, bool needsReport, const QDate& day);
    // Keeps a new report covering entries: its number is the next never
    // given, made is handed that number and the time of making and gives
    // the file's bytes and name, all inside one write transaction (so two
    // programs never give one number twice). Gives the report kept.
    Result<KeptReport> KeepReport(
        ReportKind kind, const QDate& day, const std::vector<qint64>& entries,
        const std::function<Result<std::pair<QByteArray, QString>>(qint64, const QDateTime&)>&
            make);
    // Every report, newest first, without its PDF.
    Result<std::vector<KeptReport>> Reports() const;
    // The report numbered number with its PDF; none when there is none.
    Result<std::optional<KeptReport>> Report(qint64 number) const;
    // Marks the report number as sent how on day.
    Outcome MarkReportSent(qint64 number, SentBy how, const QDate& day);

private:
    void Open();
    bool OpenConnection();
    void SettlePending();
    // Gives the stock entries an older Tesselo wrote meanwhile their species key.
    void KeepSpeciesKeys();
    void RestoreGuards();
    // Adds entry and its stock-book entry, written by book inside the
    // caller's write transaction. Without a book the entry stays out of the
    // stock book (a pending entry).
    Outcome Insert(RegisterEntry& entry, StockBookRecorder* book);
    // Writes entry, now in the register, in the stock book.
    Outcome RecordInStockBook(const RegisterEntry& entry, qint64 fromArrival = 0);
    Outcome NotReady() const;
    // A failure of the database as the keeper is told it.
    Failure Failed(const QSqlError& error, const QString& doing) const;

    QString m_file;
    QString m_connection;
    QSqlDatabase m_db;
    RegisterState m_state = RegisterState::Unavailable;
    QString m_problem;
    bool m_readOnly = false;
    bool m_pendingTable = false;       // the register holds the table of pending entries
    mutable qint64 m_rowsVersion = -1; // PRAGMA data_version when Rows() last read
};

// The register file in a data folder (app's context names it).
using app::RegisterFileIn;

// Records the final certificate of record, saved as pdfFile at issuedAt and
// carrying certificateId, in the register file registerFile; version is the
// one its template text carries.
Outcome RecordIssuedCertificate(const QString& registerFile, const CertificateRecord& record,
                                const QString& pdfFile, const QDateTime& issuedAt,
                                const QString& version, const QString& certificateId = {});

// Records a certificate received as pdfFile at receivedAt as an arrival,
// unless it was received before or this register issued it.
Result<AddedOnce> RecordReceivedCertificate(const QString& registerFile,
                                            const CertificateRecord& record, const QString& pdfFile,
                                            const QDateTime& receivedAt,
                                            const QString& certificateId, const QString& version);
