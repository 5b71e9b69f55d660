/*
 * Lists candidate folders relative to the program and returns the index page of the first that has
 * one. The order of the list decides which manual wins when both exist.
 */
#include "window/ManualFinder.h"

#include <filesystem>
#include <system_error>

#include "WinUtil.h"

namespace fs = std::filesystem;

namespace {

// Where the build copies the manual: <build>/share/vistrel/manual beside <build>/bin.
constexpr char kBuiltManualFromProgram[] = "../share/vistrel/manual";

}  // namespace

std::vector<std::string> ManualFolders(const std::string& szProgramFolder) {
    const fs::path program(szProgramFolder);
    return {(program / VISTREL_MANUAL_FROM_PROGRAM).string(),
            (program / kBuiltManualFromProgram).string()};
}

std::vector<std::string> ProgramManualFolders() {
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return {};
    return ManualFolders(szFolder);
}

std::string FindManual(const std::vector<std::string>& folders) {
    for (const std::string& szFolder : folders) {
        const fs::path index = fs::path(szFolder) / "index.html";
        std::error_code error;
        // With an error_code a folder that cannot be read counts as a miss instead of throwing,
        // and the search goes on.
        if (fs::is_regular_file(index, error)) return index.lexically_normal().string();
    }
    return {};
}
