/*
 * Runs one body on several threads at once, the caller's included, and returns when they have
 * finished.
 */
#include "Parallel.h"

#include <system_error>
#include <thread>
#include <vector>

int HardwareThreads() {
    const unsigned nThreads = std::thread::hardware_concurrency();
    return nThreads == 0 ? 1 : static_cast<int>(nThreads);
}

void RunOnThreads(int nThreads, const std::function<void()>& body) {
    std::vector<std::thread> helpers;
    // Counts from 1 because the calling thread runs the body too.
    for (int n = 1; n < nThreads; ++n) {
        try {
            helpers.emplace_back(body);
        } catch (const std::system_error&) {
            break;  // the threads made so far share the work
        }
    }
    body();
    for (std::thread& helper : helpers) helper.join();
}
