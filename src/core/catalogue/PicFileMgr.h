// One picture (PicFileInfo) and the catalogue of pictures collected for a batch (PicFileMgr).
//
// Ownership: the catalogue keeps its records in an NbList, in the order they were added, and
// owns each through a std::shared_ptr kept beside the list. A worker that must reach a record
// after the user-interface thread may have removed it (the loader, the batch run) holds its own
// shared_ptr from Share(); RemoveFile then only takes the record out of the catalogue, and the
// record is freed when the last holder lets go. Plain pointers from GetAt/GetNext are valid
// while the record is listed.
//
// Threads: only the user-interface thread calls PicFileMgr. After a record is listed,
// szFileName never changes and catalogue records keep szNewName empty; nWidth, nHeight and
// nFileSize are written on the user-interface thread only (a worker measures a copy with
// ReadPicFileInfo and posts the sizes). So a worker may read szFileName and szNewName of a
// shared record at any time.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "NbList.h"
#include "WinUtil.h"

struct PicFileInfo {
    char szFileName[kMaxPath];  // full path, at most 4095 bytes
    char szNewName[kMaxPath];   // the one-picture page's new name; empty in catalogue records
    int32_t nWidth;             // 0 until measured, and when measuring fails
    int32_t nHeight;
    int32_t nFileSize;
    // The leading bytes of szFileName that name the folder the picture was added from (Add
    // Directory, a dropped folder, a folder on the command line), its '/' included; 0 for a
    // picture added by itself. Set when listed, never changed.
    int32_t nRootLength;
};

// Measures the picture through the image library. False, the record untouched, for null or a
// missing file. Otherwise the sizes are zeroed and szNewName emptied first; true when both the
// pixel size and the file size were read.
bool ReadPicFileInfo(PicFileInfo* pInfo);

class PicFileMgr {
public:
    // Takes a reference on the image library binding.
    PicFileMgr();
    // Removes every record and drops the reference.
    virtual ~PicFileMgr();
    PicFileMgr(const PicFileMgr&) = delete;
    PicFileMgr& operator=(const PicFileMgr&) = delete;

    // Adds one existing file. True when it was added or is listed already, under this path or any
    // other that still reaches the same file (device and inode: "./a.jpg", a link, a linked
    // folder; a listed path whose file was deleted reaches it no more); false for null, empty,
    // missing or longer than 4095 bytes.
    bool AddFile(const char* pszFile);
    // Adds the pictures of one folder, and of its subfolders when bSubfolders, as
    // ListFolderPictures gives them (FolderPictures.h), each recording the folder as its root
    // (a picture listed before keeps its own). False when the folder gave no picture.
    // The paths AddFile refused (too long) go to pRefused when given.
    bool AddDirectory(const char* pszDir, bool bSubfolders = false,
                      std::vector<std::string>* pRefused = nullptr);
    // Takes the record out of the catalogue; false for null or a record not listed.
    bool RemoveFile(PicFileInfo* pInfo);
    void RemoveAll();
    // True when a record has exactly this path (names are case-sensitive here).
    bool IsListed(const char* pszFile) const;
    uint32_t GetCount() const { return m_pList->GetCount(); }
    // The record at position n (moving the list's cursor), or null.
    PicFileInfo* GetAt(int n);
    // The record after the cursor, or null.
    PicFileInfo* GetNext();
    // A share of a listed record that keeps it alive after removal; null when not listed.
    std::shared_ptr<PicFileInfo> Share(const PicFileInfo* pInfo) const;

private:
    bool AddRecord(const char* pszFile, int32_t nRootLength);

    std::unique_ptr<NbList> m_pList;
    std::unordered_map<const PicFileInfo*, std::shared_ptr<PicFileInfo>> m_owners;
    std::unordered_set<std::string> m_paths;
    // Each listed file's identity (device, inode), both ways.
    using FileId = std::pair<dev_t, ino_t>;
    std::map<FileId, const PicFileInfo*> m_files;
    std::unordered_map<const PicFileInfo*, FileId> m_fileIds;
    // Whether a record's path still reaches the file; a stale identity is dropped.
    bool HoldsFile(const FileId& id);
};
