// Stands in for the user-interface thread where there is no Qt (the command line, tests):
// workers post into the queue, the waiting thread runs what was posted.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "batch/WorkerThread.h"

class PostQueue {
public:
    WorkerPoster Poster() {
        return [this](std::function<void()> fn) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_pending.push_back(std::move(fn));
            }
            m_posted.notify_all();
        };
    }

    // Runs what was posted until done() holds; false when it still fails after the timeout.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_posted.wait_until(lock, deadline, [this] { return !m_pending.empty(); })) {
                return false;
            }
            std::function<void()> fn = std::move(m_pending.front());
            m_pending.pop_front();
            lock.unlock();
            fn();
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_pending;
};
