#include "cli/ParallelPreparation.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// How many certificates each worker may run ahead of the one being finished.
constexpr qsizetype AheadPerWorker = 4;

class Preparation {
public:
    Preparation(const QStringList& templates, qsizetype workers,
                const std::function<PreparedCertificate(const QString&)>& prepare)
        : m_templates(templates), m_prepare(prepare), m_window(workers * AheadPerWorker),
          m_slots(static_cast<std::size_t>(m_window)) {}

    // A worker's loop: the next template not yet taken, as long as it is
    // within the window after the one being finished.
    void Work() {
        for (;;) {
            qsizetype index = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] {
                    return m_stopped || m_next >= m_templates.size() ||
                           m_next < m_finished + m_window;
                });
                if (m_stopped || m_next >= m_templates.size()) {
                    return;
                }
                index = m_next++;
            }
            PreparedCertificate prepared = m_prepare(m_templates.at(index));
            {
                const std::lock_guard lock(m_mutex);
                Slot(index) = std::move(prepared);
            }
            m_changed.notify_all();
        }
    }

    // The certificate of template index, once prepared; index counts up from 0.
    PreparedCertificate Take(qsizetype index) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this, index] { return Slot(index).has_value(); });
        PreparedCertificate prepared = std::move(*Slot(index));
        Slot(index).reset();
        m_finished = index + 1;
        lock.unlock();
        m_changed.notify_all();
        return prepared;
    }

    void Stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }

private:
    std::optional<PreparedCertificate>& Slot(qsizetype index) {
        return m_slots[static_cast<std::size_t>(index % m_window)];
    }

    const QStringList& m_templates;
    const std::function<PreparedCertificate(const QString&)>& m_prepare;
    const qsizetype m_window;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<PreparedCertificate>> m_slots; // a ring of m_window
    qsizetype m_next = 0;                                    // the next template a worker takes
    qsizetype m_finished = 0;                                // templates handed to finish
    bool m_stopped = false;
};

} // namespace

void PrepareInParallel(
    const QStringList& templates, int threads,
    const std::function<PreparedCertificate(const QString&)>& prepare,
    const std::function<void(const QString&, const PreparedCertificate&)>& finish) {
    const qsizetype workers = std::min<qsizetype>(
        threads > 0 ? threads : std::max(1, QThread::idealThreadCount()), templates.size());
    if (workers <= 1) {
        for (const QString& file : templates) {
            finish(file, prepare(file));
        }
        return;
    }
    Preparation preparation(templates, workers, prepare);
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(workers));
    for (qsizetype i = 0; i < workers; ++i) {
        pool.emplace_back([&preparation] { preparation.Work(); });
    }
    // The workers stop and are joined however finish leaves.
    struct Stop {
        Preparation& preparation;
        ~Stop() { preparation.Stop(); }
    } stop{preparation};
    for (qsizetype i = 0; i < templates.size(); ++i) {
        finish(templates.at(i), preparation.Take(i));
    }
}
