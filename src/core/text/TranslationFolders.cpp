/*
 * Lists the folders to search for translations, worked out from the program's folder as text
 * alone, so a listed folder need not exist.
 */
#include "text/TranslationFolders.h"

#include <filesystem>

#include "WinUtil.h"

namespace fs = std::filesystem;

std::vector<std::string> TranslationFolders(const std::string& szProgramFolder) {
    const fs::path program(szProgramFolder);
    return {(program / "translations").lexically_normal().string(),
            (program / VISTREL_TRANSLATIONS_FROM_PROGRAM).lexically_normal().string()};
}

std::vector<std::string> ProgramTranslationFolders() {
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return {};
    return TranslationFolders(szFolder);
}
