#include "Quantize.h"

#include <algorithm>
#include <array>
#include <limits>

#include "PixelRows.h"

namespace pixmill {
namespace {

constexpr size_t kMaxColours = 256;
// Bits per channel of the histogram the median cut works on (32768 cells).
constexpr int kHistogramBits = 5;
// Bits per channel of the cache of nearest palette entries (262144 cells of 4 levels each).
constexpr int kCacheBits = 6;
constexpr int kRefinePasses = 4;
constexpr uint16_t kUnknown = 0xFFFF;

uint32_t PackRgb(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

RgbQuad QuadOf(uint32_t rgb) {
    return RgbQuad{static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
                   static_cast<uint8_t>(rgb >> 16), 0};
}

template <class Visit>
void ForEachRow(const Picture& picture, std::vector<uint8_t>& rgbRow, Visit visit) {
    for (int32_t y = 0; y < picture.Height(); ++y) {
        ReadRgbRow(picture, y, rgbRow.data());
        if (!visit(rgbRow.data())) return;
    }
}

// The picture's colours in order of first appearance with their indices; empty when there are
// more than kMaxColours.
std::unordered_map<uint32_t, uint8_t> ExactColours(const Picture& picture,
                                                   std::vector<uint8_t>& rgbRow) {
    std::unordered_map<uint32_t, uint8_t> indices;
    bool bTooMany = false;
    ForEachRow(picture, rgbRow, [&](const uint8_t* rgb) {
        for (int32_t x = 0; x < picture.Width(); ++x, rgb += 3) {
            const uint32_t colour = PackRgb(rgb);
            if (indices.contains(colour)) continue;
            if (indices.size() == kMaxColours) {
                bTooMany = true;
                return false;
            }
            indices.emplace(colour, static_cast<uint8_t>(indices.size()));
        }
        return true;
    });
    if (bTooMany) indices.clear();
    return indices;
}

// One cell of the colour histogram: how many pixels fall in it and the sum of their colours.
struct Cell {
    uint64_t count = 0;
    std::array<uint64_t, 3> sum{};

    double Mean(int axis) const { return static_cast<double>(sum[axis]) / count; }
};

// The occupied cells of the picture's histogram.
std::vector<Cell> BuildHistogram(const Picture& picture, std::vector<uint8_t>& rgbRow) {
    constexpr int kDrop = 8 - kHistogramBits;
    std::vector<Cell> cells(size_t{1} << (3 * kHistogramBits));
    ForEachRow(picture, rgbRow, [&](const uint8_t* rgb) {
        for (int32_t x = 0; x < picture.Width(); ++x, rgb += 3) {
            const size_t key = (rgb[0] >> kDrop) << (2 * kHistogramBits) |
                               (rgb[1] >> kDrop) << kHistogramBits | (rgb[2] >> kDrop);
            Cell& cell = cells[key];
            ++cell.count;
            for (int axis = 0; axis < 3; ++axis) cell.sum[axis] += rgb[axis];
        }
        return true;
    });
    std::erase_if(cells, [](const Cell& cell) { return cell.count == 0; });
    return cells;
}

// A range of cells; its error is the squared distance of its pixels from their mean, and its
// axis the channel along which they spread most.
struct Box {
    size_t begin;
    size_t end;
    uint64_t count = 0;
    double error = 0;
    int axis = 0;
};

Box MakeBox(const std::vector<Cell>& cells, size_t begin, size_t end) {
    Box box{begin, end};
    std::array<uint64_t, 3> sum{};
    for (size_t i = begin; i < end; ++i) {
        box.count += cells[i].count;
        for (int axis = 0; axis < 3; ++axis) sum[axis] += cells[i].sum[axis];
    }
    double widest = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const double mean = static_cast<double>(sum[axis]) / box.count;
        double spread = 0;
        for (size_t i = begin; i < end; ++i) {
            const double d = cells[i].Mean(axis) - mean;
            spread += d * d * cells[i].count;
        }
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = axis;
        }
    }
    return box;
}

// Splits the box at the median of its pixels along its axis; both halves keep a cell.
std::array<Box, 2> SplitBox(std::vector<Cell>& cells, const Box& box) {
    const int axis = box.axis;
    std::sort(cells.begin() + box.begin, cells.begin() + box.end,
              [axis](const Cell& a, const Cell& b) { return a.Mean(axis) < b.Mean(axis); });
    size_t split = box.end - 1;
    uint64_t below = 0;
    for (size_t i = box.begin; i + 1 < box.end; ++i) {
        below += cells[i].count;
        if (below * 2 >= box.count) {
            split = i + 1;
            break;
        }
    }
    return {MakeBox(cells, box.begin, split), MakeBox(cells, split, box.end)};
}

std::vector<Box> MedianCut(std::vector<Cell>& cells) {
    std::vector<Box> boxes{MakeBox(cells, 0, cells.size())};
    while (boxes.size() < kMaxColours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->error <= 0 || worst->end - worst->begin < 2) break;
        const std::array<Box, 2> halves = SplitBox(cells, *worst);
        *worst = halves[0];
        boxes.push_back(halves[1]);
    }
    return boxes;
}

uint8_t RoundedMean(uint64_t sum, uint64_t count) {
    return static_cast<uint8_t>((sum + count / 2) / count);
}

RgbQuad MeanColour(const std::array<uint64_t, 3>& sum, uint64_t count) {
    return RgbQuad{RoundedMean(sum[2], count), RoundedMean(sum[1], count),
                   RoundedMean(sum[0], count), 0};
}

uint32_t Distance(const RgbQuad& colour, int red, int green, int blue) {
    const int dr = colour.red - red, dg = colour.green - green, db = colour.blue - blue;
    return static_cast<uint32_t>(dr * dr + dg * dg + db * db);
}

uint8_t Nearest(const std::vector<RgbQuad>& palette, int red, int green, int blue) {
    uint32_t best = std::numeric_limits<uint32_t>::max();
    size_t bestIndex = 0;
    for (size_t i = 0; i < palette.size() && best; ++i) {
        const uint32_t d = Distance(palette[i], red, green, blue);
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return static_cast<uint8_t>(bestIndex);
}

// Moves each entry to the mean of the cells nearest to it (Lloyd's k-means passes).
void Refine(const std::vector<Cell>& cells, std::vector<RgbQuad>& palette) {
    for (int pass = 0; pass < kRefinePasses; ++pass) {
        std::vector<Cell> members(palette.size());
        for (const Cell& cell : cells) {
            const uint8_t index =
                Nearest(palette, static_cast<int>(cell.Mean(0) + 0.5),
                        static_cast<int>(cell.Mean(1) + 0.5), static_cast<int>(cell.Mean(2) + 0.5));
            members[index].count += cell.count;
            for (int axis = 0; axis < 3; ++axis) members[index].sum[axis] += cell.sum[axis];
        }
        for (size_t i = 0; i < palette.size(); ++i) {
            if (members[i].count) palette[i] = MeanColour(members[i].sum, members[i].count);
        }
    }
}

std::vector<RgbQuad> ApproximatePalette(const Picture& picture, std::vector<uint8_t>& rgbRow) {
    std::vector<Cell> cells = BuildHistogram(picture, rgbRow);
    std::vector<RgbQuad> palette;
    for (const Box& box : MedianCut(cells)) {
        std::array<uint64_t, 3> sum{};
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int axis = 0; axis < 3; ++axis) sum[axis] += cells[i].sum[axis];
        }
        palette.push_back(MeanColour(sum, box.count));
    }
    Refine(cells, palette);
    return palette;
}

}  // namespace

ColourQuantizer::ColourQuantizer(const Picture& picture)
    : m_picture(picture), m_rgbRow(static_cast<size_t>(picture.Width()) * 3) {
    m_exactIndex = ExactColours(picture, m_rgbRow);
    m_bExact = !m_exactIndex.empty();
    if (m_bExact) {
        m_palette.resize(m_exactIndex.size());
        for (const auto& [colour, index] : m_exactIndex) m_palette[index] = QuadOf(colour);
        return;
    }
    m_palette = ApproximatePalette(picture, m_rgbRow);
    m_nearestCache.assign(size_t{1} << (3 * kCacheBits), kUnknown);
}

uint8_t ColourQuantizer::NearestIndex(uint32_t rgb) {
    if (m_bExact) return m_exactIndex.at(rgb);

    constexpr int kDrop = 8 - kCacheBits;
    constexpr uint32_t kLevelMask = (1u << kCacheBits) - 1;
    const uint32_t red = (rgb >> (16 + kDrop)) & kLevelMask;
    const uint32_t green = (rgb >> (8 + kDrop)) & kLevelMask;
    const uint32_t blue = (rgb >> kDrop) & kLevelMask;
    uint16_t& cached = m_nearestCache[red << (2 * kCacheBits) | green << kCacheBits | blue];
    if (cached == kUnknown) {
        // The centre of the cache cell stands for every colour in it.
        constexpr int kHalfCell = 1 << (kDrop - 1);
        cached = Nearest(m_palette, static_cast<int>(red << kDrop) + kHalfCell,
                         static_cast<int>(green << kDrop) + kHalfCell,
                         static_cast<int>(blue << kDrop) + kHalfCell);
    }
    return static_cast<uint8_t>(cached);
}

void ColourQuantizer::MapRow(int32_t y, uint8_t* indices) {
    ReadRgbRow(m_picture, y, m_rgbRow.data());
    const uint8_t* rgb = m_rgbRow.data();
    for (int32_t x = 0; x < m_picture.Width(); ++x, rgb += 3)
        indices[x] = NearestIndex(PackRgb(rgb));
}

}  // namespace pixmill
