#pragma once

#include "app/Context.h"
#include "register/RegisterEntry.h"
#include "register/RegisterOutcome.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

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
    QString newOwner;
    QString species;
    QString commonName;
    QString quantity;
    qint64 origin = 0;
    QString file;
};

struct [[nodiscard]] RegisterRows {
    std::vector<RegisterRow> rows;
    RegisterOutcome outcome;
};

struct [[nodiscard]] RegisterEntries {
    std::vector<RegisterEntry> entries;
    RegisterOutcome outcome;
};

struct [[nodiscard]] RegisterEntryRead {
    std::optional<RegisterEntry> entry; // empty when failed or when there is no such entry
    RegisterOutcome outcome;
};

// The register of issued certificates: an SQLite database holding the table
// "certificates". Opening creates the file and its table when there is none,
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

    RegisterState state() const { return m_state; }
    bool ready() const { return m_state == RegisterState::Ready; }
    // Why the register cannot be used, in words for the keeper; empty when ready.
    const QString& problem() const { return m_problem; }
    const QString& file() const { return m_file; }

    // Adds entry and gives it its id.
    RegisterOutcome Add(RegisterEntry& entry);
    // Adds all entries in one transaction: all of them or none.
    RegisterOutcome AddAll(std::vector<RegisterEntry>& entries);
    // Removes the entry with id (never its PDF). Done also when there is none.
    RegisterOutcome Remove(qint64 id);

    // Entries whose owner, address, species, numbers or place hold every word
    // of search (any letter case), newest first; all of them for an empty search.
    RegisterRows Rows(const QString& search) const;
    RegisterEntries Entries(const QString& search) const;
    RegisterEntryRead Entry(qint64 id) const;

    // Whether another program has changed the register since the last Rows().
    bool ChangedElsewhere() const;

private:
    void Open();
    RegisterOutcome Insert(RegisterEntry& entry);
    RegisterOutcome notReady() const;

    QString m_file;
    QString m_connection;
    QSqlDatabase m_db;
    RegisterState m_state = RegisterState::Unavailable;
    QString m_problem;
    mutable qint64 m_rowsVersion = -1; // PRAGMA data_version when Rows() last read
};

// The register file in a data folder (app's context names it).
using app::RegisterFileIn;

// Records the final certificate of record, saved as pdfFile at issuedAt, in
// the register file registerFile; version is the one its template text carries.
RegisterOutcome RecordIssuedCertificate(const QString& registerFile,
                                        const CertificateRecord& record, const QString& pdfFile,
                                        const QDateTime& issuedAt, const QString& version);
