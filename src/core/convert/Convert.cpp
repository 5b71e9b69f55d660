#include "convert/Convert.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "batch/BatchSize.h"
#include "convert/CopyTime.h"
#include "convert/SaveFormat.h"
#include "library/ImageLib.h"
#include "naming/PathParts.h"

namespace {

// The library refuses pictures whose pixels take more than this; a drawing surface is one.
constexpr uint64_t kMaxSurfaceBytes = uint64_t{1} << 30;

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

// Why the save of pszOut failed: the library's reason, else a missing folder found here.
ConvertFailure SaveFailure(const char* pszOut) {
    const ConvertFailure failure = LastLibraryFailure();
    if (failure != ConvertFailure::Other) return failure;
    const std::string folder(SplitPath(pszOut).folder);
    struct stat info {};
    const bool bFolder = stat(folder.empty() ? "." : folder.c_str(), &info) == 0;
    return bFolder && S_ISDIR(info.st_mode) ? failure : ConvertFailure::FolderMissing;
}

ConvertFailure Saved(int32_t nResult, const char* pszOut) {
    return nResult ? ConvertFailure::None : SaveFailure(pszOut);
}

// Where and how a copy is written: its name (whose extension picks the library's writer), its
// format, the writer's flag and the library's save options.
struct SaveTarget {
    const char* pszPath;
    const char* pszSource;  // whose modification time the copy may be given
    SaveFormat format;
    int32_t nFlag;
    int32_t nOptions;      // NB_SAVE_ bits
    uint32_t nBackground;  // 0xRRGGBB under a picture with alpha, for a format without it
    int64_t nMaxBytes;     // the largest file the quality is lowered for; 0 for no limit
    FileTimeChoice fileTime;
    ColourChoice colours;
};

SaveTarget MakeSaveTarget(const char* pszOut, const char* pszSource,
                          const ConvertSettings& settings) {
    // The colour profile is part of the colours and always kept; the camera information as asked.
    // Only JPEG copies are asked for progressive scans, which older libraries refuse.
    const int32_t nMetadata = !settings.KeepExif       ? NB_SAVE_WITHOUT_EXIF
                              : !settings.KeepLocation ? NB_SAVE_WITHOUT_LOCATION
                                                       : 0;
    const int32_t nOptions =
        nMetadata |
        (settings.Progressive && settings.OutputFormat == SaveFormat::Jpeg ? NB_SAVE_PROGRESSIVE
                                                                           : 0);
    return {pszOut,
            pszSource,
            settings.OutputFormat,
            SaveFlag(settings.OutputFormat, settings.Quality, settings.EncoderEffort),
            nOptions,
            settings.Background,
            FileSizeLimitBytes(settings),
            ToFileTimeChoice(settings.CopyFileTime),
            ToColourChoice(settings.ColourOutput)};
}

// The colour step, on the copy at its size: its pixels converted as chosen (a library without
// the conversion keeps the picture's colours), and with them the profile it carries.
void ConvertColours(ImageObject* pImage, ColourChoice colours) {
    if (colours == ColourChoice::Keep) return;
    NbImg_ConvertImageObjectColours(
        pImage, colours == ColourChoice::Srgb ? NB_COLOURS_SRGB : NB_COLOURS_SRGB_UNTAGGED);
}

// A written copy is given the file time chosen; one that cannot be set leaves it written now.
ConvertFailure Finished(ConvertFailure failure, ImageObject* pImage, const SaveTarget& target) {
    if (failure == ConvertFailure::None)
        StampCopyTime(target.pszPath, target.pszSource, pImage, target.fileTime);
    return failure;
}

ConvertFailure Save(const ImageHandle& image, const SaveTarget& target) {
    ConvertColours(image.Get(), target.colours);
    // A library without the flattening writes such a picture as it always did.
    if (!SaveFormatKeepsAlpha(target.format))
        NbImg_FlattenImageObject(image.Get(), target.nBackground);
    const int32_t nSaved =
        NbImg_SaveImageObjectWithin(image.Get(), target.pszPath, target.nFlag, target.nOptions,
                                    target.nMaxBytes, nullptr, nullptr);
    return Finished(Saved(nSaved, target.pszPath), image.Get(), target);
}

// Draws the rectangle of the picture at the target size on a 32-bit surface and writes that in
// the target's format (the capture saves through the writer the name's extension picks, as any
// save does): for pictures the library does not resize or cut (fewer than 8 bits per pixel). A
// surface over the library's pixel limit could never be written, so it is not even made.
ConvertFailure DrawAndCapture(ImageObject* pImage, const Rect& source, int32_t nWidth,
                              int32_t nHeight, const SaveTarget& target) {
    const uint64_t nBytes =
        uint64_t{4} * static_cast<uint64_t>(nWidth) * static_cast<uint64_t>(nHeight);
    if (nWidth > INT32_MAX / 4 || nBytes > kMaxSurfaceBytes) return ConvertFailure::TooLarge;
    std::unique_ptr<uint8_t[]> pBits(new (std::nothrow) uint8_t[nBytes]());
    if (!pBits) return ConvertFailure::TooLarge;
    NbDC dc{pBits.get(), nWidth, nHeight, nWidth * 4, 32, NB_COLORONCOLOR};
    // Such a picture's colours are its palette's, converted before it is drawn at its size.
    ConvertColours(pImage, target.colours);
    if (!NbImg_DrawImageObjectRectOnDCRect(
            pImage, &dc, static_cast<int32_t>(source.nLeft), static_cast<int32_t>(source.nTop),
            static_cast<int32_t>(source.nRight), static_cast<int32_t>(source.nBottom), 0, 0, nWidth,
            nHeight)) {
        return LastLibraryFailure();
    }
    const int32_t nSaved =
        NbImg_CaptureDCToJPEG(&dc, 0, 0, nWidth, nHeight, target.pszPath, target.nFlag);
    return Finished(Saved(nSaved, target.pszPath), pImage, target);
}

// Whether the library resizes and cuts the picture, which it does not for fewer than 8 bits per
// pixel: a cut of one pixel tells.
bool LibraryResizes(const ImageHandle& image) {
    const ImageHandle probe;
    return probe.Get() && NbImg_GetImageObjectSubBlock(image.Get(), probe.Get(), 0, 0, 1, 1);
}

// Resizes the whole picture in place and writes it. A size the library refuses fails at once;
// a picture the library leaves as it was (fewer than 8 bits per pixel) is drawn at the target
// size instead, also at its own size when the format's writer would refuse its depth.
ConvertFailure StretchAndSave(const ImageHandle& image, int32_t nWidth, int32_t nHeight,
                              const SaveTarget& target) {
    if (!NbImg_StretchImageObject(image.Get(), nWidth, nHeight)) return ConvertFailure::TooLarge;
    const Rect bounds = image.Bounds();
    if (bounds.IsEmpty()) return ConvertFailure::Other;
    const bool bResized = bounds.nRight == nWidth && bounds.nBottom == nHeight;
    if (bResized && (SaveFormatTakesEveryDepth(target.format) || LibraryResizes(image))) {
        return Save(image, target);
    }
    return DrawAndCapture(image.Get(), bounds, nWidth, nHeight, target);
}

// Loads the source into the image.
ConvertFailure Load(const ImageHandle& image, const char* pszSource) {
    if (!image.Get()) return ConvertFailure::Other;  // no library, or no memory
    if (NbImg_ImageObjectLoad(image.Get(), pszSource)) return ConvertFailure::None;
    return LoadFailure(pszSource);
}

// The one-picture rectangle, before it is clipped to the picture.
Rect OnePicRect(const PicFileInfo& info, const ConvertSettings& s) {
    return s.OneFullPic ? Rect{0, 0, info.nWidth, info.nHeight}
                        : Rect{s.OneSelLeft, s.OneSelTop, int64_t{s.OneSelLeft} + s.OneSelWidth,
                               int64_t{s.OneSelTop} + s.OneSelHeight};
}

// Whether the rectangle is not empty and lies wholly inside the bounds.
bool LiesInside(const Rect& rect, const Rect& bounds) {
    return !rect.IsEmpty() && rect.nLeft >= bounds.nLeft && rect.nTop >= bounds.nTop &&
           rect.nRight <= bounds.nRight && rect.nBottom <= bounds.nBottom;
}

Rect Clip(const Rect& rect, const Rect& bounds) {
    return {std::max(rect.nLeft, bounds.nLeft), std::max(rect.nTop, bounds.nTop),
            std::min(rect.nRight, bounds.nRight), std::min(rect.nBottom, bounds.nBottom)};
}

ConvertFailure CutStretchAndSave(ImageHandle& image, const Rect& rect, int32_t nWidth,
                                 int32_t nHeight, const SaveTarget& target) {
    const Rect bounds = image.Bounds();
    if (rect.nLeft == 0 && rect.nTop == 0 && rect.nRight == bounds.nRight &&
        rect.nBottom == bounds.nBottom) {
        return StretchAndSave(image, nWidth, nHeight, target);
    }
    const ImageHandle cut;
    if (!cut.Get()) return ConvertFailure::Other;
    if (NbImg_GetImageObjectSubBlock(image.Get(), cut.Get(), static_cast<int32_t>(rect.nLeft),
                                     static_cast<int32_t>(rect.nTop),
                                     static_cast<int32_t>(rect.nRight),
                                     static_cast<int32_t>(rect.nBottom))) {
        image.Release();  // only the cut is needed from here on
        return StretchAndSave(cut, nWidth, nHeight, target);
    }
    // Only a picture the library does not cut (fewer than 8 bits per pixel) is drawn instead.
    if (LastLibraryFailure() == ConvertFailure::TooLarge) return ConvertFailure::TooLarge;
    return DrawAndCapture(image.Get(), rect, nWidth, nHeight, target);
}

// What the target asks of the smooth path: a size, and the rectangle of the file's picture that
// is resized to it (null for the whole picture).
struct SmoothJob {
    int32_t nWidth, nHeight;
    const Rect* pRect;
};

// A picture loaded for a given size: the file's picture bounds and the factor num / den by which
// the loaded picture is reduced.
struct ScaledLoad {
    Rect bounds;
    int32_t nNum = 1, nDen = 1;
};

bool LoadForSize(const ImageHandle& image, const char* pszPath, int64_t nWidth, int64_t nHeight,
                 ScaledLoad& loaded) {
    int32_t full[2] = {0, 0};
    int32_t scale[2] = {1, 1};
    const auto fit = [](int64_t n) {
        return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
    };
    if (!NbImg_ImageObjectLoadForSize(image.Get(), pszPath, fit(nWidth), fit(nHeight), full, scale))
        return false;
    loaded = {Rect{0, 0, full[0], full[1]}, scale[0], scale[1]};
    return true;
}

// How large the whole picture must be decoded for the rectangle's share to cover the target,
// from the picture's measured bounds; 0 x 0 (the whole picture) when they are not known.
std::pair<int64_t, int64_t> CoveringSize(const Rect& measured, const SmoothJob& job) {
    if (!job.pRect) return {job.nWidth, job.nHeight};
    const Rect rect = Clip(*job.pRect, measured);
    if (rect.IsEmpty()) return {0, 0};
    const int64_t nRectWidth = rect.nRight - rect.nLeft;
    const int64_t nRectHeight = rect.nBottom - rect.nTop;
    return {(job.nWidth * measured.nRight + nRectWidth - 1) / nRectWidth,
            (job.nHeight * measured.nBottom + nRectHeight - 1) / nRectHeight};
}

// Whether the rectangle, at the loaded scale, still has at least the target's pixels.
bool Covers(const Rect& rect, const ScaledLoad& loaded, const SmoothJob& job) {
    if (loaded.nNum >= loaded.nDen) return true;
    return (rect.nRight - rect.nLeft) * loaded.nNum >= int64_t{job.nWidth} * loaded.nDen &&
           (rect.nBottom - rect.nTop) * loaded.nNum >= int64_t{job.nHeight} * loaded.nDen;
}

// Resamples the rectangle of a picture loaded for a size (in the file's coordinates; the library
// maps it by the loaded scale) to nWidth x nHeight and writes it.
ConvertFailure ResampleRectAndSave(const ImageHandle& image, const Rect& rect,
                                   const ScaledLoad& loaded, int32_t nWidth, int32_t nHeight,
                                   const SaveTarget& target) {
    if (!NbImg_ResampleImageObject(
            image.Get(), static_cast<int32_t>(rect.nLeft), static_cast<int32_t>(rect.nTop),
            static_cast<int32_t>(rect.nRight), static_cast<int32_t>(rect.nBottom), loaded.nNum,
            loaded.nDen, nWidth, nHeight)) {
        return ConvertFailure::TooLarge;
    }
    return Save(image, target);
}

// The smooth path: the picture decoded at the smallest size whose share still covers the target
// (a JPEG at one of libjpeg's DCT scales), then the rectangle resampled to the target. The
// rectangle stays in the file's coordinates; the library maps it by the scale it reports.
// pszSource's measured bounds serve a cut only; a whole picture needs none.
ConvertFailure ResampleAndSave(const ImageHandle& image, const char* pszSource,
                               const Rect& measured, const SmoothJob& job,
                               const SaveTarget& target) {
    if (!image.Get()) return ConvertFailure::Other;  // no library, or no memory
    ScaledLoad loaded;
    const auto [nCoverWidth, nCoverHeight] = CoveringSize(measured, job);
    if (!LoadForSize(image, pszSource, nCoverWidth, nCoverHeight, loaded))
        return LoadFailure(pszSource);
    // A region is never clipped: a cut of its inside part would be stretched to the whole copy.
    if (job.pRect && !LiesInside(*job.pRect, loaded.bounds)) return ConvertFailure::OutsidePicture;
    const Rect rect = job.pRect ? *job.pRect : loaded.bounds;
    // A measured size older than the file can ask for too small a decode: then decode it whole.
    if (!Covers(rect, loaded, job) && !LoadForSize(image, pszSource, 0, 0, loaded))
        return LoadFailure(pszSource);
    return ResampleRectAndSave(image, rect, loaded, job.nWidth, job.nHeight, target);
}

Rect Kept(const BatchSize& size) {
    return {size.nLeft, size.nTop, size.nRight, size.nBottom};
}

// The batch copy's size and cut, from the picture as loaded.
std::optional<BatchSize> BatchSizeOf(const Rect& bounds, const ConvertSettings& settings) {
    return ComputeBatchSize(static_cast<int32_t>(bounds.nRight),
                            static_cast<int32_t>(bounds.nBottom), settings.Width, settings.Height,
                            ToBatchSizeMode(settings.SizeMode), settings.NoEnlarge);
}

// n * nNum / nDen rounded to the nearest integer; all three are below 2^31, nDen above 0.
int64_t Scaled(int64_t n, int64_t nNum, int64_t nDen) {
    return (n * nNum + nDen / 2) / nDen;
}

// The batch's nearest-neighbour path. A cut that is then reduced is made from the whole picture
// reduced first to the copy's scale: a full-size cut held beside the decoded picture would add
// up to its size again to the memory a conversion takes. A picture the library does not resize
// (fewer than 8 bits per pixel) is cut and drawn as it is.
ConvertFailure CutBatchAndSave(ImageHandle& image, const BatchSize& size,
                               const SaveTarget& target) {
    const Rect bounds = image.Bounds();
    const int64_t nCutWidth = int64_t{size.nRight} - size.nLeft;
    const int64_t nCutHeight = int64_t{size.nBottom} - size.nTop;
    const bool bWhole = nCutWidth == bounds.nRight && nCutHeight == bounds.nBottom;
    if (bWhole || size.nWidth > nCutWidth || size.nHeight > nCutHeight)
        return CutStretchAndSave(image, Kept(size), size.nWidth, size.nHeight, target);
    // No larger than the picture, since the copy is no larger than the cut.
    const int64_t nWholeWidth =
        std::max<int64_t>(Scaled(bounds.nRight, size.nWidth, nCutWidth), size.nWidth);
    const int64_t nWholeHeight =
        std::max<int64_t>(Scaled(bounds.nBottom, size.nHeight, nCutHeight), size.nHeight);
    if (!NbImg_StretchImageObject(image.Get(), static_cast<int32_t>(nWholeWidth),
                                  static_cast<int32_t>(nWholeHeight)))
        return ConvertFailure::TooLarge;
    const Rect reduced = image.Bounds();
    if (reduced.nRight != nWholeWidth || reduced.nBottom != nWholeHeight)
        return CutStretchAndSave(image, Kept(size), size.nWidth, size.nHeight, target);
    const int64_t nLeft =
        std::min(Scaled(size.nLeft, nWholeWidth, bounds.nRight), nWholeWidth - size.nWidth);
    const int64_t nTop =
        std::min(Scaled(size.nTop, nWholeHeight, bounds.nBottom), nWholeHeight - size.nHeight);
    return CutStretchAndSave(image, Rect{nLeft, nTop, nLeft + size.nWidth, nTop + size.nHeight},
                             size.nWidth, size.nHeight, target);
}

// How large a batch picture must be decoded to hold the pixels of its copy. Width x Height for the
// modes that read both: exact asks that size, a fitted copy is no larger, and the cover is what
// "Fill and cut" scales to. The proportional modes' copy depends on the picture's own size, which
// the headers give; 0 x 0 (the whole picture) when they do not.
std::pair<int64_t, int64_t> BatchCoverSize(const char* pszSource, const ConvertSettings& settings) {
    const BatchSizeMode mode = ToBatchSizeMode(settings.SizeMode);
    if (ModeUsesHeight(mode)) return {settings.Width, settings.Height};
    int32_t size[2] = {0, 0};
    if (!NbImg_GetImageHeaderSize(pszSource, size)) return {0, 0};
    const std::optional<BatchSize> copy = BatchSizeOf(Rect{0, 0, size[0], size[1]}, settings);
    if (!copy) return {0, 0};
    return {copy->nWidth, copy->nHeight};
}

// The batch's smooth path: decoded to cover the copy (BatchCoverSize), then resampled. The copy's
// size then comes from the file's own picture size.
ConvertFailure ResampleBatchAndSave(const ImageHandle& image, const char* pszSource,
                                    const ConvertSettings& settings, const SaveTarget& target) {
    if (!image.Get()) return ConvertFailure::Other;  // no library, or no memory
    ScaledLoad loaded;
    const auto [nCoverWidth, nCoverHeight] = BatchCoverSize(pszSource, settings);
    if (!LoadForSize(image, pszSource, nCoverWidth, nCoverHeight, loaded))
        return LoadFailure(pszSource);
    const std::optional<BatchSize> size = BatchSizeOf(loaded.bounds, settings);
    if (!size) return ConvertFailure::Other;
    // A copy of the picture's own size is the decoded picture itself; a resample would soften it.
    const bool bFullScale = loaded.nNum == loaded.nDen;
    if (bFullScale &&
        *size == BatchSize{0, 0, size->nWidth, size->nHeight, size->nWidth, size->nHeight}) {
        const Rect bounds = image.Bounds();
        if (bounds.nRight == size->nWidth && bounds.nBottom == size->nHeight)
            return Save(image, target);
    }
    return ResampleRectAndSave(image, Kept(*size), loaded, size->nWidth, size->nHeight, target);
}

// Loads the source for the batch's nearest-neighbour path: whole, or, when whole it would pass
// the pixel limit, decoded reduced to cover Width x Height as the smooth path decodes it, so that
// both paths accept the same pictures (a 65500 x 65500 JPEG) and refuse a lying header alike.
ConvertFailure LoadForNearest(const ImageHandle& image, const char* pszSource,
                              const ConvertSettings& settings) {
    const ConvertFailure failure = Load(image, pszSource);
    if (failure != ConvertFailure::TooLarge || !ImageLibraryCanResample()) return failure;
    ScaledLoad loaded;
    if (!LoadForSize(image, pszSource, settings.Width, settings.Height, loaded))
        return LoadFailure(pszSource);
    return ConvertFailure::None;
}

// Why no output name could be made: one too long, or else no usable name at all.
ConvertFailure OutputNameFailure(const PicFileInfo* pInfo, const ConvertSettings& settings) {
    const bool bTyped = pInfo->szNewName[0] != '\0';
    const std::string listName = ListOutputName(pInfo->szFileName, settings);
    const bool bLong = bTyped || listName.size() >= static_cast<size_t>(kOutputNameSize);
    return bLong ? ConvertFailure::NameTooLong : ConvertFailure::Other;
}

// A JPEG XL copy asked for at quality 100 holds the JPEG's own coded data and its camera
// information, from which the very JPEG file comes back; a library that cannot, or a source that
// is no JPEG, leaves the copy to the conversion.
bool RecompressJpegLosslessly(const char* pszSource, const char* pszOutput,
                              const ConvertSettings& settings) {
    // The whole file, location and all, is kept: a copy without either is encoded instead.
    if (settings.Quality != kLosslessQuality || !settings.KeepExif || !settings.KeepLocation ||
        !ImageLibraryWrites(SaveFormat::Jxl)) {
        return false;
    }
    return NbImg_SaveJpegFileUpright(pszSource, pszOutput,
                                     NB_EFFORT_FLAG(0, settings.EncoderEffort)) != 0;
}

// A JPEG copy of a JPEG that only needs turning upright: its coded data turned.
bool TurnJpegLosslessly(const char* pszSource, const char* pszOutput,
                        const ConvertSettings& settings, const SaveTarget& target) {
    if (settings.OutputFormat != SaveFormat::Jpeg || FileSizeLimitBytes(settings) != 0)
        return false;
    return NbImg_SaveJpegFileUpright(pszSource, pszOutput, target.nOptions) != 0;
}

}  // namespace

bool CopyLosslessly(const char* pszSource, const char* pszOutput, const ConvertSettings& settings) {
    if (!pszSource || !pszOutput) return false;
    if (ToBatchSizeMode(settings.SizeMode) != BatchSizeMode::Same) return false;
    const SaveTarget target = MakeSaveTarget(pszOutput, pszSource, settings);
    if (target.colours != ColourChoice::Keep) return false;
    const bool bCopied = settings.OutputFormat == SaveFormat::Jxl
                             ? RecompressJpegLosslessly(pszSource, pszOutput, settings)
                             : TurnJpegLosslessly(pszSource, pszOutput, settings, target);
    if (bCopied) StampCopyTimeFromFile(pszOutput, pszSource, target.fileTime);
    return bCopied;
}

int64_t FileSizeLimitBytes(const ConvertSettings& settings) {
    if (settings.MaxFileKB <= 0 || !SaveFormatTakesSizeLimit(settings.OutputFormat)) return 0;
    return int64_t{settings.MaxFileKB} * 1024;
}

ConvertFailure LoadFailure(const char* pszSource) {
    struct stat info {};
    if (stat(pszSource, &info) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return ConvertFailure::FileMissing;
    const ConvertFailure failure = LastLibraryFailure();
    return failure == ConvertFailure::Other ? ConvertFailure::NotAPicture : failure;
}

bool OutputNameFits(std::string_view path) {
    if (path.size() >= static_cast<size_t>(kOutputNameSize)) return false;
    const size_t nSlash = path.rfind('/');
    const size_t nName = nSlash == std::string_view::npos ? path.size() : path.size() - nSlash - 1;
    return nName <= kMaxFileNameLength;
}

std::string ListOutputName(std::string_view source, const ConvertSettings& settings) {
    const std::string_view appendText = Field(settings.AppendText, sizeof settings.AppendText);
    // The text is appended to a file name: a separator in it would lead elsewhere.
    if (source.empty() || appendText.find('/') != std::string_view::npos) return {};
    const PathParts parts = SplitPath(source);
    std::string name = OutputFolder(settings, parts.folder);
    name.append(parts.stem).append(appendText).append(SaveFormatExtension(settings.OutputFormat));
    return name;
}

bool MakeOutputName(const PicFileInfo* pInfo, const ConvertSettings& settings, char* pszOut) {
    if (!pszOut) return false;
    pszOut[0] = '\0';
    if (!pInfo || !pInfo->szFileName[0]) return false;
    const PathParts source = SplitPath(Field(pInfo->szFileName, sizeof pInfo->szFileName));
    std::string name;
    if (!pInfo->szNewName[0]) {
        name = ListOutputName(pInfo->szFileName, settings);
        if (name.empty()) return false;
    } else {
        const PathParts typed = SplitPath(Field(pInfo->szNewName, sizeof pInfo->szNewName));
        name = typed.folder.empty() ? OutputFolder(settings, source.folder)
                                    : std::string(typed.folder);
        name.append(typed.stem).append(SaveFormatExtension(settings.OutputFormat));
    }
    if (!OutputNameFits(name)) return false;
    // An empty append text would name the source itself: a batch never writes over its input.
    if (!pInfo->szNewName[0] && name == pInfo->szFileName) return false;
    std::memcpy(pszOut, name.c_str(), name.size() + 1);
    return true;
}

bool MakeOutputName(const PicFileInfo* pInfo, char* pszOut) {
    return MakeOutputName(pInfo, SnapshotConvertSettings(), pszOut);
}

ConvertFailure ConvertToOutput(const char* pszSource, const char* pszOutput,
                               const ConvertSettings& settings) {
    if (!pszSource || !pszSource[0] || !pszOutput || !pszOutput[0]) return ConvertFailure::Other;
    if (!ImageLibraryWrites(settings.OutputFormat)) return ConvertFailure::FormatNotWritable;
    // An asked size no picture could be made at (a side of no pixels, a percent out of range).
    if (!BatchSizeOf(Rect{0, 0, 1, 1}, settings)) return ConvertFailure::Other;
    ImageHandle image;
    const SaveTarget target = MakeSaveTarget(pszOutput, pszSource, settings);
    // Without the library's smooth resizing, the nearest-neighbour path serves.
    if (settings.Smooth && ImageLibraryCanResample())
        return ResampleBatchAndSave(image, pszSource, settings, target);
    const ConvertFailure failure = LoadForNearest(image, pszSource, settings);
    if (failure != ConvertFailure::None) return failure;
    const std::optional<BatchSize> size = BatchSizeOf(image.Bounds(), settings);
    if (!size) return ConvertFailure::Other;
    return CutBatchAndSave(image, *size, target);
}

ConvertFailure ConvertPictureFailure(const PicFileInfo* pInfo, bool bOnePic,
                                     const ConvertSettings& settings) {
    if (!pInfo || !pInfo->szFileName[0]) return ConvertFailure::FileMissing;
    const int32_t nWidth = bOnePic ? settings.OneNewWidth : settings.Width;
    const int32_t nHeight = bOnePic ? settings.OneNewHeight : settings.Height;
    if (bOnePic && (nWidth <= 0 || nHeight <= 0)) return ConvertFailure::Other;
    if (!ImageLibraryWrites(settings.OutputFormat)) return ConvertFailure::FormatNotWritable;
    char szOut[kOutputNameSize];
    if (!MakeOutputName(pInfo, settings, szOut)) return OutputNameFailure(pInfo, settings);
    if (!bOnePic) return ConvertToOutput(pInfo->szFileName, szOut, settings);

    ImageHandle image;
    if (!image.Get()) return ConvertFailure::Other;
    const Rect onePicRect = OnePicRect(*pInfo, settings);
    const SaveTarget target = MakeSaveTarget(szOut, pInfo->szFileName, settings);
    // Without the library's smooth resizing, the nearest-neighbour path serves.
    if (settings.Smooth && ImageLibraryCanResample()) {
        const SmoothJob job{nWidth, nHeight, &onePicRect};
        const Rect measured{0, 0, pInfo->nWidth, pInfo->nHeight};
        return ResampleAndSave(image, pInfo->szFileName, measured, job, target);
    }
    const ConvertFailure failure = Load(image, pInfo->szFileName);
    if (failure != ConvertFailure::None) return failure;
    // A region is never clipped: a cut of its inside part would be stretched to the whole copy.
    if (!LiesInside(onePicRect, image.Bounds())) return ConvertFailure::OutsidePicture;
    return CutStretchAndSave(image, onePicRect, nWidth, nHeight, target);
}

bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic, const ConvertSettings& settings) {
    return ConvertPictureFailure(pInfo, bOnePic, settings) == ConvertFailure::None;
}

bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic) {
    return ConvertPicture(pInfo, bOnePic, SnapshotConvertSettings());
}
