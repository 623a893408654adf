#include "register/WriteTransaction.h"

#include "register/RegisterErrors.h"

#include <QSqlQuery>

WriteTransaction::WriteTransaction(const QSqlDatabase& db, const QString& doing)
    : m_db(db), m_doing(doing) {
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_notBegun = RegisterFailureReason(begin.lastError(), QStringLiteral("begin to ") + doing);
        return;
    }
    m_open = true;
}

WriteTransaction::~WriteTransaction() {
    if (m_open) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    }
}

QString WriteTransaction::Commit() {
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        return RegisterFailureReason(commit.lastError(), QStringLiteral("commit: ") + m_doing);
    }
    m_open = false;
    return {};
}
