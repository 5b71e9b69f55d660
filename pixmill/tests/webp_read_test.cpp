// The WebP reader's own refusals: files whose RIFF structure, extended header or animation flag
// disagree with what follows are refused as damaged, and leave the picture given untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "CodecTestSupport.h"
#include "Codecs.h"
#include "TestFiles.h"

namespace {

using pixmill_test::Bytes;

const std::string kCorpus = PIXMILL_FUZZ_CORPUS;

// The seed with an extended header (VP8X): a 16 x 8 canvas with alpha, a profile and EXIF.
Bytes ExtendedSeed() {
    return pixmill_test::ReadFile(kCorpus + "/webp/lossy-alpha-exif-icc.webp");
}

Bytes Edited(Bytes file, size_t at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t byte : bytes) file.at(at++) = byte;
    return file;
}

TEST(WebpRead, StructuresThatDisagreeWithTheirContentAreRefusedAsDamaged) {
    const Bytes seed = ExtendedSeed();
    ASSERT_GT(seed.size(), 40u);
    pixmill::Picture truthful;
    ASSERT_TRUE(pixmill::ReadWebp(pixmill::ByteSpan{seed.data(), seed.size()}, truthful));
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"not WebP inside the RIFF", Edited(seed, 8, {'W', 'E', 'B', 'X'})},
        {"canvas wider than its frame", Edited(seed, 24, {0x10})},
        {"canvas taller than its frame", Edited(seed, 27, {0x08})},
        {"a still marked as an animation", Edited(seed, 20, {0x3A})},
        {"extended header cut short", Edited(seed, 16, {0x04})},
        {"empty", Bytes{}},
        // Over the pixel limit: refused as too large before anything is decoded.
        {"canvas of 20000 x 20000", Edited(seed, 24, {0x1F, 0x4E, 0x00, 0x1F, 0x4E, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pixmill::Picture picture;
        ASSERT_TRUE(pixmill::ReadWebp(pixmill::ByteSpan{seed.data(), seed.size()}, picture));
        EXPECT_FALSE(pixmill::ReadWebp(pixmill::ByteSpan{c.file.data(), c.file.size()}, picture));
        ASSERT_EQ(truthful.PixelBytes(), picture.PixelBytes());
        EXPECT_EQ(0, std::memcmp(truthful.Bits(), picture.Bits(), truthful.PixelBytes()));
        // Each is told by the headers and the chunk structure alone, with the read's reason.
        codec_test::ExpectHeadersAnswerAsTheRead(pixmill::ReadWebp, pixmill::ReadWebpHeaderSize,
                                                 {c.name, c.file, codec_test::Damage::Headers});
    }
    codec_test::ExpectHeadersAnswerAsTheRead(pixmill::ReadWebp, pixmill::ReadWebpHeaderSize,
                                             {"seed", seed, codec_test::Damage::None});
}

}  // namespace
