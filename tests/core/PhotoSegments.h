// What cameras put into their JPEGs beside the pixels, made by hand for the conversion tests:
// EXIF blocks (APP1) and a colour profile (APP2), put into a JPEG of the library's making.
#pragma once

#include <cstddef>
#include <string>

inline constexpr unsigned char kExifMarker = 0xE1;
inline constexpr unsigned char kIccMarker = 0xE2;

// The file with a segment put in right after its start marker.
inline std::string WithSegment(const std::string& jpeg, unsigned char marker,
                               const std::string& payload) {
    const size_t length = payload.size() + 2;
    const std::string header = std::string("\xff") + static_cast<char>(marker) +
                               static_cast<char>(length >> 8) + static_cast<char>(length & 0xff);
    return jpeg.substr(0, 2) + header + payload + jpeg.substr(2);
}

// Big-endian TIFF data whose first directory names the camera maker.
inline std::string CameraExif(const std::string& make) {
    std::string exif("Exif\0\0MM\0\x2a\0\0\0\x08", 14);
    exif += std::string("\0\x01\x01\x0f\0\x02\0\0\0", 9) + static_cast<char>(make.size() + 1);
    exif += std::string("\0\0\0\x1a\0\0\0\0", 8) + make + '\0';
    return exif;
}

// Big-endian TIFF data whose first directory names the camera's model and points to an EXIF
// directory holding when the photo was taken (its text as given, 19 characters as EXIF writes it).
inline std::string DatedCameraExif(const std::string& model, const std::string& taken) {
    const auto Long = [](size_t n) {
        return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                           static_cast<char>(n >> 8), static_cast<char>(n)};
    };
    const size_t nModel = 38;  // after the first directory
    const size_t nExifDir = nModel + model.size() + 1 + (model.size() + 1) % 2;  // even
    const size_t nTaken = nExifDir + 18;
    std::string exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x02", 16);
    exif += std::string("\x01\x10\0\x02", 4) + Long(model.size() + 1) + Long(nModel);
    exif += std::string("\x87\x69\0\x04", 4) + Long(1) + Long(nExifDir) + Long(0);
    exif += model + std::string(1 + (model.size() + 1) % 2, '\0');
    exif +=
        std::string("\0\x01\x90\x03\0\x02", 6) + Long(taken.size() + 1) + Long(nTaken) + Long(0);
    exif += taken + '\0';
    return exif;
}

// Big-endian TIFF data as a camera writes it: the maker (over 4 bytes) in the first directory,
// the date taken ("YYYY:MM:DD HH:MM:SS") in the Exif directory and, with bLocation, a GPS
// directory holding the latitude's reference ("N").
inline std::string PhotoExif(const std::string& make, const std::string& date, bool bLocation) {
    const auto be16 = [](size_t v) { return std::string{char(v >> 8), char(v)}; };
    const auto be32 = [](size_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    const auto entry = [&](size_t tag, size_t type, size_t count, const std::string& value) {
        return be16(tag) + be16(type) + be32(count) + value;
    };
    const size_t nFirst = bLocation ? 3 : 2;
    const size_t nExifAt = 8 + 2 + 12 * nFirst + 4;
    const size_t nGpsAt = nExifAt + 18;
    const size_t nMakeAt = nGpsAt + (bLocation ? 18 : 0);
    const size_t nDateAt = nMakeAt + make.size() + 1;
    std::string tiff = "MM" + be16(42) + be32(8) + be16(nFirst);
    tiff += entry(0x010f, 2, make.size() + 1, be32(nMakeAt)) + entry(0x8769, 4, 1, be32(nExifAt));
    if (bLocation) tiff += entry(0x8825, 4, 1, be32(nGpsAt));
    tiff += be32(0) + be16(1) + entry(0x9003, 2, date.size() + 1, be32(nDateAt)) + be32(0);
    if (bLocation) tiff += be16(1) + entry(0x0001, 2, 2, std::string("N\0\0\0", 4)) + be32(0);
    return std::string("Exif\0\0", 6) + tiff + make + '\0' + date + '\0';
}

// Big-endian TIFF data whose first directory holds only the orientation (1 to 8).
inline std::string OrientationExif(int orientation) {
    std::string exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01", 16);
    exif += std::string("\x01\x12\0\x03\0\0\0\x01\0", 9) + static_cast<char>(orientation);
    exif += std::string("\0\0\0\0\0\0", 6);
    return exif;
}

// A well-formed RGB display profile of `size` bytes (at least 132): its header and patterned
// bytes after it.
inline std::string RgbProfile(size_t size) {
    std::string profile(size, '\0');
    for (int i = 0; i < 4; ++i) profile[i] = static_cast<char>(size >> (24 - 8 * i));
    profile.replace(12, 8, "mntrRGB ");
    profile.replace(36, 4, "acsp");
    for (size_t i = 132; i < size; ++i) profile[i] = static_cast<char>(i * 7 % 251);
    return profile;
}

// The APP2 payload that carries a whole profile in one segment.
inline std::string IccPayload(const std::string& profile) {
    return std::string("ICC_PROFILE\0\x01\x01", 14) + profile;
}
