/*
 * Finds out which colour scheme the desktop asks for and tells when that changes. Several sources
 * are heard: the style override, the start palette, gsettings, KDE's kdeglobals file and the
 * desktop portal, each with its own field in m_signals. The constructor reads the local sources at
 * once and asks the portal last, without waiting. Later news comes through a running gsettings
 * monitor, a file watch and a D-Bus signal, and goes through Update, which emits changed() only
 * when the result of Scheme() differs.
 */
#include "DesktopTheme.h"

#include <sys/prctl.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>

#include "Theme.h"

namespace {

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalSettings[] = "org.freedesktop.portal.Settings";
constexpr char kAppearance[] = "org.freedesktop.appearance";
// The portal and gsettings use the same key, under kAppearance and kGnomeInterface in turn.
constexpr char kColorScheme[] = "color-scheme";
constexpr char kGnomeInterface[] = "org.gnome.desktop.interface";
// gsettings answers at once; a hung one must not hold the window back.
constexpr int kGSettingsWaitMs = 2000;

// Qt hands back the existing connection when a name is used again, so the address is part of the
// name: another address gets a connection of its own.
QDBusConnection PortalBus(const QString& szAddress) {
    return QDBusConnection::connectToBus(szAddress, "vistrel-portal " + szAddress);
}

// The portal's Read wraps the value in a variant of its own.
QVariant Unwrapped(QVariant value) {
    // Read's answer arrives as a variant in a variant around the number, so the loop runs twice;
    // the value from SettingChanged is already bare and passes through unchanged.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

ColourScheme SchemeFromPortalValue(const QVariant& value) {
    bool bNumber = false;
    const qlonglong nValue = Unwrapped(value).toLongLong(&bNumber);
    return bNumber ? SchemeFromPortal(nValue) : ColourScheme::Unknown;
}

SrgbColour ToRgb(const QColor& colour) {
    return {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())};
}

}  // namespace

DesktopPlaces SessionDesktopPlaces() {
    DesktopPlaces places;
    places.szBusAddress = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString szGSettings = QStandardPaths::findExecutable("gsettings");
    // Without the program both commands stay empty, which turns off ReadGSettings and
    // WatchGSettings.
    if (!szGSettings.isEmpty()) {
        places.gsettings = {szGSettings, "get", kGnomeInterface, kColorScheme};
        places.gsettingsWatch = {szGSettings, "monitor", kGnomeInterface, kColorScheme};
    }
    places.szKdeGlobals =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kdeglobals";
    places.szStyleOverride = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    places.szCurrentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return places;
}

// The style override and the palette are read only here and set without Update. Nobody can be
// connected to changed() yet, so the owner has to ask Scheme() once after construction.
// ReadGSettings may hold this up for as long as kGSettingsWaitMs.
DesktopTheme::DesktopTheme(DesktopPlaces places, QObject* pParent)
    : QObject(pParent), m_places(std::move(places)) {
    m_signals.bKdeDesktop = IsKdeDesktop(m_places.szCurrentDesktop.toStdString());
    m_signals.styleOverride = SchemeFromStyleName(m_places.szStyleOverride.toStdString());
    if (m_places.bUsePalette) {
        const QPalette start = StartPalette();
        m_signals.palette = SchemeFromPalette(ToRgb(start.color(QPalette::Window)),
                                              ToRgb(start.color(QPalette::WindowText)));
    }
    ReadGSettings();
    WatchGSettings();
    ReadKdeGlobals();
    if (!m_places.szKdeGlobals.isEmpty()) {
        // KDE replaces the file when it writes it, which ends a watch on the file itself; its
        // folder tells of that, and of the file's creation.
        m_kdeWatch.addPath(QFileInfo(m_places.szKdeGlobals).absolutePath());
        connect(&m_kdeWatch, &QFileSystemWatcher::directoryChanged, this,
                &DesktopTheme::ReadKdeGlobals);
        connect(&m_kdeWatch, &QFileSystemWatcher::fileChanged, this, &DesktopTheme::ReadKdeGlobals);
    }
    AskPortal();
}

// Asked without waiting: the answer, or a later change, switches the windows when it comes.
void DesktopTheme::AskPortal() {
    if (m_places.szBusAddress.isEmpty()) return;
    QDBusConnection bus = PortalBus(m_places.szBusAddress);
    if (!bus.isConnected()) return;
    // The signal's slot takes a variant, which the bus finds only once its type is registered.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the value is asked for, so that a change in between is not missed. The
    // slot is matched by its text at run time: a changed name or parameter in PortalSettingChanged
    // still compiles, but the signal no longer arrives.
    bus.connect(kPortalService, kPortalPath, kPortalSettings, "SettingChanged", this,
                SLOT(PortalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, "Read");
    read << QString(kAppearance) << QString(kColorScheme);
    auto* pCall = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(pCall, &QDBusPendingCallWatcher::finished, this, &DesktopTheme::PortalAnswered);
}

void DesktopTheme::PortalAnswered(QDBusPendingCallWatcher* pCall) {
    // Deleted later, not here, because the watcher is still sending the signal that called this.
    pCall->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *pCall;
    if (reply.isError()) return;  // no portal, or one without the setting
    Update(&DesktopSignals::portal, SchemeFromPortalValue(reply.argumentAt(0)));
}

void DesktopTheme::PortalSettingChanged(const QString& szNamespace, const QString& szKey,
                                        const QDBusVariant& value) {
    if (szNamespace != kAppearance || szKey != kColorScheme) return;
    Update(&DesktopSignals::portal, SchemeFromPortalValue(value.variant()));
}

void DesktopTheme::ReadGSettings() {
    if (m_places.gsettings.isEmpty()) return;
    QProcess gsettings;
    gsettings.start(m_places.gsettings.first(), m_places.gsettings.mid(1), QIODevice::ReadOnly);
    // A failed start also ends up here. The second wait lets the killed process end before its
    // QProcess goes out of scope; the field keeps its earlier value.
    if (!gsettings.waitForFinished(kGSettingsWaitMs)) {
        gsettings.kill();
        gsettings.waitForFinished();
        return;
    }
    if (gsettings.exitStatus() != QProcess::NormalExit || gsettings.exitCode() != 0) return;
    Update(&DesktopSignals::gsettings,
           SchemeFromGSettings(gsettings.readAllStandardOutput().toStdString()));
}

DesktopTheme::~DesktopTheme() {
    // The monitor does not end by itself, and QProcess must not be destroyed while its process
    // runs.
    m_gsettingsWatch.kill();
    m_gsettingsWatch.waitForFinished();
}

// GNOME's setting changes reach gsettings through the session bus: without one it never tells.
void DesktopTheme::WatchGSettings() {
    if (m_places.gsettingsWatch.isEmpty() || m_places.szBusAddress.isEmpty()) return;
    connect(&m_gsettingsWatch, &QProcess::readyReadStandardOutput, this,
            &DesktopTheme::ReadGSettingsChanges);
    // It runs for the window's life: a window that is killed or crashes takes it along.
    m_gsettingsWatch.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_gsettingsWatch.start(m_places.gsettingsWatch.first(), m_places.gsettingsWatch.mid(1),
                           QIODevice::ReadOnly);
}

void DesktopTheme::ReadGSettingsChanges() {
    // One signal can bring several lines or part of one. Whole lines are applied in order, so the
    // last one counts; an unfinished one stays buffered. The monitor puts the key before the
    // value, unlike "get", hence the separate parser.
    while (m_gsettingsWatch.canReadLine()) {
        const QByteArray line = m_gsettingsWatch.readLine();
        Update(&DesktopSignals::gsettings, SchemeFromGSettingsChange(line.toStdString()));
    }
}

void DesktopTheme::ReadKdeGlobals() {
    if (m_places.szKdeGlobals.isEmpty()) return;
    QFile file(m_places.szKdeGlobals);
    const bool bRead = file.open(QIODevice::ReadOnly);
    // A missing or unreadable file takes back what it said before, unlike a failed gsettings call.
    Update(&DesktopSignals::kdeGlobals,
           bRead ? SchemeFromKdeGlobals(file.readAll().toStdString()) : ColourScheme::Unknown);
    // The watcher forgets a file that was replaced or deleted, so the new one is added here, after
    // the folder's signal led to this read.
    if (bRead && !m_kdeWatch.files().contains(m_places.szKdeGlobals)) {
        m_kdeWatch.addPath(m_places.szKdeGlobals);
    }
}

// The old result has to be taken before the field is overwritten. A source that changes its answer
// without changing the outcome stays silent, and listeners to changed() already see the new value.
void DesktopTheme::Update(ColourScheme DesktopSignals::*pPlace, ColourScheme said) {
    const ColourScheme before = Scheme();
    m_signals.*pPlace = said;
    if (Scheme() != before) emit changed();
}
