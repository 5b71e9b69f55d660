// SIGINT and SIGTERM ask the run to stop: the pictures in progress are finished first.
#pragma once

// Installs the handlers; a second signal of the same kind ends the program at once, as usual.
void CatchStopSignals();
// The signal received since CatchStopSignals, or 0.
int StopSignal();
// The exit status that tells the signal: 128 + its number (130 for SIGINT, 143 for SIGTERM).
inline int SignalStatus(int nSignal) {
    return 128 + nSignal;
}
