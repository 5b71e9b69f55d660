/*
 * Decodes a file whole or for a view's size; either way the image passes through InSrgb before the
 * caller gets it.
 */
#include "loading/ShownPicture.h"

#include "library/ImageLib.h"

namespace {

ImageObject* InSrgb(ImageObject* pImage) {
    // The answer is not checked: an unconverted image is still returned.
    if (pImage) NbImg_ConvertImageObjectColours(pImage, NB_COLOURS_SRGB_UNTAGGED);
    return pImage;
}

}  // namespace

ImageObject* LoadShownPicture(const char* pszPath) {
    return InSrgb(NbImg_CreateImageObjectByFile(pszPath));
}

ImageObject* LoadShownPicture(const char* pszPath, int32_t nWidth, int32_t nHeight) {
    if (!ImageLibraryCanResample()) return LoadShownPicture(pszPath);
    ImageObject* pImage = NbImg_CreateEmptyImageObject();
    if (!pImage) return nullptr;
    if (NbImg_ImageObjectLoadForSize(pImage, pszPath, nWidth, nHeight, nullptr, nullptr))
        return InSrgb(pImage);
    // The load fills an object made beforehand, so a failed one must be destroyed here.
    NbImg_DestroyImageObject(pImage);
    return nullptr;
}
