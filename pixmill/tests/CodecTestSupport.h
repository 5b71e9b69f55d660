// Helpers for the codec tests: encoding into bytes, decoding from bytes, smooth pictures and the
// check that every cut-short copy of a file is refused.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Codecs.h"
#include "LastError.h"
#include "Picture.h"
#include "PixelRows.h"
#include "TestPictures.h"
#include "pixmill.h"

namespace codec_test {

using Bytes = std::vector<uint8_t>;

// What a writer put into a stream; empty when it returned false.
inline Bytes Encode(pixmill::WriteFn write, const pixmill::Picture& picture, int32_t flag) {
    Bytes bytes;
    std::FILE* stream = std::tmpfile();
    if (!stream) return bytes;
    if (write(picture, stream, flag)) {
        bytes.resize(static_cast<size_t>(std::ftell(stream)));
        std::rewind(stream);
        if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) bytes.clear();
    }
    std::fclose(stream);
    return bytes;
}

// Decodes a copy of exactly `size` bytes in its own heap block, so that AddressSanitizer sees any
// read past the end.
inline bool Decode(pixmill::ReadFn read, const Bytes& bytes, pixmill::Picture& out,
                   size_t size = SIZE_MAX) {
    size = std::min(size, bytes.size());
    std::vector<uint8_t> exact(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size));
    exact.shrink_to_fit();
    return read(pixmill::ByteSpan{exact.data(), exact.size()}, out);
}

// A file for the check of a format's reader of headers alone, and what is wrong with it: nothing,
// its headers (both readers refuse it), or its pixel data alone (the headers give a size).
enum class Damage { None, Headers, Pixels };
struct HeaderCase {
    const char* what;
    Bytes file;
    Damage damage;
};

// The headers alone answer as the read does: the read's size for a file it reads, a refusal with
// the read's reason for a file it refuses at its headers, and a size in spite of damaged pixels.
inline void ExpectHeadersAnswerAsTheRead(pixmill::ReadFn read, pixmill::ReadHeaderSizeFn readSize,
                                         const HeaderCase& c) {
    SCOPED_TRACE(c.what);
    pixmill::ClearLastError();
    pixmill::Picture picture;
    const bool bRead = Decode(read, c.file, picture);
    const int32_t nReadError = pixmill::LastError();
    EXPECT_EQ(c.damage == Damage::None, bRead);

    pixmill::ClearLastError();
    std::vector<uint8_t> exact(c.file);
    exact.shrink_to_fit();
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_EQ(c.damage != Damage::Headers,
              readSize(pixmill::ByteSpan{exact.data(), exact.size()}, width, height));
    if (c.damage == Damage::None) {
        EXPECT_EQ((std::pair{picture.Width(), picture.Height()}), (std::pair{width, height}));
    }
    if (c.damage == Damage::Headers) {
        EXPECT_EQ(nReadError, pixmill::LastError());
    }
}

// How far the colours of two pictures lie apart, whatever their depths: the mean and the largest
// difference of a red, green or blue value; pictures of different sizes are as far apart as can be.
struct ColourError {
    double mean = 0;
    int largest = 0;
};

inline ColourError CompareColours(const pixmill::Picture& a, const pixmill::Picture& b) {
    ColourError error;
    if (a.Width() != b.Width() || a.Height() != b.Height()) return ColourError{255, 255};
    std::vector<uint8_t> rowA(static_cast<size_t>(a.Width()) * 3), rowB(rowA.size());
    for (int32_t y = 0; y < a.Height(); ++y) {
        pixmill::ReadRgbRow(a, y, rowA.data());
        pixmill::ReadRgbRow(b, y, rowB.data());
        for (size_t i = 0; i < rowA.size(); ++i) {
            const int difference = std::abs(rowA[i] - rowB[i]);
            error.mean += difference;
            error.largest = std::max(error.largest, difference);
        }
    }
    error.mean /= static_cast<double>(rowA.size()) * a.Height();
    return error;
}

// The largest difference between the alpha bytes of two 32-bit pictures of the same size.
inline int LargestAlphaError(const pixmill::Picture& a, const pixmill::Picture& b) {
    int largest = 0;
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            largest = std::max(largest,
                               std::abs(a.RowFromTop(y)[4 * x + 3] - b.RowFromTop(y)[4 * x + 3]));
    return largest;
}

// Smooth content that lossy coding keeps close: red rises along x, green along y, blue along
// both; indexed pictures get a ramp palette and indices that rise along x.
inline pixmill::Picture SmoothPicture(int32_t width, int32_t height, uint16_t bits) {
    pixmill::Picture picture;
    if (!picture.Make(width, height, bits)) return picture;
    const uint32_t entries = picture.PaletteSize();
    for (uint32_t i = 0; i < entries; ++i) {
        const auto level = static_cast<uint8_t>(i * 255 / (entries - 1));
        picture.Palette()[i] = pixmill::RgbQuad{level, static_cast<uint8_t>(level / 2),
                                                static_cast<uint8_t>(255 - level), 0};
    }
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = picture.RowFromTop(y);
        for (int32_t x = 0; x < width; ++x) {
            const auto red = static_cast<uint8_t>(x * 255 / width);
            const auto green = static_cast<uint8_t>(y * 255 / height);
            const auto blue = static_cast<uint8_t>((x + y) * 255 / (width + height));
            switch (bits) {
                case 1:
                case 4:
                case 8: {
                    const uint32_t index = static_cast<uint32_t>(x) * entries / width;
                    const int perByte = 8 / bits;
                    const int shift = (perByte - 1 - x % perByte) * bits;
                    row[x / perByte] |= static_cast<uint8_t>(index << shift);
                    break;
                }
                case 16: {
                    const uint32_t word = (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3;
                    row[2 * x] = static_cast<uint8_t>(word);
                    row[2 * x + 1] = static_cast<uint8_t>(word >> 8);
                    break;
                }
                default: {
                    uint8_t* pixel = row + x * (bits / 8);
                    pixel[0] = blue;
                    pixel[1] = green;
                    pixel[2] = red;
                    if (bits == 32) pixel[3] = static_cast<uint8_t>(x * 7);
                    break;
                }
            }
        }
    }
    return picture;
}

// Collects what is written to the standard error stream while it lives: the library shows no
// messages, not even the codecs' own.
class StderrCapture {
public:
    StderrCapture() : m_file(std::tmpfile()) {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        if (m_file) dup2(fileno(m_file), STDERR_FILENO);
    }
    ~StderrCapture() { Restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text() {
        Restore();
        std::string text;
        if (!m_file) return text;
        std::rewind(m_file);
        for (int c; (c = std::fgetc(m_file)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    void Restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    std::FILE* m_file;
    int m_saved = -1;
};

// For the writers whose flag packs a quality and an effort (NB_EFFORT_FLAG): a low quality makes
// a far smaller file than a high one, a plain quality is encoded at the default effort, the
// lowest and highest efforts make other files, and 99 is still lossy.
inline void ExpectQualityAndEffortReachTheEncoder(pixmill::WriteFn write, pixmill::ReadFn read) {
    const pixmill::Picture photo = pixmill_test::PatternPicture(96, 64, 24);
    const size_t q10 = Encode(write, photo, 10).size();
    const size_t q80 = Encode(write, photo, 80).size();
    ASSERT_GT(q10, 0u);
    EXPECT_LT(q10 * 2, q80) << q10 << " vs " << q80;
    const Bytes atDefault = Encode(write, photo, 60);
    EXPECT_EQ(atDefault, Encode(write, photo, NB_EFFORT_FLAG(60, NB_DEFAULT_EFFORT)));
    EXPECT_NE(atDefault, Encode(write, photo, NB_EFFORT_FLAG(60, 0)));
    EXPECT_NE(atDefault, Encode(write, photo, NB_EFFORT_FLAG(60, NB_MAX_EFFORT)));
    pixmill::Picture loaded;
    ASSERT_TRUE(Decode(read, Encode(write, photo, 99), loaded));
    EXPECT_GT(CompareColours(photo, loaded).largest, 0);
}

// Whether a codec may write to the standard error stream: Debian's libjxl is built to print
// each failure it meets, and offers no way to stop it.
enum class CodecMessages { None, Printed };

// Every prefix of the file fails quietly and leaves the target alone: every length near both ends,
// and every `step` bytes between.
inline void ExpectCutShortCopiesFail(pixmill::ReadFn read, const Bytes& file, size_t step,
                                     CodecMessages messagesAllowed = CodecMessages::None) {
    pixmill::Picture target;
    ASSERT_TRUE(target.Make(3, 2, 24));
    const uint8_t* bits = target.Bits();
    size_t tried = 0;
    StderrCapture messages;
    for (size_t size = 0; size < file.size(); ++size) {
        const bool nearEnd = size < 64 || size + 64 > file.size();
        if (!nearEnd && size % step != 0) continue;
        ++tried;
        SCOPED_TRACE(testing::Message() << "first " << size << " of " << file.size() << " bytes");
        EXPECT_FALSE(Decode(read, file, target, size));
        EXPECT_EQ(bits, target.Bits());
        EXPECT_EQ(3, target.Width());
    }
    EXPECT_GT(tried, 64u);
    const std::string text = messages.Text();
    if (messagesAllowed == CodecMessages::None) {
        EXPECT_EQ("", text);
    }
}

// A writer fails when its stream refuses every byte (a read-only view of a scratch file), for
// pictures of each depth given, and when it is handed an empty picture.
inline void ExpectRefusedWritesFail(pixmill::WriteFn write,
                                    std::initializer_list<uint16_t> depths) {
    std::FILE* scratch = std::tmpfile();
    ASSERT_NE(nullptr, scratch);
    const std::string path = "/proc/self/fd/" + std::to_string(fileno(scratch));
    std::FILE* readOnly = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, readOnly);
    for (uint16_t bits : depths) {
        SCOPED_TRACE(testing::Message() << bits << " bits");
        EXPECT_FALSE(write(SmoothPicture(300, 200, bits), readOnly, 75));
    }
    EXPECT_FALSE(write(pixmill::Picture{}, scratch, 75));
    std::fclose(readOnly);
    std::fclose(scratch);
}

}  // namespace codec_test
