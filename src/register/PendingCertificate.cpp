/*
 * Keeps a register entry pending around a certificate save: the constructor writes it, Complete or
 * Abandon settles it once, and the destructor abandons one still open. The two test hooks are
 * process-wide statics that every instance shares.
 */
#include "register/PendingCertificate.h"

#include "platform/DebugLog.h"

#include <QDir>
#include <QFileInfo>

namespace {
std::function<void()>& BeforeCompleteHook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& AfterPendingHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

PendingCertificate::PendingCertificate(const QString& registerFile, const CertificateRecord& record,
                                       const QString& pdfFile, const QDateTime& issuedAt,
                                       const QString& version, const QString& certificateId) {
    if (!registerFile.isEmpty()) {
        // The data folder may not exist yet when the window never ran.
        QDir().mkpath(QFileInfo(registerFile).absolutePath());
    }
    // m_id is read from entry after AddPending, and m_open is set only when the write succeeded,
    // so a failed write is never completed or abandoned.
    m_register = std::make_unique<CertificateRegister>(registerFile);
    RegisterEntry entry = EntryFor(record, pdfFile, issuedAt, version, certificateId);
    m_written = m_register->AddPending(entry);
    m_id = entry.id;
    m_open = m_written.Done();
    if (const std::function<void()>& hook = AfterPendingHook(); hook && m_open) {
        hook();
    }
}

PendingCertificate::~PendingCertificate() {
    if (m_open) {
        Abandon();
    }
}

Outcome PendingCertificate::Complete(qint64 fromArrival) {
    if (!m_open) {
        return m_written;
    }
    if (const std::function<void()>& hook = BeforeCompleteHook()) {
        hook();
    }
    // Cleared before the call, so a failed Complete is not undone by the destructor's Abandon.
    m_open = false;
    // Should this fail, the entry stays pending and is kept by the next
    // program to open the register, as its file exists.
    return m_register->Complete(m_id, fromArrival);
}

void PendingCertificate::Abandon() {
    if (!m_open) {
        return;
    }
    m_open = false;
    // A failure is only logged, since Abandon returns nothing and may run from the destructor.
    if (const Outcome removed = m_register->Abandon(m_id); !removed.Done()) {
        platform::DebugLog(
            QStringLiteral("Register: pending entry %1 stays: %2").arg(m_id).arg(removed.Reason()));
    }
}

void PendingCertificate::SetBeforeCompleteHook(std::function<void()> hook) {
    BeforeCompleteHook() = std::move(hook);
}

void PendingCertificate::SetAfterPendingHook(std::function<void()> hook) {
    AfterPendingHook() = std::move(hook);
}
