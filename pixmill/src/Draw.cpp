// The drawing and capture exports: pictures onto NbDC surfaces, surface rectangles into files.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "Blit.h"
#include "Codecs.h"
#include "Guarded.h"
#include "ImageObject.h"
#include "LastError.h"
#include "PictureFiles.h"
#include "pixmill.h"

using pixmill::GuardedExport;
using pixmill::Picture;
using pixmill::Rect64;

namespace {

bool HoldsPicture(const ImageObject* pImage) {
    return pImage && !pImage->picture.IsEmpty();
}

// The one rule for every drawing and the capture: a surface that is missing, has no pixels, no
// size, or rows that overlap (a stride under 4 x width) gives 0, and nothing is loaded or drawn.
bool IsUsable(const NbDC* pDC) {
    return pDC && pixmill::IsUsableSurface(*pDC);
}

// The surface draws in NB_COLORONCOLOR for the length of one stretched drawing, then gets its
// own mode back, also when the drawing throws.
class ColorOnColorScope {
public:
    explicit ColorOnColorScope(NbDC& dc) : m_dc(dc), m_nPrevious(dc.nStretchMode) {
        m_dc.nStretchMode = NB_COLORONCOLOR;
    }
    ~ColorOnColorScope() { m_dc.nStretchMode = m_nPrevious; }
    ColorOnColorScope(const ColorOnColorScope&) = delete;
    ColorOnColorScope& operator=(const ColorOnColorScope&) = delete;

private:
    NbDC& m_dc;
    int32_t m_nPrevious;
};

Rect64 WholePicture(const Picture& picture) {
    return Rect64{0, 0, picture.Width(), picture.Height()};
}

int32_t DrawAtOwnSize(const Picture& picture, NbDC& dc, int32_t x, int32_t y) {
    const Rect64 target{x, y, int64_t{x} + picture.Width(), int64_t{y} + picture.Height()};
    pixmill::StretchToSurface(picture, WholePicture(picture), dc, target);
    return 1;
}

int32_t DrawStretched(const Picture& picture, NbDC& dc, const Rect64& source,
                      const Rect64& target) {
    ColorOnColorScope mode(dc);
    pixmill::StretchToSurface(picture, source, dc, target);
    return 1;
}

// Decodes the file for this one call, no larger than the request needs (the whole picture by
// default), and hands the picture to `draw`.
template <class Draw>
int32_t DrawFile(const char* pszPath, NbDC* pDC, Draw draw,
                 pixmill::SizeRequest request = {}) noexcept {
    return GuardedExport([&]() -> int32_t {
        if (!pszPath || !IsUsable(pDC)) return 0;
        Picture picture;
        pixmill::LoadScale scale;
        if (!pixmill::LoadPictureFileForSize(pszPath, request, picture, scale)) return 0;
        return draw(picture, *pDC);
    });
}

// A picture stretched over the rectangle needs no more pixels than the rectangle has: a JPEG
// much larger than it is decoded at a reduced scale that still covers it.
pixmill::SizeRequest CoveringRequest(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom) {
    const auto side = [](int32_t a, int32_t b) {
        const int64_t n = int64_t{b} - a;
        return static_cast<int32_t>(std::min<int64_t>(n < 0 ? -n : n, INT32_MAX));
    };
    return {side(nLeft, nRight), side(nTop, nBottom)};
}

// Draws an object's picture through `draw`.
template <class Draw>
int32_t DrawObject(ImageObject* pImage, NbDC* pDC, Draw draw) noexcept {
    return GuardedExport([&]() -> int32_t {
        if (!HoldsPicture(pImage) || !IsUsable(pDC)) return 0;
        return draw(pImage->picture, *pDC);
    });
}

auto AtOwnSize(int32_t x, int32_t y) {
    return [=](const Picture& picture, NbDC& dc) { return DrawAtOwnSize(picture, dc, x, y); };
}

auto OverRect(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom) {
    return [=](const Picture& picture, NbDC& dc) {
        return DrawStretched(picture, dc, WholePicture(picture),
                             Rect64{nLeft, nTop, nRight, nBottom});
    };
}

auto RectOverRect(const Rect64& source, const Rect64& target) {
    return [=](const Picture& picture, NbDC& dc) {
        return DrawStretched(picture, dc, source, target);
    };
}

}  // namespace

extern "C" {

PIXMILL_API int32_t NbImg_DrawImageObjectOnDC(ImageObject* pImage, NbDC* pDC, int32_t x,
                                              int32_t y) {
    return DrawObject(pImage, pDC, AtOwnSize(x, y));
}

PIXMILL_API int32_t NbImg_DrawImageObjectOnDCRect(ImageObject* pImage, NbDC* pDC, int32_t nLeft,
                                                  int32_t nTop, int32_t nRight, int32_t nBottom) {
    return DrawObject(pImage, pDC, OverRect(nLeft, nTop, nRight, nBottom));
}

PIXMILL_API int32_t NbImg_DrawImageObjectRectOnDCRect(ImageObject* pImage, NbDC* pDC,
                                                      int32_t nSrcLeft, int32_t nSrcTop,
                                                      int32_t nSrcRight, int32_t nSrcBottom,
                                                      int32_t nDstLeft, int32_t nDstTop,
                                                      int32_t nDstRight, int32_t nDstBottom) {
    return DrawObject(pImage, pDC,
                      RectOverRect(Rect64{nSrcLeft, nSrcTop, nSrcRight, nSrcBottom},
                                   Rect64{nDstLeft, nDstTop, nDstRight, nDstBottom}));
}

PIXMILL_API int32_t NbImg_DrawImageOnDC(const char* pszPath, NbDC* pDC, int32_t x, int32_t y) {
    return DrawFile(pszPath, pDC, AtOwnSize(x, y));
}

PIXMILL_API int32_t NbImg_DrawImageOnDCRect(const char* pszPath, NbDC* pDC, int32_t nLeft,
                                            int32_t nTop, int32_t nRight, int32_t nBottom) {
    return DrawFile(pszPath, pDC, OverRect(nLeft, nTop, nRight, nBottom),
                    CoveringRequest(nLeft, nTop, nRight, nBottom));
}

PIXMILL_API int32_t NbImg_DrawImageRectOnDCRect(const char* pszPath, NbDC* pDC, int32_t nSrcLeft,
                                                int32_t nSrcTop, int32_t nSrcRight,
                                                int32_t nSrcBottom, int32_t nDstLeft,
                                                int32_t nDstTop, int32_t nDstRight,
                                                int32_t nDstBottom) {
    return DrawFile(pszPath, pDC,
                    RectOverRect(Rect64{nSrcLeft, nSrcTop, nSrcRight, nSrcBottom},
                                 Rect64{nDstLeft, nDstTop, nDstRight, nDstBottom}));
}

PIXMILL_API int32_t NbImg_CaptureDCToJPEG(NbDC* pDC, int32_t nLeft, int32_t nTop, int32_t nRight,
                                          int32_t nBottom, const char* pszPath, int32_t nFlag) {
    return GuardedExport([&]() -> int32_t {
        if (!IsUsable(pDC) || !pszPath) return 0;
        // Nothing is made for an empty rectangle or a palette surface.
        if (nRight <= nLeft || nBottom <= nTop) return 0;
        if (pDC->nBitsPixel <= 8) return 0;
        Picture captured;
        if (!pixmill::CaptureSurface(*pDC, Rect64{nLeft, nTop, nRight, nBottom}, captured))
            return 0;
        return pixmill::SavePictureFile(captured, pszPath, nFlag) ? 1 : 0;
    });
}

}  // extern "C"
