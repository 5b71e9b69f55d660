// A conversion's record and settings as the conversion tests start from them.
#pragma once

#include <cstring>
#include <string>

#include "convert/Convert.h"

inline PicFileInfo Record(const std::string& source, int32_t nWidth = 0, int32_t nHeight = 0) {
    PicFileInfo info{};
    std::strncpy(info.szFileName, source.c_str(), sizeof info.szFileName - 1);
    info.nWidth = nWidth;
    info.nHeight = nHeight;
    return info;
}

// 64 x 48 for a batch, 50 x 40 for one picture (whole), quality 90, nearest neighbour, the
// location kept with the camera information (when that is).
inline ConvertSettings Settings() {
    ConvertSettings s{};
    s.Width = 64;
    s.Height = 48;
    std::strcpy(s.AppendText, "_small");
    s.Quality = 90;
    s.OneFullPic = true;
    s.OneNewWidth = 50;
    s.OneNewHeight = 40;
    s.KeepLocation = true;
    return s;
}
