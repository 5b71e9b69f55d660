// The file formats a conversion writes: the name the settings file and the options dialog use,
// the extension of the output names, and what the library's writer makes of its flag.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// JPEG first: zero-filled settings write JPEG files, as the program always did.
enum class SaveFormat { Jpeg, Png, Webp, Tiff, Bmp, Gif, Tga, Avif, Jxl };

// Every format, in the order the options dialog lists them.
inline constexpr SaveFormat kSaveFormats[] = {SaveFormat::Jpeg, SaveFormat::Png, SaveFormat::Webp,
                                              SaveFormat::Avif, SaveFormat::Jxl, SaveFormat::Tiff,
                                              SaveFormat::Bmp,  SaveFormat::Gif, SaveFormat::Tga};

// "JPEG", "PNG", "WebP", "AVIF", "JXL", "TIFF", "BMP", "GIF", "TGA".
const char* SaveFormatName(SaveFormat format);
// ".jpg", ".png", ".webp", ".avif", ".jxl", ".tif", ".bmp", ".gif", ".tga".
const char* SaveFormatExtension(SaveFormat format);
// The format of that name, compared without regard to ASCII letter case (so "webp" and "WebP"
// both name WebP); none for any other text.
std::optional<SaveFormat> FindSaveFormat(std::string_view name);
// The format of that name or of that extension without its dot ("jpg", "tif"), in any letter
// case; none for any other text.
std::optional<SaveFormat> FindSaveFormatByNameOrExtension(std::string_view text);

// Whether the quality setting changes the file: JPEG's quality, and WebP's, AVIF's and JPEG XL's,
// where 100 asks for lossless coding.
bool SaveFormatUsesQuality(SaveFormat format);
// The quality that asks WebP, AVIF and JPEG XL for lossless coding.
inline constexpr int32_t kLosslessQuality = 100;
// Whether the file-size limit applies, the quality lowered until the copy fits: JPEG and WebP.
bool SaveFormatTakesSizeLimit(SaveFormat format);
// Whether the encoder's effort setting changes the file: AVIF and JPEG XL.
bool SaveFormatUsesEffort(SaveFormat format);
// Whether only a library that says so (NbImg_CanSaveFormat) writes the format: AVIF and JPEG
// XL, which libraries before them do not write and which need codecs that may be missing.
bool SaveFormatNeedsLibrarysWord(SaveFormat format);
// The threads one save in the format keeps busy: NB_ENCODER_THREADS for AVIF and JPEG XL,
// whose encoders run on several, 1 for the others.
int SaveFormatEncoderThreads(SaveFormat format);
// Whether the library's writer takes pictures of every depth. The TGA writer refuses pictures of
// fewer than 8 bits per pixel.
bool SaveFormatTakesEveryDepth(SaveFormat format);
// Whether the format holds alpha: PNG, WebP, AVIF, JPEG XL, TIFF and TGA; JPEG, BMP and GIF
// copies are laid over the background colour instead.
bool SaveFormatKeepsAlpha(SaveFormat format);
// The flag the library's writer gets: the quality for JPEG and WebP, the quality with the effort
// (NB_EFFORT_FLAG) for AVIF and JPEG XL, run-length encoded rows (1) for TGA, whose writer
// otherwise writes no pixels; 0, unused, for the others.
int32_t SaveFlag(SaveFormat format, int32_t nQuality, int32_t nEffort);
