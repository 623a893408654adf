#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C in a terminal)
// into a Qt signal delivered in the event loop, so that the program can end
// through its normal shutdown. The handler only writes the signal's number
// into a pipe (the one thing a signal handler may safely do); the event loop
// reads it. A second signal of the same kind ends the program at once, should
// the shutdown hang.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the pipe or a handler could not be set up.
    bool IsInstalled() const { return m_installed; }

    // Whether a termination signal has arrived in this run. A signal that
    // arrives while a start-up warning waits ends the warning's own event
    // loop only; the program asks this before it starts its main loop, and
    // opens no further dialog once it is set.
    static bool Requested();

signals:
    void Received(int signalNumber);

private:
    void ReadPipe();

    bool m_installed = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace platform
