// The picture files the program offers in its file dialogs: "Picture Files" are the JPEGs,
// "Other Image Files" everything else the library reads, phones' HEIC, HEIF, AVIF and WebP
// included. The filter is in the dialogs seam's form: caption|patterns pairs.
#pragma once

inline constexpr char kPictureFilter[] =
    "Picture Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|Other Image Files(*.bmp, *.png, *.gif, "
    "*.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp)|*.bmp;*.png;*.gif;*.tif;*.tiff;*.tga;"
    "*.heic;*.heif;*.avif;*.webp|All files (*)|*";
