// Running one piece of work on several threads at once, without Qt.
#pragma once

#include <functional>

// The hardware threads this process may run on (its CPU affinity, which taskset and containers
// narrow); at least 1.
int HardwareThreads();

// Makes the calling thread yield to the user-interface thread when they compete for a core:
// background work on pictures must not make the window wait.
void LowerThreadPriority();

// Runs body on nThreads threads, the calling thread among them, and returns when every one has
// returned. Threads that cannot be made are done without: body then runs on fewer.
void RunOnThreads(int nThreads, const std::function<void()>& body);
