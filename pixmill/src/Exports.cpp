// The exported functions for pictures and files. Nothing thrown inside the library crosses
// this boundary: every failure, memory short included, becomes 0 or null.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "Guarded.h"
#include "ImageObject.h"
#include "PictureFiles.h"
#include "PictureOps.h"
#include "pixmill.h"

using pixmill::Picture;

namespace {

// 1 when the action succeeded; 0 when it failed or threw.
template <typename Action>
int32_t Succeeded(Action&& action) noexcept {
    return pixmill::Guarded<int32_t>([&] { return action() ? 1 : 0; });
}

bool HoldsPicture(const ImageObject* pImage) {
    return pImage && !pImage->picture.IsEmpty();
}

ImageObject* AdoptPicture(Picture& picture) {
    ImageObject* pImage = new (std::nothrow) ImageObject;
    if (pImage) pImage->picture = std::move(picture);
    return pImage;
}

// Measured from the open file; O_NONBLOCK keeps a FIFO from blocking the open.
bool MeasureFile(const char* pszPath, int32_t& size) {
    const int fd = open(pszPath, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    const bool measured = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    // 2 GiB and more do not fit the answer: refused rather than wrapped.
    if (!measured || info.st_size < 0 || info.st_size > INT32_MAX) return false;
    size = static_cast<int32_t>(info.st_size);
    return true;
}

}  // namespace

extern "C" {

PIXMILL_API int32_t NbImg_IsValidImage(const char* pszPath) {
    return Succeeded([&] {
        Picture picture;
        return pszPath && pixmill::LoadPictureFile(pszPath, picture);
    });
}

PIXMILL_API int32_t NbImg_GetImageSize(const char* pszPath, int32_t* pnSize) {
    return Succeeded([&] {
        Picture picture;
        if (!pszPath || !pnSize || !pixmill::LoadPictureFile(pszPath, picture)) return false;
        pnSize[0] = picture.Width();
        pnSize[1] = picture.Height();
        return true;
    });
}

PIXMILL_API int32_t NbImg_GetImageFileSize(const char* pszPath, int32_t* pnSize) {
    return Succeeded([&] { return pszPath && pnSize && MeasureFile(pszPath, *pnSize); });
}

PIXMILL_API ImageObject* NbImg_CreateEmptyImageObject(void) {
    return new (std::nothrow) ImageObject;
}

PIXMILL_API ImageObject* NbImg_CreateImageObject(int32_t nWidth, int32_t nHeight, int32_t nBits) {
    return pixmill::Guarded<ImageObject*>([&]() -> ImageObject* {
        Picture picture;
        // Checked before narrowing to the picture's 16-bit depth field.
        if (!pixmill::IsSupportedDepth(static_cast<uint32_t>(nBits))) return nullptr;
        if (!picture.Make(nWidth, nHeight, static_cast<uint16_t>(nBits))) return nullptr;
        return AdoptPicture(picture);
    });
}

PIXMILL_API ImageObject* NbImg_CreateImageObjectByFile(const char* pszPath) {
    return pixmill::Guarded<ImageObject*>([&]() -> ImageObject* {
        Picture picture;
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

PIXMILL_API int32_t NbImg_ImageObjectLoad(ImageObject* pImage, const char* pszPath) {
    return Succeeded(
        [&] { return pImage && pszPath && pixmill::LoadPictureFile(pszPath, pImage->picture); });
}

PIXMILL_API int32_t NbImg_DestroyImageObject(ImageObject* pImage) {
    if (!pImage) return 0;
    delete pImage;
    return 1;
}

PIXMILL_API int32_t NbImg_StretchImageObject(ImageObject* pImage, int32_t nWidth, int32_t nHeight) {
    return Succeeded([&] {
        return HoldsPicture(pImage) && pixmill::StretchPicture(pImage->picture, nWidth, nHeight);
    });
}

PIXMILL_API int32_t NbImg_GetImageObjectSubBlock(ImageObject* pSource, ImageObject* pTarget,
                                                 int32_t nLeft, int32_t nTop, int32_t nRight,
                                                 int32_t nBottom) {
    return Succeeded([&] {
        if (!pSource || !pTarget || pSource == pTarget) return false;
        return pixmill::CutPicture(pSource->picture, pTarget->picture,
                                   pixmill::PixelRect{nLeft, nTop, nRight, nBottom});
    });
}

PIXMILL_API int32_t NbImg_SaveImageObject(ImageObject* pImage, const char* pszPath, int32_t nFlag) {
    return Succeeded([&] {
        return HoldsPicture(pImage) && pszPath &&
               pixmill::SavePictureFile(pImage->picture, pszPath, nFlag);
    });
}

}  // extern "C"
