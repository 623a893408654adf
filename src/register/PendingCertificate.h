#pragma once

#include "record/CertificateRecord.h"
#include "register/CertificateRegister.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

// The register entry of one final certificate, kept in step with its file:
//
//   PendingCertificate entry(registerFile, record, pdfFile, issuedAt, version); // before the save
//   ... save pdfFile (atomically: it appears under its name whole, or not at all) ...
//   saved ? entry.Complete() : entry.Abandon();
//
// The entry is written as pending before the file is put in place and
// completed after, so that at any moment a kill leaves one of: no entry and
// no file; a pending entry and no file; a pending entry and the file; an entry
// and the file. The next program to open the register settles a pending entry
// of a process that no longer runs: kept when the file at its name carries
// the entry's certificate id, removed when there is none or another one (an
// older certificate of the same name). Lists never show a pending entry.
class PendingCertificate {
public:
    PendingCertificate(const QString& registerFile, const CertificateRecord& record,
                       const QString& pdfFile, const QDateTime& issuedAt, const QString& version,
                       const QString& certificateId = {});
    // Abandons the entry unless it was completed or abandoned.
    ~PendingCertificate();
    PendingCertificate(const PendingCertificate&) = delete;
    PendingCertificate& operator=(const PendingCertificate&) = delete;

    // Whether the pending entry was written, and why not.
    const Outcome& Written() const { return m_written; }
    // The file is in place: the entry is complete. When the entry could not
    // be written, that failure again.
    // fromArrival: see CertificateRegister::Complete.
    Outcome Complete(qint64 fromArrival = 0);
    // The file was not saved: the entry goes.
    void Abandon();

    // For tests: called as Complete() begins, the moment a kill would leave a
    // saved file with a pending entry.
    static void SetBeforeCompleteHook(std::function<void()> hook);
    // For tests: called once the pending entry is written, the moment a kill
    // would leave a pending entry before its file is in place.
    static void SetAfterPendingHook(std::function<void()> hook);

private:
    std::unique_ptr<CertificateRegister> m_register;
    qint64 m_id = 0;
    Outcome m_written;
    bool m_open = false; // written and neither completed nor abandoned
};
