#include "CliPaths.h"

#include <dirent.h>

#include <filesystem>
#include <system_error>

#include "convert/ConvertFailure.h"
#include "library/ImageLib.h"

namespace {

// A picture whose size its headers do not give (or a library without the export) is taken as
// the largest the library accepts, whose pixels fill 1 GiB at four bytes a pixel: the pool then
// runs as many such pictures at once as the memory budget allows.
constexpr int64_t kUnmeasuredPixels = (int64_t{1} << 30) / 4;

// The pixels the memory budget counts for the picture: from its headers, which is cheap (the
// window's full measure decodes most of a JPEG).
int64_t PixelsForBudget(const char* pszPath) {
    int32_t size[2] = {0, 0};
    if (!NbImg_GetImageHeaderSize(pszPath, size) || size[0] <= 0 || size[1] <= 0)
        return kUnmeasuredPixels;
    return int64_t{size[0]} * size[1];
}

constexpr char kTooLong[] = "the path is too long";

// Adds a folder's pictures; a file of it that cannot be taken is a failure of its own, and a
// folder that gives no picture is noted.
const char* AddFolder(PicFileMgr& catalogue, const std::string& path, bool bSubfolders,
                      CliRows& made) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return "the folder cannot be read";
    closedir(dir);
    std::vector<std::string> refused;
    if (!catalogue.AddDirectory(path.c_str(), bSubfolders, &refused))
        made.emptyFolders.push_back(path);
    for (std::string& file : refused) made.missing.push_back({std::move(file), kTooLong});
    return nullptr;
}

// Adds what the path names; null when it gave its pictures, else why it gave none.
const char* AddPath(PicFileMgr& catalogue, const std::string& path, bool bSubfolders,
                    CliRows& made) {
    if (path.find('\0') != std::string::npos)
        return "the path holds a NUL byte (paths ending with NUL are read with -0)";
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return AddFolder(catalogue, path, bSubfolders, made);
    if (path.size() >= static_cast<size_t>(kMaxPath)) return kTooLong;
    if (catalogue.AddFile(path.c_str())) return nullptr;
    return FailureText(ConvertFailure::FileMissing);
}

}  // namespace

std::vector<std::string> ExpandPaths(const std::vector<std::string>& paths, std::istream& input,
                                     bool bNullSeparated) {
    const char cEnd = bNullSeparated ? '\0' : '\n';
    std::vector<std::string> expanded;
    bool bInputRead = false;
    for (const std::string& path : paths) {
        if (path != "-") {
            expanded.push_back(path);
            continue;
        }
        if (bInputRead) continue;
        bInputRead = true;
        for (std::string line; std::getline(input, line, cEnd);) {
            if (!bNullSeparated && !line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) expanded.push_back(line);
        }
    }
    return expanded;
}

CliRows MakeRows(PicFileMgr& catalogue, const std::vector<std::string>& paths, bool bSubfolders) {
    CliRows made;
    for (const std::string& path : paths) {
        const uint32_t nBefore = catalogue.GetCount();
        if (const char* pszProblem = AddPath(catalogue, path, bSubfolders, made)) {
            made.missing.push_back({path, pszProblem});
        }
        for (uint32_t n = nBefore; n < catalogue.GetCount(); ++n) {
            auto row =
                std::make_shared<PicRow>(catalogue.Share(catalogue.GetAt(static_cast<int>(n))));
            row->nPixels = PixelsForBudget(row->pInfo->szFileName);
            made.rows.push_back(std::move(row));
        }
    }
    return made;
}
