// One window per user and display: a start that finds a window listening on the instance
// socket hands it its request and ends; otherwise it listens there itself, taking over a socket
// that a crashed window left behind, and passes on the requests later starts send.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include "window/LaunchRequest.h"

class QLocalSocket;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    enum class HandOverResult {
        Delivered,  // the running window took the request
        NoWindow,   // no window of this user listens: no socket, a dead one, one that ended
                    // meanwhile, or another user's process on the path
        NoAnswer,   // a window took the connection but did not confirm in time
    };

    explicit InstanceChannel(QString socketPath, QObject* pParent = nullptr);

    // Sends the request to the window listening on the socket, waiting at most nTimeoutMs for
    // each step.
    HandOverResult HandOver(const LaunchRequest& request, int nTimeoutMs = 3000);
    // Listens on the socket, only the user may connect; a socket file nobody listens on (left
    // by a crashed window) is replaced. False when a window listens there already or the socket
    // cannot be made.
    bool Listen();
    // Stops listening: a window on its way out takes no more requests, so that a start meanwhile
    // opens a window of its own instead of waiting for an answer that never comes.
    void Close();

signals:
    // A later start's request, once whole.
    void requestReceived(const LaunchRequest& request);

private:
    void TakeConnection();
    void ReadFrom(QLocalSocket* pSocket, LaunchMessageReader& reader);

    QString m_socketPath;
    QLocalServer m_server;
};
