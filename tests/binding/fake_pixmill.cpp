// A stand-in libpixmill.so with eighteen of the nineteen exports (NbImg_GetImageFileSize is
// missing). Each answers fake::Answer(entry) when its arguments are the expected ones, else -1.
#include "FakeArguments.h"

using fake::IsPath;
using fake::IsRect;

namespace {

// The -1 for wrong arguments differs from the 0 of a forwarder that has nothing bound, so a
// failing test shows whether a call went astray or never arrived.
int32_t Reply(int entry, bool argumentsMatch) {
    return argumentsMatch ? static_cast<int32_t>(fake::Answer(entry)) : -1;
}

// The answer is a number dressed as a pointer, for comparing and not for following. Wrong
// arguments give the pointer made from -1, which also differs from the null of an unbound
// forwarder.
ImageObject* PointerReply(int entry, bool argumentsMatch) {
    return reinterpret_cast<ImageObject*>(argumentsMatch ? fake::Answer(entry) : -1);
}

// Writes the known size through the caller's pointer and gives true, so that it can stand as the
// last link of an argument check. A null pointer gives false, and with it the answer -1.
bool FillSize(int32_t* pnSize) {
    if (!pnSize) return false;
    pnSize[0] = fake::kWidth;
    pnSize[1] = fake::kHeight;
    return true;
}

}  // namespace

extern "C" {

// C linkage keeps the plain name and default visibility exports it even in a build that hides
// symbols; a lookup by name needs both.
__attribute__((visibility("default"))) int32_t NbImg_IsValidImage(const char* p) {
    return Reply(1, IsPath(p));
}
// The path is checked first, so a call with the wrong path leaves the caller's size untouched.
__attribute__((visibility("default"))) int32_t NbImg_GetImageSize(const char* p, int32_t* s) {
    return Reply(2, IsPath(p) && FillSize(s));
}
// The numbering goes from 2 to 4 because the missing export keeps its number. The coordinates 1
// and 2 differ, so a forwarder that swapped them would get -1.
__attribute__((visibility("default"))) int32_t NbImg_DrawImageOnDC(const char* p, NbDC* dc,
                                                                   int32_t x, int32_t y) {
    return Reply(4, IsPath(p) && dc == fake::kDC && x == 1 && y == 2);
}
__attribute__((visibility("default"))) int32_t NbImg_DrawImageOnDCRect(const char* p, NbDC* dc,
                                                                       int32_t l, int32_t t,
                                                                       int32_t r, int32_t b) {
    return Reply(5, IsPath(p) && dc == fake::kDC && IsRect(l, t, r, b));
}
// The two rectangles are checked apart, with the 5 passed for the destination but not for the
// source.
__attribute__((visibility("default"))) int32_t NbImg_DrawImageRectOnDCRect(const char* p, NbDC* dc,
                                                                           int32_t sl, int32_t st,
                                                                           int32_t sr, int32_t sb,
                                                                           int32_t dl, int32_t dt,
                                                                           int32_t dr, int32_t db) {
    return Reply(
        6, IsPath(p) && dc == fake::kDC && IsRect(sl, st, sr, sb) && IsRect(dl, dt, dr, db, 5));
}
// Here the picture path follows the rectangle instead of coming first, so the order of the
// arguments has to be checked on its own.
__attribute__((visibility("default"))) int32_t NbImg_CaptureDCToJPEG(NbDC* dc, int32_t l, int32_t t,
                                                                     int32_t r, int32_t b,
                                                                     const char* p, int32_t f) {
    return Reply(7, dc == fake::kDC && IsRect(l, t, r, b) && IsPath(p) && f == fake::kFlag);
}
// There are no arguments to compare, so this entry cannot answer -1.
__attribute__((visibility("default"))) ImageObject* NbImg_CreateEmptyImageObject(void) {
    return PointerReply(8, true);
}
// Three different small numbers show that width, height and bits arrive in their places.
__attribute__((visibility("default"))) ImageObject* NbImg_CreateImageObject(int32_t w, int32_t h,
                                                                            int32_t bits) {
    return PointerReply(9, w == 1 && h == 2 && bits == 3);
}
__attribute__((visibility("default"))) ImageObject* NbImg_CreateImageObjectByFile(const char* p) {
    return PointerReply(10, IsPath(p));
}
// The size is written only when the image pointer is the expected one; otherwise the caller's
// array stays as it was.
__attribute__((visibility("default"))) int32_t NbImg_GetSizeOfImageObject(ImageObject* o,
                                                                          int32_t* s) {
    return Reply(11, o == fake::kImage && FillSize(s));
}
// A null image or another path gives -1, which a test can use as a load that failed.
__attribute__((visibility("default"))) int32_t NbImg_ImageObjectLoad(ImageObject* o,
                                                                     const char* p) {
    return Reply(12, o == fake::kImage && IsPath(p));
}
// Compares the pointer and frees nothing, so the same image value can be used again in later
// calls.
__attribute__((visibility("default"))) int32_t NbImg_DestroyImageObject(ImageObject* o) {
    return Reply(13, o == fake::kImage);
}
__attribute__((visibility("default"))) int32_t NbImg_DrawImageObjectOnDC(ImageObject* o, NbDC* dc,
                                                                         int32_t x, int32_t y) {
    return Reply(14, o == fake::kImage && dc == fake::kDC && x == 1 && y == 2);
}
__attribute__((visibility("default"))) int32_t NbImg_DrawImageObjectOnDCRect(ImageObject* o,
                                                                             NbDC* dc, int32_t l,
                                                                             int32_t t, int32_t r,
                                                                             int32_t b) {
    return Reply(15, o == fake::kImage && dc == fake::kDC && IsRect(l, t, r, b));
}
__attribute__((visibility("default"))) int32_t NbImg_DrawImageObjectRectOnDCRect(
    ImageObject* o, NbDC* dc, int32_t sl, int32_t st, int32_t sr, int32_t sb, int32_t dl,
    int32_t dt, int32_t dr, int32_t db) {
    return Reply(16, o == fake::kImage && dc == fake::kDC && IsRect(sl, st, sr, sb) &&
                         IsRect(dl, dt, dr, db, 5));
}
// Width 1 and height 2 differ, so an exchanged pair answers -1.
__attribute__((visibility("default"))) int32_t NbImg_StretchImageObject(ImageObject* o, int32_t w,
                                                                        int32_t h) {
    return Reply(17, o == fake::kImage && w == 1 && h == 2);
}
// The source image comes before the target, and each is compared with its own constant.
__attribute__((visibility("default"))) int32_t NbImg_GetImageObjectSubBlock(ImageObject* s,
                                                                            ImageObject* t,
                                                                            int32_t l, int32_t tp,
                                                                            int32_t r, int32_t b) {
    return Reply(18, s == fake::kImage && t == fake::kTarget && IsRect(l, tp, r, b));
}
// There is no parameter for save options here, so a caller that falls back to this entry has to
// drop them.
__attribute__((visibility("default"))) int32_t NbImg_SaveImageObject(ImageObject* o, const char* p,
                                                                     int32_t f) {
    return Reply(19, o == fake::kImage && IsPath(p) && f == fake::kFlag);
}

}  // extern "C"
