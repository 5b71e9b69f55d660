// The size of a batch copy: how a picture of its own size meets the asked width and height.
// The window's batch run and the command line share it.
#pragma once

#include <cstdint>
#include <optional>

// How a batch fits its pictures to the asked width and height; the values are the SizeMode
// setting's.
enum class BatchSizeMode : int32_t {
    Exact = 0,     // exactly width x height; the proportions are not kept
    Fit = 1,       // the largest size of the picture's proportions inside width x height
    Fill = 2,      // exactly width x height: scaled to cover it, the centred overflow cut off
    Same = 3,      // the picture's own size; width and height are not used
    LongEdge = 4,  // the longer side becomes width, the proportions kept; height is not used
    Percent = 5,   // both sides scaled by width percent (kMinPercent to kMaxPercent)
};

inline constexpr int32_t kMinPercent = 1;
inline constexpr int32_t kMaxPercent = 1000;

// Whether the mode reads the asked height, and the asked width.
bool ModeUsesHeight(BatchSizeMode mode);
bool ModeUsesWidth(BatchSizeMode mode);

// The mode a SizeMode value names; an unknown value gives Exact, the mode of old settings files.
BatchSizeMode ToBatchSizeMode(int32_t nValue);

// What a batch makes of one picture: the rectangle of it that is kept (the whole picture unless
// it is cut; right and bottom exclusive) and the size that rectangle is resized to.
struct BatchSize {
    int32_t nLeft, nTop, nRight, nBottom;
    int32_t nWidth, nHeight;
    bool operator==(const BatchSize&) const = default;
};

// The copy of a nPicWidth x nPicHeight picture asked at nWidth x nHeight (for "Long edge" the
// long side nWidth, for "Percent" nWidth percent). With bNoEnlarge no side is scaled up: a
// picture inside the asked size keeps its own size, and "Fill and cut" cuts a picture narrower
// or lower than the asked size to it where it is larger. Fitted and scaled sides are rounded to
// the nearest pixel, halves up, at least 1 (and at most INT32_MAX); a cut is centred, an odd
// pixel left over going to the right and bottom. Nothing for a picture without pixels, or an
// asked side the mode uses that has none (or a percent outside 1 to 1000).
std::optional<BatchSize> ComputeBatchSize(int32_t nPicWidth, int32_t nPicHeight, int32_t nWidth,
                                          int32_t nHeight, BatchSizeMode mode, bool bNoEnlarge);
