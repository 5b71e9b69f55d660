#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "PixelRows.h"

namespace pixmill {
namespace {

double Sinc(double x) {
    if (x == 0) return 1;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double Lanczos3(double x) {
    x = std::fabs(x);
    return x < 3 ? Sinc(x) * Sinc(x / 3) : 0;
}

double CatmullRom(double x) {
    x = std::fabs(x);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2) return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

// For each output pixel along one axis: the first source pixel it reads and the weights of that
// pixel and the ones after it (offset[i] to offset[i + 1] in weights).
struct AxisTaps {
    std::vector<int32_t> first;
    std::vector<size_t> offset;
    std::vector<float> weights;
    size_t maxCount = 0;
    int32_t lo = 0, hi = 0;  // the source pixels any tap reads

    size_t Count(size_t i) const { return offset[i + 1] - offset[i]; }
    const float* Weights(size_t i) const { return weights.data() + offset[i]; }
};

// Output pixel i covers [start + i * step, start + (i + 1) * step) of the source axis, whose
// usable pixels are [lo, hi); taps beyond them land on the edge pixel.
AxisTaps MakeTaps(double start, double length, int32_t count, int32_t lo, int32_t hi) {
    const double step = length / count;
    const bool reducing = step > 1;
    const double stretch = reducing ? step : 1;
    const double support = (reducing ? 3 : 2) * stretch;
    double (*kernel)(double) = reducing ? Lanczos3 : CatmullRom;

    AxisTaps taps;
    taps.lo = lo;
    taps.hi = hi;
    taps.first.resize(static_cast<size_t>(count));
    taps.offset.resize(static_cast<size_t>(count) + 1);
    std::vector<double> sums;
    for (int32_t i = 0; i < count; ++i) {
        const double centre = start + (i + 0.5) * step - 0.5;
        const auto from = static_cast<int64_t>(std::ceil(centre - support));
        const auto to = static_cast<int64_t>(std::floor(centre + support));
        const auto first = static_cast<int32_t>(std::clamp<int64_t>(from, lo, hi - 1));
        const auto last = static_cast<int32_t>(std::clamp<int64_t>(to, first, hi - 1));
        sums.assign(static_cast<size_t>(last - first) + 1, 0.0);
        double total = 0;
        for (int64_t j = from; j <= to; ++j) {
            const double weight = kernel((static_cast<double>(j) - centre) / stretch);
            sums[static_cast<size_t>(std::clamp<int64_t>(j, first, last) - first)] += weight;
            total += weight;
        }
        taps.first[static_cast<size_t>(i)] = first;
        taps.offset[static_cast<size_t>(i)] = taps.weights.size();
        for (double sum : sums) taps.weights.push_back(static_cast<float>(sum / total));
        taps.maxCount = std::max(taps.maxCount, sums.size());
    }
    taps.offset.back() = taps.weights.size();
    return taps;
}

// Whether every palette entry is a grey: the picture's three channels are then equal.
bool HasGreyPalette(const Picture& picture) {
    if (picture.PaletteSize() == 0) return false;
    const RgbQuad* entries = picture.Palette();
    return std::all_of(entries, entries + picture.PaletteSize(), [](const RgbQuad& entry) {
        return entry.red == entry.green && entry.green == entry.blue;
    });
}

// The grey levels of a row of 1-, 4- or 8-bit palette indices whose palette holds greys only,
// a whole byte of indices at a time: a huge 1-bit scan has billions of them.
class GreyLevels {
public:
    explicit GreyLevels(const Picture& picture)
        : m_bits(picture.BitsPerPixel()), m_perByte(8 / picture.BitsPerPixel()) {
        const uint32_t mask = (1u << m_bits) - 1;
        for (uint32_t byte = 0; byte < 256; ++byte) {
            for (uint32_t k = 0; k < m_perByte; ++k) {
                const uint32_t index = (byte >> (8 - m_bits * (k + 1))) & mask;
                m_levels[byte][k] = picture.Palette()[index].red;
            }
        }
    }

    void Row(const uint8_t* indices, uint8_t* grey, size_t width) const {
        const size_t whole = width / m_perByte;
        // Copies of a size known here, which the compiler makes single moves.
        if (m_perByte == 8) {
            CopyWholeBytes<8>(indices, grey, whole);
        } else if (m_perByte == 2) {
            CopyWholeBytes<2>(indices, grey, whole);
        } else {
            CopyWholeBytes<1>(indices, grey, whole);
        }
        grey += whole * m_perByte;
        if (const size_t rest = width - whole * m_perByte)
            std::memcpy(grey, m_levels[indices[whole]], rest);
    }

private:
    template <size_t PerByte>
    void CopyWholeBytes(const uint8_t* indices, uint8_t* grey, size_t count) const {
        for (size_t i = 0; i < count; ++i, grey += PerByte)
            std::memcpy(grey, m_levels[indices[i]], PerByte);
    }

    uint32_t m_bits;
    uint32_t m_perByte;
    uint8_t m_levels[256][8] = {};
};

// Source rows as bytes in the output's layout: 24- and 32-bit rows as they are, any other depth
// widened to blue, green, red, or to one grey channel when its palette holds greys only (a third
// of the filtering, which a huge 1-bit scan needs).
class RowSource {
public:
    explicit RowSource(const Picture& picture)
        : m_picture(picture),
          m_direct(picture.BitsPerPixel() == 24 || picture.BitsPerPixel() == 32),
          m_channels(picture.BitsPerPixel() == 32 ? 4
                     : HasGreyPalette(picture)    ? 1
                                                  : 3),
          m_translucent(CarriesAlpha(picture)) {
        if (m_channels == 1) {
            m_grey.emplace(picture);
            m_row.resize(static_cast<size_t>(picture.Width()));
        } else if (!m_direct) {
            m_rgb.resize(static_cast<size_t>(picture.Width()) * 3);
        }
    }

    int Channels() const { return m_channels; }
    // Whether the fourth byte is alpha that the colours are to be weighted by while filtering,
    // so that the colour of transparent pixels does not bleed into their neighbours.
    bool Translucent() const { return m_translucent; }

    const uint8_t* Row(int32_t y) {
        if (m_direct) return m_picture.RowFromTop(y);
        if (m_grey) {
            m_grey->Row(m_picture.RowFromTop(y), m_row.data(), m_row.size());
            return m_row.data();
        }
        ReadRgbRow(m_picture, y, m_rgb.data());
        for (size_t i = 0; i < m_rgb.size(); i += 3) std::swap(m_rgb[i], m_rgb[i + 2]);
        return m_rgb.data();
    }

private:
    const Picture& m_picture;
    bool m_direct;
    int m_channels;
    bool m_translucent;
    std::optional<GreyLevels> m_grey;
    std::vector<uint8_t> m_rgb;
    std::vector<uint8_t> m_row;  // the grey channel
};

// The sums live in named locals so that they stay in registers.
template <int Channels>
void FilterRow(const float* source, const AxisTaps& taps, float* out) {
    for (size_t x = 0; x < taps.first.size(); ++x, out += Channels) {
        const float* pixel = source + static_cast<size_t>(taps.first[x]) * Channels;
        const float* weights = taps.Weights(x);
        float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (size_t k = 0; k < taps.Count(x); ++k, pixel += Channels) {
            s0 += weights[k] * pixel[0];
            if constexpr (Channels >= 3) {
                s1 += weights[k] * pixel[1];
                s2 += weights[k] * pixel[2];
            }
            if constexpr (Channels == 4) s3 += weights[k] * pixel[3];
        }
        out[0] = s0;
        if constexpr (Channels >= 3) {
            out[1] = s1;
            out[2] = s2;
        }
        if constexpr (Channels == 4) out[3] = s3;
    }
}

// sums[v] += weight * row[v]. Four at a time, and the two never overlap, so that the compiler
// makes vector instructions of it at -O2.
void AddWeighted(float* __restrict sums, const float* __restrict row, float weight, size_t n) {
    size_t v = 0;
    for (; v + 4 <= n; v += 4) {
        sums[v] += weight * row[v];
        sums[v + 1] += weight * row[v + 1];
        sums[v + 2] += weight * row[v + 2];
        sums[v + 3] += weight * row[v + 3];
    }
    for (; v < n; ++v) sums[v] += weight * row[v];
}

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

// A reduction by this much or more along an axis first averages whole blocks of source pixels
// (as image libraries shrink before they reduce), blocks of at least 2 that leave a reduction of
// 6 to 12 to the Lanczos filter: its taps, which grow with the reduction, stay few (a
// 60000-pixel side to 640 would need 563 a pixel), while each output pixel still covers enough
// blocks for the filter to stop aliasing. Smaller reductions are filtered exactly.
constexpr double kBoxedReduction = 12;

// The block side along an axis reduced by `step` source pixels an output pixel.
int32_t BoxFactor(double step) {
    return step < kBoxedReduction ? 1 : static_cast<int32_t>(step / (kBoxedReduction / 2));
}

// The part of a source axis that a window [start, start + length) reads: its whole pixels from
// lo to hi, averaged in blocks of `factor` (the last block may be shorter).
struct BoxAxis {
    int32_t lo;
    int32_t hi;
    int32_t factor;

    int32_t Blocks() const { return (hi - lo + factor - 1) / factor; }
    // The window's start in blocks, blocks counted from lo.
    double Start(double start) const { return (start - lo) / factor; }
};

BoxAxis MakeBoxAxis(double start, double length, int32_t count) {
    const auto lo = static_cast<int32_t>(std::floor(start));
    const auto hi = static_cast<int32_t>(std::ceil(start + length));
    return BoxAxis{lo, hi, BoxFactor(length / count)};
}

// Source rows as floats, colours premultiplied by alpha where translucent, each value the mean
// of a block of the source: block row r and column c average the source pixels of rows
// rows.lo + r * factor on and of columns likewise. Blocks of one pixel are the pixels.
class BoxRows {
public:
    BoxRows(RowSource& source, const BoxAxis& columns, const BoxAxis& rows)
        : m_source(source),
          m_columns(columns),
          m_rows(rows),
          m_channels(static_cast<size_t>(source.Channels())),
          m_sums(static_cast<size_t>(columns.hi - columns.lo) * m_channels),
          m_out(static_cast<size_t>(columns.Blocks()) * m_channels) {}

    // Block row r, read from its source rows.
    const float* Row(int32_t r) {
        std::fill(m_sums.begin(), m_sums.end(), 0.0f);
        const int32_t from = m_rows.lo + r * m_rows.factor;
        const int32_t to = std::min(from + m_rows.factor, m_rows.hi);
        for (int32_t y = from; y < to; ++y) AddSourceRow(y);
        SumBlocks(static_cast<float>(to - from));
        return m_out.data();
    }

private:
    // Sums the source row's pixels from the first column read on into m_sums, column by column.
    void AddSourceRow(int32_t y) {
        const uint8_t* row = m_source.Row(y) + static_cast<size_t>(m_columns.lo) * m_channels;
        float* __restrict sums = m_sums.data();
        if (!m_source.Translucent()) {
            for (size_t i = 0; i < m_sums.size(); ++i) sums[i] += row[i];
            return;
        }
        for (size_t i = 0; i + 4 <= m_sums.size(); i += 4) {
            const float alpha = row[i + 3] / 255.0f;
            for (size_t c = 0; c < 3; ++c) sums[i + c] += row[i + c] * alpha;
            sums[i + 3] += row[i + 3];
        }
    }

    // The column sums added up block by block and divided into means.
    void SumBlocks(float rowCount) {
        const auto width = static_cast<size_t>(m_columns.hi - m_columns.lo);
        const auto factor = static_cast<size_t>(m_columns.factor);
        for (size_t block = 0, x = 0; x < width; ++block, x += factor) {
            const size_t end = std::min(x + factor, width);
            const float scale = 1.0f / (rowCount * static_cast<float>(end - x));
            for (size_t c = 0; c < m_channels; ++c) {
                float sum = 0;
                for (size_t k = x; k < end; ++k) sum += m_sums[k * m_channels + c];
                m_out[block * m_channels + c] = sum * scale;
            }
        }
    }

    RowSource& m_source;
    BoxAxis m_columns;
    BoxAxis m_rows;
    size_t m_channels;
    std::vector<float> m_sums;
    std::vector<float> m_out;
};

// Horizontally filtered block rows, kept while output rows still need them. The rows an output
// row reads move down monotonically and span at most the vertical tap count, so that many
// slots suffice.
class FilteredRows {
public:
    FilteredRows(BoxRows& source, int channels, const AxisTaps& columns, size_t slots)
        : m_source(source),
          m_channels(channels),
          m_columns(columns),
          m_values(columns.first.size() * static_cast<size_t>(channels)),
          m_rows(slots, -1),
          m_data(slots * m_values) {}

    size_t Values() const { return m_values; }

    const float* Row(int32_t y) {
        const size_t slot = static_cast<size_t>(y) % m_rows.size();
        float* out = m_data.data() + slot * m_values;
        if (m_rows[slot] == y) return out;
        const float* row = m_source.Row(y);
        if (m_channels == 4) {
            FilterRow<4>(row, m_columns, out);
        } else if (m_channels == 3) {
            FilterRow<3>(row, m_columns, out);
        } else {
            FilterRow<1>(row, m_columns, out);
        }
        m_rows[slot] = y;
        return out;
    }

private:
    BoxRows& m_source;
    int m_channels;
    const AxisTaps& m_columns;
    size_t m_values;
    std::vector<int32_t> m_rows;
    std::vector<float> m_data;
};

// Four filtered values of premultiplied colours as a pixel of plain colours and its alpha; a
// pixel that ends transparent is black.
void StoreTranslucent(const float* sums, uint8_t* target) {
    const uint8_t alpha = ToByte(sums[3]);
    for (size_t c = 0; c < 3; ++c)
        target[c] = alpha == 0 ? 0 : ToByte(sums[c] * 255.0f / std::max(sums[3], 0.5f));
    target[3] = alpha;
}

// Each plain filtered value goes into nCopies bytes of the output: three for a grey channel in a
// colour copy.
void FilterColumns(FilteredRows& rows, const AxisTaps& taps, bool bTranslucent, size_t nCopies,
                   Picture& out) {
    std::vector<float> sums(rows.Values());
    for (int32_t y = 0; y < out.Height(); ++y) {
        const auto i = static_cast<size_t>(y);
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (size_t k = 0; k < taps.Count(i); ++k) {
            AddWeighted(sums.data(), rows.Row(taps.first[i] + static_cast<int32_t>(k)),
                        taps.Weights(i)[k], sums.size());
        }
        uint8_t* target = out.RowFromTop(y);
        if (bTranslucent) {
            for (size_t v = 0; v + 4 <= sums.size(); v += 4) StoreTranslucent(&sums[v], target + v);
        } else {
            for (size_t v = 0; v < sums.size(); ++v, target += nCopies)
                std::memset(target, ToByte(sums[v]), nCopies);
        }
    }
}

}  // namespace

bool ResamplePicture(Picture& picture, const SourceWindow& window, int32_t width, int32_t height) {
    if (picture.IsEmpty() || width <= 0 || height <= 0) return false;
    const double left = std::max(window.left, 0.0);
    const double top = std::max(window.top, 0.0);
    const double right = std::min(window.right, static_cast<double>(picture.Width()));
    const double bottom = std::min(window.bottom, static_cast<double>(picture.Height()));
    // Written so that NaN edges refuse too.
    if (!(right > left && bottom > top)) return false;

    RowSource source(picture);
    // The taps read blocks, counted from the first pixel each axis reads.
    const BoxAxis boxColumns = MakeBoxAxis(left, right - left, width);
    const BoxAxis boxRows = MakeBoxAxis(top, bottom - top, height);
    const AxisTaps columns = MakeTaps(boxColumns.Start(left), (right - left) / boxColumns.factor,
                                      width, 0, boxColumns.Blocks());
    const AxisTaps rows =
        MakeTaps(boxRows.Start(top), (bottom - top) / boxRows.factor, height, 0, boxRows.Blocks());
    // The filtered rows kept at once count against the pixel limit like a picture would.
    const uint64_t keptBytes = uint64_t{rows.maxCount} * static_cast<uint64_t>(width) *
                               static_cast<uint64_t>(source.Channels()) * sizeof(float);
    if (keptBytes > kMaxPixelBytes) return false;

    // A grey picture's copy is grey too (8 bits through the grey ramp), as its nearest-pixel
    // copy is; other pictures of grey palettes give colour copies of equal channels.
    const bool bGrey = picture.IsGreyRamp();
    PictureShape shape;
    shape.width = width;
    shape.height = height;
    shape.bitsPerPixel = source.Channels() == 4 ? 32 : bGrey ? 8 : 24;
    Picture resampled;
    if (!resampled.MakeUnfilled(shape)) return false;
    BoxRows blocks(source, boxColumns, boxRows);
    FilteredRows filtered(blocks, source.Channels(), columns, rows.maxCount);
    FilterColumns(filtered, rows, source.Translucent(), source.Channels() == 1 && !bGrey ? 3 : 1,
                  resampled);
    // The profile and camera information stay, as through a cut or stretch.
    resampled.Metadata() = std::move(picture.Metadata());
    picture = std::move(resampled);
    return true;
}

}  // namespace pixmill
