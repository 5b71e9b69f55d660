// The reader a file gets: by its first bytes whatever its name, TGA (which has no signature) by
// its name alone. A slip here sends a format to another's decoder or none.
#include <gtest/gtest.h>

#include <string>

#include "Codecs.h"
#include "FormatTable.h"

namespace {

TEST(FormatTable, ChoosesTheReaderBySignatureAndTgaByNameAlone) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        // A std::string made with the s suffix keeps its zero bytes; one made from a plain literal
        // would end at the first of them.
        std::string start;
        const char* path;
        pixmill::ReadFn reader;
    };
    // Joined from two literals because a hex escape takes every hex digit that follows, and the f
    // of ftyp is one. 0x18 is 24, the length of the whole box: 4 + 8 + 4 + 8 bytes.
    const std::string heic = "\0\0\0\x18"s + "ftypheic\0\0\0\0mif1heic"s;
    // Many paths contradict the bytes, so a choice by name would fail. Cut signatures get no
    // reader even under the right name: FF D8 alone is not enough for a.jpg. A null path is
    // allowed and only rules out TGA.
    const Case cases[] = {
        {"JPEG", "\xFF\xD8\xFF\xE0"s, "a.png", pixmill::ReadJpeg},
        {"JPEG's start cut", "\xFF\xD8"s, "a.jpg", nullptr},
        {"PNG", "\x89PNG\r\n\x1A\n"s, "a.jpg", pixmill::ReadPng},
        {"PNG with a damaged signature", "\x89PNG\r\n\x1A\r"s, "a.png", nullptr},
        {"GIF87a", "GIF87a"s, "a", pixmill::ReadGif},
        {"GIF89a", "GIF89a"s, "a", pixmill::ReadGif},
        {"GIF of no version", "GIF88a"s, "a.gif", nullptr},
        {"little-endian TIFF", "II*\0"s, "a.bmp", pixmill::ReadTiff},
        {"big-endian TIFF", "MM\0*"s, "a", pixmill::ReadTiff},
        {"TIFF of mixed order", "MM*\0"s, "a.tif", nullptr},
        {"BMP", "BM"s, "a.tga", pixmill::ReadBmp},
        {"WebP", "RIFF\x10\0\0\0WEBPVP8 "s, "a.jpg", pixmill::ReadWebp},
        {"RIFF of another kind", "RIFF\x10\0\0\0WAVEfmt "s, "a.webp", nullptr},
        {"HEIC", heic, "a.jpg", pixmill::ReadHeif},
        {"JPEG XL codestream", "\xFF\x0A\xFA\x3F"s, "a.png", pixmill::ReadJxl},
        {"JPEG XL container", "\0\0\0\x0CJXL \r\n\x87\n"s, "a", pixmill::ReadJxl},
        {"JPEG XL container cut", "\0\0\0\x0CJXL \r\n"s, "a.jxl", nullptr},
        {"FF of another kind", "\xFF\x0B"s, "a.jxl", nullptr},
        {"TGA by its name", "\0\0\x02\0"s, "a.TGA", pixmill::ReadTga},
        {"TGA's bytes under another name", "\0\0\x02\0"s, "a.bmp", nullptr},
        {"TGA's bytes without a name", "\0\0\x02\0"s, nullptr, nullptr},
        {"nothing known", "text"s, "a.txt", nullptr},
        {"empty", ""s, "a.jpg", nullptr},
    };
    for (const Case& c : cases) {
        // Function pointers say little in a failure message, so the trace names the case.
        SCOPED_TRACE(c.name);
        const auto* data = reinterpret_cast<const uint8_t*>(c.start.data());
        EXPECT_EQ(c.reader, pixmill::FindReader(pixmill::ByteSpan{data, c.start.size()}, c.path));
    }
}

}  // namespace
