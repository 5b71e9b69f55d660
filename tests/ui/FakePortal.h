// A session bus of its own (a dbus-daemon started for the test) with a stand-in for the desktop
// portal's Settings interface on it: it answers Read for the colour scheme and sends
// SettingChanged when told to.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <memory>

class FakePortalObject;

class FakePortal {
public:
    // Starts the bus and offers the portal with nScheme (0 none, 1 dark, 2 light) as its
    // answer; Address() is empty when dbus-daemon could not be started.
    explicit FakePortal(uint32_t nScheme);
    ~FakePortal();

    QString Address() const { return m_szAddress; }
    // Changes the answer and sends SettingChanged, as the portal does when the user switches.
    void Change(uint32_t nScheme);

private:
    QProcess m_daemon;
    QString m_szAddress;
    std::unique_ptr<FakePortalObject> m_pObject;
};
