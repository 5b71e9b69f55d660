// The GIF reader and writer: the first frame on its logical screen, exact round trips of
// indexed pictures and of pictures with few colours, quantised photographs, damaged files.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <vector>

#include "CodecTestSupport.h"
#include "TestPictures.h"

using codec_test::Bytes;
using codec_test::Decode;
using codec_test::Encode;
using pixmill::Picture;
using pixmill::ReadGif;
using pixmill::RgbQuad;
using pixmill::WriteGif;

namespace {

// ---- files made with giflib directly ----

struct GifFrame {
    // Position on the logical screen. The frame may reach past the screen's edges.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool bInterlaced = false;
    std::vector<GifColorType> localMap;  // none when empty
    std::vector<uint8_t> pixels;         // width * height, top row first
};

struct GifScreen {
    int width = 0;
    int height = 0;
    // An index into the global map, not a colour.
    int background = 0;
    std::vector<GifColorType> globalMap;  // none when empty
};

// The output function giflib calls with each piece of the file. UserData is the pointer given to
// EGifOpen, here the byte vector. giflib takes a count other than length as a failed write, so the
// full length is returned.
int AppendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<Bytes*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

// A colour map object over `colours`, or null for an empty list (size a power of two).
ColorMapObject* MapOf(std::vector<GifColorType>& colours, ColorMapObject& storage) {
    // Null tells giflib that the screen or frame has no map of its own.
    if (colours.empty()) return nullptr;
    const int count = static_cast<int>(colours.size());
    // The map object only points at the colours, so both the vector and storage must outlive the
    // giflib call that uses it. GifBitSize turns the count into bits: 16 colours give 4.
    storage = ColorMapObject{count, GifBitSize(count), false, colours.data()};
    return &storage;
}

// Makes a GIF in memory: screen first, then each frame's descriptor followed by its rows, then the
// close. Both arguments are copies because giflib wants writable colours and pixels, and the tests
// compare against their own frames afterwards.
Bytes BuildGif(GifScreen screen, std::vector<GifFrame> frames) {
    Bytes bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendToBytes, &error);
    ColorMapObject global{};
    EXPECT_EQ(GIF_OK, EGifPutScreenDesc(gif, screen.width, screen.height, 8, screen.background,
                                        MapOf(screen.globalMap, global)));
    for (GifFrame& frame : frames) {
        ColorMapObject local{};
        EXPECT_EQ(GIF_OK, EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height,
                                           frame.bInterlaced, MapOf(frame.localMap, local)));
        std::vector<int> order;
        // giflib writes rows in the order it is given them, so an interlaced frame has to be
        // sorted here. For 19 rows the passes take 0, 8, 16, then 4, 12, then 2, 6, 10, 14, 18,
        // then the nine odd rows, which makes each row come once.
        for (int pass = 0, start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2}; pass < 4; ++pass) {
            // Without interlacing the first pass lists all the rows and leaves the loop; going on
            // would list them again.
            if (!frame.bInterlaced) {
                for (int y = 0; y < frame.height; ++y) order.push_back(y);
                break;
            }
            for (int y = start[pass]; y < frame.height; y += step[pass]) order.push_back(y);
        }
        for (int y : order) {
            EXPECT_EQ(GIF_OK, EGifPutLine(gif, frame.pixels.data() + y * frame.width, frame.width));
        }
    }
    // Closing writes the trailer and frees gif, so the bytes are complete only after this call.
    EXPECT_EQ(GIF_OK, EGifCloseFile(gif, &error));
    return bytes;
}

// Makes a map whose entries all differ, up to 256 of them, because green is 255 - i; red and blue
// may wrap past 255. Entry 1 of Colours(4, 3) is red 10, green 254, blue 18. The count must be a
// power of two for MapOf.
std::vector<GifColorType> Colours(int count, int seed) {
    std::vector<GifColorType> colours;
    for (int i = 0; i < count; ++i) {
        colours.push_back(GifColorType{static_cast<uint8_t>(i * 7 + seed),
                                       static_cast<uint8_t>(255 - i),
                                       static_cast<uint8_t>(i * 3 + seed * 5)});
    }
    return colours;
}

// Index values below modulo, which must not be larger than the colour map in use. Pixels(2, 2, 4)
// is 1, 2, 3, 0, from 5, 18, 31 and 44.
std::vector<uint8_t> Pixels(int width, int height, int modulo) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>((i * 13 + 5) % modulo);
    return pixels;
}

// Reads one index at 1, 4 or 8 bits, the leftmost pixel being in the highest bits of its byte. At
// 4 bits, x = 3 lies in byte 1 and is shifted by 8 - 4 * 2 = 0, the low half; x = 2 is shifted by
// 4, the high half. At 8 bits the shift is 0. Since x becomes unsigned in the division, it must
// not be negative.
uint32_t IndexAt(const Picture& picture, int32_t x, int32_t y) {
    const uint8_t* row = picture.RowFromTop(y);
    const uint32_t bits = picture.BitsPerPixel();
    const uint32_t perByte = 8 / bits;
    return (row[x / perByte] >> (8 - bits * (x % perByte + 1))) & ((1u << bits) - 1);
}

void ExpectPaletteEntry(const GifColorType& expected, const RgbQuad& actual) {
    EXPECT_EQ(expected.Red, actual.red);
    EXPECT_EQ(expected.Green, actual.green);
    EXPECT_EQ(expected.Blue, actual.blue);
}

// ---- round trips ----

class GifIndexedRoundTrip : public testing::TestWithParam<uint16_t> {};

TEST_P(GifIndexedRoundTrip, KeepsIndicesAndPaletteAsEightBits) {
    const uint16_t bits = GetParam();
    // A width of 37 ends inside a byte at 1 bit (4 bytes and 5 pixels) and at 4 bits (18 bytes and
    // 1 pixel), so a slip in packing the end of a row shows.
    const Picture original = pixmill_test::PatternPicture(37, 11, bits, bits);
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, Encode(WriteGif, original, 0), loaded));
    ASSERT_EQ(8, loaded.BitsPerPixel());
    ASSERT_EQ(37, loaded.Width());
    ASSERT_EQ(11, loaded.Height());
    // Compares only the entries the original has; the loaded picture has 8 bits and may hold more.
    for (uint32_t i = 0; i < original.PaletteSize(); ++i) {
        const RgbQuad& a = original.Palette()[i];
        const RgbQuad& b = loaded.Palette()[i];
        EXPECT_TRUE(a.red == b.red && a.green == b.green && a.blue == b.blue) << "entry " << i;
    }
    // The two pictures can differ in depth, so their bytes cannot be compared directly; IndexAt
    // unpacks both.
    for (int32_t y = 0; y < 11; ++y)
        for (int32_t x = 0; x < 37; ++x) ASSERT_EQ(IndexAt(original, x, y), IndexAt(loaded, x, y));
}

INSTANTIATE_TEST_SUITE_P(Depths, GifIndexedRoundTrip, testing::Values(1, 4, 8));

// A true-colour picture with few colours: every pixel keeps its colour exactly.
class GifFewColoursRoundTrip : public testing::TestWithParam<uint16_t> {};

TEST_P(GifFewColoursRoundTrip, KeepsEveryColour) {
    const uint16_t bits = GetParam();
    Picture original;
    ASSERT_TRUE(original.Make(64, 40, bits));
    for (int32_t y = 0; y < 40; ++y) {
        uint8_t* row = original.RowFromTop(y);
        for (int32_t x = 0; x < 64; ++x) {
            // x / 4 runs from 0 to 15 and y / 2 adds 16 for each pair of rows, so the first 32
            // rows hold all 256 colours and the last 8 rows repeat the first ones. That is exactly
            // as many as a GIF palette can hold.
            const int colour = (x / 4 + y / 2 * 16) % 256;  // 256 distinct colours
            if (bits == 16) {
                // The largest value is 255 * 97 + 11 = 24746, below 0x7FFF, so the mask cuts
                // nothing and the 256 words stay distinct.
                const uint32_t word = static_cast<uint32_t>(colour * 97 + 11) & 0x7FFF;
                row[2 * x] = static_cast<uint8_t>(word);
                row[2 * x + 1] = static_cast<uint8_t>(word >> 8);
                continue;
            }
            uint8_t* pixel = row + x * (bits / 8);
            pixel[0] = static_cast<uint8_t>(colour);
            pixel[1] = static_cast<uint8_t>(colour * 5);
            pixel[2] = static_cast<uint8_t>(255 - colour);
            // Varies among pixels of one colour. A writer that counted this byte as part of the
            // colour would find more than 256 and have to change some.
            if (bits == 32) pixel[3] = static_cast<uint8_t>(x * 31 + y);  // means nothing
        }
    }
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, Encode(WriteGif, original, 0), loaded));
    EXPECT_EQ(8, loaded.BitsPerPixel());
    // The largest difference must be 0, not just the mean: with no more than 256 colours none may
    // be approximated.
    EXPECT_EQ(0, codec_test::CompareColours(original, loaded).largest);
}

INSTANTIATE_TEST_SUITE_P(Depths, GifFewColoursRoundTrip, testing::Values(16, 24, 32));

TEST(GifQuantised, PhotographLikeGradientStaysClose) {
    const Picture original = codec_test::SmoothPicture(320, 240, 24);
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, Encode(WriteGif, original, 0), loaded));
    ASSERT_EQ(8, loaded.BitsPerPixel());
    ASSERT_EQ(320, loaded.Width());
    const double error = codec_test::CompareColours(original, loaded).mean;
    EXPECT_LT(error, 4.0);
    EXPECT_GT(error, 0.0);  // 76800 pixels of distinct colours cannot all survive
}

TEST(GifQuantised, OneColourTooManyCostsAlmostNothing) {
    Picture original;
    ASSERT_TRUE(original.Make(257, 3, 24));
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 257; ++x) {
            uint8_t* pixel = original.RowFromTop(y) + 3 * x;
            pixel[0] = static_cast<uint8_t>(x * 37);
            pixel[1] = static_cast<uint8_t>(x);
            // Keeps the first and last columns apart. At x = 0 and x = 256 blue and green are both
            // 0, but red is 64 and 192, so there are 257 distinct colours, one more than a palette
            // holds.
            pixel[2] = static_cast<uint8_t>(x / 2 + 64);
        }
    }
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, Encode(WriteGif, original, 0), loaded));
    const double error = codec_test::CompareColours(original, loaded).mean;
    // With 257 colours and 256 entries at least one column has to change, so an error of 0 would
    // be wrong. The upper limit asks that nearly all the others stay exact.
    EXPECT_GT(error, 0.0);
    EXPECT_LT(error, 0.1);
}

TEST(GifQuantised, NoisyPictureUsesTheWholePalette) {
    const Picture original = pixmill_test::PatternPicture(200, 150, 24, 9);
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, Encode(WriteGif, original, 0), loaded));
    // Uniform noise over the colour cube: 256 cells of a 6-6-7 split are ~40 levels wide.
    EXPECT_LT(codec_test::CompareColours(original, loaded).mean, 20.0);
}

TEST(GifWriter, FailsWhenTheStreamRefusesBytes) {
    // The depths cover pictures that bring a palette (1, 4, 8) and those for which one has to be
    // made (16, 24, 32).
    codec_test::ExpectRefusedWritesFail(WriteGif, {1, 4, 8, 16, 24, 32});
}

TEST(GifWriter, RefusesWhatGifCannotHold) {
    Picture empty;
    EXPECT_TRUE(Encode(WriteGif, empty, 0).empty());
    Picture wide;
    // GIF stores sizes in 16 bits, so 65536 is the first width that does not fit, and 65535 below
    // is the last that does.
    ASSERT_TRUE(wide.Make(65536, 1, 8));
    EXPECT_TRUE(Encode(WriteGif, wide, 0).empty());
    Picture widest;
    ASSERT_TRUE(widest.Make(65535, 2, 1));
    EXPECT_FALSE(Encode(WriteGif, widest, 0).empty());
}

// ---- the first frame on its screen ----

TEST(GifReader, PlacesFirstFrameOnScreenFilledWithBackground) {
    // The frame covers columns 3 to 6 and rows 2 to 4. Its indices are 0 to 4, the background is 7
    // and the second frame is all 9, so each pixel tells which of the three it came from.
    GifFrame first{3, 2, 4, 3, false, {}, Pixels(4, 3, 5)};
    GifFrame second{0, 0, 10, 8, false, {}, std::vector<uint8_t>(80, 9)};
    const Bytes file = BuildGif(GifScreen{10, 8, 7, Colours(16, 1)}, {first, second});
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, file, loaded));
    ASSERT_EQ(10, loaded.Width());
    ASSERT_EQ(8, loaded.Height());
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 10; ++x) {
            const bool inFrame = x >= 3 && x < 7 && y >= 2 && y < 5;
            // Screen position back to frame position: (4, 3) is column 1 of row 1 in the frame,
            // pixel 1 * 4 + 1 = 5.
            const uint32_t expected = inFrame ? first.pixels[(y - 2) * 4 + (x - 3)] : 7;
            ASSERT_EQ(expected, IndexAt(loaded, x, y)) << x << "," << y;
        }
    }
}

TEST(GifReader, ScreenGrowsToHoldFrameReachingPastIt) {
    // The frame ends at column 6 + 5 = 11 and row 1 + 4 = 5, past the 8 x 3 screen both ways, so
    // the picture has to become 11 x 5.
    GifFrame frame{6, 1, 5, 4, false, {}, Pixels(5, 4, 2)};
    const Bytes file = BuildGif(GifScreen{8, 3, 0, Colours(2, 0)}, {frame});
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, file, loaded));
    EXPECT_EQ(11, loaded.Width());
    EXPECT_EQ(5, loaded.Height());
    // The frame's last pixel, column 4 of row 3, lands in the last corner of the grown picture.
    EXPECT_EQ(frame.pixels[3 * 5 + 4], IndexAt(loaded, 10, 4));
}

TEST(GifReader, InterlacedFrameLoadsInRowOrder) {
    // First pixels of successive rows differ by 7 * 13 = 91, which is 27 modulo 64 and odd, so all
    // 19 rows start with different indices and a row in the wrong place is found.
    GifFrame frame{0, 0, 7, 19, true, {}, Pixels(7, 19, 64)};
    const Bytes file = BuildGif(GifScreen{7, 19, 0, Colours(64, 2)}, {frame});
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, file, loaded));
    for (int32_t y = 0; y < 19; ++y)
        for (int32_t x = 0; x < 7; ++x) ASSERT_EQ(frame.pixels[y * 7 + x], IndexAt(loaded, x, y));
}

TEST(GifReader, ColourMapIsLocalElseGlobalElseGreyRamp) {
    const std::vector<GifColorType> global = Colours(4, 3), local = Colours(8, 4);
    struct Case {
        std::vector<GifColorType> global, local, expected;
    };
    // With both maps present the local one must win, and without a local one the global one is
    // used. The indices are below 4, so they suit either map.
    for (const Case& c : {Case{global, local, local}, Case{global, {}, global}}) {
        GifFrame frame{0, 0, 2, 2, false, c.local, Pixels(2, 2, 4)};
        Picture loaded;
        ASSERT_TRUE(Decode(ReadGif, BuildGif(GifScreen{2, 2, 0, c.global}, {frame}), loaded));
        for (size_t i = 0; i < c.expected.size(); ++i)
            ExpectPaletteEntry(c.expected[i], loaded.Palette()[i]);
        // The first palette entry past the map, 8 or 4, must be black and not left over from
        // another map or the grey ramp.
        const RgbQuad& past = loaded.Palette()[c.expected.size()];
        EXPECT_EQ(0, past.red + past.green + past.blue);
    }
    // giflib writes no file without a colour map: take the global map out of one.
    GifFrame frame{0, 0, 2, 2, false, {}, Pixels(2, 2, 4)};
    Bytes file = BuildGif(GifScreen{2, 2, 0, global}, {frame});
    // Byte 10 follows the 6-byte signature and the screen's width and height. Its top bit says
    // that a global map follows.
    ASSERT_EQ(0x80, file[10] & 0x80);
    file[10] &= 0x7F;
    // The map starts at byte 13, after signature and screen descriptor, and takes 4 entries of 3
    // bytes. With the bit cleared but the map left in, its bytes would be read as the next block.
    file.erase(file.begin() + 13, file.begin() + 13 + 3 * 4);
    Picture loaded;
    ASSERT_TRUE(Decode(ReadGif, file, loaded));
    // Entry i of the grey ramp has level i, so 200 shows the ramp reaching well past the four
    // colours removed.
    EXPECT_EQ(200, loaded.Palette()[200].green);
    EXPECT_EQ(Pixels(2, 2, 4)[3], IndexAt(loaded, 1, 1));
}

// ---- damaged and hostile files ----

TEST(GifReader, EveryCutShortCopyFails) {
    GifFrame frame{0, 0, 40, 30, false, {}, Pixels(40, 30, 200)};
    Bytes file = BuildGif(GifScreen{40, 30, 0, Colours(256, 5)}, {frame});
    // The trailer is not needed for the first frame; everything before it is.
    ASSERT_EQ(';', file.back());
    file.pop_back();
    codec_test::ExpectCutShortCopiesFail(ReadGif, file, 7);
}

// Offsets of the logical screen descriptor and of the first image descriptor of the file
// BuildHeaderTestGif makes: a 4 x 4 screen with a 2-entry global map and one 4 x 4 frame.
constexpr size_t kScreenWidth = 6;
// The first 13 bytes are signature and screen descriptor, the next 6 the two map entries. The
// image descriptor then has its comma, left and top (1 + 2 + 2 bytes) before the width, so left is
// at kFrameWidth - 4 and top at kFrameWidth - 2.
constexpr size_t kFrameWidth = 13 + 6 + 5;
// The image descriptor is 10 bytes long without a local map, and the LZW code size comes right
// after it.
constexpr size_t kCodeSize = 13 + 6 + 10;

Bytes BuildHeaderTestGif() {
    GifFrame frame{0, 0, 4, 4, false, {}, Pixels(4, 4, 2)};
    Bytes file = BuildGif(GifScreen{4, 4, 0, Colours(2, 6)}, {frame});
    // Confirms that the image descriptor starts where the offsets above put it. Otherwise the
    // damage would hit other bytes and the tests would prove something else.
    EXPECT_EQ(',', file[13 + 6]);
    return file;
}

// GIF stores the low byte first: 65533 is 0xFFFD and becomes FD FF.
void Put16(Bytes& file, size_t offset, uint16_t value) {
    file[offset] = static_cast<uint8_t>(value);
    file[offset + 1] = static_cast<uint8_t>(value >> 8);
}

TEST(GifReader, RefusesCorruptAndHostileHeaders) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*damage)(Bytes&);
    };
    // A width of 9 asks for 9 * 4 = 36 pixels where the data holds 16. A frame 4 wide or high
    // placed at 65533 ends at 65537, past 65535. The last case cuts the file after the global map
    // and puts the trailer there.
    const Case cases[] = {
        {"no signature", [](Bytes& f) { f[0] = 'X'; }},
        {"zero frame width", [](Bytes& f) { Put16(f, kFrameWidth, 0); }},
        {"frame width past its data", [](Bytes& f) { Put16(f, kFrameWidth, 9); }},
        {"LZW code size 0", [](Bytes& f) { f[kCodeSize] = 0; }},
        {"LZW code size 12", [](Bytes& f) { f[kCodeSize] = 12; }},
        {"screen of 65535 x 65535",
         [](Bytes& f) {
             Put16(f, kScreenWidth, 65535);
             Put16(f, kScreenWidth + 2, 65535);
         }},
        {"frame at 65535, 65535",
         [](Bytes& f) {
             Put16(f, kFrameWidth - 4, 65535);
             Put16(f, kFrameWidth - 2, 65535);
         }},
        // Taller than any GIF screen: such a picture could not be written as a GIF again.
        {"frame reaching past row 65535", [](Bytes& f) { Put16(f, kFrameWidth - 2, 65533); }},
        {"frame reaching past column 65535", [](Bytes& f) { Put16(f, kFrameWidth - 4, 65533); }},
        {"no image before the trailer",
         [](Bytes& f) {
             f.resize(13 + 6);
             f.push_back(';');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = BuildHeaderTestGif();
        Picture check;
        // The undamaged file must load first, so that a refusal below is due to the damage alone.
        ASSERT_TRUE(Decode(ReadGif, file, check));
        c.damage(file);
        Picture target;
        // A picture of 24 bits, which the 8-bit result of a GIF cannot be mistaken for: if the
        // depth is still 24 after the failure, the target was not replaced.
        ASSERT_TRUE(target.Make(1, 1, 24));
        EXPECT_FALSE(Decode(ReadGif, file, target));
        EXPECT_EQ(24, target.BitsPerPixel());
    }
}

// Measuring reads the descriptors up to the first frame's pixels: the screen grown to hold the
// frame, every refusal the read makes from them with its reason, and a size for a file whose
// pixel data alone is damaged.
TEST(GifHeaderSize, TheDescriptorsAnswerAsTheRead) {
    using codec_test::Damage;
    const auto damaged = [](void (*damage)(Bytes&)) {
        Bytes file = BuildHeaderTestGif();
        damage(file);
        return file;
    };
    const GifFrame wide{6, 1, 5, 4, false, {}, Pixels(5, 4, 2)};
    const GifFrame inside{3, 2, 4, 3, false, {}, Pixels(4, 3, 5)};
    const GifFrame interlaced{0, 0, 7, 19, true, {}, Pixels(7, 19, 64)};
    const Bytes whole = BuildHeaderTestGif();
    // The frame width of 9 still gives a size, though the pixels for it are lacking. Cutting at
    // kFrameWidth leaves 24 bytes that end just before the width, so there is nothing to measure.
    // Cutting at kCodeSize + 2 keeps the whole descriptor, the code size and one sub-block length,
    // but no pixel data, so only the read can fail.
    const codec_test::HeaderCase cases[] = {
        {"whole", whole, Damage::None},
        {"frame inside the screen", BuildGif(GifScreen{10, 8, 7, Colours(16, 1)}, {inside}),
         Damage::None},
        {"frame reaching past the screen", BuildGif(GifScreen{8, 3, 0, Colours(2, 0)}, {wide}),
         Damage::None},
        {"interlaced", BuildGif(GifScreen{7, 19, 0, Colours(64, 2)}, {interlaced}), Damage::None},
        {"no signature", damaged([](Bytes& f) { f[0] = 'X'; }), Damage::Headers},
        {"zero frame width", damaged([](Bytes& f) { Put16(f, kFrameWidth, 0); }), Damage::Headers},
        {"screen of 65535 x 65535", damaged([](Bytes& f) {
             Put16(f, kScreenWidth, 65535);
             Put16(f, kScreenWidth + 2, 65535);
         }),
         Damage::Headers},
        {"frame at 65535, 65535", damaged([](Bytes& f) {
             Put16(f, kFrameWidth - 4, 65535);
             Put16(f, kFrameWidth - 2, 65535);
         }),
         Damage::Headers},
        {"no image before the trailer", damaged([](Bytes& f) {
             f.resize(13 + 6);
             f.push_back(';');
         }),
         Damage::Headers},
        {"cut inside the image descriptor", Bytes(whole.begin(), whole.begin() + kFrameWidth),
         Damage::Headers},
        {"frame width past its data", damaged([](Bytes& f) { Put16(f, kFrameWidth, 9); }),
         Damage::Pixels},
        {"pixel data cut short", Bytes(whole.begin(), whole.begin() + kCodeSize + 2),
         Damage::Pixels},
    };
    for (const auto& c : cases)
        codec_test::ExpectHeadersAnswerAsTheRead(ReadGif, pixmill::ReadGifHeaderSize, c);
}

TEST(GifReader, RefusesEmptyInput) {
    Picture target;
    // With length 0 the pointer may be null, so the length has to be checked before any byte is
    // looked at.
    EXPECT_FALSE(ReadGif(pixmill::ByteSpan{nullptr, 0}, target));
    // A valid signature with no screen descriptor behind it: recognising the format is not enough
    // to succeed.
    const uint8_t header[] = {'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_FALSE(ReadGif(pixmill::ByteSpan{header, sizeof header}, target));
    EXPECT_TRUE(target.IsEmpty());
}

}  // namespace
