#include "settings/CopyChoices.h"

#include "settings/AppSettings.h"

namespace {

struct FileTimeText {
    const char* pszCaption;
    const char* pszName;
};

constexpr FileTimeText kFileTimeTexts[] = {
    {"now", "now"},
    {"the original's modification time", "original"},
    {"the date the photo was taken", "taken"},
};

}  // namespace

FileTimeChoice ToFileTimeChoice(int32_t nValue) {
    for (FileTimeChoice choice : kFileTimeChoices)
        if (static_cast<int32_t>(choice) == nValue) return choice;
    return FileTimeChoice::Now;
}

const char* FileTimeCaption(FileTimeChoice choice) {
    return kFileTimeTexts[static_cast<int32_t>(choice)].pszCaption;
}

const char* FileTimeName(FileTimeChoice choice) {
    return kFileTimeTexts[static_cast<int32_t>(choice)].pszName;
}

std::optional<FileTimeChoice> FindFileTimeChoice(std::string_view name) {
    for (FileTimeChoice choice : kFileTimeChoices)
        if (name == FileTimeName(choice)) return choice;
    return std::nullopt;
}

void StoreCopyChoices(const CopyChoices& choices) {
    auto lock = LockAppSettings();
    AppSettings.KeepLocation = choices.bKeepLocation;
    AppSettings.CopyFileTime = static_cast<int32_t>(choices.fileTime);
}
