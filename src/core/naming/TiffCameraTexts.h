// The camera's texts a TIFF file's own directories hold, found with a few small reads. libexif
// reads EXIF blocks, not TIFF files, and a TIFF file's directories may lie after many megabytes
// of pixels, so the file is not read whole.
#pragma once

#include <string>

struct CameraTexts {
    std::string model;             // the first directory's Model
    std::string dateTime;          // its DateTime
    std::string dateTimeOriginal;  // the EXIF directory's DateTimeOriginal
};

// False when the file is no classic TIFF file; a text it does not hold stays empty.
bool ReadTiffCameraTexts(const std::string& path, CameraTexts& texts);
