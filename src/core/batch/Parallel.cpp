#include "batch/Parallel.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <vector>

int HardwareThreads() {
    // The cores this process may run on: under taskset or a container's cpuset they are fewer
    // than the machine's, and more workers than cores only contend.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        return CPU_COUNT(&allowed);
    }
    const unsigned nThreads = std::thread::hardware_concurrency();
    return nThreads == 0 ? 1 : static_cast<int>(nThreads);
}

void LowerThreadPriority() {
    // On Linux a nice value belongs to one thread; raising it needs no privilege. Failing
    // leaves the thread as it was, which is only slower to yield.
    constexpr int kBackgroundNice = 10;
    const auto nThread = static_cast<id_t>(syscall(SYS_gettid));
    const int nNow = getpriority(PRIO_PROCESS, nThread);
    if (nNow < kBackgroundNice) setpriority(PRIO_PROCESS, nThread, kBackgroundNice);
}

void RunOnThreads(int nThreads, const std::function<void()>& body) {
    std::vector<std::thread> helpers;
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
