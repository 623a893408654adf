#pragma once

#include <QString>

// What became of a change to the register. On Failed, reason says why in
// words a keeper understands; the database's own message is in the debug log.
enum class RegisterStatus {
    Done,
    Failed,
};

struct [[nodiscard]] RegisterOutcome {
    RegisterStatus status = RegisterStatus::Done;
    QString reason;

    bool done() const { return status == RegisterStatus::Done; }
    static RegisterOutcome Failure(const QString& reason) {
        return {RegisterStatus::Failed, reason};
    }
};
