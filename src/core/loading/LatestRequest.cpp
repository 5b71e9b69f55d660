#include "loading/LatestRequest.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <system_error>

#include "batch/Parallel.h"
#include "library/ImageLibRef.h"

// Shared by the owner, the worker thread and every result posted.
struct LatestRequest::State {
    WorkerPoster poster;
    std::mutex mutex;  // guards the fields below but the atomics
    std::condition_variable changed;
    std::optional<Work> pending;
    bool bQuit = false;
    bool bRunning = false;
    bool bEnded = false;
    // The newest request's number: a result of another number is dropped. Written under the
    // lock on the user-interface thread, read there without it.
    std::atomic<uint64_t> nNewest{0};
    std::atomic<int> nPostedUnapplied{0};
    // Set when the owner goes: the poster is not called any more, posted results are not run.
    std::atomic<bool> bDropResults{false};

    void Deliver(uint64_t nRequest, std::function<void()> result,
                 const std::shared_ptr<State>& self) {
        const std::lock_guard lock(mutex);
        if (bDropResults || nRequest != nNewest || !result) return;
        ++nPostedUnapplied;
        poster([self, nRequest, result = std::move(result)] {
            --self->nPostedUnapplied;
            if (!self->bDropResults && nRequest == self->nNewest) result();
        });
    }
};

namespace {

void ServeRequests(const std::shared_ptr<LatestRequest::State>& state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return state->bQuit || state->pending; });
        if (state->bQuit) break;
        LatestRequest::Work work = std::move(*state->pending);
        state->pending.reset();
        const uint64_t nRequest = state->nNewest;
        state->bRunning = true;
        lock.unlock();
        std::function<void()> result = work();
        work = nullptr;  // what the request held goes here, on the worker
        state->Deliver(nRequest, std::move(result), state);
        lock.lock();
        state->bRunning = false;
    }
}

void Serve(const std::shared_ptr<LatestRequest::State>& state) {
    LowerThreadPriority();
    {
        // The library stays loaded while a picture is decoded, even for an abandoned request.
        const ImageLibRef library;
        ServeRequests(state);
    }
    const std::lock_guard lock(state->mutex);
    state->bEnded = true;
    state->changed.notify_all();
}

}  // namespace

LatestRequest::LatestRequest(WorkerPoster poster) : m_state(std::make_shared<State>()) {
    m_state->poster = std::move(poster);
    try {
        m_thread = std::thread([state = m_state] { Serve(state); });
    } catch (const std::system_error&) {
        m_state->bEnded = true;  // no worker: requests wait for ever, results never come
    }
}

LatestRequest::~LatestRequest() {
    std::unique_lock lock(m_state->mutex);
    m_state->bQuit = true;
    m_state->pending.reset();
    m_state->bDropResults = true;
    m_state->changed.notify_all();
    const bool bEnded =
        m_state->changed.wait_for(lock, kFinalWait, [this] { return m_state->bEnded; });
    lock.unlock();
    if (!m_thread.joinable()) return;
    if (bEnded) {
        m_thread.join();
    } else {
        m_thread.detach();  // abandoned: it owns its state, and its results are dropped
    }
}

void LatestRequest::Submit(Work work) {
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->pending = std::move(work);
        ++m_state->nNewest;
    }
    m_state->changed.notify_all();
}

void LatestRequest::Cancel() {
    const std::lock_guard lock(m_state->mutex);
    m_state->pending.reset();
    ++m_state->nNewest;
}

bool LatestRequest::IsBusy() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->pending || m_state->bRunning || m_state->nPostedUnapplied > 0;
}
