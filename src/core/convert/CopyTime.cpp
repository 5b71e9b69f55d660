/*
 * Gives a written copy its file time, taken from the picture's date or from its source file. Both
 * public functions return early for Now, otherwise find the date taken when asked for and hand it
 * to Stamp, which falls back to the source's modification time. They must run after the copy is
 * completely written, because later writing would move its modification time again.
 */
#include "convert/CopyTime.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <optional>

#include "library/ImageLib.h"
#include "naming/PictureFacts.h"

namespace {

std::optional<timespec> ModificationTime(const char* pszPath) {
    struct stat info {};
    if (stat(pszPath, &info) != 0) return std::nullopt;
    return info.st_mtim;
}

// The camera records its own local time, without a zone.
std::optional<timespec> LocalTime(const int32_t (&dateTime)[6]) {
    std::tm local{};
    // tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    local.tm_year = dateTime[0] - 1900;
    local.tm_mon = dateTime[1] - 1;
    local.tm_mday = dateTime[2];
    local.tm_hour = dateTime[3];
    local.tm_min = dateTime[4];
    local.tm_sec = dateTime[5];
    // A negative value lets mktime work out whether summer time applied on that date; 0 would
    // shift summer photos by an hour.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return timespec{seconds, 0};
}

std::optional<timespec> TimeTaken(ImageObject* pImage) {
    // Filled in the order LocalTime reads: year, month, day, hour, minute, second.
    int32_t dateTime[6] = {};
    if (!NbImg_GetImageObjectDateTaken(pImage, dateTime)) return std::nullopt;
    return LocalTime(dateTime);
}

// A copy made without decoding has no picture to ask: the source file's camera information is
// read instead (its DateTimeOriginal, else DateTime, else the file's own time).
std::optional<timespec> TimeTaken(const char* pszSource) {
    const TakenTime taken = ReadPictureFacts(pszSource).taken;
    const int32_t dateTime[6] = {taken.nYear, taken.nMonth,  taken.nDay,
                                 taken.nHour, taken.nMinute, taken.nSecond};
    return LocalTime(dateTime);
}

bool Stamp(const char* pszCopy, const char* pszSource, std::optional<timespec> time) {
    // An empty time means either that the source's time was chosen or that no date taken was
    // found; both end here.
    if (!time) time = ModificationTime(pszSource);
    if (!time) return false;
    // utimensat expects the access time first, then the modification time; both get the same
    // value.
    const timespec times[2] = {*time, *time};
    return utimensat(AT_FDCWD, pszCopy, times, 0) == 0;
}

}  // namespace

bool StampCopyTime(const char* pszCopy, const char* pszSource, ImageObject* pImage,
                   FileTimeChoice choice) {
    if (choice == FileTimeChoice::Now) return true;
    return Stamp(pszCopy, pszSource,
                 choice == FileTimeChoice::Taken ? TimeTaken(pImage) : std::nullopt);
}

bool StampCopyTimeFromFile(const char* pszCopy, const char* pszSource, FileTimeChoice choice) {
    if (choice == FileTimeChoice::Now) return true;
    return Stamp(pszCopy, pszSource,
                 choice == FileTimeChoice::Taken ? TimeTaken(pszSource) : std::nullopt);
}
