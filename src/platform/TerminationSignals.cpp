/*
 * Carries POSIX termination signals into the Qt event loop through a socket pair. The handler
 * writes one byte; a QSocketNotifier on the other end wakes ReadPipe, which sets the flag and
 * emits Received. The ends and the flag live at file scope, so a second instance only logs. The
 * destructor restores default handling before closing the ends, so no handler writes to a closed
 * descriptor.
 */
#include "platform/TerminationSignals.h"

#include "platform/DebugLog.h"
#include "platform/FileErrors.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::array HandledSignals{SIGTERM, SIGINT, SIGHUP};

// [0] is read by the event loop, [1] written by the handler.
int pipeEnds[2] = {-1, -1};

bool requested = false;

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    // Only one byte travels per signal. The three handled numbers are small enough to fit.
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Async-signal-safe; a full pipe only drops a repeat of a signal already queued.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    // The write may change errno, which the interrupted code could be about to read.
    errno = savedErrno;
}

void RestoreDefaults() {
    for (const int signalNumber : HandledSignals) {
        ::signal(signalNumber, SIG_DFL);
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] >= 0) {
        DebugLog(QStringLiteral("Termination signals are handled already"));
        return;
    }
    // Non-blocking ends keep the handler's write from hanging on a full buffer and let ReadPipe's
    // loop stop once it is drained.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        DebugLog(
            QStringLiteral("Cannot watch termination signals: %1").arg(SystemErrorText(errno)));
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the second signal of a kind takes its default course.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    // Set before the loop: one failed sigaction marks the set as not installed, while the handlers
    // that did install stay in place.
    m_installed = true;
    for (const int signalNumber : HandledSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            m_installed = false;
        }
    }
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier) {
        return;
    }
    RestoreDefaults();
    m_notifier.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

bool TerminationSignals::Requested() {
    return requested;
}

void TerminationSignals::ReadPipe() {
    unsigned char number = 0;
    // Reads until the non-blocking read fails, so several queued signals each emit Received.
    while (::read(pipeEnds[0], &number, 1) == 1) {
        DebugLog(QStringLiteral("Signal %1: shutting down").arg(number));
        requested = true;
        emit Received(number);
    }
}

} // namespace platform
