// Vistrel Converter: brings up the application and its main window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Artwork.h"
#include "Dialogs.h"
#include "fmMain.h"

namespace {

const char kApplicationTitle[] = "Vistrel Converter - Convert your pictures smartly";

// Without a parent window, since it also reports failures from before the main window exists or
// while it is being destroyed.
void ShowException(const char* pszMessage) {
    AppDialogs().Message(nullptr, pszMessage, kApplicationTitle, MsgIcon::Error, MsgButtons::Ok);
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

}  // namespace

int main(int argc, char* argv[]) {
    VistrelApplication app(argc, argv);
    app.setApplicationName("vistrel");
    app.setDesktopFileName("org.vistrel.converter");
    app.setWindowIcon(AppIcon());
    // Catches what notify can't: exceptions from building or destroying the window, which happen
    // outside event delivery.
    try {
        auto* pMain = new TfmMain;
        pMain->show();
        app.exec();
        delete pMain;
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
    // Tested after the delete, because the window's destructor sets it. _Exit runs no destructors
    // or exit handlers, so nothing is torn down under the worker; it need not flush open files
    // either, hence the fflush.
    if (g_bWorkerLeftRunning) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
