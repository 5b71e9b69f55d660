#include "Quantize.h"

#include <algorithm>
#include <array>
#include <limits>

#include "PixelRows.h"

namespace pixmill {
namespace {

constexpr size_t kMaxColours = 256;
// Up to this many colours the median cut works on the colours themselves, beyond it on cells.
constexpr size_t kMaxCountedColours = 4096;
// Bits per channel of the histogram the median cut works on (32768 cells).
constexpr int kHistogramBits = 5;
// Bits per channel of the cells that remember which palette entries can be nearest to them.
constexpr int kCellBits = 5;
constexpr int kRefinePasses = 4;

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

// How many pixels have each colour; empty when there are more than `limit` colours.
std::unordered_map<uint32_t, uint64_t> CountColours(const Picture& picture,
                                                    std::vector<uint8_t>& rgbRow, size_t limit) {
    std::unordered_map<uint32_t, uint64_t> counts;
    bool bTooMany = false;
    ForEachRow(picture, rgbRow, [&](const uint8_t* rgb) {
        for (int32_t x = 0; x < picture.Width(); ++x, rgb += 3) {
            ++counts[PackRgb(rgb)];
            if (counts.size() > limit) {
                bTooMany = true;
                return false;
            }
        }
        return true;
    });
    if (bTooMany) counts.clear();
    return counts;
}

// One cell of the colour histogram: how many pixels fall in it and the sum of their colours.
struct Cell {
    uint64_t count = 0;
    std::array<uint64_t, 3> sum{};

    double Mean(int axis) const { return static_cast<double>(sum[axis]) / count; }
};

// One cell for each colour, when there are few enough of them to keep every one apart.
std::vector<Cell> CellsOfColours(const std::unordered_map<uint32_t, uint64_t>& counts) {
    std::vector<Cell> cells;
    cells.reserve(counts.size());
    for (const auto& [colour, count] : counts) {
        Cell cell;
        cell.count = count;
        for (int axis = 0; axis < 3; ++axis)
            cell.sum[axis] = (colour >> (16 - 8 * axis) & 0xFF) * count;
        cells.push_back(cell);
    }
    return cells;
}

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

template <class Indices>
uint8_t NearestOf(const std::vector<RgbQuad>& palette, const Indices& indices, int red, int green,
                  int blue) {
    uint32_t best = std::numeric_limits<uint32_t>::max();
    uint8_t bestIndex = 0;
    for (const size_t i : indices) {
        const uint32_t d = Distance(palette[i], red, green, blue);
        if (d < best) {
            best = d;
            bestIndex = static_cast<uint8_t>(i);
            if (!d) break;
        }
    }
    return bestIndex;
}

// 0, 1, ..., count - 1, for searching a whole palette.
struct AllIndices {
    size_t count;
    struct Iterator {
        size_t i;
        size_t operator*() const { return i; }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i != other.i; }
    };
    Iterator begin() const { return {0}; }
    Iterator end() const { return {count}; }
};

uint8_t Nearest(const std::vector<RgbQuad>& palette, int red, int green, int blue) {
    return NearestOf(palette, AllIndices{palette.size()}, red, green, blue);
}

// The squared distance from a level to the nearest and to the farthest level of [low, high].
uint32_t NearSquare(int level, int low, int high) {
    const int d = level < low ? low - level : (level > high ? level - high : 0);
    return static_cast<uint32_t>(d * d);
}
uint32_t FarSquare(int level, int low, int high) {
    const int d = std::max(level - low, high - level);
    return static_cast<uint32_t>(d * d);
}

// The entries that are nearest to at least one colour of the cell whose lowest corner is
// (red, green, blue): every entry that can come closer than the entry whose farthest point
// of the cell is nearest.
std::vector<uint8_t> CellCandidates(const std::vector<RgbQuad>& palette, int red, int green,
                                    int blue) {
    constexpr int kSpan = (1 << (8 - kCellBits)) - 1;
    std::vector<uint32_t> nearest(palette.size());
    uint32_t bound = std::numeric_limits<uint32_t>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const RgbQuad& c = palette[i];
        nearest[i] = NearSquare(c.red, red, red + kSpan) +
                     NearSquare(c.green, green, green + kSpan) +
                     NearSquare(c.blue, blue, blue + kSpan);
        bound = std::min(bound, FarSquare(c.red, red, red + kSpan) +
                                    FarSquare(c.green, green, green + kSpan) +
                                    FarSquare(c.blue, blue, blue + kSpan));
    }
    std::vector<uint8_t> candidates;
    for (size_t i = 0; i < palette.size(); ++i) {
        if (nearest[i] <= bound) candidates.push_back(static_cast<uint8_t>(i));
    }
    return candidates;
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

std::vector<RgbQuad> ApproximatePalette(std::vector<Cell>& cells) {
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
    const std::unordered_map<uint32_t, uint64_t> counts =
        CountColours(picture, m_rgbRow, kMaxCountedColours);
    m_bExact = !counts.empty() && counts.size() <= kMaxColours;
    if (m_bExact) {
        std::vector<uint32_t> colours;
        for (const auto& entry : counts) colours.push_back(entry.first);
        std::sort(colours.begin(), colours.end());
        for (const uint32_t colour : colours) {
            m_exactIndex.emplace(colour, static_cast<uint8_t>(m_palette.size()));
            m_palette.push_back(QuadOf(colour));
        }
        return;
    }
    std::vector<Cell> cells =
        counts.empty() ? BuildHistogram(picture, m_rgbRow) : CellsOfColours(counts);
    m_palette = ApproximatePalette(cells);
    m_cellCandidates.resize(size_t{1} << (3 * kCellBits));
}

uint8_t ColourQuantizer::NearestIndex(uint32_t rgb) {
    if (m_bExact) return m_exactIndex.at(rgb);

    const int red = static_cast<int>(rgb >> 16), green = static_cast<int>((rgb >> 8) & 0xFF),
              blue = static_cast<int>(rgb & 0xFF);
    constexpr int kDrop = 8 - kCellBits;
    std::vector<uint8_t>& candidates = m_cellCandidates[static_cast<size_t>(
        (red >> kDrop) << (2 * kCellBits) | (green >> kDrop) << kCellBits | (blue >> kDrop))];
    if (candidates.empty()) {
        constexpr int kLowMask = ~((1 << kDrop) - 1);
        candidates = CellCandidates(m_palette, red & kLowMask, green & kLowMask, blue & kLowMask);
    }
    return NearestOf(m_palette, candidates, red, green, blue);
}

void ColourQuantizer::MapRow(int32_t y, uint8_t* indices) {
    ReadRgbRow(m_picture, y, m_rgbRow.data());
    const uint8_t* rgb = m_rgbRow.data();
    for (int32_t x = 0; x < m_picture.Width(); ++x, rgb += 3)
        indices[x] = NearestIndex(PackRgb(rgb));
}

}  // namespace pixmill
