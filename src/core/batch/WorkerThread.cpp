#include "batch/WorkerThread.h"

#include <condition_variable>
#include <mutex>
#include <system_error>

// Shared by the controller, the job's thread and every result it posts, so each outlives the
// others as needed.
struct WorkerRunState {
    WorkerPoster poster;
    std::atomic<bool> bStop{false};
    std::mutex mutex;  // guards the fields below
    std::condition_variable ended;
    bool bEnded = false;
    // Set when the run is abandoned or its controller destroyed: from then on the poster is not
    // called, and results already posted are not run. Written under the lock, read without it
    // where a posted result arrives.
    std::atomic<bool> bDropResults{false};

    void DropResults() {
        const std::lock_guard lock(mutex);
        bDropResults = true;
    }
};

bool WorkerRun::StopRequested() const {
    return m_state->bStop.load(std::memory_order_relaxed);
}

void WorkerRun::Post(std::function<void()> fn) const {
    // Under the lock, so that once a run is abandoned the poster (and whatever window it
    // reaches) is never called again.
    const std::lock_guard lock(m_state->mutex);
    if (m_state->bDropResults) return;
    m_state->poster([state = m_state, fn = std::move(fn)] {
        if (!state->bDropResults) fn();
    });
}

namespace {

// Waits at most timeout for the run's job to return; true when it did.
bool WaitForEnd(WorkerRunState& run, std::chrono::milliseconds timeout) {
    std::unique_lock lock(run.mutex);
    return run.ended.wait_for(lock, timeout, [&run] { return run.bEnded; });
}

}  // namespace

WorkerThread::WorkerThread(std::chrono::milliseconds restartWait, WorkerPoster poster)
    : m_restartWait(restartWait), m_poster(std::move(poster)) {}

WorkerThread::~WorkerThread() {
    WaitAndRelease(kFinalWait);
    if (m_run) m_run->DropResults();  // the window that would take them is going
}

bool WorkerThread::Restart(WorkerJob job) {
    if (m_thread.joinable()) {
        m_run->bStop = true;
        WaitAndRelease(m_restartWait);
    }
    auto run = std::make_shared<WorkerRunState>();
    run->poster = m_poster;
    try {
        m_thread = std::thread([run, job = std::move(job)] {
            job(WorkerRun(run));
            const std::lock_guard lock(run->mutex);
            run->bEnded = true;
            run->ended.notify_all();
        });
    } catch (const std::system_error&) {
        return false;  // no thread: the handle stays empty, as after a failed creation
    }
    m_run = std::move(run);
    return true;
}

void WorkerThread::RequestStop() {
    if (m_run) m_run->bStop = true;
}

bool WorkerThread::IsRunning() const {
    if (!m_thread.joinable()) return false;
    const std::lock_guard lock(m_run->mutex);
    return !m_run->bEnded;
}

bool WorkerThread::WaitAndRelease(std::chrono::milliseconds timeout) {
    if (!m_thread.joinable()) return true;
    if (WaitForEnd(*m_run, timeout)) {
        m_thread.join();  // the job has returned; only the thread's last steps remain
        return true;
    }
    // Abandoned: it keeps its stop request and its state, and its results are dropped.
    m_run->bStop = true;
    m_run->DropResults();
    m_thread.detach();
    return false;
}
