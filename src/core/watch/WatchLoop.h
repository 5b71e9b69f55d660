// A watch over folders as a source of conversion requests: the pictures present at the start
// (unless newOnly), then every file written or moved in, handed over once it has settled
// (SettleList). A file is handed over again only when it changed since (a newer version). When
// the kernel's queue overflowed, or more files wait to settle than pendingLimit, the folders
// are looked through again rather than a file missed.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct WatchSettings {
    std::vector<std::string> folders;
    bool bRecursive = false;
    std::vector<std::string> excluded;  // the run's own output folder: never taken from
    std::chrono::milliseconds settle{1000};
    bool bNewOnly = false;
    size_t nPendingLimit = 100'000;  // files waiting to settle that the watch keeps in memory
    // How long an idle watch may sleep before it looks at hooks.stopped() (a signal wakes it).
    std::chrono::milliseconds stopCheck{1000};
};

// What a watch tells its user, each program in its own words.
struct WatchNote {
    enum class Kind {
        Watching,  // the watch began on folder
        Gone,      // folder went away; it is watched again when it comes back
        Back,      // folder came back and is watched again
        Rescan,    // more files arrived than could be followed: the folders are looked through
        Failed,    // the folders cannot be watched (problem says why); the watch ends
    };
    Kind kind;
    std::string folder;   // Watching, Gone, Back: one of the folders the watch was given
    std::string problem;  // Failed
};

// The note as the command line prints it: one line, without the program's name.
std::string WatchNoteLine(const WatchNote& note);

struct WatchHooks {
    std::function<void(const std::vector<std::string>& files)> convert;  // settled files
    std::function<void(const WatchNote& note)> tell;
    std::function<bool()> stopped;  // looked at between waits
};

// Runs until hooks.stopped() is true. False, told, when the folders cannot be watched.
bool RunWatch(const WatchSettings& settings, const WatchHooks& hooks);
