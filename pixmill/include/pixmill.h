/*
 * pixmill: picture files in, pictures in memory, pictures on pixel surfaces, picture files out.
 *
 * Every function returns 1 for success and 0 for failure (or a pointer / null) and shows nothing.
 * Rectangles are left, top, right, bottom with right and bottom exclusive; picture rectangles
 * have their origin at the picture's top-left pixel. Paths are NUL-terminated UTF-8 bytes; the
 * reader or writer is chosen by the text after the last '.' of the path.
 */
#ifndef PIXMILL_H
#define PIXMILL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(PIXMILL_BUILDING)
#define PIXMILL_API __attribute__((visibility("default")))
#else
#define PIXMILL_API
#endif

/* The in-memory picture; opaque to callers. */
typedef struct ImageObject ImageObject;

/* Stretch modes an NbDC can carry; the library draws stretched pictures in NB_COLORONCOLOR
 * (nearest neighbour, nothing blended) and puts the previous mode back afterwards. */
enum { NB_BLACKONWHITE = 1, NB_WHITEONBLACK = 2, NB_COLORONCOLOR = 3, NB_HALFTONE = 4 };

/* A pixel surface standing in for a device context: top-down rows of 32-bit pixels in the
 * byte order blue, green, red, unused (QImage::Format_RGB32 on little-endian machines). */
typedef struct NbDC {
    uint8_t* pBits;       /* the top-left pixel */
    int32_t nWidth;       /* pixels per row */
    int32_t nHeight;      /* rows */
    int32_t nStride;      /* bytes from one row to the next, at least 4 * nWidth */
    int32_t nBitsPixel;   /* the colour depth the surface reports; 8 or less refuses capture */
    int32_t nStretchMode; /* one of the NB_ stretch modes */
} NbDC;

/* Pictures and files */
PIXMILL_API int32_t NbImg_IsValidImage(const char* pszPath);
PIXMILL_API int32_t NbImg_GetImageSize(const char* pszPath, int32_t* pnSize /* [2] */);
PIXMILL_API int32_t NbImg_GetImageFileSize(const char* pszPath, int32_t* pnSize);
PIXMILL_API ImageObject* NbImg_CreateEmptyImageObject(void);
PIXMILL_API ImageObject* NbImg_CreateImageObject(int32_t nWidth, int32_t nHeight, int32_t nBits);
PIXMILL_API ImageObject* NbImg_CreateImageObjectByFile(const char* pszPath);
PIXMILL_API int32_t NbImg_GetSizeOfImageObject(ImageObject* pImage, int32_t* pnSize /* [2] */);
PIXMILL_API int32_t NbImg_ImageObjectLoad(ImageObject* pImage, const char* pszPath);
PIXMILL_API int32_t NbImg_DestroyImageObject(ImageObject* pImage);
PIXMILL_API int32_t NbImg_StretchImageObject(ImageObject* pImage, int32_t nWidth, int32_t nHeight);
PIXMILL_API int32_t NbImg_GetImageObjectSubBlock(ImageObject* pSource, ImageObject* pTarget,
                                                 int32_t nLeft, int32_t nTop, int32_t nRight,
                                                 int32_t nBottom);
PIXMILL_API int32_t NbImg_SaveImageObject(ImageObject* pImage, const char* pszPath, int32_t nFlag);

/* Drawing and capture. A surface is unusable when it is null, has no pixels, a width or height
 * under 1, or an nStride under 4 * nWidth: every drawing and the capture then give 0 and touch
 * nothing (no file is loaded or written). */
PIXMILL_API int32_t NbImg_DrawImageOnDC(const char* pszPath, NbDC* pDC, int32_t x, int32_t y);
PIXMILL_API int32_t NbImg_DrawImageOnDCRect(const char* pszPath, NbDC* pDC, int32_t nLeft,
                                            int32_t nTop, int32_t nRight, int32_t nBottom);
PIXMILL_API int32_t NbImg_DrawImageRectOnDCRect(const char* pszPath, NbDC* pDC, int32_t nSrcLeft,
                                                int32_t nSrcTop, int32_t nSrcRight,
                                                int32_t nSrcBottom, int32_t nDstLeft,
                                                int32_t nDstTop, int32_t nDstRight,
                                                int32_t nDstBottom);
PIXMILL_API int32_t NbImg_CaptureDCToJPEG(NbDC* pDC, int32_t nLeft, int32_t nTop, int32_t nRight,
                                          int32_t nBottom, const char* pszPath, int32_t nFlag);
PIXMILL_API int32_t NbImg_DrawImageObjectOnDC(ImageObject* pImage, NbDC* pDC, int32_t x, int32_t y);
PIXMILL_API int32_t NbImg_DrawImageObjectOnDCRect(ImageObject* pImage, NbDC* pDC, int32_t nLeft,
                                                  int32_t nTop, int32_t nRight, int32_t nBottom);
PIXMILL_API int32_t NbImg_DrawImageObjectRectOnDCRect(ImageObject* pImage, NbDC* pDC,
                                                      int32_t nSrcLeft, int32_t nSrcTop,
                                                      int32_t nSrcRight, int32_t nSrcBottom,
                                                      int32_t nDstLeft, int32_t nDstTop,
                                                      int32_t nDstRight, int32_t nDstBottom);

/* Why the calling thread's last call failed. Every call that reads, makes, changes or writes a
 * picture sets it: NB_ERROR_NONE when it succeeds, one of the codes below when it fails;
 * NbImg_GetSizeOfImageObject and NbImg_DestroyImageObject leave it as it is. Newer than the
 * nineteen functions above: a program that must also work with an older library binds it as
 * optional. */
enum {
    NB_ERROR_NONE = 0,
    NB_ERROR_FILE_MISSING = 1,      /* the file to read does not exist */
    NB_ERROR_FILE_UNREADABLE = 2,   /* the file to read may not be read */
    NB_ERROR_NOT_PICTURE = 3,       /* not a format the library reads, or damaged */
    NB_ERROR_TOO_LARGE = 4,         /* over the library's pixel limit, or memory short */
    NB_ERROR_FOLDER_MISSING = 5,    /* the folder to write in does not exist */
    NB_ERROR_FOLDER_UNWRITABLE = 6, /* the folder to write in may not be written */
    NB_ERROR_DISK_FULL = 7,         /* no room left, or a file size limit reached */
    NB_ERROR_NAME_TOO_LONG = 8,     /* the path is longer than the system allows */
    NB_ERROR_OTHER = 9              /* any other failure, a bad argument included */
};
PIXMILL_API int32_t NbImg_GetLastError(void);

/* Smooth resizing. Added after the nineteen above: a program must treat both as optional and
 * do without them (nearest-neighbour resizing) when the library it loaded lacks them. */

/* As NbImg_ImageObjectLoad, for a picture wanted at about nWidth x nHeight: a JPEG is decoded at
 * the smallest DCT scale (1/8, 2/8, ... 8/8) at which the whole picture is still at least that
 * size; other formats, and nWidth or nHeight below 1, give the whole picture. Sizes are those
 * of the upright picture (the orientation the file records applied). pnFullSize [2] receives
 * the file's picture size, pnScale [2] the factor numerator, denominator by which the loaded
 * picture is reduced: point (x, y) of the file's picture lies at (x * num / den, y * num / den)
 * of the loaded one. Either may be null; both are left alone on failure. */
PIXMILL_API int32_t NbImg_ImageObjectLoadForSize(ImageObject* pImage, const char* pszPath,
                                                 int32_t nWidth, int32_t nHeight,
                                                 int32_t* pnFullSize /* [2] */,
                                                 int32_t* pnScale /* [2] */);
/* Replaces the picture by a smooth resample of one of its rectangles to exactly nWidth x
 * nHeight: Lanczos-3 along an axis that shrinks, Catmull-Rom along one that grows. The rectangle
 * is given as on a picture nScaleDen / nScaleNum times this one's size (the file's picture after
 * NbImg_ImageObjectLoadForSize, with its pnScale; 1, 1 for this picture itself) and is clipped
 * to the picture. 24- and 32-bit pictures keep their depth, all others become 24-bit; the
 * colour profile and camera information stay with the picture. 0, with the picture unchanged,
 * for a null or empty object, a size or scale below 1, a rectangle outside the picture or memory
 * short. */
PIXMILL_API int32_t NbImg_ResampleImageObject(ImageObject* pImage, int32_t nLeft, int32_t nTop,
                                              int32_t nRight, int32_t nBottom, int32_t nScaleNum,
                                              int32_t nScaleDen, int32_t nWidth, int32_t nHeight);

/* The picture's upright size as its file's headers give it, into pnSize [2], without decoding:
 * for planning work (memory) before pictures are loaded, in every format. A file damaged after
 * its headers still gives a size; NbImg_GetImageSize is the measure that checks the whole file.
 * A newer export: programs look it up as optional. */
PIXMILL_API int32_t NbImg_GetImageHeaderSize(const char* pszPath, int32_t* pnSize);

/* Options of NbImg_SaveImageObjectEx. */
enum {
    NB_SAVE_WITHOUT_EXIF = 1,    /* leave the camera information (EXIF) out; the profile stays */
    NB_SAVE_PROGRESSIVE = 2,     /* a JPEG in progressive scans with optimised tables; the other
                                    formats ignore it. Newer than the first: older libraries
                                    refuse it as unknown */
    NB_SAVE_WITHOUT_LOCATION = 4 /* leave every GPS tag out of the EXIF; the rest stays */
};

/* NbImg_SaveImageObject with options (NB_SAVE_ bits). 0, with no file touched, also for an
 * option bit this library does not know. A newer export: programs look it up as optional. */
PIXMILL_API int32_t NbImg_SaveImageObjectEx(ImageObject* pImage, const char* pszPath, int32_t nFlag,
                                            int32_t nOptions);
/* The NB_SAVE_ bits NbImg_SaveImageObjectEx knows. Newer than NB_SAVE_WITHOUT_EXIF: a library
 * without this export knows that bit alone. Optional. */
PIXMILL_API int32_t NbImg_GetSaveOptions(void);

/* When the picture's photo was taken, from its EXIF DateTimeOriginal (the camera's local time)
 * into pnDateTime [6]: year, month, day, hour, minute, second. 0, the array left alone, for a
 * picture without such a date. Optional. */
PIXMILL_API int32_t NbImg_GetImageObjectDateTaken(ImageObject* pImage, int32_t* pnDateTime);

/* Colour choices of NbImg_ConvertImageObjectColours. */
enum {
    NB_COLOURS_SRGB = 1,         /* pixels converted to sRGB, a compact sRGB profile kept */
    NB_COLOURS_SRGB_UNTAGGED = 2 /* the same pixels, no profile kept */
};

/* Converts the picture's pixels from its colour profile (RGB, grey, or CMYK for a picture read
 * from CMYK) to sRGB, relative colorimetric with black point compensation, and gives it the
 * profile nColours asks for. A picture without a profile is taken as sRGB and left alone; one
 * whose profile cannot be used keeps its pixels and loses the profile. Transforms are kept per
 * profile for later pictures. 0 for a null or empty object or an unknown choice. Optional. */
PIXMILL_API int32_t NbImg_ConvertImageObjectColours(ImageObject* pImage, int32_t nColours);

/* NbImg_SaveImageObjectEx within a file size. For a format whose writer takes a quality (JPEG,
 * WebP) and an nFlag of 0 to 100, the file is written at the highest quality not above nFlag
 * whose file takes at most nMaxBytes, found by bisection on encodings held in memory: at most 7
 * encodings, and only the one chosen is written. When even quality 10 (or nFlag, when lower)
 * does not fit, that encoding is written all the same. Other formats and flags, and an nMaxBytes
 * below 1, are written as NbImg_SaveImageObjectEx writes them. pnFlag receives the flag the file
 * was written with, pnBytes the file's size; either may be null, both are left alone on
 * failure. A newer export: programs look it up as optional. */
PIXMILL_API int32_t NbImg_SaveImageObjectWithin(ImageObject* pImage, const char* pszPath,
                                                int32_t nFlag, int32_t nOptions, int64_t nMaxBytes,
                                                int32_t* pnFlag, int64_t* pnBytes);

/* Writes the JPEG file pszSource to pszPath (a name ending in .jpg or .jpeg) turned upright
 * without decoding it: its coded data go through libjpeg-turbo's lossless transform for the
 * orientation its EXIF block records (none for 1), so that no pixel changes. The copy carries
 * what NbImg_SaveImageObjectEx would write with nOptions: the camera information made for the
 * upright picture (orientation 1, no thumbnail) unless NB_SAVE_WITHOUT_EXIF, the colour profile,
 * progressive scans with NB_SAVE_PROGRESSIVE. 0, with nothing written, when the source is no
 * JPEG or is damaged, is neither YCbCr nor grey, or when its orientation would move an edge whose
 * blocks (8 or 16 pixels) are not whole, which the transform would have to trim: the caller then
 * decodes and encodes the picture instead. A newer export: programs look it up as optional.
 * Libraries that write JPEG XL also take a pszPath ending in .jxl: the JPEG's coded data are
 * recompressed losslessly, with the data that give the very JPEG file back (its EXIF block and
 * profile included, its orientation kept for readers to apply); nOptions then may carry the
 * effort as NB_EFFORT_FLAG(0, effort) packs it, and NB_SAVE_WITHOUT_EXIF is refused. */
PIXMILL_API int32_t NbImg_SaveJpegFileUpright(const char* pszSource, const char* pszPath,
                                              int32_t nOptions);

/* Composites a picture whose fourth bytes carry alpha over the colour nRgb (0xRRGGBB) and makes
 * every pixel opaque, for a format without alpha; any other picture is left as it is. 0 for a
 * null or empty object. A newer export: programs look it up as optional. */
PIXMILL_API int32_t NbImg_FlattenImageObject(ImageObject* pImage, uint32_t nRgb);

/* The nFlag of a save to AVIF (.avif) or JPEG XL (.jxl): the quality, 0 to 99 lossy and 100
 * lossless, with the encoder's effort from 0 (fastest) to 9 (smallest file) in the bits above
 * it. A plain quality (no effort bits) is encoded at effort NB_DEFAULT_EFFORT. Such an encode
 * runs on NB_ENCODER_THREADS threads. */
enum { NB_DEFAULT_EFFORT = 5, NB_MAX_EFFORT = 9, NB_ENCODER_THREADS = 2 };
#define NB_EFFORT_FLAG(quality, effort) ((quality) | (((effort) + 1) << 8))

/* 1 when this library, with the codec libraries installed, can write files of the format the
 * extension pszExtension (without its dot: "avif", "jxl") names; 0 otherwise. A newer export:
 * programs look it up as optional, and take a library without it to write none of the formats
 * added after it (AVIF, JPEG XL). */
PIXMILL_API int32_t NbImg_CanSaveFormat(const char* pszExtension);

#ifdef __cplusplus
}
#endif

#endif /* PIXMILL_H */
