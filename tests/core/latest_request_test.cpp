// The worker for requests of which only the newest matters (the thumbnail, the one-picture
// page's picture): newer requests supersede older ones, whose results are dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loading/LatestRequest.h"

namespace {

using namespace std::chrono_literals;

// The user-interface thread's queue: the worker posts, the test's thread runs what was posted.
class UiQueue {
public:
    WorkerPoster Poster() {
        return [this](std::function<void()> fn) {
            const std::lock_guard lock(m_mutex);
            m_posted.push_back(std::move(fn));
        };
    }
    size_t Waiting() {
        const std::lock_guard lock(m_mutex);
        return m_posted.size();
    }
    void Drain() {
        std::vector<std::function<void()>> posted;
        {
            const std::lock_guard lock(m_mutex);
            posted.swap(m_posted);
        }
        for (auto& fn : posted) fn();
    }
    // Runs what is posted until the worker is idle.
    bool DrainUntilIdle(const LatestRequest& worker) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (worker.IsBusy()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Drain();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_posted;
};

// Requests that note when they run and can be held until the test lets them go.
class Requests {
public:
    LatestRequest::Work Make(std::string name, std::vector<std::string>& applied,
                             bool bHold = false) {
        return [this, name, &applied, bHold]() -> std::function<void()> {
            std::unique_lock lock(m_mutex);
            m_ran.push_back(name);
            m_changed.notify_all();
            if (bHold) m_changed.wait(lock, [this] { return m_bReleased; });
            return [name, &applied] { applied.push_back(name); };
        };
    }
    bool WaitUntilRan(size_t nCount) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 20s, [&] { return m_ran.size() >= nCount; });
    }
    void Release() {
        const std::lock_guard lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
    }
    std::vector<std::string> Ran() {
        const std::lock_guard lock(m_mutex);
        return m_ran;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_ran;
    bool m_bReleased = false;
};

TEST(LatestRequestTest, RequestsArrivingDuringOneUnderWaySupersedeItAndEachOther) {
    UiQueue ui;
    Requests requests;
    std::vector<std::string> applied;
    LatestRequest worker(ui.Poster());
    worker.Submit(requests.Make("A", applied, true));
    ASSERT_TRUE(requests.WaitUntilRan(1));
    worker.Submit(requests.Make("B", applied));
    worker.Submit(requests.Make("C", applied));  // B, not yet started, is replaced
    EXPECT_TRUE(worker.IsBusy());
    requests.Release();
    ASSERT_TRUE(ui.DrainUntilIdle(worker));
    EXPECT_EQ(requests.Ran(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(applied, (std::vector<std::string>{"C"}));
}

TEST(LatestRequestTest, AResultAlreadyPostedIsDroppedWhenANewerRequestCameFirst) {
    UiQueue ui;
    Requests requests;
    std::vector<std::string> applied;
    LatestRequest worker(ui.Poster());
    worker.Submit(requests.Make("A", applied));
    while (ui.Waiting() == 0) std::this_thread::sleep_for(1ms);  // A's result is on its way
    worker.Submit(requests.Make("B", applied));
    ASSERT_TRUE(ui.DrainUntilIdle(worker));
    EXPECT_EQ(applied, (std::vector<std::string>{"B"}));

    // Cancel drops like a newer request, and the worker serves requests after it.
    worker.Submit(requests.Make("C", applied));
    worker.Cancel();
    ASSERT_TRUE(ui.DrainUntilIdle(worker));
    worker.Submit(requests.Make("D", applied));
    ASSERT_TRUE(ui.DrainUntilIdle(worker));
    EXPECT_EQ(applied, (std::vector<std::string>{"B", "D"}));
}

TEST(LatestRequestTest, GoingAwayDuringARequestDropsItsResultAndAbandonsItAfterTheFinalWait) {
    UiQueue ui;
    // What the request uses is its own: it may outlive the worker's owner.
    auto requests = std::make_shared<Requests>();
    auto applied = std::make_shared<std::vector<std::string>>();
    auto worker = std::make_unique<LatestRequest>(ui.Poster());
    worker->Submit([requests, applied] { return requests->Make("A", *applied, true)(); });
    ASSERT_TRUE(requests->WaitUntilRan(1));
    std::thread release([requests] {
        std::this_thread::sleep_for(kFinalWait + 500ms);
        requests->Release();
    });
    const auto before = std::chrono::steady_clock::now();
    worker.reset();
    const auto waited = std::chrono::steady_clock::now() - before;
    release.join();
    EXPECT_GE(waited, kFinalWait - 50ms);
    EXPECT_LT(waited, kFinalWait + 450ms);
    std::this_thread::sleep_for(200ms);  // the abandoned request ends meanwhile
    ui.Drain();
    EXPECT_TRUE(applied->empty());
}

}  // namespace
