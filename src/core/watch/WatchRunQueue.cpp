/*
 * Picks the one worker's next run from a busy mark, a flag for a due user's run and two lists of
 * waiting rows. StartNext sets the mark and Finished clears it, so no run starts until the one
 * before has been reported as ended.
 */
#include "watch/WatchRunQueue.h"

#include <algorithm>

void WatchRunQueue::WatchStarted() {
    m_bWatching = true;
    m_waiting.clear();
    m_notReached.clear();
    m_watchRows.clear();
}

void WatchRunQueue::WatchEnded() {
    m_bWatching = false;
    m_waiting.clear();
    m_notReached.clear();
    m_watchRows.clear();
}

bool WatchRunQueue::Waits(const PicRowPtr& row) const {
    const auto In = [&row](const PicRowSnapshot& rows) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    return In(m_waiting) || In(m_notReached);
}

void WatchRunQueue::Arrive(const PicRowSnapshot& rows) {
    if (!m_bWatching) return;
    for (const PicRowPtr& row : rows) {
        // A row that TakeWaiting already handed out no longer waits, so arriving again queues it
        // anew.
        m_watchRows.insert(row);
        if (!Waits(row)) m_waiting.push_back(row);
    }
}

void WatchRunQueue::NotReached(const PicRowPtr& row) {
    if (!IsWatchRow(row) || Waits(row)) return;  // a row of an earlier watch is not this one's
    m_notReached.push_back(row);
}

PicRowSnapshot WatchRunQueue::UserRows(const PicRowSnapshot& listed) const {
    PicRowSnapshot rows;
    for (const PicRowPtr& row : listed) {
        if (!IsWatchRow(row)) rows.push_back(row);
    }
    return rows;
}

bool WatchRunQueue::AskUserRun() {
    m_bUserDue = true;
    return StartNext() == Run::User;
}

WatchRunQueue::Run WatchRunQueue::StartNext() {
    // m_bUserDue stays set here, so the due run starts at the first StartNext after Finished.
    if (m_busy != Run::None) return Run::None;
    if (m_bUserDue) {
        m_bUserDue = false;
        m_busy = Run::User;
    } else if (!m_waiting.empty() || !m_notReached.empty()) {
        m_busy = Run::Watch;
    }
    return m_busy;
}

PicRowSnapshot WatchRunQueue::TakeWaiting() {
    PicRowSnapshot rows = std::move(m_notReached);
    rows.insert(rows.end(), m_waiting.begin(), m_waiting.end());
    // A moved-from vector has no promised content, hence the clear.
    m_notReached.clear();
    m_waiting.clear();
    return rows;
}
