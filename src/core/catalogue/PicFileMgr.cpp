/*
 * Collects the pictures of a batch and keeps out duplicates, both by path text and by file
 * identity. Single files and folder listings alike pass through AddRecord, which enters a record
 * in the list and in four lookup tables. The list and the identity tables hold plain pointers that
 * m_owners keeps alive, so a removal must clear them all. ReadPicFileInfo stands apart: it
 * measures whatever record it is given and touches no catalogue.
 */
#include "catalogue/PicFileMgr.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "catalogue/FolderPictures.h"
#include "library/ImageLib.h"

bool ReadPicFileInfo(PicFileInfo* pInfo) {
    if (!pInfo || access(pInfo->szFileName, F_OK) != 0) return false;
    pInfo->nWidth = pInfo->nHeight = pInfo->nFileSize = 0;
    pInfo->szNewName[0] = '\0';
    int32_t size[2] = {0, 0};
    if (!NbImg_GetImageSize(pInfo->szFileName, size)) return false;
    pInfo->nWidth = size[0];
    pInfo->nHeight = size[1];
    int32_t nFileSize = 0;
    // A failure here returns false with the width and height already filled in.
    if (!NbImg_GetImageFileSize(pInfo->szFileName, &nFileSize)) return false;
    pInfo->nFileSize = nFileSize;
    return true;
}

PicFileMgr::PicFileMgr() : m_pList(std::make_unique<NbList>()) {
    LoadImageLibrary();  // an absent library makes every measurement fail, nothing more
}

PicFileMgr::~PicFileMgr() {
    RemoveAll();
    FreeImageLibrary();
}

bool PicFileMgr::AddFile(const char* pszFile) {
    return AddRecord(pszFile, 0);
}

bool PicFileMgr::AddRecord(const char* pszFile, int32_t nRootLength) {
    if (!pszFile || !*pszFile) return false;
    const size_t nLength = std::strlen(pszFile);
    // An equal length is refused too, since the terminator needs the last byte of szFileName.
    if (nLength >= static_cast<size_t>(kMaxPath)) return false;
    struct stat info {};
    // stat follows links, so a link gets the identity of its target.
    if (stat(pszFile, &info) != 0) return false;
    const FileId id{info.st_dev, info.st_ino};
    // HoldsFile also drops a stale entry for this identity, without which the emplace into m_files
    // below would keep the old record.
    if (IsListed(pszFile) || HoldsFile(id)) return true;
    auto pInfo = std::make_shared<PicFileInfo>();  // zero-filled
    std::memcpy(pInfo->szFileName, pszFile, nLength + 1);
    pInfo->nRootLength = nRootLength;
    m_pList->Add(pInfo.get());
    m_paths.emplace(pszFile);
    m_files.emplace(id, pInfo.get());
    m_fileIds.emplace(pInfo.get(), id);
    // The key is read before the pointer is moved from, since std::move only casts and the move
    // happens inside emplace.
    m_owners.emplace(pInfo.get(), std::move(pInfo));
    return true;
}

// A record whose file was deleted or replaced since no longer holds the identity: the system
// gives a freed inode number to the next file it makes, which is then a file of its own.
bool PicFileMgr::HoldsFile(const FileId& id) {
    const auto found = m_files.find(id);
    if (found == m_files.end()) return false;
    struct stat info {};
    if (stat(found->second->szFileName, &info) == 0 && FileId{info.st_dev, info.st_ino} == id)
        return true;
    // The record itself stays listed; only its identity goes. This erase comes first because it
    // reads through found.
    m_fileIds.erase(found->second);
    m_files.erase(found);
    return false;
}

bool PicFileMgr::AddDirectory(const char* pszDir, bool bSubfolders,
                              std::vector<std::string>* pRefused) {
    if (!pszDir || !*pszDir) return false;
    const std::vector<std::string> paths = ListFolderPictures(pszDir, bSubfolders);
    // The pictures' paths start with the folder as given, with a '/' added when it has none.
    const size_t nDir = std::strlen(pszDir);
    // "/pics" and "/pics/" both give 6.
    const auto nRoot = static_cast<int32_t>(pszDir[nDir - 1] == '/' ? nDir : nDir + 1);
    for (const std::string& path : paths) {
        if (!AddRecord(path.c_str(), nRoot) && pRefused) pRefused->push_back(path);
    }
    // True even when each picture found was refused or listed before.
    return !paths.empty();
}

bool PicFileMgr::RemoveFile(PicFileInfo* pInfo) {
    if (!pInfo) return false;
    const auto owner = m_owners.find(pInfo);
    if (owner == m_owners.end()) return false;
    m_pList->Remove(pInfo, false);
    // The path is read from the record, so this must come before m_owners lets go of it.
    m_paths.erase(pInfo->szFileName);
    // A record whose identity was dropped has no entry here, and m_files may by now hold that
    // identity for another record, which must stay.
    if (const auto id = m_fileIds.find(pInfo); id != m_fileIds.end()) {
        m_files.erase(id->second);
        m_fileIds.erase(id);
    }
    m_owners.erase(owner);  // frees the record unless a worker still shares it
    return true;
}

void PicFileMgr::RemoveAll() {
    m_pList->RemoveAll(false);
    m_paths.clear();
    m_files.clear();
    m_fileIds.clear();
    m_owners.clear();
}

bool PicFileMgr::IsListed(const char* pszFile) const {
    return pszFile && m_paths.count(pszFile) != 0;
}

PicFileInfo* PicFileMgr::GetAt(int n) {
    // The cast below would turn -1 into 4294967295.
    if (n < 0) return nullptr;
    return static_cast<PicFileInfo*>(m_pList->GetAt(static_cast<uint32_t>(n)));
}

PicFileInfo* PicFileMgr::GetNext() {
    return static_cast<PicFileInfo*>(m_pList->GetNext());
}

std::shared_ptr<PicFileInfo> PicFileMgr::Share(const PicFileInfo* pInfo) const {
    const auto owner = m_owners.find(pInfo);
    return owner == m_owners.end() ? nullptr : owner->second;
}
