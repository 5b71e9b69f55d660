// A second start handing its request to the window listening on the instance socket: the
// request arrives whole, a socket left by a crashed window is taken over, a window that takes
// the connection but never answers is told apart from none, and one that ends meanwhile is none.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <future>

#include "InstanceChannel.h"
#include "TestFiles.h"

namespace {

using Result = InstanceChannel::HandOverResult;

class InstanceChannelTest : public testing::Test {
protected:
    QString SocketPath() const { return QString::fromStdString(m_folder / "vistrel.socket"); }

    // Hands the request over from another thread, as another process would, while this one
    // serves the listening side's event loop.
    Result HandOverFromAnotherStart(const LaunchRequest& request, int nTimeoutMs = 3000) {
        std::future<Result> result = std::async(std::launch::async, [&] {
            InstanceChannel second(SocketPath());
            return second.HandOver(request, nTimeoutMs);
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            10000));
        return result.get();
    }

    // A socket file as a killed window leaves it: bound once, nobody listening.
    void LeaveDeadSocket() {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = SocketPath().toStdString();
        ASSERT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
        ASSERT_TRUE(Exists(path));
    }

    TempFolder m_folder;
};

TEST_F(InstanceChannelTest, TheRunningWindowGetsTheRequestWhole) {
    InstanceChannel first(SocketPath());
    ASSERT_TRUE(first.Listen());
    QSignalSpy received(&first, &InstanceChannel::requestReceived);
    const LaunchRequest requests[] = {
        {LaunchPage::Batch, {"/p/a.jpg", "/p/folder", "/p/line\nbreak.png"}},
        {LaunchPage::OnePicture, {"/p/b.webp"}},
        {LaunchPage::Batch, {}},
    };
    for (const LaunchRequest& request : requests) {
        EXPECT_EQ(HandOverFromAnotherStart(request), Result::Delivered);
        ASSERT_TRUE(!received.isEmpty() || received.wait(5000));
        EXPECT_EQ(received.takeFirst().at(0).value<LaunchRequest>(), request);
    }
}

TEST_F(InstanceChannelTest, WithoutAWindowTheStartListensItself) {
    InstanceChannel start(SocketPath());
    EXPECT_EQ(start.HandOver({LaunchPage::Batch, {"/a.jpg"}}, 500), Result::NoWindow);
    ASSERT_TRUE(start.Listen());
    EXPECT_EQ(HandOverFromAnotherStart({}), Result::Delivered);
}

TEST_F(InstanceChannelTest, ASocketLeftByACrashedWindowIsTakenOver) {
    LeaveDeadSocket();
    InstanceChannel start(SocketPath());
    EXPECT_EQ(start.HandOver({LaunchPage::Batch, {"/a.jpg"}}, 500), Result::NoWindow);
    ASSERT_TRUE(start.Listen());
    QSignalSpy received(&start, &InstanceChannel::requestReceived);
    EXPECT_EQ(HandOverFromAnotherStart({LaunchPage::OnePicture, {"/b.jpg"}}), Result::Delivered);
    ASSERT_TRUE(!received.isEmpty() || received.wait(5000));
}

TEST_F(InstanceChannelTest, AWindowThatNeverAnswersIsNoAnswerNotNoWindow) {
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(SocketPath()));
    EXPECT_EQ(HandOverFromAnotherStart({LaunchPage::Batch, {"/a.jpg"}}, 300), Result::NoAnswer);
    // Its socket is left alone: a window is there.
    InstanceChannel start(SocketPath());
    EXPECT_FALSE(start.Listen());
}

// A window that ends while it is asked (its connection closed unanswered) and one that has
// stopped listening on its way out are no window: the start opens its own.
TEST_F(InstanceChannelTest, AWindowEndingWhileAskedIsNoWindow) {
    QLocalServer ending;
    ASSERT_TRUE(ending.listen(SocketPath()));
    QObject::connect(&ending, &QLocalServer::newConnection, [&ending] {
        while (QLocalSocket* pSocket = ending.nextPendingConnection()) pSocket->abort();
    });
    EXPECT_EQ(HandOverFromAnotherStart({LaunchPage::Batch, {"/a.jpg"}}, 3000), Result::NoWindow);
}

TEST_F(InstanceChannelTest, AClosedChannelTakesNoMoreRequests) {
    InstanceChannel first(SocketPath());
    ASSERT_TRUE(first.Listen());
    first.Close();
    EXPECT_EQ(HandOverFromAnotherStart({LaunchPage::Batch, {"/a.jpg"}}, 3000), Result::NoWindow);
    InstanceChannel next(SocketPath());
    EXPECT_TRUE(next.Listen());
}

TEST_F(InstanceChannelTest, ABadMessageIsDroppedUnansweredAndTheChannelGoesOn) {
    InstanceChannel first(SocketPath());
    ASSERT_TRUE(first.Listen());
    QSignalSpy received(&first, &InstanceChannel::requestReceived);
    std::future<QByteArray> answer = std::async(std::launch::async, [this] {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (!socket.waitForConnected(3000)) return QByteArray("unconnected");
        socket.write("5\nhello");
        socket.waitForBytesWritten(3000);
        QByteArray bytes;
        while (socket.waitForReadyRead(3000)) bytes += socket.readAll();
        return bytes;
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    EXPECT_EQ(answer.get(), QByteArray());
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(HandOverFromAnotherStart({}), Result::Delivered);
}

}  // namespace
