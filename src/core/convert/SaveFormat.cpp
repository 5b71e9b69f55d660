#include "convert/SaveFormat.h"

#include <strings.h>

#include <string>

namespace {

struct FormatFacts {
    SaveFormat format;
    const char* pszName;
    const char* pszExtension;
};

constexpr FormatFacts kFacts[] = {
    {SaveFormat::Jpeg, "JPEG", ".jpg"},  {SaveFormat::Png, "PNG", ".png"},
    {SaveFormat::Webp, "WebP", ".webp"}, {SaveFormat::Tiff, "TIFF", ".tif"},
    {SaveFormat::Bmp, "BMP", ".bmp"},    {SaveFormat::Gif, "GIF", ".gif"},
    {SaveFormat::Tga, "TGA", ".tga"},
};

// The TGA writer's flag for run-length encoded rows.
constexpr int32_t kTgaRunLength = 1;

const FormatFacts& FactsOf(SaveFormat format) {
    for (const FormatFacts& facts : kFacts)
        if (facts.format == format) return facts;
    return kFacts[0];
}

}  // namespace

const char* SaveFormatName(SaveFormat format) {
    return FactsOf(format).pszName;
}

const char* SaveFormatExtension(SaveFormat format) {
    return FactsOf(format).pszExtension;
}

std::optional<SaveFormat> FindSaveFormat(std::string_view name) {
    const std::string text(name);
    for (const FormatFacts& facts : kFacts)
        if (strcasecmp(text.c_str(), facts.pszName) == 0) return facts.format;
    return std::nullopt;
}

std::optional<SaveFormat> FindSaveFormatByNameOrExtension(std::string_view text) {
    if (const std::optional<SaveFormat> named = FindSaveFormat(text)) return named;
    const std::string extension = "." + std::string(text);
    for (const FormatFacts& facts : kFacts)
        if (strcasecmp(extension.c_str(), facts.pszExtension) == 0) return facts.format;
    return std::nullopt;
}

bool SaveFormatUsesQuality(SaveFormat format) {
    return format == SaveFormat::Jpeg || format == SaveFormat::Webp;
}

bool SaveFormatTakesEveryDepth(SaveFormat format) {
    return format != SaveFormat::Tga;
}

bool SaveFormatKeepsAlpha(SaveFormat format) {
    return format == SaveFormat::Png || format == SaveFormat::Webp || format == SaveFormat::Tiff ||
           format == SaveFormat::Tga;
}

int32_t SaveFlag(SaveFormat format, int32_t nQuality) {
    if (SaveFormatUsesQuality(format)) return nQuality;
    return format == SaveFormat::Tga ? kTgaRunLength : 0;
}
