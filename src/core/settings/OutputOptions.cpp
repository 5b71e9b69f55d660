#include "settings/OutputOptions.h"

#include <algorithm>
#include <cstring>

#include "settings/AppSettings.h"

namespace {

// A folder cut to fit would name another place, so a path that does not fit is refused. A
// folder that does not exist yet is kept: the batch page offers to make it.
bool IsUsableFolder(const char* pszFolder) {
    if (pszFolder == nullptr || *pszFolder == '\0') return false;
    return std::strlen(pszFolder) < static_cast<size_t>(kOutputPathSize);
}

}  // namespace

const char* StoreOutputOptions(bool bSameFolder, const char* pszFolder, int32_t nQuality,
                               bool bSmooth, bool bKeepExif, SaveFormat format) {
    if (!bSameFolder && !IsUsableFolder(pszFolder)) return kInvalidOutputDir;
    auto lock = LockAppSettings();
    if (bSameFolder) {
        AppSettings.OutputPath[0] = '\0';
    } else {
        std::strcpy(AppSettings.OutputPath, pszFolder);
    }
    AppSettings.Quality = std::clamp(nQuality, kMinQuality, kMaxQuality);
    AppSettings.Smooth = bSmooth;
    AppSettings.KeepExif = bKeepExif;
    AppSettings.OutputFormat = format;
    return nullptr;
}

void StoreFileChoices(int32_t nMaxFileKB, bool bProgressive) {
    auto lock = LockAppSettings();
    AppSettings.MaxFileKB = std::clamp(nMaxFileKB, 0, kMaxFileKBLimit);
    AppSettings.Progressive = bProgressive;
}

void StoreEncoderEffort(int32_t nEffort) {
    auto lock = LockAppSettings();
    AppSettings.EncoderEffort = std::clamp(nEffort, kMinEffort, kMaxEffort);
}

const char* QualityNote(SaveFormat format) {
    if (format == SaveFormat::Webp || SaveFormatUsesEffort(format))
        return CORE_TEXT_NOOP("Core", "%     (80% is recommended, 100% is lossless)");
    return SaveFormatUsesQuality(format)
               ? CORE_TEXT_NOOP("Core", "%     (80% is recommended)")
               : CORE_TEXT_NOOP("Core", "%     (not used for this format)");
}
