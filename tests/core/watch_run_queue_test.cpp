// The batch worker shared by the user's runs and a watch's conversions: the user's run goes
// first, rows are converted once, and the watch's rows are its own while it lasts.
#include <gtest/gtest.h>

#include "watch/WatchRunQueue.h"

namespace {

using Run = WatchRunQueue::Run;

PicRowPtr MakeRow() {
    return std::make_shared<PicRow>(std::make_shared<PicFileInfo>());
}

class WatchRunQueueTest : public ::testing::Test {
protected:
    void SetUp() override { m_queue.WatchStarted(); }

    WatchRunQueue m_queue;
    const PicRowPtr m_a = MakeRow();
    const PicRowPtr m_b = MakeRow();
    const PicRowPtr m_c = MakeRow();
    const PicRowPtr m_user = MakeRow();
};

// Asked for during the watch's conversion, the user's run waits for it and then goes before the
// rows waiting; those the conversion did not reach go before later arrivals.
TEST_F(WatchRunQueueTest, TheUserRunFollowsTheWatchRunAndTheRowsNotReachedComeFirst) {
    m_queue.Arrive({m_a, m_b});
    ASSERT_EQ(m_queue.StartNext(), Run::Watch);
    EXPECT_EQ(m_queue.TakeWaiting(), PicRowSnapshot({m_a, m_b}));
    EXPECT_FALSE(m_queue.AskUserRun());
    EXPECT_TRUE(m_queue.UserRunDue());
    EXPECT_EQ(m_queue.Busy(), Run::Watch);
    m_queue.Arrive({m_c});
    m_queue.NotReached(m_b);
    EXPECT_EQ(m_queue.StartNext(), Run::None);  // still busy
    m_queue.Finished();
    EXPECT_EQ(m_queue.StartNext(), Run::User);
    EXPECT_FALSE(m_queue.UserRunDue());
    m_queue.Finished();
    EXPECT_EQ(m_queue.StartNext(), Run::Watch);
    EXPECT_EQ(m_queue.TakeWaiting(), PicRowSnapshot({m_b, m_c}));
    m_queue.Finished();
    EXPECT_EQ(m_queue.StartNext(), Run::None);
}

TEST_F(WatchRunQueueTest, AFreeWorkerStartsTheUserRunAtOnceAndArrivalsWaitForIt) {
    EXPECT_TRUE(m_queue.AskUserRun());
    EXPECT_EQ(m_queue.Busy(), Run::User);
    m_queue.Arrive({m_a});
    EXPECT_EQ(m_queue.StartNext(), Run::None);
    m_queue.Finished();
    EXPECT_EQ(m_queue.StartNext(), Run::Watch);
    EXPECT_EQ(m_queue.TakeWaiting(), PicRowSnapshot({m_a}));
}

TEST_F(WatchRunQueueTest, ARowWaitsOnceHoweverOftenItArrives) {
    m_queue.Arrive({m_a, m_b});
    m_queue.Arrive({m_b, m_a});
    m_queue.NotReached(m_a);
    ASSERT_EQ(m_queue.StartNext(), Run::Watch);
    EXPECT_EQ(m_queue.TakeWaiting(), PicRowSnapshot({m_a, m_b}));
}

TEST_F(WatchRunQueueTest, ACalledOffUserRunDoesNotStart) {
    m_queue.Arrive({m_a});
    ASSERT_EQ(m_queue.StartNext(), Run::Watch);
    m_queue.TakeWaiting();
    EXPECT_FALSE(m_queue.AskUserRun());
    m_queue.CancelUserRun();
    m_queue.Finished();
    EXPECT_EQ(m_queue.StartNext(), Run::None);
}

// The user's runs leave the watch's rows to it; once it ends they are the user's again, and
// what still waited, arrives late or comes back from its last conversion is dropped.
TEST_F(WatchRunQueueTest, TheWatchsRowsAreItsOwnUntilItEnds) {
    const PicRowSnapshot listed{m_a, m_user, m_b};
    m_queue.Arrive({m_a, m_b});
    EXPECT_TRUE(m_queue.IsWatchRow(m_a));
    EXPECT_FALSE(m_queue.IsWatchRow(m_user));
    EXPECT_EQ(m_queue.UserRows(listed), PicRowSnapshot({m_user}));
    m_queue.WatchEnded();
    EXPECT_FALSE(m_queue.Watching());
    EXPECT_EQ(m_queue.UserRows(listed), listed);
    m_queue.Arrive({m_c});
    m_queue.NotReached(m_a);
    EXPECT_EQ(m_queue.StartNext(), Run::None);
    m_queue.WatchStarted();  // the next watch: the first one's rows are not its own
    m_queue.NotReached(m_b);
    EXPECT_FALSE(m_queue.IsWatchRow(m_b));
    EXPECT_EQ(m_queue.StartNext(), Run::None);
}

}  // namespace
