// The batch worker shared by the user's runs and a watch's conversions: which run it does next.
//
// The worker does one run at a time. The watch's pictures wait as rows, each row once, in the
// order they arrived. The user's run goes first: asked for while the watch's conversion is under
// way, it is due, and starts once that conversion has written the pictures in progress (its
// caller asks the conversion to stop); the rows the conversion did not reach wait again, ahead
// of later arrivals. While a folder is watched the rows the watch took are its own: the user's
// runs leave them to it, so that no picture is converted twice and their results stay. Once the
// watch ends they are rows like any other, and the rows still waiting are dropped.
#pragma once

#include <set>

#include "catalogue/PicRows.h"

class WatchRunQueue {
public:
    enum class Run { None, User, Watch };

    void WatchStarted();
    void WatchEnded();
    bool Watching() const { return m_bWatching; }
    // The run the worker is doing: None when it is free.
    Run Busy() const { return m_busy; }

    // The watch took the rows: new ones or newer versions of listed ones. Ignored unless watching.
    void Arrive(const PicRowSnapshot& rows);
    // A watch's conversion ended before it reached the row: it waits again when this watch took
    // it.
    void NotReached(const PicRowPtr& row);
    bool IsWatchRow(const PicRowPtr& row) const { return m_watchRows.contains(row); }
    // The rows of the list a user's run takes: those not the watch's own.
    PicRowSnapshot UserRows(const PicRowSnapshot& listed) const;

    // The user asks for a run while none of theirs is under way or due: true when the worker
    // is free and the run is to start now; false when it is due after the watch's conversion.
    bool AskUserRun();
    bool UserRunDue() const { return m_bUserDue; }
    // The user called off the run that was due.
    void CancelUserRun() { m_bUserDue = false; }

    // The worker is free: the run to start now (the user's when due, else the watch's when
    // rows wait), marked as busy; None when nothing is to run or the worker is busy.
    Run StartNext();
    // The rows waiting, for the watch's run StartNext began.
    PicRowSnapshot TakeWaiting();
    // The worker's run has ended.
    void Finished() { m_busy = Run::None; }

private:
    bool Waits(const PicRowPtr& row) const;

    bool m_bWatching = false;
    bool m_bUserDue = false;
    Run m_busy = Run::None;
    PicRowSnapshot m_waiting;         // arrived, in their order
    PicRowSnapshot m_notReached;      // left by the watch's last run: they go first
    std::set<PicRowPtr> m_watchRows;  // taken by the watch since it started
};
