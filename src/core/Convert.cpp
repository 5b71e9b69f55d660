#include "Convert.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "ImageLib.h"
#include "PathParts.h"

namespace {

struct Rect {
    int64_t nLeft, nTop, nRight, nBottom;
    bool IsEmpty() const { return nRight <= nLeft || nBottom <= nTop; }
};

// An image object released when it goes out of scope.
class ImageHandle {
public:
    ImageHandle() : m_pImage(NbImg_CreateEmptyImageObject()) {}
    ~ImageHandle() { NbImg_DestroyImageObject(m_pImage); }
    ImageHandle(const ImageHandle&) = delete;
    ImageHandle& operator=(const ImageHandle&) = delete;
    ImageObject* Get() const { return m_pImage; }
    void Release() {
        NbImg_DestroyImageObject(m_pImage);
        m_pImage = nullptr;
    }
    Rect Bounds() const {
        int32_t size[2] = {0, 0};
        NbImg_GetSizeOfImageObject(m_pImage, size);
        return {0, 0, size[0], size[1]};
    }

private:
    ImageObject* m_pImage;
};

std::string_view Field(const char* pszField, size_t nSize) {
    return {pszField, strnlen(pszField, nSize)};
}

// The folder a name without its own folder part goes to: the output folder, or the source's.
std::string OutputFolder(const ConvertSettings& settings, std::string_view sourceFolder) {
    const std::string_view outputPath = Field(settings.OutputPath, sizeof settings.OutputPath);
    if (outputPath.empty()) return std::string(sourceFolder);
    std::string folder(outputPath);
    if (folder.back() != '/') folder.push_back('/');
    return folder;
}

// Draws the rectangle of the picture at the target size on a 32-bit surface and writes that:
// for pictures the library does not resize or cut (fewer than 8 bits per pixel).
bool DrawAndCapture(ImageObject* pImage, const Rect& source, int32_t nWidth, int32_t nHeight,
                    const char* pszOut, int32_t nQuality) {
    if (nWidth > INT32_MAX / 4) return false;
    const uint64_t nBytes =
        uint64_t{4} * static_cast<uint64_t>(nWidth) * static_cast<uint64_t>(nHeight);
    std::unique_ptr<uint8_t[]> pBits(new (std::nothrow) uint8_t[nBytes]);
    if (!pBits) return false;
    NbDC dc{pBits.get(), nWidth, nHeight, nWidth * 4, 32, NB_COLORONCOLOR};
    if (!NbImg_DrawImageObjectRectOnDCRect(
            pImage, &dc, static_cast<int32_t>(source.nLeft), static_cast<int32_t>(source.nTop),
            static_cast<int32_t>(source.nRight), static_cast<int32_t>(source.nBottom), 0, 0, nWidth,
            nHeight)) {
        return false;
    }
    return NbImg_CaptureDCToJPEG(&dc, 0, 0, nWidth, nHeight, pszOut, nQuality) != 0;
}

// Resizes the whole picture in place and writes it; when the library left the size as it was,
// draws it at the target size instead.
bool StretchAndSave(const ImageHandle& image, int32_t nWidth, int32_t nHeight, const char* pszOut,
                    int32_t nQuality) {
    NbImg_StretchImageObject(image.Get(), nWidth, nHeight);
    const Rect bounds = image.Bounds();
    if (bounds.IsEmpty()) return false;
    if (bounds.nRight == nWidth && bounds.nBottom == nHeight) {
        return NbImg_SaveImageObject(image.Get(), pszOut, nQuality) != 0;
    }
    return DrawAndCapture(image.Get(), bounds, nWidth, nHeight, pszOut, nQuality);
}

// The one-picture rectangle, clipped to the picture.
Rect OnePicRect(const PicFileInfo& info, const ConvertSettings& s, const Rect& bounds) {
    const Rect wanted = s.OneFullPic
                            ? Rect{0, 0, info.nWidth, info.nHeight}
                            : Rect{s.OneSelLeft, s.OneSelTop, int64_t{s.OneSelLeft} + s.OneSelWidth,
                                   int64_t{s.OneSelTop} + s.OneSelHeight};
    return {std::max(wanted.nLeft, bounds.nLeft), std::max(wanted.nTop, bounds.nTop),
            std::min(wanted.nRight, bounds.nRight), std::min(wanted.nBottom, bounds.nBottom)};
}

bool CutStretchAndSave(ImageHandle& image, const Rect& rect, int32_t nWidth, int32_t nHeight,
                       const char* pszOut, int32_t nQuality) {
    const Rect bounds = image.Bounds();
    if (rect.nLeft == 0 && rect.nTop == 0 && rect.nRight == bounds.nRight &&
        rect.nBottom == bounds.nBottom) {
        return StretchAndSave(image, nWidth, nHeight, pszOut, nQuality);
    }
    const ImageHandle cut;
    if (!cut.Get()) return false;
    if (NbImg_GetImageObjectSubBlock(image.Get(), cut.Get(), static_cast<int32_t>(rect.nLeft),
                                     static_cast<int32_t>(rect.nTop),
                                     static_cast<int32_t>(rect.nRight),
                                     static_cast<int32_t>(rect.nBottom))) {
        image.Release();  // only the cut is needed from here on
        return StretchAndSave(cut, nWidth, nHeight, pszOut, nQuality);
    }
    return DrawAndCapture(image.Get(), rect, nWidth, nHeight, pszOut, nQuality);
}

}  // namespace

bool MakeOutputName(const PicFileInfo* pInfo, const ConvertSettings& settings, char* pszOut) {
    if (!pszOut) return false;
    pszOut[0] = '\0';
    if (!pInfo || !pInfo->szFileName[0]) return false;
    const std::string_view appendText = Field(settings.AppendText, sizeof settings.AppendText);
    const PathParts source = SplitPath(Field(pInfo->szFileName, sizeof pInfo->szFileName));
    std::string name;
    if (!pInfo->szNewName[0]) {
        // The text is appended to a file name: a separator in it would lead elsewhere.
        if (appendText.find('/') != std::string_view::npos) return false;
        name = OutputFolder(settings, source.folder);
        name.append(source.stem).append(appendText);
    } else {
        const PathParts typed = SplitPath(Field(pInfo->szNewName, sizeof pInfo->szNewName));
        name = typed.folder.empty() ? OutputFolder(settings, source.folder)
                                    : std::string(typed.folder);
        name.append(typed.stem);
    }
    name.append(".jpg");
    if (name.size() >= static_cast<size_t>(kOutputNameSize)) return false;
    // An empty append text would name the source itself: a batch never writes over its input.
    if (!pInfo->szNewName[0] && name == pInfo->szFileName) return false;
    std::memcpy(pszOut, name.c_str(), name.size() + 1);
    return true;
}

bool MakeOutputName(const PicFileInfo* pInfo, char* pszOut) {
    return MakeOutputName(pInfo, SnapshotConvertSettings(), pszOut);
}

bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic, const ConvertSettings& settings) {
    if (!pInfo || !pInfo->szFileName[0]) return false;
    const int32_t nWidth = bOnePic ? settings.OneNewWidth : settings.Width;
    const int32_t nHeight = bOnePic ? settings.OneNewHeight : settings.Height;
    if (nWidth <= 0 || nHeight <= 0) return false;
    char szOut[kOutputNameSize];
    if (!MakeOutputName(pInfo, settings, szOut)) return false;

    ImageHandle image;
    if (!image.Get() || !NbImg_ImageObjectLoad(image.Get(), pInfo->szFileName)) return false;
    if (!bOnePic) return StretchAndSave(image, nWidth, nHeight, szOut, settings.Quality);
    const Rect rect = OnePicRect(*pInfo, settings, image.Bounds());
    if (rect.IsEmpty()) return false;
    return CutStretchAndSave(image, rect, nWidth, nHeight, szOut, settings.Quality);
}

bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic) {
    return ConvertPicture(pInfo, bOnePic, SnapshotConvertSettings());
}
