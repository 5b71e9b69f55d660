// Pictures loaded to be shown on screen: their colours converted from their profile to sRGB, as
// a browser shows them, so that a wide-gamut photo does not look dull. Conversions load their
// own pictures and keep their colours as ColourOutput chooses.
#pragma once

#include <cstdint>

#include "pixmill.h"

// The whole picture; null when it cannot be read. A library without the colour conversion gives
// the picture's own numbers.
ImageObject* LoadShownPicture(const char* pszPath);
// The picture for a view of about nWidth x nHeight: a JPEG decoded at the smallest scale that
// still covers it, when the library can.
ImageObject* LoadShownPicture(const char* pszPath, int32_t nWidth, int32_t nHeight);
