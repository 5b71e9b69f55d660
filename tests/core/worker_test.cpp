#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "batch/WorkerThread.h"

namespace {

using namespace std::chrono_literals;

// Stands in for the user-interface thread's event queue: workers post, the test thread runs.
class PostQueue {
public:
    WorkerPoster Poster() {
        return [this](std::function<void()> fn) {
            const std::lock_guard lock(m_mutex);
            m_posted.push_back(std::move(fn));
        };
    }
    // Runs what was posted so far, on the calling thread.
    void Drain() {
        std::vector<std::function<void()>> posted;
        {
            const std::lock_guard lock(m_mutex);
            posted.swap(m_posted);
        }
        for (auto& fn : posted) fn();
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_posted;
};

// A gate a job waits at until the test opens it.
class Gate {
public:
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_bOpen = true;
        m_opened.notify_all();
    }
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_opened.wait(lock, [this] { return m_bOpen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_bOpen = false;
};

// A job that posts each of n items, stopping when asked, and tells when it has returned.
WorkerJob CountingJob(int n, std::vector<int>& delivered, std::shared_ptr<std::promise<int>> done,
                      std::chrono::milliseconds perItem = 0ms) {
    return [n, &delivered, done, perItem](const WorkerRun& run) {
        int i = 0;
        for (; i < n && !run.StopRequested(); ++i) {
            std::this_thread::sleep_for(perItem);
            run.Post([&delivered, i] { delivered.push_back(i); });
        }
        done->set_value(i);
    };
}

TEST(WorkerThreadTest, AJobPostsItsResultsToTheQueueAndEnds) {
    PostQueue queue;
    std::vector<int> delivered;
    auto done = std::make_shared<std::promise<int>>();
    WorkerThread worker(10s, queue.Poster());
    EXPECT_FALSE(worker.HasThread());
    ASSERT_TRUE(worker.Restart(CountingJob(3, delivered, done)));
    EXPECT_EQ(done->get_future().get(), 3);
    EXPECT_TRUE(delivered.empty());  // nothing runs until the queue is served
    queue.Drain();
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(worker.WaitAndRelease(10s));
    EXPECT_FALSE(worker.HasThread());
    EXPECT_FALSE(worker.IsRunning());
}

TEST(WorkerThreadTest, RestartStopsTheRunningJobAndStartsAFreshOne) {
    PostQueue queue;
    std::vector<int> first, second;
    auto firstDone = std::make_shared<std::promise<int>>();
    auto secondDone = std::make_shared<std::promise<int>>();
    WorkerThread worker(10s, queue.Poster());
    ASSERT_TRUE(worker.Restart(CountingJob(100000, first, firstDone, 1ms)));
    std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(worker.Restart(CountingJob(2, second, secondDone)));
    const int nFirst = firstDone->get_future().get();
    EXPECT_LT(nFirst, 100000);                     // it stopped at the request
    EXPECT_EQ(secondDone->get_future().get(), 2);  // the new run's stop flag is clear
    queue.Drain();
    EXPECT_EQ(first.size(), static_cast<size_t>(nFirst));  // it ended in time: results kept
    EXPECT_EQ(second, (std::vector<int>{0, 1}));
}

TEST(WorkerThreadTest, RestartAfterTheJobEndedStartsAtOnce) {
    PostQueue queue;
    std::vector<int> delivered;
    auto firstDone = std::make_shared<std::promise<int>>();
    auto secondDone = std::make_shared<std::promise<int>>();
    WorkerThread worker(10s, queue.Poster());
    ASSERT_TRUE(worker.Restart(CountingJob(1, delivered, firstDone)));
    firstDone->get_future().wait();
    ASSERT_TRUE(worker.Restart(CountingJob(1, delivered, secondDone)));
    EXPECT_EQ(secondDone->get_future().get(), 1);
    queue.Drain();
    EXPECT_EQ(delivered, (std::vector<int>{0, 0}));
}

TEST(WorkerThreadTest, RequestStopIsHonouredAtTheNextPoll) {
    PostQueue queue;
    std::vector<int> delivered;
    auto done = std::make_shared<std::promise<int>>();
    WorkerThread worker(10s, queue.Poster());
    ASSERT_TRUE(worker.Restart(CountingJob(100000, delivered, done, 1ms)));
    std::this_thread::sleep_for(10ms);
    worker.RequestStop();
    EXPECT_LT(done->get_future().get(), 100000);
    EXPECT_TRUE(worker.WaitAndRelease(10s));
}

// A job that does not stop in time is abandoned: the restart returns after its wait, a new job
// runs, and nothing the old one posts afterwards (or had queued) reaches the queue's thread.
TEST(WorkerThreadTest, AJobThatDoesNotStopInTimeIsAbandoned) {
    PostQueue queue;
    Gate gate;
    std::vector<int> delivered;
    auto oldEnded = std::make_shared<std::promise<bool>>();
    auto data = std::make_shared<std::vector<int>>();  // owned by the job too
    WorkerThread worker(50ms, queue.Poster());
    ASSERT_TRUE(worker.Restart([&, oldEnded, data](const WorkerRun& run) {
        run.Post([&delivered] { delivered.push_back(1); });  // queued before abandonment
        gate.Wait();                                         // does not poll its flag
        data->push_back(2);
        run.Post([&delivered] { delivered.push_back(2); });
        oldEnded->set_value(run.StopRequested());
    }));
    auto newDone = std::make_shared<std::promise<int>>();
    ASSERT_TRUE(worker.Restart(CountingJob(1, delivered, newDone)));
    EXPECT_EQ(newDone->get_future().get(), 1);
    gate.Open();
    EXPECT_TRUE(oldEnded->get_future().get());  // it still sees its stop request
    queue.Drain();
    EXPECT_EQ(delivered, std::vector<int>{0});  // only the new job's result
    EXPECT_EQ(*data, std::vector<int>{2});
}

TEST(WorkerThreadTest, WaitAndReleaseAbandonsAJobStillRunning) {
    PostQueue queue;
    Gate gate;
    auto ended = std::make_shared<std::promise<void>>();
    WorkerThread worker(10s, queue.Poster());
    ASSERT_TRUE(worker.Restart([&gate, ended](const WorkerRun&) {
        gate.Wait();
        ended->set_value();
    }));
    EXPECT_FALSE(worker.WaitAndRelease(20ms));
    EXPECT_FALSE(worker.HasThread());
    EXPECT_FALSE(worker.IsRunning());
    gate.Open();
    ended->get_future().wait();
}

// Destruction waits for the job without asking it to stop; one that outlives the wait keeps
// running on what it owns, and its results are dropped.
TEST(WorkerThreadTest, DestructionWaitsWithoutStoppingAndThenAbandons) {
    PostQueue queue;
    std::vector<int> delivered;
    auto done = std::make_shared<std::promise<int>>();
    {
        WorkerThread worker(10s, queue.Poster());
        ASSERT_TRUE(worker.Restart(CountingJob(3, delivered, done, 5ms)));
    }
    EXPECT_EQ(done->get_future().get(), 3);  // never asked to stop

    Gate gate;
    auto late = std::make_shared<std::promise<bool>>();
    {
        WorkerThread worker(10s, queue.Poster());
        ASSERT_TRUE(worker.Restart([&gate, &delivered, late](const WorkerRun& run) {
            gate.Wait();
            run.Post([&delivered] { delivered.push_back(99); });
            late->set_value(run.StopRequested());
        }));
    }
    gate.Open();
    EXPECT_TRUE(late->get_future().get());
    queue.Drain();
    EXPECT_TRUE(delivered.empty()) << delivered.size();
}

}  // namespace
