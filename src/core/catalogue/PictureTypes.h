// The picture files the program offers: the extensions the library reads, which a folder gives
// in any letter case, and the file dialogs' filter. "All pictures" comes first and holds every
// readable extension; "Picture Files" are the JPEGs, "Other Image Files" everything else the
// library reads, phones' HEIC, HEIF, AVIF, WebP and JPEG XL included. The filter is in the dialogs
// seam's form: caption|patterns pairs.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 13> kPictureExtensions = {
    ".jpg", ".jpeg", ".png",  ".gif",  ".tif",  ".tiff", ".bmp",
    ".tga", ".heic", ".heif", ".avif", ".webp", ".jxl"};

inline constexpr char kPictureFilter[] =
    "All pictures|*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff;*.bmp;*.tga;*.heic;*.heif;*.avif;*.webp;"
    "*.jxl|Picture Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|Other Image Files(*.bmp, *.png, *.gif, "
    "*.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)|*.bmp;*.png;*.gif;*.tif;*.tiff;"
    "*.tga;*.heic;*.heif;*.avif;*.webp;*.jxl|All files (*)|*";

// Whether the file name ends in one of kPictureExtensions, in any letter case.
bool HasPictureExtension(std::string_view name);
