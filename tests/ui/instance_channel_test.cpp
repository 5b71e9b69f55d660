// A second start handing its request to the window listening on the instance socket: the
// request arrives whole, a socket left by a crashed window is taken over, a window that takes
// the connection but never answers is told apart from none, and one that ends meanwhile is none;
// another user on the socket's path neither gets a request nor gives one.
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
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

// ---- another user on the socket's path ----

// A folder in /tmp any user may write in, as /tmp itself is: where another user could be first.
class SharedFolder {
public:
    SharedFolder() {
        char name[] = "/tmp/vistrel-peer-XXXXXX";
        if (mkdtemp(name) && chmod(name, 0777) == 0) m_path = name;
    }
    ~SharedFolder() {
        if (!m_path.empty()) std::filesystem::remove_all(m_path);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

constexpr uid_t kNobody = 65534;

// A process of user nobody that serves the socket's path or connects to it (sending request);
// it writes to the pipe how many bytes it got from the other side, then ends.
pid_t RunAsNobody(const std::string& socketPath, bool bServe, const std::string& request,
                  int reportFd) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const auto* pAddress = reinterpret_cast<sockaddr*>(&address);
    if (bServe) {
        if (bind(fd, pAddress, sizeof address) != 0 || listen(fd, 4) != 0) _exit(3);
        fd = accept(fd, nullptr, nullptr);
    } else if (connect(fd, pAddress, sizeof address) != 0) {
        _exit(4);
    }
    if (!request.empty()) (void)!write(fd, request.data(), request.size());
    if (bServe) (void)!write(fd, "ok\n", 3);  // whatever it was sent
    char buffer[4096];
    pollfd wait{fd, POLLIN, 0};
    ssize_t nGot = 0;
    while (poll(&wait, 1, 2000) > 0) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        nGot += n;
    }
    (void)!write(reportFd, &nGot, sizeof nGot);
    _exit(0);
}

class OtherUserTest : public InstanceChannelTest {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
        ASSERT_FALSE(m_shared.Path().empty());
        ASSERT_EQ(pipe(m_report), 0);
    }
    void TearDown() override {
        if (m_pid > 0) waitpid(m_pid, nullptr, 0);
        for (const int fd : m_report) close(fd);
    }
    QString SharedSocket() const { return QString::fromStdString(m_shared.Path() + "/w.socket"); }
    ssize_t BytesNobodyGot() {
        ssize_t nGot = -1;
        pollfd wait{m_report[0], POLLIN, 0};
        if (poll(&wait, 1, 10000) > 0) (void)!read(m_report[0], &nGot, sizeof nGot);
        return nGot;
    }

    SharedFolder m_shared;
    int m_report[2] = {-1, -1};
    pid_t m_pid = -1;
};

// Another user listening where the window would is not the window: nothing is sent to it.
TEST_F(OtherUserTest, AnotherUsersListenerGetsNoRequest) {
    m_pid = RunAsNobody(SharedSocket().toStdString(), true, {}, m_report[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Exists(SharedSocket().toStdString()); }, 5000));
    InstanceChannel start(SharedSocket());
    EXPECT_EQ(start.HandOver({LaunchPage::Batch, {"/private/a.jpg"}}, 2000), Result::NoWindow);
    EXPECT_EQ(BytesNobodyGot(), 0);
}

// The window takes requests from its own user only, even when its socket file lets others in.
TEST_F(OtherUserTest, TheWindowTakesNoRequestFromAnotherUser) {
    InstanceChannel window(SharedSocket());
    ASSERT_TRUE(window.Listen());
    ASSERT_EQ(chmod(SharedSocket().toStdString().c_str(), 0777), 0);
    QSignalSpy received(&window, &InstanceChannel::requestReceived);
    const std::string request = EncodeLaunchRequest({LaunchPage::Batch, {"/etc/shadow"}});
    m_pid = RunAsNobody(SharedSocket().toStdString(), false, request, m_report[1]);
    ssize_t nGot = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pollfd wait{m_report[0], POLLIN, 0};
            if (poll(&wait, 1, 0) > 0) (void)!read(m_report[0], &nGot, sizeof nGot);
            return nGot >= 0;
        },
        10000));
    EXPECT_EQ(nGot, 0);  // no "ok"
    EXPECT_TRUE(received.isEmpty());
}

}  // namespace
