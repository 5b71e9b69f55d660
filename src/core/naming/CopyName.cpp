#include "naming/CopyName.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "convert/Convert.h"

namespace {

std::string_view OutputPathOf(const ConvertSettings& settings) {
    return {settings.OutputPath, strnlen(settings.OutputPath, sizeof settings.OutputPath)};
}

// The source's folder below its root: "2024/" for /in/2024/a.jpg added from /in/.
std::string_view FolderBelowRoot(const PlanRow& row) {
    const size_t nSlash = row.source.rfind('/');
    if (row.nRootLength == 0 || nSlash == std::string::npos || nSlash + 1 <= row.nRootLength)
        return {};
    return std::string_view(row.source).substr(row.nRootLength, nSlash + 1 - row.nRootLength);
}

}  // namespace

PlanRow PlanRowOf(const PicFileInfo& info, bool bChecked) {
    return {info.szFileName, bChecked, static_cast<size_t>(info.nRootLength)};
}

std::string CopyName(const PlanRow& row, const ConvertSettings& settings) {
    std::string name = ListOutputName(row.source, settings);
    if (name.empty() || !settings.KeepFolderTree || OutputPathOf(settings).empty()) return name;
    const std::string_view below = FolderBelowRoot(row);
    name.insert(name.rfind('/') + 1, below);
    return name;
}

bool MakeCopyFolders(const std::string& output, const ConvertSettings& settings) {
    std::string_view outputPath = OutputPathOf(settings);
    while (outputPath.size() > 1 && outputPath.back() == '/') outputPath.remove_suffix(1);
    if (outputPath.empty() || !output.starts_with(outputPath) ||
        output.size() <= outputPath.size() || output[outputPath.size()] != '/') {
        return true;
    }
    for (size_t n = output.find('/', outputPath.size() + 1); n != std::string::npos;
         n = output.find('/', n + 1)) {
        if (mkdir(output.substr(0, n).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}
