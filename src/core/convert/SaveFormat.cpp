/*
 * Holds what the program knows about each output format: its names in one table, and its abilities
 * in small predicates built on one another. Names and extensions are looked up in both directions
 * through the table, while SaveFlag uses the predicates to choose the number handed to the
 * library's writer. A new format needs a row in the table and a look at each predicate.
 */
#include "convert/SaveFormat.h"

#include <strings.h>

#include <string>

#include "pixmill.h"

namespace {

struct FormatFacts {
    SaveFormat format;
    const char* pszName;
    const char* pszExtension;
};

// The rows are not in the enum's order, so they are found by their format field and not by index.
// JPEG stays first, since FactsOf answers with row 0 for a format it does not find.
constexpr FormatFacts kFacts[] = {
    {SaveFormat::Jpeg, "JPEG", ".jpg"},  {SaveFormat::Png, "PNG", ".png"},
    {SaveFormat::Webp, "WebP", ".webp"}, {SaveFormat::Avif, "AVIF", ".avif"},
    {SaveFormat::Jxl, "JXL", ".jxl"},    {SaveFormat::Tiff, "TIFF", ".tif"},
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
    // strcasecmp needs a terminating null, which a string_view does not promise.
    const std::string text(name);
    for (const FormatFacts& facts : kFacts)
        if (strcasecmp(text.c_str(), facts.pszName) == 0) return facts.format;
    return std::nullopt;
}

std::optional<SaveFormat> FindSaveFormatByNameOrExtension(std::string_view text) {
    if (const std::optional<SaveFormat> named = FindSaveFormat(text)) return named;
    // Names go first, so "jpeg" is found above, while "jpg" and "tif" match here as ".jpg" and
    // ".tif". Text that brings its own dot becomes "..jpg" and finds nothing.
    const std::string extension = "." + std::string(text);
    for (const FormatFacts& facts : kFacts)
        if (strcasecmp(extension.c_str(), facts.pszExtension) == 0) return facts.format;
    return std::nullopt;
}

bool SaveFormatUsesQuality(SaveFormat format) {
    return SaveFormatTakesSizeLimit(format) || SaveFormatUsesEffort(format);
}

bool SaveFormatTakesSizeLimit(SaveFormat format) {
    return format == SaveFormat::Jpeg || format == SaveFormat::Webp;
}

bool SaveFormatUsesEffort(SaveFormat format) {
    return format == SaveFormat::Avif || format == SaveFormat::Jxl;
}

bool SaveFormatNeedsLibrarysWord(SaveFormat format) {
    return SaveFormatUsesEffort(format);
}

int SaveFormatEncoderThreads(SaveFormat format) {
    return SaveFormatUsesEffort(format) ? NB_ENCODER_THREADS : 1;
}

bool SaveFormatTakesEveryDepth(SaveFormat format) {
    return format != SaveFormat::Tga;
}

bool SaveFormatKeepsAlpha(SaveFormat format) {
    return format == SaveFormat::Png || format == SaveFormat::Webp || format == SaveFormat::Tiff ||
           format == SaveFormat::Tga || SaveFormatUsesEffort(format);
}

int32_t SaveFlag(SaveFormat format, int32_t nQuality, int32_t nEffort) {
    // This test must come before the quality test: AVIF and JPEG XL pass that one too and would
    // lose their effort.
    if (SaveFormatUsesEffort(format)) return NB_EFFORT_FLAG(nQuality, nEffort);
    if (SaveFormatUsesQuality(format)) return nQuality;
    return format == SaveFormat::Tga ? kTgaRunLength : 0;
}
