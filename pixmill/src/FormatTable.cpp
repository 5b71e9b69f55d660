/*
 * Picks the reader and writer for a picture file. FindFileFormat maps the extension in a path to a
 * row of kFormats. In most rows the reader is ReadByContent, which goes by the leading bytes, so a
 * PNG named .jpg still reaches the PNG reader. BMP and TGA have readers of their own in the table,
 * and ReadByContent does not recognise them.
 */
#include "FormatTable.h"

#include <cstring>

namespace pixmill {

namespace {

// HEIF (heic, heif, avif) and WebP have no writer: saving to them fails as any unknown format
// does.
constexpr FileFormat kFormats[] = {
    {"jpg", ReadByContent, WriteJpeg}, {"jpeg", ReadByContent, WriteJpeg},
    {"png", ReadByContent, WritePng},  {"gif", ReadByContent, WriteGif},
    {"tif", ReadByContent, WriteTiff}, {"tiff", ReadByContent, WriteTiff},
    {"bmp", ReadBmp, WriteBmp},        {"tga", ReadTga, WriteTga},
    {"heic", ReadByContent, nullptr},  {"heif", ReadByContent, nullptr},
    {"avif", ReadByContent, nullptr},  {"webp", ReadByContent, nullptr},
};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `lower` has to be in lower case already, as only `text` is folded.
bool EqualsIgnoringAsciiCase(const char* text, const char* lower) {
    for (; *text && *lower; ++text, ++lower)
        if (AsciiLower(*text) != *lower) return false;
    // Equal only when both have ended: "jp" against "jpg" fails here.
    return *text == *lower;
}

// The length is passed in because the TIFF signatures contain a zero byte, where strlen would
// stop.
bool StartsWith(ByteSpan file, const char* signature, size_t length) {
    return file.size >= length && std::memcmp(file.data, signature, length) == 0;
}

}  // namespace

const FileFormat* FindFileFormat(const char* pszPath) {
    if (!pszPath) return nullptr;
    const char* dot = std::strrchr(pszPath, '.');
    if (!dot) return nullptr;
    for (const FileFormat& format : kFormats)
        if (EqualsIgnoringAsciiCase(dot + 1, format.extension)) return &format;
    return nullptr;
}

bool IsJpegData(ByteSpan file) {
    return StartsWith(file, "\xFF\xD8\xFF", 3);
}

bool ReadByContent(ByteSpan file, Picture& out) {
    if (IsJpegData(file)) return ReadJpeg(file, out);
    if (StartsWith(file, "\x89PNG\r\n\x1A\n", 8)) return ReadPng(file, out);
    if (StartsWith(file, "GIF87a", 6) || StartsWith(file, "GIF89a", 6)) return ReadGif(file, out);
    if (StartsWith(file, "II*\0", 4) || StartsWith(file, "MM\0*", 4)) return ReadTiff(file, out);
    if (LooksLikeHeif(file)) return ReadHeif(file, out);
    if (LooksLikeWebp(file)) return ReadWebp(file, out);
    return false;
}

}  // namespace pixmill
