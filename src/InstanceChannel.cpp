#include "InstanceChannel.h"

#include <QLocalSocket>
#include <memory>

#include "window/PeerUser.h"

namespace {

// The window's answer once it has the whole request.
constexpr char kTaken[] = "ok\n";
// A listening window accepts at once: the connection is made by the system, not by its loop.
constexpr int kProbeTimeoutMs = 500;

}  // namespace

InstanceChannel::InstanceChannel(QString socketPath, QObject* pParent)
    : QObject(pParent), m_socketPath(std::move(socketPath)) {
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceChannel::TakeConnection);
}

InstanceChannel::HandOverResult InstanceChannel::HandOver(const LaunchRequest& request,
                                                          int nTimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(nTimeoutMs)) return HandOverResult::NoWindow;
    // Another user's listener on the path is no window of ours: it learns nothing.
    if (!PeerIsThisUser(static_cast<int>(socket.socketDescriptor())))
        return HandOverResult::NoWindow;
    const std::string message = EncodeLaunchRequest(request);
    socket.write(message.data(), static_cast<qint64>(message.size()));
    QByteArray answer;
    while (answer.size() < static_cast<qsizetype>(sizeof kTaken - 1)) {
        if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(nTimeoutMs)) break;
        if (socket.bytesToWrite() == 0 && !socket.waitForReadyRead(nTimeoutMs)) break;
        answer += socket.readAll();
    }
    if (answer == kTaken) return HandOverResult::Delivered;
    // Closed unanswered: the window ended (was killed, crashed or quit) while it was asked.
    if (socket.state() == QLocalSocket::UnconnectedState) return HandOverResult::NoWindow;
    return HandOverResult::NoAnswer;
}

bool InstanceChannel::Listen() {
    QLocalSocket probe;
    probe.connectToServer(m_socketPath);
    if (probe.waitForConnected(kProbeTimeoutMs)) return false;  // a window listens there
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(m_socketPath);
}

void InstanceChannel::Close() {
    m_server.close();
}

void InstanceChannel::TakeConnection() {
    while (QLocalSocket* pSocket = m_server.nextPendingConnection()) {
        if (!PeerIsThisUser(static_cast<int>(pSocket->socketDescriptor()))) {
            pSocket->abort();
            pSocket->deleteLater();
            continue;
        }
        auto reader = std::make_shared<LaunchMessageReader>();
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QLocalSocket::readyRead, this,
                [this, pSocket, reader] { ReadFrom(pSocket, *reader); });
        if (pSocket->bytesAvailable() > 0) ReadFrom(pSocket, *reader);
    }
}

// A whole request is confirmed and passed on; a bad one ends the connection unanswered.
void InstanceChannel::ReadFrom(QLocalSocket* pSocket, LaunchMessageReader& reader) {
    const QByteArray bytes = pSocket->readAll();
    const auto state = reader.Feed(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (state == LaunchMessageReader::State::NeedMore) return;
    if (state == LaunchMessageReader::State::Done) pSocket->write(kTaken);
    pSocket->disconnectFromServer();
    if (state == LaunchMessageReader::State::Done) emit requestReceived(reader.Request());
}
