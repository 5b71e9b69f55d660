// Every writer that can hold a colour profile or camera information, given a profile only, EXIF
// only, both and neither, read back by exiftool, a reader that shares no code with ours: what
// was given is there (the profile byte for byte, the EXIF upright and at the copy's size), and
// nothing that was not given appears.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"

namespace {

using photo_test::Bytes;
using pixmill_test::RunCapturing;

struct Writer {
    const char* extension;
    pixmill::WriteFn write;
    int32_t flag;
};

const Writer kWriters[] = {
    {"jpg", pixmill::WriteJpeg, 90},  {"png", pixmill::WritePng, 0},
    {"tif", pixmill::WriteTiff, 0},   {"webp", pixmill::WriteWebp, 90},
    {"avif", pixmill::WriteAvif, 90},
};

struct Given {
    const char* name;
    bool bProfile;
    bool bExif;
};

const Given kGiven[] = {
    {"neither", false, false},
    {"profile", true, false},
    {"exif", false, true},
    {"both", true, true},
};

// What exiftool read of one file: the tags asked for ("-" when absent) and the profile's bytes.
struct ReadBack {
    std::map<std::string, std::string> tags;
    Bytes icc;
};

// Make and Model from the main directory, the picture's size and date from the EXIF directory,
// the latitude from the GPS directory.
const char* const kTags[] = {"Make",           "Model",           "Orientation",
                             "ExifImageWidth", "ExifImageHeight", "DateTimeOriginal",
                             "GPSLatitude"};

// One exiftool run for the tags of every file and one that writes each file's profile beside it
// as <file>.icc: starting exiftool takes longer than reading the files.
std::map<std::string, ReadBack> ReadWithExiftool(const pixmill_test::TempFolder& folder,
                                                 const std::vector<std::string>& names) {
    std::string files;
    for (const std::string& name : names) files += " '" + folder.Path(name) + "'";
    std::string command = "exiftool -q -m -n -T -FileName";
    for (const char* tag : kTags) command += std::string(" -") + tag;
    std::istringstream lines(RunCapturing(command + files));
    std::map<std::string, ReadBack> found;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        for (const char* tag : kTags) std::getline(fields, found[name].tags[tag], '\t');
    }
    RunCapturing("exiftool -q -m -b -ICC_Profile -w '%d%f.%e.icc'" + files);
    for (const std::string& name : names)
        found[name].icc = pixmill_test::ReadFile(folder.Path(name + ".icc"));
    return found;
}

struct Made {
    std::string name;
    const Writer* writer;
    const Given* given;
};

TEST(MetadataWriters, EachWriterHoldsWhatItWasGivenAndNothingElse) {
    ASSERT_FALSE(RunCapturing("exiftool -ver").empty()) << "exiftool is needed";
    const Bytes profile = photo_test::MakeProfile("RGB ", 600);
    photo_test::CameraInfo camera;
    camera.orientation = 6;  // the copy's pixels are upright: it must say so
    camera.pixelWidth = 4000;
    camera.pixelHeight = 3000;
    camera.latitudeDegrees = 48;
    const Bytes exif = photo_test::MakeExif(camera);
    pixmill_test::TempFolder folder;
    std::vector<Made> made;
    std::vector<std::string> names;
    for (const Writer& writer : kWriters) {
        for (const Given& given : kGiven) {
            pixmill::Picture picture = codec_test::SmoothPicture(40, 30, 24);
            if (given.bProfile) picture.Metadata().icc = profile;
            if (given.bExif) picture.Metadata().exif = exif;
            const std::string name = std::string(given.name) + "." + writer.extension;
            pixmill_test::WriteFile(folder.Path(name),
                                    codec_test::Encode(writer.write, picture, writer.flag));
            made.push_back({name, &writer, &given});
            names.push_back(name);
        }
    }
    const std::map<std::string, ReadBack> found = ReadWithExiftool(folder, names);
    for (const Made& file : made) {
        SCOPED_TRACE(file.name);
        ASSERT_EQ(1u, found.count(file.name));
        const ReadBack& back = found.at(file.name);
        EXPECT_EQ(file.given->bProfile ? profile : Bytes{}, back.icc);
        std::map<std::string, std::string> expected;
        for (const char* tag : kTags) expected[tag] = "-";
        // TIFF's own directory says how the pixels are stored, EXIF or not.
        if (file.writer->write == pixmill::WriteTiff) expected["Orientation"] = "1";
        if (file.given->bExif) {
            expected = {{"Make", camera.make},     {"Model", camera.model},
                        {"Orientation", "1"},      {"ExifImageWidth", "40"},
                        {"ExifImageHeight", "30"}, {"DateTimeOriginal", camera.date},
                        {"GPSLatitude", "48"}};
        }
        EXPECT_EQ(expected, back.tags);
    }
}

}  // namespace
