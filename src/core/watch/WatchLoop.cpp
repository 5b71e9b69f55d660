#include "watch/WatchLoop.h"

#include <map>

#include "watch/FileStamp.h"
#include "watch/FolderWatch.h"
#include "watch/SettleList.h"

namespace {

// The versions of files handed over, so that a rescan takes only what changed.
class TakenFiles {
public:
    // The files not handed over in the version they have now.
    std::vector<std::string> Fresh(const std::vector<std::string>& files) const {
        std::vector<std::string> fresh;
        for (const std::string& file : files) {
            const std::optional<FileStamp> stamp = StampOf(file);
            const auto found = m_stamps.find(file);
            if (stamp && (found == m_stamps.end() || found->second != *stamp))
                fresh.push_back(file);
        }
        return fresh;
    }
    // The fresh ones among the files, remembered as handed over.
    std::vector<std::string> Take(const std::vector<std::string>& files) {
        std::vector<std::string> fresh = Fresh(files);
        for (const std::string& file : fresh) {
            if (const std::optional<FileStamp> stamp = StampOf(file)) m_stamps[file] = *stamp;
        }
        return fresh;
    }

private:
    std::map<std::string, FileStamp> m_stamps;
};

// The files waiting to settle, at most nLimit: files past it wait for a rescan.
class Arrivals {
public:
    Arrivals(std::chrono::milliseconds settle, size_t nLimit)
        : m_pending(settle), m_nLimit(nLimit) {}

    // True when every file could be noted; else a rescan is due.
    bool Note(const std::vector<std::string>& files) {
        const auto now = SettleList::Clock::now();
        for (const std::string& file : files) {
            if (m_pending.Count() >= m_nLimit) return false;
            m_pending.Note(file, now);
        }
        return true;
    }
    // Notes the files not waiting already (their settle time goes on); as Note.
    bool NoteUnlisted(const std::vector<std::string>& files) {
        std::vector<std::string> fresh;
        for (const std::string& file : files) {
            if (!m_pending.Contains(file)) fresh.push_back(file);
        }
        return Note(fresh);
    }
    bool HasRoom() const { return m_pending.Count() < m_nLimit; }
    SettleList& Pending() { return m_pending; }

private:
    SettleList m_pending;
    size_t m_nLimit;
};

void TellFolders(const WatchNews& news, const WatchHooks& hooks) {
    for (const std::string& folder : news.gone) hooks.tell({WatchNote::Kind::Gone, folder, {}});
    for (const std::string& folder : news.back) hooks.tell({WatchNote::Kind::Back, folder, {}});
}

}  // namespace

std::string WatchNoteLine(const WatchNote& note) {
    switch (note.kind) {
        case WatchNote::Kind::Watching:
            return "watching \"" + note.folder + "\"";
        case WatchNote::Kind::Gone:
            return "the folder \"" + note.folder +
                   "\" is gone; it is watched again when it comes back";
        case WatchNote::Kind::Back:
            return "the folder \"" + note.folder + "\" is back and watched again";
        case WatchNote::Kind::Rescan:
            return "more files arrived than could be followed; the folders are looked through "
                   "again";
        case WatchNote::Kind::Failed:
            break;
    }
    return note.problem;
}

bool RunWatch(const WatchSettings& settings, const WatchHooks& hooks) {
    FolderWatch watch(settings.folders, settings.bRecursive, settings.excluded);
    if (!watch.Problem().empty()) {
        hooks.tell({WatchNote::Kind::Failed, {}, watch.Problem()});
        return false;
    }
    Arrivals arrivals(settings.settle, settings.nPendingLimit);
    TakenFiles taken;
    const std::vector<std::string> present = watch.Scan();
    bool bRescanDue = false;
    if (settings.bNewOnly)
        taken.Take(present);
    else
        bRescanDue = !arrivals.Note(present);
    for (const std::string& folder : settings.folders)
        hooks.tell({WatchNote::Kind::Watching, folder, {}});
    while (!hooks.stopped()) {
        const auto next = arrivals.Pending().NextCheck(SettleList::Clock::now());
        const WatchNews news = watch.Wait(next.value_or(settings.stopCheck));
        TellFolders(news, hooks);
        if ((news.bOverflow || !arrivals.Note(news.files)) && !bRescanDue) {
            hooks.tell({WatchNote::Kind::Rescan, {}, {}});
            bRescanDue = true;
        }
        const std::vector<std::string> settled =
            taken.Take(arrivals.Pending().TakeSettled(SettleList::Clock::now()));
        if (!settled.empty()) hooks.convert(settled);
        // Once those waiting have gone, so that the rescan finds room for what was missed.
        if (bRescanDue && arrivals.HasRoom())
            bRescanDue = !arrivals.NoteUnlisted(taken.Fresh(watch.Scan()));
    }
    return true;
}
