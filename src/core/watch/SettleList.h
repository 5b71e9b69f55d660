// The files a watch has seen written and not yet taken: a file is settled once its stamp
// (size, time, identity) has stayed the same for the settle time since its writer last touched
// it and no writer holds it open, so that a copy still arriving over a network is not taken
// half-way.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "watch/FileStamp.h"

class SettleList {
public:
    using Clock = std::chrono::steady_clock;

    explicit SettleList(std::chrono::milliseconds settle) : m_settle(settle) {}

    // A file that was just written, moved in or found: its settle time starts again at now.
    // A path that names no regular file is dropped.
    void Note(const std::string& path, Clock::time_point now);
    // The files settled by now, in path order; they leave the list, and so do files gone.
    std::vector<std::string> TakeSettled(Clock::time_point now);
    // How long until the next file may settle; none when the list is empty.
    std::optional<std::chrono::milliseconds> NextCheck(Clock::time_point now) const;

    size_t Count() const { return m_pending.size(); }
    bool Contains(const std::string& path) const { return m_pending.contains(path); }
    void Clear() { m_pending.clear(); }

private:
    struct Pending {
        FileStamp stamp;
        Clock::time_point changed;
    };

    std::chrono::milliseconds m_settle;
    std::map<std::string, Pending> m_pending;
};
