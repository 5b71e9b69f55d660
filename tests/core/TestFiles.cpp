/*
 * Gives a test a folder of its own that lasts as long as its object, with helpers that write, read
 * and list files and that make and measure pictures through the image library. The picture helpers
 * report failure as false or {0, 0}, so a caller has to check the result.
 */
#include "TestFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pixmill.h"

TempFolder::TempFolder() {
    // mkdtemp writes the folder's name over the X's, so it needs a writable buffer. When it fails,
    // m_path stays empty and the destructor has nothing to remove.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/vistrel-core-XXXXXX";
    if (mkdtemp(pattern.data())) m_path = pattern + "/";
}

TempFolder::~TempFolder() {
    if (m_path.empty()) return;
    std::error_code error;
    // Read-only folders made by a test are opened again so that they can be removed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, error)) {
        if (entry.is_directory()) chmod(entry.path().c_str(), 0755);
    }
    std::filesystem::remove_all(m_path, error);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting lets a test compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

bool MakePicture(const std::string& path, int32_t nWidth, int32_t nHeight, int32_t nBits) {
    ImageObject* pImage = NbImg_CreateImageObject(nWidth, nHeight, nBits);
    const bool bSaved = pImage && NbImg_SaveImageObject(pImage, path.c_str(), 90);
    NbImg_DestroyImageObject(pImage);
    return bSaved;
}

std::pair<int32_t, int32_t> PictureSize(const std::string& path) {
    int32_t size[2] = {0, 0};
    if (!NbImg_GetImageSize(path.c_str(), size)) return {0, 0};
    return {size[0], size[1]};
}
