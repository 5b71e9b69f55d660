// The folders of a watch, through inotify: which pictures (by extension) were closed after writing
// or moved in, which subfolders appeared (watched too when recursive), which watched folders went
// away and came back, and whether the kernel's queue overflowed. Excluded folders (the run's output
// folder) and everything under them are never watched nor listed.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct WatchNews {
    std::vector<std::string> files;  // made, written, moved in, or found in a new folder
    std::vector<std::string> gone;   // watched folders named by the user that went away
    std::vector<std::string> back;   // those that came back, watched again
    bool bOverflow = false;          // events were lost: the folders must be looked through
};

struct FolderIdentity {
    uint64_t nDevice = 0;
    uint64_t nInode = 0;
    bool operator==(const FolderIdentity&) const = default;
};

class FolderWatch {
public:
    FolderWatch(std::vector<std::string> roots, bool bRecursive, std::vector<std::string> excluded);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Empty when every folder is watched, else what failed.
    const std::string& Problem() const { return m_problem; }
    // Waits at most timeout for news; a signal ends the wait early. While a folder is gone it
    // is looked for at least twice a second.
    WatchNews Wait(std::chrono::milliseconds timeout);
    // The files in the watched folders now (in their subfolders with bRecursive).
    std::vector<std::string> Scan() const;

private:
    bool IsExcluded(const std::string& folder) const;
    void AddTree(const std::string& folder, std::vector<std::string>* pFound);
    void ForgetTree(const std::string& root);
    void ReadEvents(WatchNews& news);
    void WatchRoot(const std::string& root, std::vector<std::string>* pFound);
    void LookForMovedRoots(WatchNews& news);
    void LookForMissing(WatchNews& news);
    void ListTree(const std::string& folder, std::vector<std::string>& files) const;

    int m_fd = -1;
    bool m_bRecursive;
    std::vector<std::string> m_roots;
    std::vector<std::string> m_excluded;   // canonical
    std::map<int, std::string> m_folders;  // watch descriptor to folder
    std::set<std::string> m_missing;       // roots gone
    // The folder each root named when it was watched: a root whose parent was renamed keeps
    // its watch but is no longer at its path.
    std::map<std::string, FolderIdentity> m_rootIdentities;
    std::string m_problem;
};
