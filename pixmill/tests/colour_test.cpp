// Pictures converted from their colour profiles to sRGB, for each kind of profile a picture may
// carry and both ways of tagging the result: the pixels against LittleCMS's own floating-point
// transform, and the profile the picture is left with.
#include <gtest/gtest.h>

#include <jpeglib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Colour.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"
#include "colour/ColourTestSupport.h"

namespace {

using colour_test::Bytes;
using pixmill::Picture;

// Blue, green, red: the corners of the colour cube, greys, and a spread of others.
std::vector<uint8_t> TestColours() {
    std::vector<uint8_t> bgr;
    for (int corner = 0; corner < 8; ++corner)
        for (int c = 0; c < 3; ++c) bgr.push_back(corner & (1 << c) ? 255 : 0);
    for (uint32_t i = 0; i < 40; ++i) {
        bgr.push_back(static_cast<uint8_t>(i * 37 % 256));
        bgr.push_back(static_cast<uint8_t>(i * 91 % 256));
        bgr.push_back(static_cast<uint8_t>(i * 53 % 256));
    }
    return bgr;
}

enum class Layout { Bgr24, Bgra32, Palette8, Grey8, Cmyk };

// A one-row picture of the colours. Bgra32 carries an alpha ramp; Palette8 holds the colours in
// its palette; Grey8 is a grey ramp picture of the colours' blue bytes as levels; Cmyk holds the
// colours as a CMYK reader makes them of inks.
Picture MakePicture(Layout layout, const std::vector<uint8_t>& bgr, const Bytes& icc) {
    const int32_t count = static_cast<int32_t>(bgr.size() / 3);
    Picture picture;
    const bool colour = layout == Layout::Bgr24 || layout == Layout::Cmyk;
    const uint16_t bits = layout == Layout::Bgra32 ? 32 : colour ? 24 : 8;
    picture.Make(count, 1, bits);
    uint8_t* row = picture.RowFromTop(0);
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* colour = &bgr[3 * i];
        if (layout == Layout::Palette8) {
            picture.Palette()[i] = {colour[0], colour[1], colour[2], 0};
            row[i] = static_cast<uint8_t>(i);
        } else if (layout == Layout::Grey8) {
            row[i] = colour[0];
        } else {
            const size_t step = layout == Layout::Bgra32 ? 4 : 3;
            std::memcpy(row + step * i, colour, 3);
            if (step == 4) row[4 * i + 3] = static_cast<uint8_t>(i * 5);
        }
    }
    picture.Metadata().icc = icc;
    return picture;
}

// The inks (0: none) whose product with black gives the colour, black as large as it may be.
std::vector<uint8_t> InksOf(const std::vector<uint8_t>& bgr) {
    std::vector<uint8_t> cmyk;
    for (size_t i = 0; i < bgr.size(); i += 3) {
        const int lightest = std::max({bgr[i], bgr[i + 1], bgr[i + 2]});
        for (int c = 0; c < 3; ++c) {
            const int channel = bgr[i + 2 - c];
            cmyk.push_back(
                lightest ? static_cast<uint8_t>(255 - (channel * 255 + lightest / 2) / lightest)
                         : 0);
        }
        cmyk.push_back(static_cast<uint8_t>(255 - lightest));
    }
    return cmyk;
}

// Colours whose inks the CMYK reader's product gives back exactly: those with a channel at full
// (no black) and greys (black alone).
std::vector<uint8_t> ExactInkColours() {
    std::vector<uint8_t> bgr;
    for (uint32_t i = 0; i < 40; ++i) {
        uint8_t colour[3] = {static_cast<uint8_t>(i * 37 % 256), static_cast<uint8_t>(i * 91 % 256),
                             static_cast<uint8_t>(i * 53 % 256)};
        colour[i % 3] = 255;
        bgr.insert(bgr.end(), colour, colour + 3);
    }
    for (int level = 0; level < 256; level += 32)
        bgr.insert(bgr.end(), {static_cast<uint8_t>(level), static_cast<uint8_t>(level),
                               static_cast<uint8_t>(level)});
    return bgr;
}

// The picture's colours as red, green, blue bytes, whatever its layout.
std::vector<uint8_t> RgbOf(const Picture& picture) {
    std::vector<uint8_t> rgb;
    const uint8_t* row = picture.RowFromTop(0);
    for (int32_t i = 0; i < picture.Width(); ++i) {
        if (picture.PaletteSize()) {
            const pixmill::RgbQuad& entry = picture.Palette()[row[i]];
            rgb.insert(rgb.end(), {entry.red, entry.green, entry.blue});
            continue;
        }
        const uint8_t* pixel = row + static_cast<size_t>(i) * picture.BitsPerPixel() / 8;
        rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
    }
    return rgb;
}

std::string Description(const Bytes& icc) {
    cmsHPROFILE profile =
        cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size()));
    if (!profile) return "(unreadable)";
    char text[256] = {};
    cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", text, sizeof text);
    const bool grey = cmsGetColorSpace(profile) == cmsSigGrayData;
    cmsCloseProfile(profile);
    return std::string(grey ? "grey " : "") + text;
}

struct ColourCase {
    const char* name;
    Bytes icc;
    Layout layout;
    bool converted;        // false: pixels as they were and no profile kept
    double maxDifference;  // per channel, in 8-bit levels, against the reference: its rounding
                           // and LittleCMS's 8-bit shortcuts
};

std::vector<ColourCase> Cases() {
    return {
        {"P3", colour_test::DisplayP3(), Layout::Bgr24, true, 1.5},
        {"P3Alpha", colour_test::DisplayP3(), Layout::Bgra32, true, 1.5},
        {"P3Palette", colour_test::DisplayP3(), Layout::Palette8, true, 1.5},
        {"AdobeRgb", colour_test::AdobeRgb(), Layout::Bgr24, true, 1.5},
        {"TableRgb", colour_test::TableLinearRgb(), Layout::Bgr24, true, 1.5},
        // The same profile in another layout: a transform of its own.
        {"TableRgbAlpha", colour_test::TableLinearRgb(), Layout::Bgra32, true, 1.5},
        {"Srgb", colour_test::Srgb(), Layout::Bgr24, true, 1.5},
        {"Grey", colour_test::Grey18(), Layout::Grey8, true, 1.5},
        {"Cmyk", colour_test::SimpleCmyk(), Layout::Cmyk, true, 1.5},
        {"Damaged", photo_test::MakeProfile("RGB ", 2000), Layout::Bgr24, false, 0},
        {"Truncated",
         [] {
             Bytes p3 = colour_test::DisplayP3();
             p3.resize(p3.size() / 2);
             return p3;
         }(),
         Layout::Bgr24, false, 0},
        {"None", {}, Layout::Bgr24, false, 0},
    };
}

// The reference sRGB colours of the case's picture, red, green, blue.
std::vector<double> Expected(const ColourCase& c, const Picture& picture,
                             const std::vector<uint8_t>& inks) {
    const std::vector<uint8_t> before = RgbOf(picture);
    if (!c.converted) return {before.begin(), before.end()};
    if (c.layout == Layout::Cmyk)
        return colour_test::ReferenceToSrgb(c.icc, TYPE_CMYK_8, inks.data(), inks.size() / 4).rgb;
    if (c.layout != Layout::Grey8)
        return colour_test::ReferenceToSrgb(c.icc, TYPE_RGB_8, before.data(), before.size() / 3)
            .rgb;
    std::vector<uint8_t> levels;
    for (size_t i = 0; i < before.size(); i += 3) levels.push_back(before[i]);
    // Through sRGB's grey, which is its colour's neutral axis.
    return colour_test::ReferenceToSrgb(c.icc, TYPE_GRAY_8, levels.data(), levels.size()).rgb;
}

TEST(Colour, EachProfileConvertsToSrgbTaggedOrNot) {
    for (const ColourCase& c : Cases()) {
        for (bool tagged : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (tagged ? " tagged" : " untagged"));
            const std::vector<uint8_t> colours =
                c.layout == Layout::Cmyk ? ExactInkColours() : TestColours();
            const std::vector<uint8_t> inks = InksOf(colours);
            Picture picture = MakePicture(c.layout, colours, c.icc);
            const std::vector<double> expected = Expected(c, picture, inks);
            const Picture alpha = MakePicture(c.layout, colours, {});

            ASSERT_TRUE(pixmill::ConvertToSrgb(picture, tagged));

            const std::vector<uint8_t> after = RgbOf(picture);
            ASSERT_EQ(after.size(), expected.size());
            double worst = 0;
            for (size_t i = 0; i < after.size(); ++i)
                worst = std::max(worst, std::abs(after[i] - expected[i]));
            EXPECT_LE(worst, c.maxDifference);
            if (c.layout == Layout::Bgra32) {
                for (int32_t i = 0; i < picture.Width(); ++i)
                    ASSERT_EQ(picture.RowFromTop(0)[4 * i + 3], alpha.RowFromTop(0)[4 * i + 3]);
            }
            EXPECT_EQ(picture.IsGreyRamp(), c.layout == Layout::Grey8);
            const Bytes& icc = picture.Metadata().icc;
            if (!tagged || !c.converted) {
                EXPECT_TRUE(icc.empty());
                continue;
            }
            EXPECT_EQ(Description(icc),
                      c.layout == Layout::Grey8 ? "grey Grey, sRGB tone curve" : "sRGB built-in");
            // Compact: no larger than LittleCMS's own sRGB.
            EXPECT_LE(icc.size(), colour_test::Srgb().size());
        }
    }
}

// Converting does change wide-gamut colours: P3's pure red lies outside sRGB and comes out as
// sRGB's red, while its numbers read as sRGB would be that same red, so the mid greens tell.
TEST(Colour, AWideGamutPictureChangesAndAnUntaggedOneStays) {
    Picture p3 = MakePicture(Layout::Bgr24, {0, 128, 0}, colour_test::DisplayP3());
    ASSERT_TRUE(pixmill::ConvertToSrgb(p3, true));
    const std::vector<uint8_t> rgb = RgbOf(p3);
    EXPECT_LT(rgb[0], 10);   // no red
    EXPECT_GT(rgb[1], 128);  // P3's green is more saturated than sRGB's: more of sRGB's green
    Picture untagged = MakePicture(Layout::Bgr24, {0, 128, 0}, {});
    ASSERT_TRUE(pixmill::ConvertToSrgb(untagged, true));
    EXPECT_EQ(RgbOf(untagged), (std::vector<uint8_t>{0, 128, 0}));
    EXPECT_TRUE(untagged.Metadata().icc.empty());
}

// A CMYK JPEG as Photoshop writes one: inverted samples (0: full ink) under an Adobe marker,
// with the profile. The left half holds the first inks, the right half the second.
Bytes CmykJpeg(const uint8_t (&left)[4], const uint8_t (&right)[4], const Bytes& icc) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 8;
    cinfo.in_color_space = JCS_CMYK;
    cinfo.input_components = 4;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    jpeg_write_icc_profile(&cinfo, icc.data(), static_cast<unsigned>(icc.size()));
    uint8_t row[16 * 4];
    for (int x = 0; x < 16; ++x)
        for (int c = 0; c < 4; ++c)
            row[4 * x + c] = static_cast<uint8_t>(255 - (x < 8 ? left : right)[c]);
    for (int y = 0; y < 8; ++y) {
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

// A CMYK JPEG with a profile, read and converted through the library's exports, comes out as
// the profile gives its inks: a blue-green of no black, and a grey of black alone.
TEST(Colour, ACmykJpegGoesThroughItsProfile) {
    const Bytes cmyk = colour_test::SimpleCmyk();
    const uint8_t kInks[2][4] = {{200, 40, 0, 0}, {0, 0, 0, 150}};
    pixmill_test::TempFolder folder;
    const std::string path = folder.Path("cmyk.jpg");
    pixmill_test::WriteFile(path, CmykJpeg(kInks[0], kInks[1], cmyk));
    const pixmill_test::Object picture(NbImg_CreateImageObjectByFile(path.c_str()));
    ASSERT_TRUE(picture);
    ASSERT_EQ(1, NbImg_ConvertImageObjectColours(picture.get(), NB_COLOURS_SRGB));
    const std::vector<double> expected =
        colour_test::ReferenceToSrgb(cmyk, TYPE_CMYK_8, &kInks[0][0], 2).rgb;
    const pixmill_test::Object copy(NbImg_CreateEmptyImageObject());
    for (int half = 0; half < 2; ++half) {
        SCOPED_TRACE(half);
        ASSERT_EQ(1, NbImg_GetImageObjectSubBlock(picture.get(), copy.get(), 4 + 8 * half, 4,
                                                  5 + 8 * half, 5));
        const std::vector<uint8_t> rgb = RgbOf(copy->picture);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(rgb[c], expected[3 * half + c], 3.0) << c;
    }
    EXPECT_EQ(0, NbImg_ConvertImageObjectColours(picture.get(), 3));
    EXPECT_EQ(0, NbImg_ConvertImageObjectColours(nullptr, NB_COLOURS_SRGB));
}

}  // namespace
