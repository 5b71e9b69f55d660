/*
 * Picks the codec function for a file from one table of lower-case extensions and a chain of
 * signature tests. Reading goes by the leading bytes and turns to the extension only for TGA;
 * writing goes by the extension alone. A row without a writer is still found, so callers have to
 * test `write` before using it.
 */
#include "FormatTable.h"

#include <cstring>

namespace pixmill {

namespace {

// HEIC and HEIF have no writer: saving to them fails as any unknown format does.
constexpr FileFormat kFormats[] = {
    {"jpg", WriteJpeg, WriteProgressiveJpeg, true},
    {"jpeg", WriteJpeg, WriteProgressiveJpeg, true},
    {"png", WritePng},
    {"gif", WriteGif},
    {"tif", WriteTiff},
    {"tiff", WriteTiff},
    {"bmp", WriteBmp},
    {"tga", WriteTga},
    {"heic", nullptr},
    {"heif", nullptr},
    {"avif", WriteAvif, nullptr, true, CanWriteAvif},
    {"webp", WriteWebp, nullptr, true},
    {"jxl", WriteJxl, nullptr, true},
};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(const char* text, const char* lower) {
    for (; *text && *lower; ++text, ++lower)
        if (AsciiLower(*text) != *lower) return false;
    // True only if both ended together: "jp" and "jpgx" both fail against "jpg".
    return *text == *lower;
}

// The length is passed because the TIFF signatures contain a zero byte; testing the size first
// keeps memcmp inside a short file.
bool StartsWith(ByteSpan file, const char* signature, size_t length) {
    return file.size >= length && std::memcmp(file.data, signature, length) == 0;
}

}  // namespace

const FileFormat* FindFileFormat(const char* pszPath) {
    if (!pszPath) return nullptr;
    // A dot in a directory name counts too: "a.b/c" yields "b/c", which matches no row.
    const char* dot = std::strrchr(pszPath, '.');
    if (!dot) return nullptr;
    for (const FileFormat& format : kFormats)
        if (EqualsIgnoringAsciiCase(dot + 1, format.extension)) return &format;
    return nullptr;
}

bool CanWriteFormat(const char* pszExtension) {
    if (!pszExtension) return false;
    for (const FileFormat& format : kFormats) {
        if (EqualsIgnoringAsciiCase(pszExtension, format.extension))
            return format.write && (!format.canWrite || format.canWrite());
    }
    return false;
}

bool IsJpegData(ByteSpan file) {
    return StartsWith(file, "\xFF\xD8\xFF", 3);
}

bool IsPngData(ByteSpan file) {
    return StartsWith(file, "\x89PNG\r\n\x1A\n", 8);
}

bool IsBmpData(ByteSpan file) {
    return StartsWith(file, "BM", 2);
}

ReadFn FindReader(ByteSpan start, const char* pszPath) {
    if (IsJpegData(start)) return ReadJpeg;
    if (IsPngData(start)) return ReadPng;
    if (StartsWith(start, "GIF87a", 6) || StartsWith(start, "GIF89a", 6)) return ReadGif;
    if (StartsWith(start, "II*\0", 4) || StartsWith(start, "MM\0*", 4)) return ReadTiff;
    if (IsBmpData(start)) return ReadBmp;
    if (LooksLikeWebp(start)) return ReadWebp;
    if (LooksLikeJxl(start)) return ReadJxl;
    if (LooksLikeHeif(start)) return ReadHeif;
    const FileFormat* format = FindFileFormat(pszPath);
    // The writer's address identifies the TGA row; other extensions without a known signature get
    // no reader.
    return format && format->write == WriteTga ? ReadTga : nullptr;
}

}  // namespace pixmill
