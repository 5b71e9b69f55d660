/*
 * Binds the image library at run time and offers its exports under their own names, so the rest of
 * the program calls them like ordinary linked functions. LoadImageLibrary fills a table of
 * addresses, the forwarders look their entry up on each call, and the last FreeImageLibrary
 * empties it again. A missing library or export thus shows as a 0 or null answer and not as a
 * failure to start. A few forwarders do more: they replace a newer export with an older one, or
 * tighten the metadata options for a library that knows fewer of them.
 */
#include "library/ImageLib.h"

#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "WinUtil.h"

namespace {

// The library's exports, in table order: the nineteen, then the newer ones, which are optional
// (a library without one leaves its entry null, so its forwarder answers 0).
#define PIXMILL_EXPORTS(X)               \
    X(NbImg_IsValidImage)                \
    X(NbImg_GetImageSize)                \
    X(NbImg_GetImageFileSize)            \
    X(NbImg_DrawImageOnDC)               \
    X(NbImg_DrawImageOnDCRect)           \
    X(NbImg_DrawImageRectOnDCRect)       \
    X(NbImg_CaptureDCToJPEG)             \
    X(NbImg_CreateEmptyImageObject)      \
    X(NbImg_CreateImageObject)           \
    X(NbImg_CreateImageObjectByFile)     \
    X(NbImg_GetSizeOfImageObject)        \
    X(NbImg_ImageObjectLoad)             \
    X(NbImg_DestroyImageObject)          \
    X(NbImg_DrawImageObjectOnDC)         \
    X(NbImg_DrawImageObjectOnDCRect)     \
    X(NbImg_DrawImageObjectRectOnDCRect) \
    X(NbImg_StretchImageObject)          \
    X(NbImg_GetImageObjectSubBlock)      \
    X(NbImg_SaveImageObject)             \
    X(NbImg_GetLastError)                \
    X(NbImg_ImageObjectLoadForSize)      \
    X(NbImg_ResampleImageObject)         \
    X(NbImg_SaveImageObjectEx)           \
    X(NbImg_GetImageHeaderSize)          \
    X(NbImg_FlattenImageObject)          \
    X(NbImg_SaveImageObjectWithin)       \
    X(NbImg_SaveJpegFileUpright)         \
    X(NbImg_GetSaveOptions)              \
    X(NbImg_GetImageObjectDateTaken)     \
    X(NbImg_ConvertImageObjectColours)   \
    X(NbImg_CanSaveFormat)

// Expands the list above into table indexes: k_NbImg_IsValidImage is 0, k_NbImg_SaveImageObject is
// 18, and kExportCount, after the last of the 31 names, sizes the arrays.
enum Export : size_t {
#define PIXMILL_EXPORT_INDEX(name) k_##name,
    PIXMILL_EXPORTS(PIXMILL_EXPORT_INDEX)
#undef PIXMILL_EXPORT_INDEX
        kExportCount
};

// The same list again as strings for dlsym. Coming from one macro, an index and its name cannot
// drift apart when an export is added.
constexpr const char* kExportNames[kExportCount] = {
#define PIXMILL_EXPORT_NAME(name) #name,
    PIXMILL_EXPORTS(PIXMILL_EXPORT_NAME)
#undef PIXMILL_EXPORT_NAME
};

// The count and the handle change only under the lock. Forwarders read the table from any
// thread without it, so each entry is an atomic pointer, published with release.
std::mutex g_bindingLock;
// The number of successful loads not yet matched by a free; the library is open exactly while it
// is above 0.
uint32_t g_nReferences = 0;
void* g_hLibrary = nullptr;
// Zero-initialised as a static, so every forwarder answers 0 or null before the first load as
// well.
std::atomic<void*> g_table[kExportCount];

// Tries the copy beside the program first, then leaves the search to the system's loader, which
// looks a bare name up in its library paths. RTLD_NOW makes a library with unresolved functions
// fail here and not in the middle of a conversion; RTLD_LOCAL keeps its symbols, which bear the
// same names as the forwarders below, out of the global scope.
void* OpenLibrary() {
    char szFolder[kMaxPath];
    if (GetModuleFolder(szFolder)) {
        // No separator is put in between, so the folder has to arrive with its trailing slash.
        const std::string besideProgram = std::string(szFolder) + kImageLibraryName;
        if (void* handle = dlopen(besideProgram.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    return dlopen(kImageLibraryName, RTLD_NOW | RTLD_LOCAL);
}

// Calls the bound export with the forwarder's own signature, or answers 0 / null unbound.
template <auto Forwarder, class... Args>
auto Forward(Export entry, Args... args) {
    using Function = decltype(Forwarder);
    // Read once into a local, so the test and the call use the same address even if the table is
    // cleared in between. Clearing does not wait for calls under way, so a caller must hold its
    // reference to the library until the call returns.
    void* address = g_table[entry].load(std::memory_order_acquire);
    // decltype does not run the call inside it; it only names the return type, whose empty value
    // is 0 for int32_t and null for ImageObject*. Output arguments are left untouched.
    if (!address) return decltype(Forwarder(args...)){};
    // The cast trusts the forwarder's declaration, so that must match the library's export
    // exactly.
    return reinterpret_cast<Function>(address)(args...);
}

}  // namespace

// Both exports are needed, as one loads a picture for a target size and the other filters it to
// that size. Without this check a caller could not tell a missing export from a picture that
// failed, since both answer 0.
bool ImageLibraryCanResample() {
    return g_table[k_NbImg_ImageObjectLoadForSize].load(std::memory_order_acquire) &&
           g_table[k_NbImg_ResampleImageObject].load(std::memory_order_acquire);
}

bool ImageLibraryWrites(SaveFormat format) {
    // The older formats are taken as writable without asking, even while no library is bound.
    if (!SaveFormatNeedsLibrarysWord(format)) return true;
    // The extension without its dot.
    return NbImg_CanSaveFormat(SaveFormatExtension(format) + 1) != 0;
}

bool ReadPictureSize(const char* pszPath, int32_t* pnSize) {
    // The second call covers both a library without the header export, whose forwarder answers 0,
    // and a file whose header call fails.
    return NbImg_GetImageHeaderSize(pszPath, pnSize) || NbImg_GetImageSize(pszPath, pnSize);
}

// Returns 1 when the library is bound, 0 when it cannot be opened. Each call that returned 1 needs
// one FreeImageLibrary.
int LoadImageLibrary() {
    std::lock_guard<std::mutex> lock(g_bindingLock);
    // Already bound: only the count grows, and the table stays as it is.
    if (g_nReferences > 0) {
        ++g_nReferences;
        return 1;
    }
    void* handle = OpenLibrary();
    if (!handle) return 0;
    // dlsym gives null for an export the library lacks, and that null is what the forwarders test.
    // One missing name therefore does not make the load fail.
    for (size_t i = 0; i < kExportCount; ++i)
        g_table[i].store(dlsym(handle, kExportNames[i]), std::memory_order_release);
    g_hLibrary = handle;
    // Counted only after the library opened, so a failed load leaves everything as it was and can
    // be tried again.
    g_nReferences = 1;
    return 1;
}

void FreeImageLibrary() {
    std::lock_guard<std::mutex> lock(g_bindingLock);
    // A free without a load is ignored; the unsigned count would otherwise wrap round to a huge
    // value.
    if (g_nReferences == 0) return;
    // After two loads the first free takes the count from 2 to 1 and stops here; the second
    // reaches 0 and closes the library.
    if (--g_nReferences > 0) return;
    // The entries are cleared before dlclose, so a call that starts later finds null and not an
    // address in unmapped code.
    for (auto& entry : g_table) entry.store(nullptr, std::memory_order_release);
    if (g_hLibrary) dlclose(g_hLibrary);
    g_hLibrary = nullptr;
}

extern "C" {

// The pattern of the plain forwarders below: the template argument supplies the signature, the k_
// index the address. Both must name the same export, because a mixed pair still compiles when the
// arguments fit and then calls the wrong function.
int32_t NbImg_IsValidImage(const char* pszPath) {
    return Forward<NbImg_IsValidImage>(k_NbImg_IsValidImage, pszPath);
}

int32_t NbImg_GetImageSize(const char* pszPath, int32_t* pnSize) {
    return Forward<NbImg_GetImageSize>(k_NbImg_GetImageSize, pszPath, pnSize);
}

int32_t NbImg_GetImageFileSize(const char* pszPath, int32_t* pnSize) {
    return Forward<NbImg_GetImageFileSize>(k_NbImg_GetImageFileSize, pszPath, pnSize);
}

int32_t NbImg_DrawImageOnDC(const char* pszPath, NbDC* pDC, int32_t x, int32_t y) {
    return Forward<NbImg_DrawImageOnDC>(k_NbImg_DrawImageOnDC, pszPath, pDC, x, y);
}

int32_t NbImg_DrawImageOnDCRect(const char* pszPath, NbDC* pDC, int32_t nLeft, int32_t nTop,
                                int32_t nRight, int32_t nBottom) {
    return Forward<NbImg_DrawImageOnDCRect>(k_NbImg_DrawImageOnDCRect, pszPath, pDC, nLeft, nTop,
                                            nRight, nBottom);
}

int32_t NbImg_DrawImageRectOnDCRect(const char* pszPath, NbDC* pDC, int32_t nSrcLeft,
                                    int32_t nSrcTop, int32_t nSrcRight, int32_t nSrcBottom,
                                    int32_t nDstLeft, int32_t nDstTop, int32_t nDstRight,
                                    int32_t nDstBottom) {
    return Forward<NbImg_DrawImageRectOnDCRect>(k_NbImg_DrawImageRectOnDCRect, pszPath, pDC,
                                                nSrcLeft, nSrcTop, nSrcRight, nSrcBottom, nDstLeft,
                                                nDstTop, nDstRight, nDstBottom);
}

int32_t NbImg_CaptureDCToJPEG(NbDC* pDC, int32_t nLeft, int32_t nTop, int32_t nRight,
                              int32_t nBottom, const char* pszPath, int32_t nFlag) {
    return Forward<NbImg_CaptureDCToJPEG>(k_NbImg_CaptureDCToJPEG, pDC, nLeft, nTop, nRight,
                                          nBottom, pszPath, nFlag);
}

// Null when nothing is bound, so callers test the result as they would for a failed creation.
ImageObject* NbImg_CreateEmptyImageObject(void) {
    return Forward<NbImg_CreateEmptyImageObject>(k_NbImg_CreateEmptyImageObject);
}

ImageObject* NbImg_CreateImageObject(int32_t nWidth, int32_t nHeight, int32_t nBits) {
    return Forward<NbImg_CreateImageObject>(k_NbImg_CreateImageObject, nWidth, nHeight, nBits);
}

ImageObject* NbImg_CreateImageObjectByFile(const char* pszPath) {
    return Forward<NbImg_CreateImageObjectByFile>(k_NbImg_CreateImageObjectByFile, pszPath);
}

int32_t NbImg_GetSizeOfImageObject(ImageObject* pImage, int32_t* pnSize) {
    return Forward<NbImg_GetSizeOfImageObject>(k_NbImg_GetSizeOfImageObject, pImage, pnSize);
}

int32_t NbImg_ImageObjectLoad(ImageObject* pImage, const char* pszPath) {
    return Forward<NbImg_ImageObjectLoad>(k_NbImg_ImageObjectLoad, pImage, pszPath);
}

int32_t NbImg_DestroyImageObject(ImageObject* pImage) {
    return Forward<NbImg_DestroyImageObject>(k_NbImg_DestroyImageObject, pImage);
}

int32_t NbImg_DrawImageObjectOnDC(ImageObject* pImage, NbDC* pDC, int32_t x, int32_t y) {
    return Forward<NbImg_DrawImageObjectOnDC>(k_NbImg_DrawImageObjectOnDC, pImage, pDC, x, y);
}

int32_t NbImg_DrawImageObjectOnDCRect(ImageObject* pImage, NbDC* pDC, int32_t nLeft, int32_t nTop,
                                      int32_t nRight, int32_t nBottom) {
    return Forward<NbImg_DrawImageObjectOnDCRect>(k_NbImg_DrawImageObjectOnDCRect, pImage, pDC,
                                                  nLeft, nTop, nRight, nBottom);
}

int32_t NbImg_DrawImageObjectRectOnDCRect(ImageObject* pImage, NbDC* pDC, int32_t nSrcLeft,
                                          int32_t nSrcTop, int32_t nSrcRight, int32_t nSrcBottom,
                                          int32_t nDstLeft, int32_t nDstTop, int32_t nDstRight,
                                          int32_t nDstBottom) {
    return Forward<NbImg_DrawImageObjectRectOnDCRect>(k_NbImg_DrawImageObjectRectOnDCRect, pImage,
                                                      pDC, nSrcLeft, nSrcTop, nSrcRight, nSrcBottom,
                                                      nDstLeft, nDstTop, nDstRight, nDstBottom);
}

int32_t NbImg_StretchImageObject(ImageObject* pImage, int32_t nWidth, int32_t nHeight) {
    return Forward<NbImg_StretchImageObject>(k_NbImg_StretchImageObject, pImage, nWidth, nHeight);
}

int32_t NbImg_GetImageObjectSubBlock(ImageObject* pSource, ImageObject* pTarget, int32_t nLeft,
                                     int32_t nTop, int32_t nRight, int32_t nBottom) {
    return Forward<NbImg_GetImageObjectSubBlock>(k_NbImg_GetImageObjectSubBlock, pSource, pTarget,
                                                 nLeft, nTop, nRight, nBottom);
}

int32_t NbImg_SaveImageObject(ImageObject* pImage, const char* pszPath, int32_t nFlag) {
    return Forward<NbImg_SaveImageObject>(k_NbImg_SaveImageObject, pImage, pszPath, nFlag);
}

// Answers 0 for a library without it, which LastLibraryFailure then has to translate like any
// other code.
int32_t NbImg_GetLastError(void) {
    return Forward<NbImg_GetLastError>(k_NbImg_GetLastError);
}

// Check ImageLibraryCanResample before relying on this one: without the export, pnFullSize and
// pnScale keep whatever the caller put there.
int32_t NbImg_ImageObjectLoadForSize(ImageObject* pImage, const char* pszPath, int32_t nWidth,
                                     int32_t nHeight, int32_t* pnFullSize, int32_t* pnScale) {
    return Forward<NbImg_ImageObjectLoadForSize>(k_NbImg_ImageObjectLoadForSize, pImage, pszPath,
                                                 nWidth, nHeight, pnFullSize, pnScale);
}

int32_t NbImg_ResampleImageObject(ImageObject* pImage, int32_t nLeft, int32_t nTop, int32_t nRight,
                                  int32_t nBottom, int32_t nScaleNum, int32_t nScaleDen,
                                  int32_t nWidth, int32_t nHeight) {
    return Forward<NbImg_ResampleImageObject>(k_NbImg_ResampleImageObject, pImage, nLeft, nTop,
                                              nRight, nBottom, nScaleNum, nScaleDen, nWidth,
                                              nHeight);
}

int32_t NbImg_FlattenImageObject(ImageObject* pImage, uint32_t nRgb) {
    return Forward<NbImg_FlattenImageObject>(k_NbImg_FlattenImageObject, pImage, nRgb);
}

int32_t NbImg_GetImageHeaderSize(const char* pszPath, int32_t* pnSize) {
    return Forward<NbImg_GetImageHeaderSize>(k_NbImg_GetImageHeaderSize, pszPath, pnSize);
}

// Says which save options the bound library obeys, as a set of bits. There are three cases: its
// own answer when it has this export, NB_SAVE_WITHOUT_EXIF when it only has the save that takes
// options, and 0 when it has neither. A plain forward would answer 0 in the middle case and hide
// an option that works.
int32_t NbImg_GetSaveOptions(void) {
    // A library without it knows the first option alone.
    if (!g_table[k_NbImg_GetSaveOptions].load(std::memory_order_acquire))
        return g_table[k_NbImg_SaveImageObjectEx].load(std::memory_order_acquire)
                   ? NB_SAVE_WITHOUT_EXIF
                   : 0;
    return Forward<NbImg_GetSaveOptions>(k_NbImg_GetSaveOptions);
}

// A 0 from a library without it reads as "no date", so a copy's time falls back to the source
// file's.
int32_t NbImg_GetImageObjectDateTaken(ImageObject* pImage, int32_t* pnDateTime) {
    return Forward<NbImg_GetImageObjectDateTaken>(k_NbImg_GetImageObjectDateTaken, pImage,
                                                  pnDateTime);
}

int32_t NbImg_ConvertImageObjectColours(ImageObject* pImage, int32_t nColours) {
    return Forward<NbImg_ConvertImageObjectColours>(k_NbImg_ConvertImageObjectColours, pImage,
                                                    nColours);
}

// Options for a library that cannot leave the location out alone: all the camera information is
// left out, so that what was asked to stay private stays so.
static int32_t PrivateOptions(int32_t nOptions) {
    // Options pass unchanged when the location may stay or the library can drop it alone.
    if (!(nOptions & NB_SAVE_WITHOUT_LOCATION) ||
        (NbImg_GetSaveOptions() & NB_SAVE_WITHOUT_LOCATION))
        return nOptions;
    // The location bit is exchanged for the wider one: a request for NB_SAVE_WITHOUT_LOCATION
    // alone goes out as NB_SAVE_WITHOUT_EXIF, and any other bits are kept.
    return (nOptions & ~NB_SAVE_WITHOUT_LOCATION) | NB_SAVE_WITHOUT_EXIF;
}

// A library without it writes no metadata at all, so its plain save leaves out whatever an
// option asks to leave out.
int32_t NbImg_SaveImageObjectEx(ImageObject* pImage, const char* pszPath, int32_t nFlag,
                                int32_t nOptions) {
    // Tested here because the forwarder's 0 would look like a failed save. With no library bound
    // at all, the plain save answers that 0 itself.
    if (!g_table[k_NbImg_SaveImageObjectEx].load(std::memory_order_acquire)) {
        return NbImg_SaveImageObject(pImage, pszPath, nFlag);
    }
    return Forward<NbImg_SaveImageObjectEx>(k_NbImg_SaveImageObjectEx, pImage, pszPath, nFlag,
                                            PrivateOptions(nOptions));
}

// A library without it copies nothing this way: the caller decodes and encodes.
int32_t NbImg_SaveJpegFileUpright(const char* pszSource, const char* pszPath, int32_t nOptions) {
    // The 0 of a missing export means that nothing was written, so the caller can still make the
    // copy the ordinary way. The options are tightened here too, as the metadata travel with the
    // coded data.
    return Forward<NbImg_SaveJpegFileUpright>(k_NbImg_SaveJpegFileUpright, pszSource, pszPath,
                                              PrivateOptions(nOptions));
}

// A library without it writes none of the formats added after it.
int32_t NbImg_CanSaveFormat(const char* pszExtension) {
    return Forward<NbImg_CanSaveFormat>(k_NbImg_CanSaveFormat, pszExtension);
}

// A library without it writes as it did, whatever the file's size; the caller sees the size of
// what was written (0 when unknown).
int32_t NbImg_SaveImageObjectWithin(ImageObject* pImage, const char* pszPath, int32_t nFlag,
                                    int32_t nOptions, int64_t nMaxBytes, int32_t* pnFlag,
                                    int64_t* pnBytes) {
    // First step of a chain from newest to oldest: this save, then the one with options, then the
    // plain one. The size limit is lost at the first step and the options at the second.
    if (!g_table[k_NbImg_SaveImageObjectWithin].load(std::memory_order_acquire)) {
        // Without a search the flag used is the one asked for. Both output pointers may be null on
        // this path.
        if (pnFlag) *pnFlag = nFlag;
        if (pnBytes) *pnBytes = 0;
        // The options go on as they came, since NbImg_SaveImageObjectEx tightens them itself.
        return NbImg_SaveImageObjectEx(pImage, pszPath, nFlag, nOptions);
    }
    return Forward<NbImg_SaveImageObjectWithin>(k_NbImg_SaveImageObjectWithin, pImage, pszPath,
                                                nFlag, PrivateOptions(nOptions), nMaxBytes, pnFlag,
                                                pnBytes);
}

}  // extern "C"
