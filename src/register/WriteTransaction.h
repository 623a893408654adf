#pragma once

#include <QSqlDatabase>
#include <QString>

// One immediate write transaction on the register: begun when made, rolled
// back when it goes out of scope uncommitted, so that a change that fails
// midway leaves the register as it was.
class WriteTransaction {
public:
    // doing names the change for the debug log ("add entries").
    WriteTransaction(const QSqlDatabase& db, const QString& doing);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Why the transaction could not begin, in words a keeper understands;
    // empty when it began.
    const QString& notBegun() const { return m_notBegun; }
    // Commits; empty when done, otherwise why not (it is rolled back then).
    QString Commit();

private:
    QSqlDatabase m_db;
    QString m_doing;
    QString m_notBegun;
    bool m_open = false;
};
