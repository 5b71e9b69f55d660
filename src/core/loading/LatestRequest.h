// A worker for requests of which only the newest matters: the thumbnail of the selected row,
// the one-picture page's picture. Without Qt.
//
// Submit hands a request to one background thread and returns at once. A request not yet
// started is replaced by a newer one; a request under way is finished, but its result is
// dropped when a newer one has come meanwhile, on the worker and again on the user-interface
// thread, so what is shown is always the newest request's result. The worker never waits for
// the user-interface thread. At destruction it waits at most kFinalWait for a request under
// way and then abandons it, as WorkerThread does: nothing it posts is run any more.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "batch/WorkerThread.h"

class LatestRequest {
public:
    // A request: runs on the worker and returns what to run on the user-interface thread with
    // its result (empty for nothing).
    using Work = std::function<std::function<void()>()>;

    explicit LatestRequest(WorkerPoster poster);
    ~LatestRequest();
    LatestRequest(const LatestRequest&) = delete;
    LatestRequest& operator=(const LatestRequest&) = delete;

    // User-interface thread.
    void Submit(Work work);
    // Drops the request waiting and the result of the one under way. User-interface thread.
    void Cancel();
    // True while a request waits or runs, or its result has not yet reached the user-interface
    // thread.
    bool IsBusy() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};
