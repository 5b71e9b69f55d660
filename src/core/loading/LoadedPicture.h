// One decode of a picture file, made on a worker for the one-picture page: the picture itself
// and what the page's record learns from it, so that the user-interface thread only takes them.
#pragma once

#include <cstdint>
#include <memory>

#include "catalogue/PicFileMgr.h"
#include "convert/ConvertFailure.h"
#include "pixmill.h"

class LoadedPicture {
public:
    // Decodes the whole file once, in the colours it is shown in (ShownPicture.h), and measures it;
    // a file that is missing or no readable picture gives a LoadedPicture without a picture.
    static std::shared_ptr<LoadedPicture> Load(const char* pszPath);

    // Destroys the picture unless it was taken.
    ~LoadedPicture();
    LoadedPicture(const LoadedPicture&) = delete;
    LoadedPicture& operator=(const LoadedPicture&) = delete;

    bool HasPicture() const { return m_pImage != nullptr; }
    // Why there is no picture; None when one was decoded.
    ConvertFailure Failure() const { return m_failure; }
    // The picture, now the caller's to destroy; null when there is none or it was taken.
    ImageObject* TakePicture();

    // Writes what was found into the record as ReadPicFileInfo would have: nothing for a
    // missing file; otherwise the sizes (zero when unknown) and an empty szNewName. True when
    // both the picture's size and the file's size were read.
    bool WriteSizes(PicFileInfo* pInfo) const;

private:
    LoadedPicture() = default;

    ImageObject* m_pImage = nullptr;
    bool m_bExists = false;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nFileSize = -1;  // -1 when it could not be read
    ConvertFailure m_failure = ConvertFailure::None;
};
