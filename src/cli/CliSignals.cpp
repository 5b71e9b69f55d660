#include "CliSignals.h"

#include <signal.h>

namespace {

volatile sig_atomic_t g_nSignal = 0;

void OnStopSignal(int nSignal) {
    g_nSignal = nSignal;
}

void Catch(int nSignal) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the handler once; the next one ends the program
    sigaction(nSignal, &action, nullptr);
}

}  // namespace

void CatchStopSignals() {
    Catch(SIGINT);
    Catch(SIGTERM);
}

int StopSignal() {
    return g_nSignal;
}
