// The size of a batch copy: how a picture of its own size meets the asked width and height.
// The window's batch run and the command line share it.
#pragma once

#include <cstdint>
#include <optional>

// How a batch fits its pictures to the asked width and height; the values are the SizeMode
// setting's.
enum class BatchSizeMode : int32_t {
    Exact = 0,  // exactly width x height; the proportions are not kept
    Fit = 1,    // the largest size of the picture's proportions inside width x height
    Fill = 2,   // exactly width x height: scaled to cover it, the centred overflow cut off
};

// The mode a SizeMode value names; an unknown value gives Exact, the mode of old settings files.
BatchSizeMode ToBatchSizeMode(int32_t nValue);

// What a batch makes of one picture: the rectangle of it that is kept (the whole picture unless
// it is cut; right and bottom exclusive) and the size that rectangle is resized to.
struct BatchSize {
    int32_t nLeft, nTop, nRight, nBottom;
    int32_t nWidth, nHeight;
    bool operator==(const BatchSize&) const = default;
};

// The copy of a nPicWidth x nPicHeight picture asked at nWidth x nHeight. With bNoEnlarge no side
// is scaled up: a picture inside the asked size keeps its own size, and "Fill and cut" cuts a
// picture narrower or lower than the asked size to it where it is larger. Fitted sides are
// rounded to the nearest pixel, at least 1; a cut is centred, an odd pixel left over going to
// the right and bottom. Nothing for a picture or an asked size without pixels.
std::optional<BatchSize> ComputeBatchSize(int32_t nPicWidth, int32_t nPicHeight, int32_t nWidth,
                                          int32_t nHeight, BatchSizeMode mode, bool bNoEnlarge);
