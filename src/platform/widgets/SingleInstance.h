#pragma once

#include "platform/Outcome.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace platform {

// One Tesselo per user: the first start listens on a local socket; a later
// start hands its files over through that socket and ends, and the first
// one opens them as if the keeper had opened them there.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the socket's name or path (SingleInstanceName()).
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Hands files (absolute paths; none just raises the window) to the
    // program already running; true when it took them. Waits well under a
    // second: a start that finds nobody answering goes on as the first one.
    bool HandOver(const QStringList& files) const;
    // Starts to listen. A socket a crashed run left behind, which nobody
    // answers on, is removed first.
    Outcome Listen();

signals:
    // A later start handed these files over (none: it only asked to be shown).
    void FilesHandedOver(const QStringList& files);

private:
    void ReadHandOver();
    QString m_name;
    QLocalServer* m_server = nullptr;
};

// The socket of this user's Tesselo: in the user's runtime folder, named
// after the user id.
QString SingleInstanceName();

} // namespace platform
