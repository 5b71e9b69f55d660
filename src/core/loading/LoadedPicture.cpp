/*
 * Load decodes the file once and keeps the image with its measurements; a failure is recorded in
 * the object, so the caller gets no null pointer. The image and the sizes are separate, so
 * WriteSizes works the same after TakePicture has handed the image over.
 */
#include "loading/LoadedPicture.h"

#include <unistd.h>

#include <utility>

#include "convert/Convert.h"
#include "library/ImageLib.h"
#include "loading/ShownPicture.h"

std::shared_ptr<LoadedPicture> LoadedPicture::Load(const char* pszPath) {
    std::shared_ptr<LoadedPicture> loaded(new LoadedPicture);
    if (!pszPath || access(pszPath, F_OK) != 0) {
        loaded->m_failure = ConvertFailure::FileMissing;
        return loaded;
    }
    loaded->m_bExists = true;
    loaded->m_pImage = LoadShownPicture(pszPath);
    // Asked at once: the reason is the calling thread's last call's.
    if (!loaded->m_pImage) loaded->m_failure = LoadFailure(pszPath);
    int32_t size[2] = {0, 0};
    if (!loaded->m_pImage || !NbImg_GetSizeOfImageObject(loaded->m_pImage, size)) return loaded;
    loaded->m_nWidth = size[0];
    loaded->m_nHeight = size[1];
    int32_t nFileSize = 0;
    if (NbImg_GetImageFileSize(pszPath, &nFileSize)) loaded->m_nFileSize = nFileSize;
    return loaded;
}

LoadedPicture::~LoadedPicture() {
    if (m_pImage) NbImg_DestroyImageObject(m_pImage);
}

ImageObject* LoadedPicture::TakePicture() {
    // Leaves null behind, so the destructor spares an image the caller now owns.
    return std::exchange(m_pImage, nullptr);
}

bool LoadedPicture::WriteSizes(PicFileInfo* pInfo) const {
    if (!pInfo || !m_bExists) return false;
    pInfo->nWidth = m_nWidth;
    pInfo->nHeight = m_nHeight;
    // The -1 of an unread file size stays out of the record: it is written as 0, and the answer is
    // false.
    pInfo->nFileSize = m_nWidth > 0 && m_nFileSize >= 0 ? m_nFileSize : 0;
    pInfo->szNewName[0] = '\0';
    return m_nWidth > 0 && m_nFileSize >= 0;
}
