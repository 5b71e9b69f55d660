// The colour profile and the camera information go with the picture: kept through cutting and
// resizing, written into JPEG copies (the EXIF made right for the copy), the EXIF left out on
// request, and damaged EXIF taken as none.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"

using codec_test::Bytes;
using photo_test::CameraInfo;
using photo_test::ReadJpegMetadata;
using pixmill::Picture;

namespace {

// 24 bits a pixel, so that an RGB profile fits the pixels and a CMYK or grey one does not.
Picture Photo(int32_t width, int32_t height) {
    return codec_test::SmoothPicture(width, height, 24);
}

// Selects the library call that does the resizing: Nearest goes through NbImg_StretchImageObject,
// Smooth through NbImg_ResampleImageObject. The tests run both because each has to carry the
// metadata over to the new pixels by itself.
enum class Resize { Nearest, Smooth };

const char* ResizeName(Resize resize) {
    return resize == Resize::Nearest ? "nearest" : "smooth";
}

// Loads the file, cuts a part of it and resizes the part to 30 x 20, by the nearest pixel or
// smoothly.
pixmill_test::Object LoadCutAndResize(const std::string& path, Resize resize = Resize::Nearest) {
    // Any failing step gives back an empty object, which the caller's ASSERT_TRUE reports under
    // its own trace.
    pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
    if (!loaded) return loaded;
    pixmill_test::Object cut(NbImg_CreateEmptyImageObject());
    // The numbers are left, top, right and bottom, so the part is 20 - 2 = 18 wide and 30 - 3 = 27
    // high. The loaded, upright picture must therefore be at least 20 x 30; the tests use 40 x 36.
    if (!NbImg_GetImageObjectSubBlock(loaded.get(), cut.get(), 2, 3, 20, 30)) return nullptr;
    // The smooth call takes the source rectangle and its scale as well: 0, 0, 18, 27 at 1/1 is the
    // whole cut part. Changing the cut above means changing these numbers too.
    const int32_t resized = resize == Resize::Nearest
                                ? NbImg_StretchImageObject(cut.get(), 30, 20)
                                : NbImg_ResampleImageObject(cut.get(), 0, 0, 18, 27, 1, 1, 30, 20);
    if (!resized) return nullptr;
    return cut;
}

// One way of getting a profile into a file. An empty icc must give a file without any profile,
// since the round trip also runs with none.
struct ProfileSource {
    const char* name;
    const char* extension;
    std::function<Bytes(const Picture&, const Bytes& icc)> make;
};

// A profile larger than one JPEG segment, so that it is split over several.
const Bytes kLargeProfile = photo_test::MakeProfile("RGB ", 150000);

const ProfileSource kProfileSources[] = {
    {"JPEG", "jpg",
     [](const Picture& p, const Bytes& icc) { return photo_test::JpegFile(p, {}, icc); }},
    {"PNG", "png",
     [](const Picture& p, const Bytes& icc) {
         // The picture given is const, so one of the same size is made by the function Photo uses,
         // to hold the profile. The pixels of p itself are not written; only its size counts here.
         Picture carrying = codec_test::SmoothPicture(p.Width(), p.Height(), 24);
         carrying.Metadata().icc = icc;
         return codec_test::Encode(pixmill::WritePng, carrying, 0);
     }},
    {"TIFF", "tif",
     [](const Picture& p, const Bytes& icc) {
         Picture carrying = codec_test::SmoothPicture(p.Width(), p.Height(), 24);
         carrying.Metadata().icc = icc;
         return codec_test::Encode(pixmill::WriteTiff, carrying, 0);
     }},
};

TEST(Metadata, ProfileRoundTripsByteForByteIntoJpegCopies) {
    pixmill_test::TempFolder folder;
    for (const ProfileSource& source : kProfileSources) {
        // 150000 bytes need at least three JPEG segments, as one holds less than 64 KB, so the
        // splitting and joining are both exercised. The empty profile checks the reverse: none may
        // appear in the object or the copy when the source had none.
        for (const Bytes& icc : {kLargeProfile, Bytes{}}) {
            for (const Resize resize : {Resize::Nearest, Resize::Smooth}) {
                SCOPED_TRACE(testing::Message() << source.name << ", profile of " << icc.size()
                                                << ", " << ResizeName(resize));
                const std::string path = folder.Path(std::string("in.") + source.extension);
                pixmill_test::WriteFile(path, source.make(Photo(40, 36), icc));
                const pixmill_test::Object copy = LoadCutAndResize(path, resize);
                ASSERT_TRUE(copy);
                EXPECT_EQ(icc, copy->picture.Metadata().icc);
                const std::string out = folder.Path("out.jpg");
                ASSERT_EQ(1, NbImg_SaveImageObject(copy.get(), out.c_str(), 80));
                EXPECT_EQ(icc, ReadJpegMetadata(pixmill_test::ReadFile(out)).icc);
            }
        }
    }
}

// The profile is put straight into the object instead of being loaded from a file, so the outcome
// depends on what the writer accepts and not on what a loader let through.
TEST(Metadata, ProfileGoesIntoPngAndTiffCopiesAndOnlyWhereItFitsThePixels) {
    pixmill_test::TempFolder folder;
    struct Case {
        const char* name;
        Bytes icc;
        const char* extension;
        bool kept;
    };
    // The last case drops four bytes from the end, leaving 149996 of the 150000 the profile was
    // made with. It is an RGB profile otherwise, so only its length can keep it out.
    const Case cases[] = {
        {"RGB profile into PNG", kLargeProfile, "png", true},
        {"RGB profile into TIFF", kLargeProfile, "tif", true},
        {"RGB profile into JPEG", kLargeProfile, "jpg", true},
        {"CMYK profile into JPEG", photo_test::MakeProfile("CMYK", 400), "jpg", false},
        {"grey profile into colour PNG", photo_test::MakeProfile("GRAY", 400), "png", false},
        {"profile of a wrong length", Bytes(kLargeProfile.begin(), kLargeProfile.end() - 4), "jpg",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pixmill_test::Object object = pixmill_test::HoldingPicture(Photo(12, 10));
        object->picture.Metadata().icc = c.icc;
        const std::string path = folder.Path(std::string("out.") + c.extension);
        // Saving must succeed in the refused cases too: an unfitting profile is left out of the
        // file, and is no reason to fail the save.
        ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), path.c_str(), 80));
        const pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(c.kept ? c.icc : Bytes{}, loaded->picture.Metadata().icc);
    }
}

// The recorded size, 36 x 40, differs from the 30 x 20 of the finished copy, and the orientation
// differs from 1, so values passed on unchanged would show up in the copy.
CameraInfo TurnedCamera() {
    CameraInfo info;
    info.orientation = 6;
    info.pixelWidth = 36;  // as stored: 36 wide, 40 high, shown 40 wide, 36 high
    info.pixelHeight = 40;
    return info;
}

TEST(Metadata, CameraInformationGoesIntoJpegCopiesUprightAtTheirSizeWithoutThumbnail) {
    pixmill_test::TempFolder folder;
    const CameraInfo camera = TurnedCamera();
    const Picture stored = photo_test::StoredFor(Photo(40, 36), 6);
    struct Source {
        const char* name;
        const char* file;
        Bytes bytes;
    };
    const Bytes exif = photo_test::MakeExif(camera);
    // The PNG source gets the little-endian form. Its chunk holds only the TIFF data, hence the
    // six bytes of "Exif\0\0" skipped below, while the JPEG segment keeps them.
    const Bytes intelExif = photo_test::MakeExif(camera, EXIF_BYTE_ORDER_INTEL);
    const Source sources[] = {
        {"JPEG", "in.jpg", photo_test::JpegFile(stored, exif, {})},
        {"PNG", "in.png",
         photo_test::WithPngChunk(codec_test::Encode(pixmill::WritePng, stored, 0), "eXIf",
                                  Bytes(intelExif.begin() + 6, intelExif.end()))},
    };
    for (const Resize resize : {Resize::Nearest, Resize::Smooth}) {
        for (const Source& source : sources) {
            SCOPED_TRACE(testing::Message() << source.name << ", " << ResizeName(resize));
            const std::string path = folder.Path(source.file);
            pixmill_test::WriteFile(path, source.bytes);
            const pixmill_test::Object copy = LoadCutAndResize(path, resize);
            ASSERT_TRUE(copy);
            const std::string out = folder.Path("out.jpg");
            ASSERT_EQ(1, NbImg_SaveImageObject(copy.get(), out.c_str(), 80));

            const photo_test::JpegMetadata written = ReadJpegMetadata(pixmill_test::ReadFile(out));
            EXPECT_EQ(1, written.exifSegments);
            const photo_test::ReadBack back = photo_test::ReadExif(written.exif);
            ASSERT_TRUE(back.parsed);
            // Loading has already turned the pixels, so the copy must say 1. With 6 left in, a
            // viewer would turn it a second time and show it as 20 x 30.
            EXPECT_EQ(1, back.orientation);
            EXPECT_EQ(camera.date, back.date);
            EXPECT_EQ(camera.make, back.make);
            EXPECT_EQ(camera.model, back.model);
            // The size of the copy itself, neither the 36 x 40 in the source's EXIF nor the 18 x
            // 27 of the cut part.
            EXPECT_EQ(30u, back.pixelWidth);
            EXPECT_EQ(20u, back.pixelHeight);
            // A thumbnail taken over from the source would still show the picture before it was
            // cut.
            EXPECT_FALSE(back.thumbnail);

            // The copy reads back upright, at its own size, not turned again.
            int32_t size[2] = {};
            ASSERT_EQ(1, NbImg_GetImageSize(out.c_str(), size));
            EXPECT_EQ(30, size[0]);
            EXPECT_EQ(20, size[1]);
        }
    }
}

TEST(Metadata, CameraInformationCanBeLeftOutWhileTheProfileStays) {
    pixmill_test::TempFolder folder;
    const Bytes icc = photo_test::MakeProfile("RGB ", 2000);
    const std::string path = folder.Path("in.jpg");
    pixmill_test::WriteFile(path,
                            photo_test::JpegFile(Photo(40, 36), photo_test::MakeExif({}), icc));
    const pixmill_test::Object copy = LoadCutAndResize(path);
    ASSERT_TRUE(copy);

    const std::string without = folder.Path("without.jpg");
    ASSERT_EQ(1, NbImg_SaveImageObjectEx(copy.get(), without.c_str(), 80, NB_SAVE_WITHOUT_EXIF));
    const photo_test::JpegMetadata left = ReadJpegMetadata(pixmill_test::ReadFile(without));
    EXPECT_EQ(0, left.exifSegments);
    // The option concerns the EXIF alone; the profile has to arrive whole.
    EXPECT_EQ(icc, left.icc);

    // The picture itself still has it: the next save with no options writes it.
    const std::string with = folder.Path("with.jpg");
    ASSERT_EQ(1, NbImg_SaveImageObjectEx(copy.get(), with.c_str(), 80, 0));
    const photo_test::JpegMetadata kept = ReadJpegMetadata(pixmill_test::ReadFile(with));
    EXPECT_EQ(1, kept.exifSegments);
    EXPECT_EQ(icc, kept.icc);

    const std::string unknown = folder.Path("unknown.jpg");
    // 8 is not an option the library accepts. The save is refused instead of the option being
    // ignored, and no file is left behind.
    EXPECT_EQ(0, NbImg_SaveImageObjectEx(copy.get(), unknown.c_str(), 80, 8));
    EXPECT_FALSE(std::filesystem::exists(unknown));
    EXPECT_EQ(0, NbImg_SaveImageObjectEx(nullptr, with.c_str(), 80, 0));
}

// A big-endian EXIF block written byte by byte: "Exif\0\0", the TIFF header, and IFD0 at 8
// with the entries given (tag, type, count, value or offset) and the next-directory offset.
struct RawEntry {
    // Fields go into the block as given, with nothing checked, so an entry may hold an impossible
    // count or offset. Where the data does not fit into four bytes, value is its offset, counted
    // from the TIFF header and not from "Exif".
    uint16_t tag, type;
    uint32_t count, value;
};

// ifdOffset and declaredCount are written as told, whatever the entries really are; that is how
// the damaged blocks are made. The entries themselves always start at offset 8, so a sound block
// needs ifdOffset 8 and declaredCount equal to the number of entries.
Bytes RawExif(uint32_t ifdOffset, uint16_t declaredCount, const std::vector<RawEntry>& entries,
              uint32_t next = 0) {
    Bytes block = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42};
    auto put16 = [&block](uint16_t v) {
        block.push_back(static_cast<uint8_t>(v >> 8));
        block.push_back(static_cast<uint8_t>(v));
    };
    auto put32 = [&put16](uint32_t v) {
        put16(static_cast<uint16_t>(v >> 16));
        put16(static_cast<uint16_t>(v));
    };
    put32(ifdOffset);
    put16(declaredCount);
    for (const RawEntry& e : entries) {
        // Each entry takes 12 bytes: tag, type, count and value field. An orientation of 6 is
        // shifted to 0x00060000 and so stored as 00 06 00 00; unshifted, a big-endian reader would
        // find 0 in the first two bytes.
        put16(e.tag), put16(e.type), put32(e.count);
        // A SHORT value sits in the first two bytes of the value field.
        put32(e.type == 3 && e.count == 1 ? e.value << 16 : e.value);
    }
    // 0 ends the chain of directories; 8 would lead back to this same one.
    put32(next);
    return block;
}

// Tag 0x0112 is the orientation, type 3 a SHORT. Being sound in itself, it betrays a reader that
// believes part of a damaged block: the picture would come out 36 x 40 instead of 40 x 36.
constexpr RawEntry kOrientation6{0x0112, 3, 1, 6};

TEST(Metadata, DamagedExifLoadsThePictureAsIfItHadNone) {
    struct Case {
        const char* name;
        Bytes exif;
    };
    // Each block breaks one thing. 0xFFFF entries would need 786420 bytes where 12 are present;
    // tag 0x8769 points to the EXIF directory, here at offset 8, the first directory itself; the
    // text at 0x100 starts beyond a block of 44 bytes. A single bad entry or link condemns the
    // whole block, including the good orientation before it.
    const Case cases[] = {
        {"directory past the end", RawExif(0x7FFFFFF0, 1, {kOrientation6})},
        {"huge entry count", RawExif(8, 0xFFFF, {kOrientation6})},
        {"EXIF directory pointing back at the first",
         RawExif(8, 2, {kOrientation6, {0x8769, 4, 1, 8}})},
        {"next directory pointing at itself", RawExif(8, 1, {kOrientation6}, 8)},
        {"text past the end", RawExif(8, 2, {kOrientation6, {0x010F, 2, 0x40000000, 0x100}})},
        {"cut short", Bytes{'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0}},
        {"no TIFF header", Bytes{'E', 'x', 'i', 'f', 0, 0, 'X', 'Y', 0, 42, 0, 0, 0, 8, 0, 0}},
    };
    pixmill_test::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path("in.jpg");
        pixmill_test::WriteFile(path, photo_test::JpegFile(Photo(40, 36), c.exif, {}));
        const pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
        // Damaged EXIF costs only the EXIF: the picture must still load.
        ASSERT_TRUE(loaded);
        // Not turned: the orientation of a damaged block is not believed.
        EXPECT_EQ(40, loaded->picture.Width());
        EXPECT_EQ(36, loaded->picture.Height());
        EXPECT_TRUE(loaded->picture.Metadata().exif.empty());
        const std::string out = folder.Path("out.jpg");
        ASSERT_EQ(1, NbImg_SaveImageObject(loaded.get(), out.c_str(), 80));
        EXPECT_EQ(0, ReadJpegMetadata(pixmill_test::ReadFile(out)).exifSegments);
    }
}

// Guards the test above: if RawExif wrote something unreadable, those cases would pass for the
// wrong reason. Here orientation 6 must take effect, swapping 40 x 36 to 36 x 40, and the block
// must stay with the picture.
TEST(Metadata, WellFormedHandWrittenExifIsBelieved) {
    // The same writing as the damaged cases, undamaged: the picture is turned.
    pixmill_test::TempFolder folder;
    const std::string path = folder.Path("in.jpg");
    pixmill_test::WriteFile(
        path, photo_test::JpegFile(Photo(40, 36), RawExif(8, 1, {kOrientation6}), {}));
    const pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(36, loaded->picture.Width());
    EXPECT_EQ(40, loaded->picture.Height());
    EXPECT_FALSE(loaded->picture.Metadata().exif.empty());
}

}  // namespace
