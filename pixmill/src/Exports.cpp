// The exported functions for pictures and files. Nothing thrown inside the library crosses
// this boundary: every failure, memory short included, becomes 0 or null, and its reason the
// thread's last error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "Exif.h"
#include "Flatten.h"
#include "FormatTable.h"
#include "Guarded.h"
#include "ImageObject.h"
#include "LastError.h"
#include "PhotoMetadata.h"
#include "PictureFiles.h"
#include "PictureOps.h"
#include "Resample.h"
#include "pixmill.h"

using pixmill::GuardedExport;
using pixmill::Picture;

namespace {

// The option bits that NbImg_SaveImageObjectWithin and NbImg_SaveJpegFileUpright accept and
// NbImg_GetSaveOptions reports. Those saves fail on a bit outside their mask, so a new option has
// to be added here too.
constexpr int32_t kSaveOptions =
    NB_SAVE_WITHOUT_EXIF | NB_SAVE_PROGRESSIVE | NB_SAVE_WITHOUT_LOCATION;
// NbImg_SaveJpegFileUpright's effort, packed as NB_EFFORT_FLAG packs it.
constexpr int32_t kEffortOptions = 0xF << 8;

// Refuses a null handle and an object without pixels alike, which is the state
// NbImg_CreateEmptyImageObject leaves.
bool HoldsPicture(const ImageObject* pImage) {
    return pImage && !pImage->picture.IsEmpty();
}

// Moves the picture into a new object that the caller of the library then owns and ends with
// NbImg_DestroyImageObject. When the allocation fails, nothing has been moved and the caller's
// local picture still releases the pixels.
ImageObject* AdoptPicture(Picture& picture) {
    ImageObject* pImage = new (std::nothrow) ImageObject;
    if (pImage) pImage->picture = std::move(picture);
    return pImage;
}

// Measured from the open file; O_NONBLOCK keeps a FIFO from blocking the open.
bool MeasureFile(const char* pszPath, int32_t& size) {
    const int fd = open(pszPath, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // errno is read before any other call can change it.
        pixmill::SetLastError(pixmill::ReadErrorCode(errno));
        return false;
    }
    struct stat info {};
    // Only a regular file passes; a directory, FIFO or device opens but is refused here.
    const bool measured = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Closed ahead of the checks, so that no return below leaks the descriptor.
    close(fd);
    if (!measured) return false;
    // 2 GiB and more do not fit the answer: refused rather than wrapped.
    if (info.st_size < 0 || info.st_size > INT32_MAX) {
        pixmill::SetLastError(NB_ERROR_TOO_LARGE);
        return false;
    }
    size = static_cast<int32_t>(info.st_size);
    return true;
}

}  // namespace

extern "C" {

// Runs the same load as NbImg_CreateImageObjectByFile and drops the picture, so a yes means that
// the content could be read, not just that the signature fits.
PIXMILL_API int32_t NbImg_IsValidImage(const char* pszPath) {
    return GuardedExport([&] {
        Picture picture;
        return pszPath && pixmill::LoadPictureFile(pszPath, picture);
    });
}

// A JPEG is measured by its smallest reduced decode (1/8), which still reads all of its coded
// data: a damaged file fails as a whole decode would, at a fraction of the cost.
PIXMILL_API int32_t NbImg_GetImageSize(const char* pszPath, int32_t* pnSize) {
    return GuardedExport([&] {
        Picture picture;
        pixmill::LoadScale scale;
        if (!pszPath || !pnSize) return false;
        if (!pixmill::LoadPictureFileForSize(pszPath, pixmill::kSmallestDecode, picture, scale))
            return false;
        // The sides come from `scale`, not from `picture`, which may hold a reduced decode. pnSize
        // needs room for two values and is written only on success.
        pnSize[0] = scale.fullWidth;
        pnSize[1] = scale.fullHeight;
        return true;
    });
}

// Takes the sides from PeekPictureFileSize instead of loading a picture, so a yes here does not
// vouch for the pixels as NbImg_GetImageSize does. The locals keep pnSize unchanged on failure.
PIXMILL_API int32_t NbImg_GetImageHeaderSize(const char* pszPath, int32_t* pnSize) {
    return GuardedExport([&] {
        int32_t width = 0;
        int32_t height = 0;
        if (!pszPath || !pnSize || !pixmill::PeekPictureFileSize(pszPath, width, height))
            return false;
        pnSize[0] = width;
        pnSize[1] = height;
        return true;
    });
}

// Writes a single value, the length in bytes, unlike the two sides the functions above write.
PIXMILL_API int32_t NbImg_GetImageFileSize(const char* pszPath, int32_t* pnSize) {
    return GuardedExport([&] { return pszPath && pnSize && MeasureFile(pszPath, *pnSize); });
}

// The object has no picture yet: it can be loaded into or be the target of a cut, while the
// functions that test HoldsPicture refuse it.
PIXMILL_API ImageObject* NbImg_CreateEmptyImageObject(void) {
    return GuardedExport([] { return new (std::nothrow) ImageObject; });
}

PIXMILL_API ImageObject* NbImg_CreateImageObject(int32_t nWidth, int32_t nHeight, int32_t nBits) {
    return GuardedExport([&]() -> ImageObject* {
        Picture picture;
        // Checked before narrowing to the picture's 16-bit depth field.
        if (!pixmill::IsSupportedDepth(static_cast<uint32_t>(nBits))) return nullptr;
        // The depth check makes this cast lossless; unchecked, 65560 would turn into 24.
        if (!picture.Make(nWidth, nHeight, static_cast<uint16_t>(nBits))) return nullptr;
        return AdoptPicture(picture);
    });
}

PIXMILL_API ImageObject* NbImg_CreateImageObjectByFile(const char* pszPath) {
    return GuardedExport([&]() -> ImageObject* {
        Picture picture;
        // The object is made only after the load succeeded, so a failed load leaves nothing to
        // destroy.
        if (!pszPath || !pixmill::LoadPictureFile(pszPath, picture)) return nullptr;
        return AdoptPicture(picture);
    });
}

PIXMILL_API int32_t NbImg_GetSizeOfImageObject(ImageObject* pImage, int32_t* pnSize) {
    if (!HoldsPicture(pImage) || !pnSize) return 0;
    pnSize[0] = pImage->picture.Width();
    pnSize[1] = pImage->picture.Height();
    return 1;
}

// Tests for null only, not HoldsPicture, because an empty object is a valid place to load into.
PIXMILL_API int32_t NbImg_ImageObjectLoad(ImageObject* pImage, const char* pszPath) {
    return GuardedExport(
        [&] { return pImage && pszPath && pixmill::LoadPictureFile(pszPath, pImage->picture); });
}

// Ends the ownership a create function handed out: the pointer is dangling afterwards and must not
// be passed in again.
PIXMILL_API int32_t NbImg_DestroyImageObject(ImageObject* pImage) {
    if (!pImage) return 0;
    delete pImage;
    return 1;
}

PIXMILL_API int32_t NbImg_StretchImageObject(ImageObject* pImage, int32_t nWidth, int32_t nHeight) {
    return GuardedExport([&] {
        return HoldsPicture(pImage) && pixmill::StretchPicture(pImage->picture, nWidth, nHeight);
    });
}

PIXMILL_API int32_t NbImg_GetImageObjectSubBlock(ImageObject* pSource, ImageObject* pTarget,
                                                 int32_t nLeft, int32_t nTop, int32_t nRight,
                                                 int32_t nBottom) {
    return GuardedExport([&] {
        // Source and target must be two objects, as the cut is written into the target's picture
        // while the source's is read. The target may be empty.
        if (!pSource || !pTarget || pSource == pTarget) return false;
        return pixmill::CutPicture(pSource->picture, pTarget->picture,
                                   pixmill::PixelRect{nLeft, nTop, nRight, nBottom});
    });
}

PIXMILL_API int32_t NbImg_SaveImageObject(ImageObject* pImage, const char* pszPath, int32_t nFlag) {
    return GuardedExport([&] {
        return HoldsPicture(pImage) && pszPath &&
               pixmill::SavePictureFile(pImage->picture, pszPath, nFlag);
    });
}

// The value belongs to the calling thread, so it has to be asked for on the thread whose call
// failed, before a later failure there replaces it.
PIXMILL_API int32_t NbImg_GetLastError(void) {
    return pixmill::LastError();
}

PIXMILL_API int32_t NbImg_ImageObjectLoadForSize(ImageObject* pImage, const char* pszPath,
                                                 int32_t nWidth, int32_t nHeight,
                                                 int32_t* pnFullSize, int32_t* pnScale) {
    return GuardedExport([&] {
        pixmill::LoadScale scale;
        if (!pImage || !pszPath) return false;
        if (!pixmill::LoadPictureFileForSize(pszPath, {nWidth, nHeight}, pImage->picture, scale))
            return false;
        // Both result arrays are optional, and neither is touched unless the load succeeded.
        if (pnFullSize) {
            pnFullSize[0] = scale.fullWidth;
            pnFullSize[1] = scale.fullHeight;
        }
        if (pnScale) {
            pnScale[0] = scale.num;
            pnScale[1] = scale.den;
        }
        return true;
    });
}

PIXMILL_API int32_t NbImg_ResampleImageObject(ImageObject* pImage, int32_t nLeft, int32_t nTop,
                                              int32_t nRight, int32_t nBottom, int32_t nScaleNum,
                                              int32_t nScaleDen, int32_t nWidth, int32_t nHeight) {
    return GuardedExport([&] {
        // Besides ruling out a division by zero, this keeps the factor positive, so the window
        // cannot be mirrored by the scale.
        if (!HoldsPicture(pImage) || nScaleNum < 1 || nScaleDen < 1) return false;
        // The edges are multiplied by this factor to reach the held picture's coordinates: at 1/8,
        // an edge of 800 becomes 100, and 803 becomes 100.375, kept as a fraction. Without the
        // cast, 1/8 would divide to 0.
        const double factor = static_cast<double>(nScaleNum) / nScaleDen;
        const pixmill::SourceWindow window{nLeft * factor, nTop * factor, nRight * factor,
                                           nBottom * factor};
        return pixmill::ResamplePicture(pImage->picture, window, nWidth, nHeight);
    });
}

PIXMILL_API int32_t NbImg_SaveImageObjectEx(ImageObject* pImage, const char* pszPath, int32_t nFlag,
                                            int32_t nOptions) {
    // Not wrapped in GuardedExport here, since the function called wraps its own work.
    return NbImg_SaveImageObjectWithin(pImage, pszPath, nFlag, nOptions, 0, nullptr, nullptr);
}

PIXMILL_API int32_t NbImg_SaveImageObjectWithin(ImageObject* pImage, const char* pszPath,
                                                int32_t nFlag, int32_t nOptions, int64_t nMaxBytes,
                                                int32_t* pnFlag, int64_t* pnBytes) {
    return GuardedExport([&] {
        // Unknown option bits fail the call instead of being ignored, so a caller never gets a
        // file that silently lacks what it asked for.
        if (!HoldsPicture(pImage) || !pszPath || (nOptions & ~kSaveOptions) != 0) return false;
        Picture& picture = pImage->picture;
        const pixmill::SaveChoice choice{nFlag, (nOptions & NB_SAVE_PROGRESSIVE) != 0, nMaxBytes};
        pixmill::SavedFile saved;
        // Declared outside the branches so that it lives until the lambda returns and therefore
        // spans the save below.
        std::optional<pixmill::ExifSetAside> aside;
        // Tested first, so leaving out the whole block wins when both EXIF options are given.
        if (nOptions & NB_SAVE_WITHOUT_EXIF) {
            aside.emplace(picture);
        } else if ((nOptions & NB_SAVE_WITHOUT_LOCATION) && !picture.Metadata().exif.empty()) {
            // A block that cannot be rewritten without its location is left out whole.
            std::vector<uint8_t> unlocated;
            // The result needs no test: on failure `unlocated` is empty.
            pixmill::ExifWithoutLocation(picture.Metadata().exif, unlocated);
            aside.emplace(picture, std::move(unlocated));
        }
        if (!pixmill::SavePictureFileAs(picture, pszPath, choice, saved)) return false;
        // Reported only after a successful save; either pointer may be null.
        if (pnFlag) *pnFlag = saved.flag;
        if (pnBytes) *pnBytes = saved.bytes;
        return true;
    });
}

PIXMILL_API int32_t NbImg_SaveJpegFileUpright(const char* pszSource, const char* pszPath,
                                              int32_t nOptions) {
    return GuardedExport([&] {
        // Keeps bits 8 to 11, already in the position SplitEncoderFlag reads them from; 0x701
        // gives 0x700.
        const int32_t nEffortBits = nOptions & kEffortOptions;
        if (!pszSource || !pszPath || (nOptions & ~(kSaveOptions | kEffortOptions)) != 0)
            return false;
        // Filled by position: three neighbouring bools, so a swapped pair would still compile. The
        // order is EXIF, progressive, location, then effort.
        const pixmill::UprightChoice choice{(nOptions & NB_SAVE_WITHOUT_EXIF) != 0,
                                            (nOptions & NB_SAVE_PROGRESSIVE) != 0,
                                            (nOptions & NB_SAVE_WITHOUT_LOCATION) != 0,
                                            pixmill::SplitEncoderFlag(nEffortBits).effort};
        pixmill::SavedFile saved;
        return pixmill::SaveJpegFileUpright(pszSource, pszPath, choice, saved);
    });
}

// Leaves out the effort bits, which only NbImg_SaveJpegFileUpright takes among its options.
PIXMILL_API int32_t NbImg_GetSaveOptions(void) {
    return kSaveOptions;
}

PIXMILL_API int32_t NbImg_FlattenImageObject(ImageObject* pImage, uint32_t nRgb) {
    return GuardedExport([&] {
        if (!HoldsPicture(pImage)) return false;
        // nRgb is 0xRRGGBB: 0x336699 gives red 0x33, green 0x66, blue 0x99, and the top byte is
        // ignored. A picture without alpha stays as it is and still counts as success.
        pixmill::FlattenPicture(pImage->picture, static_cast<uint8_t>(nRgb >> 16),
                                static_cast<uint8_t>(nRgb >> 8), static_cast<uint8_t>(nRgb));
        return true;
    });
}

PIXMILL_API int32_t NbImg_CanSaveFormat(const char* pszExtension) {
    return GuardedExport([&] { return pixmill::CanWriteFormat(pszExtension); });
}

}  // extern "C"
