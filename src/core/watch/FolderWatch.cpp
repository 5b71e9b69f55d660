/*
 * Keeps inotify watches on the roots, and on their subfolders when recursive, and turns the
 * kernel's events into WatchNews. The constructor sets the watches without reporting pictures
 * already there; Scan lists those on request. Each Wait reads the queued events, then checks that
 * the root paths still name the folders that were watched, then looks for lost roots that have
 * returned. m_folders leads from an event's descriptor to its path, and a root stays in m_missing
 * from its loss until LookForMissing watches it again.
 */
#include "watch/FolderWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "catalogue/PictureTypes.h"
#include "watch/FolderPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::chrono::milliseconds kMissingPoll{500};

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The folder the path names now; none when it names no folder.
std::optional<FolderIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FolderIdentity{uint64_t{info.st_dev}, uint64_t{info.st_ino}};
}

}  // namespace

FolderWatch::FolderWatch(std::vector<std::string> roots, bool bRecursive,
                         std::vector<std::string> excluded)
    : m_bRecursive(bRecursive), m_roots(std::move(roots)) {
    // Made canonical once, as IsInFolder compares strings and IsExcluded canonicalises the folder
    // it asks about.
    for (const std::string& folder : excluded) m_excluded.push_back(CanonicalPath(folder));
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        m_problem = std::string("inotify cannot be used: ") + std::strerror(errno);
        return;
    }
    for (const std::string& root : m_roots) {
        if (!IsFolder(root)) {
            m_problem = "\"" + root + "\" is no folder";
            return;
        }
        WatchRoot(root, nullptr);
    }
}

FolderWatch::~FolderWatch() {
    if (m_fd >= 0) close(m_fd);
}

bool FolderWatch::IsExcluded(const std::string& folder) const {
    const std::string canonical = CanonicalPath(folder);
    return std::any_of(m_excluded.begin(), m_excluded.end(), [&](const std::string& excluded) {
        return IsInFolder(canonical, excluded);
    });
}

// Watches the folder (and its subfolders when recursive) before listing it, so that no file
// arriving in between is missed; the files found go to pFound.
void FolderWatch::AddTree(const std::string& folder, std::vector<std::string>* pFound) {
    // Returning here leaves out the whole subtree, since subfolders are reached only through this
    // call.
    if (IsExcluded(folder)) return;
    const int wd = inotify_add_watch(m_fd, folder.c_str(), kFolderEvents);
    if (wd < 0) {
        // The first problem is kept. A folder that vanished before it could be watched is no
        // problem, so ENOENT is passed over.
        if (m_problem.empty() && errno != ENOENT)
            m_problem = "\"" + folder + "\" cannot be watched: " + std::strerror(errno);
        return;
    }
    // inotify returns the existing descriptor for a folder it already watches, so a subfolder
    // moved within the tree has its old path replaced by the new one here.
    m_folders[wd] = folder;
    std::error_code error;
    // A failed increment ends the listing quietly. An error on a single entry does not, because
    // the next successful increment clears it.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string path = it->path().string();
        if (it->is_directory(error)) {
            if (m_bRecursive) AddTree(path, pFound);
        } else if (pFound && it->is_regular_file(error) && HasPictureExtension(path)) {
            pFound->push_back(path);
        }
    }
}

void FolderWatch::WatchRoot(const std::string& root, std::vector<std::string>* pFound) {
    // The identity is taken before the watch is set: if the folder is swapped in between, the
    // recorded identity no longer matches and LookForMovedRoots notices at the next Wait.
    if (const std::optional<FolderIdentity> identity = IdentityOf(root))
        m_rootIdentities[root] = *identity;
    AddTree(root, pFound);
}

void FolderWatch::ForgetTree(const std::string& root) {
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        if (!IsInFolder(it->second, root)) {
            ++it;
            continue;
        }
        // Removing a watch queues an IN_IGNORED event; its descriptor is gone from m_folders by
        // then, so ReadEvents skips it.
        inotify_rm_watch(m_fd, it->first);
        it = m_folders.erase(it);
    }
}

void FolderWatch::ListTree(const std::string& folder, std::vector<std::string>& files) const {
    if (IsExcluded(folder)) return;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error)) {
            if (m_bRecursive) ListTree(it->path().string(), files);
        } else if (it->is_regular_file(error) && HasPictureExtension(it->path().string())) {
            files.push_back(it->path().string());
        }
    }
}

std::vector<std::string> FolderWatch::Scan() const {
    std::vector<std::string> files;
    for (const std::string& root : m_roots) {
        // A lost root is left out until LookForMissing has watched it again.
        if (!m_missing.contains(root)) ListTree(root, files);
    }
    return files;
}

WatchNews FolderWatch::Wait(std::chrono::milliseconds timeout) {
    WatchNews news;
    // A root that returns sends no event, as nothing watches its parent for it, so the wait is cut
    // to 500 ms to look again.
    if (!m_missing.empty()) timeout = std::min(timeout, kMissingPoll);
    pollfd waiting{m_fd, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(timeout.count())) > 0) ReadEvents(news);
    // Runs before LookForMissing, so a root replaced by another folder at the same path is
    // reported in both gone and back by one Wait, and its new contents are listed.
    LookForMovedRoots(news);
    LookForMissing(news);
    return news;
}

void FolderWatch::ReadEvents(WatchNews& news) {
    alignas(inotify_event) char buffer[64 * 1024];
    // The descriptor does not block, so read fails once the queue is empty and the loop ends.
    for (ssize_t nRead; (nRead = read(m_fd, buffer, sizeof buffer)) > 0;) {
        for (const char* p = buffer; p < buffer + nRead;) {
            const auto* pEvent = reinterpret_cast<const inotify_event*>(p);
            p += sizeof(inotify_event) + pEvent->len;
            // Tested before the lookup because an overflow event carries descriptor -1, which
            // belongs to no folder.
            if (pEvent->mask & IN_Q_OVERFLOW) news.bOverflow = true;
            const auto found = m_folders.find(pEvent->wd);
            if (found == m_folders.end()) continue;
            // A copy, because ForgetTree erases the map entry that holds the string.
            const std::string folder = found->second;
            if (pEvent->mask & IN_IGNORED) {
                m_folders.erase(found);
                continue;
            }
            if (pEvent->mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
                // insert tells whether the root was still present, so a loss signalled by several
                // events is reported once. A subfolder that goes away is not reported.
                if (std::find(m_roots.begin(), m_roots.end(), folder) != m_roots.end() &&
                    m_missing.insert(folder).second) {
                    news.gone.push_back(folder);
                    ForgetTree(folder);
                }
                continue;
            }
            if (pEvent->len == 0) continue;
            // As a listing spells it, also for a folder named with a slash at its end: a file
            // found by a rescan is then the file that arrived.
            const std::string path = (fs::path(folder) / pEvent->name).string();
            // Files put into a new subfolder before its watch exists send no event, so AddTree's
            // listing reports them. A path can therefore appear more than once in news.files.
            if (pEvent->mask & IN_ISDIR) {
                if (m_bRecursive && (pEvent->mask & (IN_CREATE | IN_MOVED_TO)))
                    AddTree(path, &news.files);
            } else if (HasPictureExtension(path)) {
                // A file linked into place whole (a writer's unnamed temporary) tells only its
                // creation; one still open for writing is held back while it settles.
                news.files.push_back(path);
            }
        }
    }
}

// A root's parent renamed tells the root nothing: its watch would follow the folder away while
// new pictures arrive at the path the user named.
void FolderWatch::LookForMovedRoots(WatchNews& news) {
    for (const std::string& root : m_roots) {
        // A path that no longer names a folder gives no identity, which also compares unequal to
        // the recorded one.
        if (m_missing.contains(root) || IdentityOf(root) == m_rootIdentities[root]) continue;
        m_missing.insert(root);
        news.gone.push_back(root);
        ForgetTree(root);
    }
}

void FolderWatch::LookForMissing(WatchNews& news) {
    for (auto it = m_missing.begin(); it != m_missing.end();) {
        if (!IsFolder(*it)) {
            ++it;
            continue;
        }
        WatchRoot(*it, &news.files);
        news.back.push_back(*it);
        it = m_missing.erase(it);
    }
}
