// The one-picture page's rules that need no display: the proposed new name, the region
// rectangle, reading a field's leading number, kept proportions, the order of the checks before
// a conversion and when a conversion would overwrite its own source.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/PicFileMgr.h"
#include "convert/Convert.h"
#include "panel/PanelGeometry.h"
#include "settings/TextNumber.h"  // LeadingNumber, for the page's fields

// "_small" stands in for an empty append text.
inline constexpr char kDefaultAppendText[] = "_small";

// The stem and extension of pszPath (without its folder) with the append text between them:
// /pics/beach.png and "_small" give beach_small.png.
std::string DefaultNewName(const char* pszPath, const char* pszAppendText);

// (nLeft, nTop, nLeft + nWidth, nTop + nHeight), in picture pixels; the sums saturate.
PanelRect RegionRect(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight);

// The region fitted into a picture of nWidth x nHeight: each side kept where it fits and lowered
// to the picture's where it does not, then the corner moved up and left so that the region ends
// inside the picture. A picture without a size leaves the region as it is.
PanelRect FitRegion(const PanelRect& rc, int32_t nWidth, int32_t nHeight);

// The side of the new size that keeps the proportions nFrom : nTo with the other side nSide:
// nSide * nTo / nFrom to the nearest whole pixel, at least 1; 0 (no proposal) when a number is
// below 1.
int32_t ProportionalSide(int32_t nSide, int32_t nFrom, int32_t nTo);

// The first problem of the new size and name, in the order they are checked.
enum class OneOptionsProblem { None, NewWidth, NewHeight, NewName };
OneOptionsProblem CheckOneOptions(int32_t nNewWidth, int32_t nNewHeight, bool bNewNameEmpty);

// Whether converting the record would write over its own source: the new name is the source's
// path, or the output name that the settings make of it names the same file.
bool OverwritesSource(const PicFileInfo& info, const ConvertSettings& settings);

// A copy the page wrote: the output file and the picture it was made of.
struct WrittenCopy {
    std::string output;
    std::string source;
    bool operator==(const WrittenCopy&) const = default;
};

// The output path converting the record writes, as MakeOutputName makes it; empty when none.
std::string OutputNameOf(const PicFileInfo& info, const ConvertSettings& settings);
