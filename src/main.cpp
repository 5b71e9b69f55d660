// Vistrel Converter: brings up the application and its main window, or hands what it was asked
// to open to the window already running.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Artwork.h"
#include "Dialogs.h"
#include "InstanceChannel.h"
#include "LanguageTranslators.h"
#include "VistrelVersion.h"
#include "fmMain.h"
#include "settings/AppSettings.h"
#include "text/LanguageChoice.h"
#include "text/TranslationFolders.h"
#include "window/InstanceName.h"
#include "window/LaunchRequest.h"

namespace {

const char kApplicationTitle[] =
    QT_TRANSLATE_NOOP("main", "Vistrel Converter - Convert your pictures smartly");
constexpr int kUsageStatus = 2;

void ShowException(const char* pszMessage) {
    AppDialogs().Message(nullptr, pszMessage,
                         QCoreApplication::translate("main", kApplicationTitle), MsgIcon::Error,
                         MsgButtons::Ok);
}

// An exception that escapes a handler is shown, and the event loop goes on.
class VistrelApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* pReceiver, QEvent* pEvent) override {
        try {
            return QApplication::notify(pReceiver, pEvent);
        } catch (const std::exception& error) {
            ShowException(error.what());
        } catch (...) {
            ShowException("");
        }
        // The event counts as not handled.
        return false;
    }
};

// The arguments after the program's name.
LaunchArguments ParseArguments(const QStringList& arguments) {
    std::vector<std::string> args;
    for (qsizetype n = 1; n < arguments.size(); ++n) args.push_back(arguments[n].toStdString());
    return ParseLaunchArguments(args, QDir::currentPath().toStdString());
}

// Whether Qt has a platform to show windows on; without one the application cannot be made.
bool HasDisplay() {
    for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* pszValue = std::getenv(pszName);
        if (pszValue && *pszValue) return true;
    }
    return false;
}

int UsageError(const LaunchArguments& parsed) {
    std::fprintf(stderr, "vistrel: %s\n%s", parsed.error.c_str(), kLaunchUsage);
    return kUsageStatus;
}

// --help and --version print and end the program; true when one did.
bool PrintedHelpOrVersion(const LaunchArguments& parsed) {
    if (!parsed.error.empty()) return false;
    if (parsed.bHelp) {
        std::fputs(kLaunchUsage, stdout);
        return true;
    }
    if (parsed.bVersion) {
        std::printf("vistrel %s\n", kVistrelVersion);
        return true;
    }
    return false;
}

void RunWindow(QApplication& app, InstanceChannel& channel, const LaunchRequest& request) {
    try {
        auto* pMain = new TfmMain;
        QObject::connect(&channel, &InstanceChannel::requestReceived, pMain,
                         &TfmMain::OpenFromOutside);
        pMain->show();
        pMain->OpenFromOutside(request);
        app.exec();
        channel.Close();  // the window is on its way out
        delete pMain;
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before the application, which needs a display: the options as given, Qt's own (which only
    // the application takes out) making this look fail while there is a display.
    QStringList given;
    for (int n = 0; n < argc; ++n) given << QString::fromLocal8Bit(argv[n]);
    const LaunchArguments early = ParseArguments(given);
    if (PrintedHelpOrVersion(early)) return 0;
    if (!early.error.empty() && !HasDisplay()) return UsageError(early);

    VistrelApplication app(argc, argv);
    app.setApplicationName("vistrel");
    app.setDesktopFileName("org.vistrel.converter");
    app.setWindowIcon(AppIcon());
    const LaunchArguments parsed = ParseArguments(app.arguments());
    if (!parsed.error.empty()) return UsageError(parsed);
    if (PrintedHelpOrVersion(parsed)) return 0;
    InstanceChannel channel(QString::fromStdString(ThisInstanceSocketPath()));
    switch (channel.HandOver(parsed.request)) {
        case InstanceChannel::HandOverResult::Delivered:
            return 0;
        case InstanceChannel::HandOverResult::NoAnswer:
            std::fputs("vistrel: the window already open does not answer\n", stderr);
            return 1;
        case InstanceChannel::HandOverResult::NoWindow:
            break;
    }
    // Without the socket the window still runs; later starts then open windows of their own.
    channel.Listen();
    // The language is known before the window makes its texts: the settings are read for it.
    LoadSettings();
    const LanguageTranslators translators(
        ChooseLanguage(AppSettings.Language, LocaleEnvironment::FromProcess()),
        ProgramTranslationFolders());
    RunWindow(app, channel, parsed.request);
    if (g_bWorkerLeftRunning) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
