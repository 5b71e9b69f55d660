/*
 * Gathers the facts of one picture from three places: the image library gives the size, the
 * camera's texts give the model and time, and the file system gives a time to fall back on.
 * ReadPictureFacts drives the steps. ReadCameraTexts asks libexif first and turns to the TIFF
 * reader only when there is no EXIF block; ParseExifTime then judges each time text. A place that
 * yields nothing leaves its field at the default, and the caller is told of no failure.
 */
#include "naming/PictureFacts.h"

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "library/ImageLib.h"
#include "library/ImageLibRef.h"
#include "naming/TiffCameraTexts.h"

namespace {

// libexif's rewriting option (bit 1 of a block's options): off, so that nothing is added to
// or changed in the camera's block as it loads.
constexpr auto kExifRewriteOption = static_cast<ExifDataOption>(1 << 1);

struct LoaderUnref {
    void operator()(ExifLoader* pLoader) const { exif_loader_unref(pLoader); }
};
struct DataUnref {
    void operator()(ExifData* pData) const { exif_data_unref(pData); }
};
using ExifDataPtr = std::unique_ptr<ExifData, DataUnref>;

// The file's camera block as given; null when it has none.
ExifDataPtr LoadExif(const std::string& path) {
    // The buffer fetched below belongs to the loader, so the loader has to live until
    // exif_data_load_data is done with it.
    const std::unique_ptr<ExifLoader, LoaderUnref> pLoader(exif_loader_new());
    if (!pLoader) return nullptr;
    exif_loader_write_file(pLoader.get(), path.c_str());
    const unsigned char* pBuffer = nullptr;
    unsigned int nSize = 0;
    exif_loader_get_buf(pLoader.get(), &pBuffer, &nSize);
    if (!pBuffer || nSize == 0) return nullptr;
    ExifDataPtr pData(exif_data_new());
    if (!pData) return nullptr;
    // Has to come before the load, since the option acts while the block is parsed.
    exif_data_unset_option(pData.get(), kExifRewriteOption);
    exif_data_load_data(pData.get(), pBuffer, nSize);
    return pData;
}

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

// Empty when the directory lacks the tag; a value too long for the buffer is cut short.
std::string EntryText(ExifData* pData, ExifIfd ifd, ExifTag tag) {
    ExifEntry* pEntry = exif_content_get_entry(pData->ifd[ifd], tag);
    if (!pEntry) return {};
    char szValue[256] = {};
    exif_entry_get_value(pEntry, szValue, sizeof szValue);
    return szValue;
}

// The camera's texts from the file's EXIF block, or from a TIFF file's own directories.
CameraTexts ReadCameraTexts(const std::string& path) {
    CameraTexts texts;
    // A block that loads settles the matter: even if it lacks a text, the TIFF directories are not
    // tried.
    if (const ExifDataPtr pExif = LoadExif(path)) {
        texts.model = EntryText(pExif.get(), EXIF_IFD_0, EXIF_TAG_MODEL);
        texts.dateTime = EntryText(pExif.get(), EXIF_IFD_0, EXIF_TAG_DATE_TIME);
        texts.dateTimeOriginal = EntryText(pExif.get(), EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    } else {
        ReadTiffCameraTexts(path, texts);
    }
    return texts;
}

TakenTime ModificationTime(const std::string& path) {
    struct stat info {};
    // An unreadable file gets TakenTime's defaults, the epoch.
    if (stat(path.c_str(), &info) != 0) return {};
    std::tm local{};
    if (!localtime_r(&info.st_mtime, &local)) return {};
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

bool InRange(int32_t nValue, int32_t nLow, int32_t nHigh) {
    return nValue >= nLow && nValue <= nHigh;
}

}  // namespace

// Writes time only on success, so a caller can try one text after another on the same variable.
bool ParseExifTime(const std::string& text, TakenTime& time) {
    TakenTime parsed;
    int nUsed = 0;
    // The widths in the format are upper limits: "2024:5:1 8:03:09" fills all six fields but has
    // 16 characters, so the length and nUsed are checked too.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d:%2d:%2d %2d:%2d:%2d%n", &parsed.nYear, &parsed.nMonth,
                    &parsed.nDay, &parsed.nHour, &parsed.nMinute, &parsed.nSecond, &nUsed) != 6 ||
        nUsed != 19) {
        return false;
    }
    // "0000:00:00 00:00:00" has the right shape but fails here on its year. Second 60 admits a
    // leap second.
    if (!InRange(parsed.nYear, 1, 9999) || !InRange(parsed.nMonth, 1, 12) ||
        !InRange(parsed.nDay, 1, 31) || !InRange(parsed.nHour, 0, 23) ||
        !InRange(parsed.nMinute, 0, 59) || !InRange(parsed.nSecond, 0, 60)) {
        return false;
    }
    time = parsed;
    return true;
}

PictureFacts ReadPictureFacts(const std::string& path) {
    PictureFacts facts;
    const ImageLibRef library;  // a reference of its own, for callers that hold none
    int32_t size[2] = {0, 0};
    // Both sides must be positive, or both stay 0.
    if (NbImg_GetImageHeaderSize(path.c_str(), size) && size[0] > 0 && size[1] > 0) {
        facts.nWidth = size[0];
        facts.nHeight = size[1];
    }
    const CameraTexts texts = ReadCameraTexts(path);
    facts.camera = WithoutTrailingBlanks(texts.model);
    // The order ranks the sources: DateTime is parsed only when DateTimeOriginal fails, and the
    // file's time is used only when both fail.
    if (!ParseExifTime(WithoutTrailingBlanks(texts.dateTimeOriginal), facts.taken) &&
        !ParseExifTime(WithoutTrailingBlanks(texts.dateTime), facts.taken)) {
        facts.taken = ModificationTime(path);
    }
    return facts;
}
