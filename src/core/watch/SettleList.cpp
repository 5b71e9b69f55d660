/*
 * Holds written files back until they have stopped changing. Note starts or restarts a file's
 * settle time, TakeSettled stamps each pending file again and hands over the quiet ones, and
 * NextCheck tells the caller how long to wait before asking again. The caller passes in the time.
 */
#include "watch/SettleList.h"

#include <algorithm>

void SettleList::Note(const std::string& path, Clock::time_point now) {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) {
        m_pending.erase(path);
        return;
    }
    m_pending[path] = {*stamp, now};
}

std::vector<std::string> SettleList::TakeSettled(Clock::time_point now) {
    std::vector<std::string> settled;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const std::optional<FileStamp> stamp = StampOf(it->first);
        if (!stamp) {
            it = m_pending.erase(it);
            continue;
        }
        Pending& pending = it->second;
        // Any change restarts the full settle time, even one that leaves the size alone.
        if (*stamp != pending.stamp) {
            pending = {*stamp, now};  // still being written
            ++it;
        } else if (now - pending.changed >= m_settle && IsOpenForWriting(it->first)) {
            pending.changed = now;  // a writer that pauses: its file is not complete yet
            ++it;
        } else if (now - pending.changed >= m_settle) {
            settled.push_back(it->first);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    return settled;
}

std::optional<std::chrono::milliseconds> SettleList::NextCheck(Clock::time_point now) const {
    if (m_pending.empty()) return std::nullopt;
    Clock::time_point earliest = Clock::time_point::max();
    for (const auto& [path, pending] : m_pending) earliest = std::min(earliest, pending.changed);
    // With a settle time of 2000 ms and a change 300 ms ago this is 1700 ms, cut below to 500; an
    // overdue file gives 1 ms, never zero or less.
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(earliest + m_settle - now);
    // A file still growing is looked at again within a quarter of the settle time.
    return std::clamp(wait, std::chrono::milliseconds{1},
                      std::max(m_settle / 4, std::chrono::milliseconds{1}));
}
