/*
 * Runs a change inside a BEGIN IMMEDIATE transaction, committing it when it succeeds and rolling
 * back when the change or the commit fails.
 */
#include "register/WriteTransaction.h"

#include "register/RegisterErrors.h"

#include <QSqlQuery>

Outcome InWriteTransaction(QSqlDatabase& db, const QString& doing,
                           const std::function<Outcome()>& change) {
    {
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            return RegisterFailure(db, begin.lastError(), QStringLiteral("begin to ") + doing);
        }
    }
    Outcome changed = change();
    if (changed.Done()) {
        QSqlQuery commit(db);
        if (commit.exec(QStringLiteral("COMMIT"))) {
            return changed;
        }
        changed = RegisterFailure(db, commit.lastError(), QStringLiteral("commit: ") + doing);
    }
    // The rollback's own result is ignored; the caller gets the failure of the change or of the
    // commit.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return changed;
}
