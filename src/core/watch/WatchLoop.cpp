#include "watch/WatchLoop.h"

#include <map>

#include "watch/FileStamp.h"
#include "watch/FolderWatch.h"
#include "watch/SettleList.h"

namespace {

// How long an idle watch sleeps between looks at the stop request.
constexpr std::chrono::milliseconds kIdleWait{1000};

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

void NoteAll(SettleList& pending, const std::vector<std::string>& files) {
    const auto now = SettleList::Clock::now();
    for (const std::string& file : files) pending.Note(file, now);
}

void TellFolders(const WatchNews& news, const WatchHooks& hooks) {
    for (const std::string& folder : news.gone)
        hooks.tell("the folder \"" + folder + "\" is gone; it is watched again when it comes back");
    for (const std::string& folder : news.back)
        hooks.tell("the folder \"" + folder + "\" is back and watched again");
}

}  // namespace

bool RunWatch(const WatchSettings& settings, const WatchHooks& hooks) {
    FolderWatch watch(settings.folders, settings.bRecursive, settings.excluded);
    if (!watch.Problem().empty()) {
        hooks.tell(watch.Problem());
        return false;
    }
    SettleList pending(settings.settle);
    TakenFiles taken;
    const std::vector<std::string> present = watch.Scan();
    if (settings.bNewOnly)
        taken.Take(present);
    else
        NoteAll(pending, present);
    for (const std::string& folder : settings.folders) hooks.tell("watching \"" + folder + "\"");
    while (!hooks.stopped()) {
        const WatchNews news =
            watch.Wait(pending.NextCheck(SettleList::Clock::now()).value_or(kIdleWait));
        TellFolders(news, hooks);
        if (news.bOverflow || pending.Count() + news.files.size() > settings.nPendingLimit) {
            hooks.tell(
                "more files arrived than could be followed; the folders are looked through again");
            pending.Clear();
            NoteAll(pending, taken.Fresh(watch.Scan()));
        } else {
            NoteAll(pending, news.files);
        }
        const std::vector<std::string> settled =
            taken.Take(pending.TakeSettled(SettleList::Clock::now()));
        if (!settled.empty()) hooks.convert(settled);
    }
    return true;
}
