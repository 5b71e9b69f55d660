// What a name pattern may say about a picture beyond its path: its size, when it was taken and
// the camera, read once per file.
#pragma once

#include <cstdint>
#include <string>

struct TakenTime {
    int32_t nYear = 1970, nMonth = 1, nDay = 1, nHour = 0, nMinute = 0, nSecond = 0;
    bool operator==(const TakenTime&) const = default;
};

struct PictureFacts {
    int32_t nWidth = 0;  // the picture's own size from its headers; 0 when unknown
    int32_t nHeight = 0;
    TakenTime taken;     // EXIF's DateTimeOriginal (else DateTime), else the file's
                         // modification time in local time
    std::string camera;  // EXIF's Model, without trailing blanks; empty when none
    bool operator==(const PictureFacts&) const = default;
};

// Reads the headers and the camera information; a file without them still gets its
// modification time (the epoch when it cannot be read).
PictureFacts ReadPictureFacts(const std::string& path);

// EXIF's "YYYY:MM:DD HH:MM:SS"; false for anything else, or a field out of its range.
bool ParseExifTime(const std::string& text, TakenTime& time);
