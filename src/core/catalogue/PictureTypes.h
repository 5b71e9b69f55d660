// The picture files the program offers: the extensions the library reads, which a folder gives
// in any letter case, and the file dialogs' filter. "All pictures" comes first and holds every
// readable extension; "Picture Files" are the JPEGs, "Other Image Files" everything else the
// library reads, phones' HEIC, HEIF, AVIF, WebP and JPEG XL included. The filter is in the dialogs
// seam's form: caption|patterns pairs.
#pragma once

#include <array>
#include <string_view>

#include "text/UiText.h"

inline constexpr std::array<std::string_view, 13> kPictureExtensions = {
    ".jpg", ".jpeg", ".png",  ".gif",  ".tif",  ".tiff", ".bmp",
    ".tga", ".heic", ".heif", ".avif", ".webp", ".jxl"};

// The captions are marked one by one for translation; the dialog translates each.
inline constexpr char kPictureFilter[] =
    CORE_TEXT_NOOP("Core", "All pictures")
    "|*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff;*.bmp;*.tga;*.heic;*.heif;*.avif;*.webp;*.jxl|"
    CORE_TEXT_NOOP("Core", "Picture Files (*.jpg, *.jpeg)")
    "|*.jpg;*.jpeg|"
    CORE_TEXT_NOOP("Core", "Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, "
                           "*.heif, *.avif, *.webp, *.jxl)")
    "|*.bmp;*.png;*.gif;*.tif;*.tiff;*.tga;*.heic;*.heif;*.avif;*.webp;*.jxl|"
    CORE_TEXT_NOOP("Core", "All files (*)")
    "|*";

// Whether the file name ends in one of kPictureExtensions, in any letter case.
bool HasPictureExtension(std::string_view name);
