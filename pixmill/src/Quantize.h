// Reduces a true-colour picture to at most 256 colours, for formats that only hold palettes.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Picture.h"

namespace pixmill {

class ColourQuantizer {
public:
    // Builds the palette of the picture: its own colours, exactly, when it has at most 256 of
    // them; otherwise a median-cut palette (over its colours when it has a few thousand, over a
    // 32768-cell histogram when it has more) refined by a few k-means passes. Pixels map to
    // their nearest entry. May throw std::bad_alloc.
    explicit ColourQuantizer(const Picture& picture);

    // At least one entry, at most 256.
    const std::vector<RgbQuad>& Palette() const { return m_palette; }

    // The palette index of each pixel of row y, counted from the top (Width() bytes).
    void MapRow(int32_t y, uint8_t* indices);

private:
    uint8_t NearestIndex(uint32_t rgb);

    const Picture& m_picture;
    std::vector<uint8_t> m_rgbRow;
    std::vector<RgbQuad> m_palette;
    bool m_bExact = false;
    std::unordered_map<uint32_t, uint8_t> m_exactIndex;
    // Per cell of the colour cube, filled when first needed: the entries worth searching.
    std::vector<std::vector<uint8_t>> m_cellCandidates;
};

}  // namespace pixmill
