// Listens to the places where the desktop tells whether it wants light or dark windows: the
// freedesktop portal on the session bus (asked at start, then its SettingChanged signal), GNOME's
// setting through gsettings (asked at start, then watched while there is a session bus, for
// desktops without a portal), KDE's kdeglobals (read at start and again whenever it changes),
// QT_STYLE_OVERRIDE and the palette Qt gave the program. Which of them wins is
// DecideDesktopScheme's. Without a session bus, gsettings or the file, those places say nothing.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "theme/DesktopScheme.h"

class QDBusPendingCallWatcher;
class QDBusVariant;

struct DesktopPlaces {
    QString szBusAddress;        // the bus the portal is asked on; empty: none
    QStringList gsettings;       // a program and its arguments printing GNOME's color-scheme
    QStringList gsettingsWatch;  // one printing a line at each change of it, until ended
    QString szKdeGlobals;        // KDE's kdeglobals file
    QString szStyleOverride;     // $QT_STYLE_OVERRIDE
    QString szCurrentDesktop;    // $XDG_CURRENT_DESKTOP
    bool bUsePalette = true;     // whether the palette Qt was given counts
};

// This session's places: the session bus, `gsettings get org.gnome.desktop.interface
// color-scheme` (and `gsettings monitor` of it) when gsettings is installed,
// $XDG_CONFIG_HOME/kdeglobals (~/.config) and the environment.
DesktopPlaces SessionDesktopPlaces();

class DesktopTheme : public QObject {
    Q_OBJECT
public:
    explicit DesktopTheme(DesktopPlaces places, QObject* pParent = nullptr);
    ~DesktopTheme() override;

    ColourScheme Scheme() const { return DecideDesktopScheme(m_signals); }
    const DesktopSignals& Signals() const { return m_signals; }

signals:
    // The desktop's scheme changed.
    void changed();

private slots:
    void PortalSettingChanged(const QString& szNamespace, const QString& szKey,
                              const QDBusVariant& value);

private:
    void AskPortal();
    void PortalAnswered(QDBusPendingCallWatcher* pCall);
    void ReadGSettings();
    void WatchGSettings();
    void ReadGSettingsChanges();
    void ReadKdeGlobals();
    // Sets one place's answer and tells when the scheme changed with it.
    void Update(ColourScheme DesktopSignals::*pPlace, ColourScheme said);

    DesktopPlaces m_places;
    DesktopSignals m_signals;
    QFileSystemWatcher m_kdeWatch;
    QProcess m_gsettingsWatch;
};
