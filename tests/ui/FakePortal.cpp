/*
 * Runs a private dbus-daemon and answers on it as the desktop portal, so that a colour scheme can
 * be read and switched without the real session bus. The constructor starts the daemon, reads the
 * address from its output and registers the object there; the scheme to answer with is kept in
 * that object, where Change replaces it.
 */
#include "FakePortal.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

namespace {

constexpr char kService[] = "org.freedesktop.portal.Desktop";
constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kInterface[] = "org.freedesktop.portal.Settings";
constexpr char kConnection[] = "fake-portal";

// The portal wraps the value in a variant of its own.
QVariant Answer(uint32_t nScheme) {
    return QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(nScheme))));
}

}  // namespace

class FakePortalObject : public QDBusVirtualObject {
public:
    uint32_t m_nScheme = 0;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != kInterface || message.member() != "Read") return false;
        const QList<QVariant> args = message.arguments();
        if (args.size() != 2 || args[0].toString() != "org.freedesktop.appearance" ||
            args[1].toString() != "color-scheme") {
            return connection.send(message.createErrorReply("org.freedesktop.portal.Error.NotFound",
                                                            "no such setting"));
        }
        return connection.send(message.createReply(Answer(m_nScheme)));
    }
};

FakePortal::FakePortal(uint32_t nScheme) : m_pObject(std::make_unique<FakePortalObject>()) {
    m_pObject->m_nScheme = nScheme;
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(5000)) return;
    const QString szAddress = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QDBusConnection bus = QDBusConnection::connectToBus(szAddress, kConnection);
    // The object goes on the bus before the service name, so whoever sees the name can already
    // call it.
    if (!bus.isConnected() || !bus.registerVirtualObject(kPath, m_pObject.get()) ||
        !bus.registerService(kService))
        return;
    // Set last: a non-empty address means that each step above succeeded.
    m_szAddress = szAddress;
}

FakePortal::~FakePortal() {
    // Ends the registration before m_pObject is destroyed and while the daemon has not yet been
    // told to stop.
    QDBusConnection::disconnectFromBus(kConnection);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

void FakePortal::Change(uint32_t nScheme) {
    // Stored before the signal goes out, so a client that reads again on the signal gets the new
    // scheme. The signal carries one variant where Read's answer has two.
    m_pObject->m_nScheme = nScheme;
    QDBusMessage changed = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
    changed << QString("org.freedesktop.appearance") << QString("color-scheme")
            << QVariant::fromValue(QDBusVariant(nScheme));
    QDBusConnection(kConnection).send(changed);
}
