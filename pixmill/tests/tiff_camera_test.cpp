// A camera's TIFF file keeps its camera information: the image directory's make, model, date and
// orientation and its EXIF and GPS directories become the picture's EXIF block, which a JPEG copy
// then carries, upright, with or without the location. Damaged directories cost the camera
// information only, never the picture.
#include <gtest/gtest.h>
#include <libexif/exif-data.h>
#include <tiffio.h>

#include <string>
#include <utility>
#include <vector>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"
#include "pixmill.h"

using codec_test::Bytes;
using pixmill::Picture;

namespace {

constexpr const char* kDate = "2021:07:14 10:30:00";
constexpr const char* kMake = "Vistrel Optics";
constexpr const char* kModel = "Field Camera 7";

// A latitude array as libtiff takes the tag's values: floats or doubles by its field.
void SetLatitude(TIFF* tif, double degrees) {
    const TIFFField* field = TIFFFieldWithTag(tif, GPSTAG_LATITUDE);
    if (field && TIFFFieldSetGetSize(field) == 8) {
        const double parts[3] = {degrees, 0, 0};
        TIFFSetField(tif, GPSTAG_LATITUDE, parts);
    } else {
        const float parts[3] = {static_cast<float>(degrees), 0, 0};
        TIFFSetField(tif, GPSTAG_LATITUDE, parts);
    }
}

// Writes the camera's EXIF directory (the date taken) and, with bLocation, its GPS directory
// (52 degrees north) ahead of the image's; their offsets.
std::vector<uint64_t> WriteCameraDirectories(TIFF* tif, bool bLocation) {
    std::vector<uint64_t> offsets(2, 0);
    TIFFCreateEXIFDirectory(tif);
    TIFFSetField(tif, EXIFTAG_DATETIMEORIGINAL, kDate);
    TIFFWriteCustomDirectory(tif, &offsets[0]);
    TIFFFreeDirectory(tif);
    if (bLocation) {
        TIFFCreateGPSDirectory(tif);
        TIFFSetField(tif, GPSTAG_LATITUDEREF, "N");
        SetLatitude(tif, 52);
        TIFFWriteCustomDirectory(tif, &offsets[1]);
        TIFFFreeDirectory(tif);
    }
    TIFFCreateDirectory(tif);
    return offsets;
}

struct CameraTiff {
    int orientation = 1;
    bool bCamera = true;  // the make, model and date, and the EXIF directory
    bool bLocation = true;
};

// An uncompressed 24-bit camera TIFF written by libtiff. Its image directory comes after the
// pixels, well past 64 KiB for the pictures here.
Bytes CameraTiffFile(const Picture& stored, const CameraTiff& camera, const std::string& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif) return {};
    const std::vector<uint64_t> offsets =
        camera.bCamera ? WriteCameraDirectories(tif, camera.bLocation) : std::vector<uint64_t>{};
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(stored.Width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(stored.Height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, camera.orientation);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 8);
    if (camera.bCamera) {
        TIFFSetField(tif, TIFFTAG_MAKE, kMake);
        TIFFSetField(tif, TIFFTAG_MODEL, kModel);
        TIFFSetField(tif, TIFFTAG_DATETIME, kDate);
        TIFFSetField(tif, TIFFTAG_EXIFIFD, offsets[0]);
        if (offsets[1]) TIFFSetField(tif, TIFFTAG_GPSIFD, offsets[1]);
    }
    photo_test::WriteRgbRows(tif, stored);
    TIFFClose(tif);
    return pixmill_test::ReadFile(path);
}

// What a block holds beside the main directory's texts: the GPS latitude's reference ("" for
// none).
std::string LatitudeRef(const Bytes& block) {
    ExifData* data = exif_data_new_from_data(block.data(), static_cast<unsigned int>(block.size()));
    if (!data) return {};
    const std::string ref =
        photo_test::TextOf(data, EXIF_IFD_GPS, static_cast<ExifTag>(EXIF_TAG_GPS_LATITUDE_REF));
    exif_data_unref(data);
    return ref;
}

TEST(TiffCamera, JpegCopiesKeepTheCameraInformationUprightWithOrWithoutTheLocation) {
    pixmill_test::TempFolder folder;
    const Picture upright = codec_test::SmoothPicture(170, 140, 24);
    for (const int orientation : {1, 6}) {
        const std::string source = folder.Path("camera" + std::to_string(orientation) + ".tif");
        const Picture stored = photo_test::StoredFor(upright, orientation);
        ASSERT_FALSE(CameraTiffFile(stored, {orientation, true, true}, source).empty());
        const pixmill_test::Object picture(NbImg_CreateImageObjectByFile(source.c_str()));
        ASSERT_TRUE(picture);
        // What a copy's file time is set to when it takes the time the photo was taken.
        std::vector<int32_t> taken(6, 0);
        ASSERT_EQ(1, NbImg_GetImageObjectDateTaken(picture.get(), taken.data()));
        EXPECT_EQ((std::vector<int32_t>{2021, 7, 14, 10, 30, 0}), taken);
        for (const int32_t options : {0, int32_t{NB_SAVE_WITHOUT_LOCATION}}) {
            SCOPED_TRACE(testing::Message()
                         << "orientation " << orientation << ", options " << options);
            const std::string copy = folder.Path("copy.jpg");
            ASSERT_EQ(1, NbImg_SaveImageObjectEx(picture.get(), copy.c_str(), 95, options));
            const Bytes jpeg = pixmill_test::ReadFile(copy);
            const Bytes exif = photo_test::ReadJpegMetadata(jpeg).exif;
            const photo_test::ReadBack back = photo_test::ReadExif(exif);
            ASSERT_TRUE(back.parsed);
            EXPECT_EQ(kDate, back.date);
            EXPECT_EQ(kMake, back.make);
            EXPECT_EQ(kModel, back.model);
            EXPECT_EQ(1, back.orientation);
            EXPECT_EQ(options == 0 ? "N" : "", LatitudeRef(exif));

            Picture again;
            ASSERT_TRUE(pixmill::ReadJpeg(pixmill::ByteSpan{jpeg.data(), jpeg.size()}, again));
            ASSERT_EQ(upright.Width(), again.Width());
            ASSERT_EQ(upright.Height(), again.Height());
            // Upright, not turned again: a corner's colour stays near the upright picture's.
            for (const auto& [x, y] : {std::pair{2, 2}, std::pair{upright.Width() - 3, 2}}) {
                for (int c = 0; c < 3; ++c) {
                    EXPECT_NEAR(upright.RowFromTop(y)[3 * x + c], again.RowFromTop(y)[3 * x + c],
                                12)
                        << x << "," << y;
                }
            }
        }
    }
}

uint32_t Little32(const Bytes& file, size_t at) {
    return uint32_t{file[at]} | uint32_t{file[at + 1]} << 8 | uint32_t{file[at + 2]} << 16 |
           uint32_t{file[at + 3]} << 24;
}

// The offset of the value field of the image directory's entry for the tag, in a little-endian
// file as libtiff writes it; 0 when it has none.
size_t ValueFieldOf(const Bytes& file, uint16_t tag) {
    const size_t directory = Little32(file, 4);
    const size_t count = file[directory] | size_t{file[directory + 1]} << 8;
    for (size_t entry = directory + 2; entry < directory + 2 + 12 * count; entry += 12) {
        if ((file[entry] | file[entry + 1] << 8) == tag) return entry + 8;
    }
    return 0;
}

void Put32(Bytes& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(TiffCamera, ABlockOnlyForWhatTheFileRecordsAndNoneForDamagedDirectories) {
    pixmill_test::TempFolder folder;
    const Picture stored = codec_test::SmoothPicture(24, 16, 24);
    const Bytes plain = CameraTiffFile(stored, {1, false, false}, folder.Path("plain.tif"));
    const Bytes camera = CameraTiffFile(stored, {1, true, true}, folder.Path("camera.tif"));
    ASSERT_NE(0u, ValueFieldOf(camera, TIFFTAG_EXIFIFD));
    ASSERT_NE(0u, ValueFieldOf(camera, TIFFTAG_GPSIFD));
    const uint32_t size = static_cast<uint32_t>(camera.size());
    const auto damaged = [&](uint16_t pointer, uint32_t offset) {
        Bytes file = camera;
        Put32(file, ValueFieldOf(file, pointer), offset);
        return file;
    };
    const uint32_t firstDirectory = Little32(camera, 4);
    const struct {
        const char* name;
        Bytes file;
        bool bBlock;
    } cases[] = {
        {"camera", camera, true},
        {"no camera information", plain, false},
        {"EXIF directory past the end", damaged(TIFFTAG_EXIFIFD, size + 100), false},
        {"EXIF directory across the end", damaged(TIFFTAG_EXIFIFD, size - 4), false},
        {"GPS directory past the end", damaged(TIFFTAG_GPSIFD, 0xFFFFFFF0u), false},
        {"EXIF directory at the first", damaged(TIFFTAG_EXIFIFD, firstDirectory), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(pixmill::ReadTiff(pixmill::ByteSpan{c.file.data(), c.file.size()}, picture));
        EXPECT_EQ(stored.Width(), picture.Width());
        const Bytes& exif = picture.Metadata().exif;
        EXPECT_EQ(c.bBlock, !exif.empty());
        if (c.bBlock) {
            EXPECT_EQ(kModel, photo_test::ReadExif(exif).model);
        }
    }
}

}  // namespace
