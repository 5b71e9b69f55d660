/*
 * Holds the one-picture page's arithmetic and checks: the suggested name, the region kept inside
 * the picture, proportional sizes and whether a conversion would write over its source. Sums and
 * products are done in 64 bits and brought back into the range of int32_t.
 */
#include "window/OnePicPage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "naming/PathParts.h"

std::string DefaultNewName(const char* pszPath, const char* pszAppendText) {
    const PathParts parts = SplitPath(pszPath != nullptr ? pszPath : "");
    const bool bAppend = pszAppendText != nullptr && pszAppendText[0] != '\0';
    std::string name(parts.stem);
    name.append(bAppend ? pszAppendText : kDefaultAppendText).append(parts.extension);
    return name;
}

namespace {

int32_t SaturatedSum(int32_t a, int32_t b) {
    const int64_t n = int64_t{a} + int64_t{b};
    if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(n);
}

}  // namespace

PanelRect RegionRect(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight) {
    return {nLeft, nTop, SaturatedSum(nLeft, nWidth), SaturatedSum(nTop, nHeight)};
}

namespace {

// One axis of FitRegion: the start and length, from nStart and nEnd, inside 0 .. nSize.
std::pair<int32_t, int32_t> FitSpan(int32_t nStart, int32_t nEnd, int32_t nSize) {
    // The length is limited first, so that nSize - nLength below cannot be negative. A span too
    // far out is moved, not cut: 90 to 130 in a size of 100 keeps its length of 40 and starts at
    // 60. An end before the start gives length 0.
    const int64_t nLength = std::clamp<int64_t>(int64_t{nEnd} - nStart, 0, nSize);
    const int64_t nFitted = std::clamp<int64_t>(nStart, 0, nSize - nLength);
    return {static_cast<int32_t>(nFitted), static_cast<int32_t>(nLength)};
}

}  // namespace

PanelRect FitRegion(const PanelRect& rc, int32_t nWidth, int32_t nHeight) {
    if (nWidth < 1 || nHeight < 1) return rc;
    const auto [nLeft, nRegionWidth] = FitSpan(rc.left, rc.right, nWidth);
    const auto [nTop, nRegionHeight] = FitSpan(rc.top, rc.bottom, nHeight);
    return {nLeft, nTop, nLeft + nRegionWidth, nTop + nRegionHeight};
}

int32_t ProportionalSide(int32_t nSide, int32_t nFrom, int32_t nTo) {
    if (nSide < 1 || nFrom < 1 || nTo < 1) return 0;
    // Adding half the divisor rounds to the nearest: side 100 from 300 to 200 gives 40300 / 600 =
    // 67. The largest inputs still fit in 64 bits.
    const int64_t n = (int64_t{nSide} * nTo * 2 + nFrom) / (int64_t{nFrom} * 2);
    // The lower bound of 1 keeps a very thin picture from losing a side, which CheckOneOptions
    // would refuse.
    return static_cast<int32_t>(std::clamp<int64_t>(n, 1, std::numeric_limits<int32_t>::max()));
}

OneOptionsProblem CheckOneOptions(int32_t nNewWidth, int32_t nNewHeight, bool bNewNameEmpty) {
    if (nNewWidth < 1) return OneOptionsProblem::NewWidth;
    if (nNewHeight < 1) return OneOptionsProblem::NewHeight;
    if (bNewNameEmpty) return OneOptionsProblem::NewName;
    return OneOptionsProblem::None;
}

bool OverwritesSource(const PicFileInfo& info, const ConvertSettings& settings) {
    if (std::strcmp(info.szFileName, info.szNewName) == 0) return true;
    char szOutput[kOutputNameSize];
    if (!MakeOutputName(&info, settings, szOutput)) return false;
    if (std::strcmp(info.szFileName, szOutput) == 0) return true;
    // Another spelling of the same file (a relative folder, a link) overwrites it as well.
    std::error_code ec;
    // An output that does not exist yet is no match, and ec takes the failure that would otherwise
    // be thrown.
    return std::filesystem::equivalent(info.szFileName, szOutput, ec) && !ec;
}

std::string OutputNameOf(const PicFileInfo& info, const ConvertSettings& settings) {
    char szOutput[kOutputNameSize];
    return MakeOutputName(&info, settings, szOutput) ? std::string(szOutput) : std::string();
}
