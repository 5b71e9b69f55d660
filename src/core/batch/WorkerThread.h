// Start, stop and restart of one kind of background work (the information loader, the batch
// run), without Qt.
//
// Each start makes a new run. A job sees its run through WorkerRun: it polls StopRequested()
// between items and hands results to the user-interface thread with Post(), which never waits
// for that thread. A restart asks the running job to stop and waits at most the instance's time;
// a job that is still running then is abandoned, never killed: its thread is detached, its
// stop flag stays set, and whatever it posts from then on is dropped, so it changes no shared
// state. What an abandoned job uses must stay alive until it ends: a job owns what it uses (for
// instance shared_ptrs to records, and an ImageLibRef when it calls the image library).
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

inline constexpr std::chrono::milliseconds kLoaderRestartWait{60000};
inline constexpr std::chrono::milliseconds kBatchRestartWait{180000};
inline constexpr std::chrono::milliseconds kFinalWait{1000};

// Hands a function to the user-interface thread to run there later (the window wraps a queued
// Qt call); it must return without waiting for that thread.
using WorkerPoster = std::function<void(std::function<void()>)>;

struct WorkerRunState;

// What a running job sees of its run. Safe to use from the job's thread.
class WorkerRun {
public:
    explicit WorkerRun(std::shared_ptr<WorkerRunState> state) : m_state(std::move(state)) {}
    // Set by RequestStop, by a restart and when the run is abandoned.
    bool StopRequested() const;
    // Runs fn on the user-interface thread, unless the run has been abandoned (or its
    // WorkerThread destroyed) by the time fn gets there.
    void Post(std::function<void()> fn) const;

private:
    std::shared_ptr<WorkerRunState> m_state;
};

using WorkerJob = std::function<void(const WorkerRun&)>;

class WorkerThread {
public:
    WorkerThread(std::chrono::milliseconds restartWait, WorkerPoster poster);
    // Waits at most kFinalWait for a held thread (without asking it to stop), then abandons it.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Stops the previous run (stop flag, wait of at most the restart time, abandoned when it is
    // still running) and starts job on a new thread. False when no thread could be made.
    bool Restart(WorkerJob job);
    // Asks the current run to stop; it is honoured when the job next polls.
    void RequestStop();
    // True while the held thread's job has not returned (an abandoned thread is not held).
    bool IsRunning() const;
    // True while a thread is held (running or finished, not yet released).
    bool HasThread() const { return m_thread.joinable(); }
    // Waits at most timeout for the held thread and releases it, abandoning it when it has not
    // ended. True when no thread was held or it ended in time.
    bool WaitAndRelease(std::chrono::milliseconds timeout);

private:
    std::chrono::milliseconds m_restartWait;
    WorkerPoster m_poster;
    std::shared_ptr<WorkerRunState> m_run;
    std::thread m_thread;
};
