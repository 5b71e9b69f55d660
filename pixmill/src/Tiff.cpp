// TIFF files through libtiff. The first directory of a file is read: palette, bilevel and grey
// pictures of up to 8 bits become indexed pictures, 8- and 16-bit RGB and grey with alpha
// become 24- or 32-bit pictures, and whatever else libtiff can render (CMYK, YCbCr, Lab, odd
// depths, separate planes) goes through its RGBA renderer. A picture is written as one
// LZW-compressed directory: palette colour for 1, 4 and 8 bits, 8-bit RGB for deeper pictures,
// with the camera information in an EXIF directory (TiffExif.h). A file's camera information is
// read into an EXIF block as other formats carry it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Codecs.h"
#include "Exif.h"
#include "Guarded.h"
#include "Orientation.h"
#include "PackedPixels.h"
#include "PhotoMetadata.h"
#include "PixelRows.h"
#include "TiffExif.h"
#include "TiffHandle.h"
#include "TiffStructure.h"

namespace pixmill {
namespace {

// Our own buffers for one band of rows (a row of tiles, or a band of rendered pixels) stay
// within the largest picture we accept.
constexpr uint64_t kMaxBandBytes = kMaxPixelBytes;
// A tile may be larger than the picture (small pictures in 256 x 256 tiles), but not by an
// amount that would have a few header bytes claim gigabytes.
constexpr uint64_t kMaxSpareTileBytes = uint64_t{16} << 20;
// A copy's camera information, far below the 4 GiB a classic TIFF file can address.
constexpr size_t kMaxExifBytes = size_t{16} << 20;

// Zero-filled, without touching the pages up front: hostile headers may ask for large buffers
// that the decoding then fails to fill.
template <class T>
class ZeroedBuffer {
public:
    bool Allocate(uint64_t count) {
        m_data.reset(static_cast<T*>(std::calloc(static_cast<size_t>(count), sizeof(T))));
        m_count = m_data ? count : 0;
        return m_data != nullptr;
    }
    T* Data() const { return m_data.get(); }
    uint64_t Count() const { return m_count; }

private:
    std::unique_ptr<T[], FreeDeleter> m_data;
    uint64_t m_count = 0;
};

// ---- what the first directory holds ----

struct TiffLayout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bitsPerSample = 1;
    uint16_t samplesPerPixel = 1;
    uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    uint16_t extraSamples = 0;
    bool bTiled = false;
    uint32_t tileWidth = 0;
    uint32_t tileHeight = 0;
    uint32_t rowsPerStrip = 0;

    uint32_t BitsPerPixel() const { return uint32_t{bitsPerSample} * samplesPerPixel; }
    bool IsGrey() const {
        return photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    }
    uint32_t ColourSamples() const { return photometric == PHOTOMETRIC_RGB ? 3 : 1; }
};

bool ReadLayout(TIFF* tif, TiffLayout& layout) {
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &layout.width) ||
        !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &layout.height) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &layout.photometric)) {
        return false;
    }
    uint16_t* extraTypes = nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &layout.bitsPerSample);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &layout.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &layout.sampleFormat);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &layout.extraSamples, &extraTypes);
    layout.bTiled = TIFFIsTiled(tif);
    if (layout.bTiled) {
        if (!TIFFGetField(tif, TIFFTAG_TILEWIDTH, &layout.tileWidth) ||
            !TIFFGetField(tif, TIFFTAG_TILELENGTH, &layout.tileHeight) || layout.tileWidth == 0 ||
            layout.tileHeight == 0) {
            return false;
        }
    } else {
        TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &layout.rowsPerStrip);
    }
    return layout.width > 0 && layout.height > 0 && layout.width <= INT32_MAX &&
           layout.height <= INT32_MAX && layout.bitsPerSample > 0 && layout.samplesPerPixel > 0;
}

// How the pixels are read: copied as palette indices, converted sample by sample, or rendered
// by libtiff's RGBA reader.
enum class Route { Indexed, TrueColour, Rendered };

Route ChooseRoute(const TiffLayout& layout) {
    if (layout.sampleFormat != SAMPLEFORMAT_UINT || layout.planar != PLANARCONFIG_CONTIG) {
        return Route::Rendered;
    }
    // Tiles of packed pixels must start on a byte for their rows to be copied whole.
    if (layout.bTiled && (uint64_t{layout.tileWidth} * layout.BitsPerPixel()) % 8 != 0) {
        return Route::Rendered;
    }
    const bool bIndexedDepth = layout.bitsPerSample <= 8 && (8 % layout.bitsPerSample) == 0;
    const bool bIndexedKind = layout.photometric == PHOTOMETRIC_PALETTE || layout.IsGrey();
    if (bIndexedKind && bIndexedDepth && layout.samplesPerPixel == 1) return Route::Indexed;

    const bool bSampleDepth = layout.bitsPerSample == 8 || layout.bitsPerSample == 16;
    const bool bSampleKind = layout.photometric == PHOTOMETRIC_RGB || layout.IsGrey();
    if (bSampleKind && bSampleDepth && layout.samplesPerPixel >= layout.ColourSamples()) {
        return Route::TrueColour;
    }
    return Route::Rendered;
}

uint16_t PictureDepth(const TiffLayout& layout, Route route) {
    switch (route) {
        case Route::Indexed:
            return layout.bitsPerSample == 2 ? 4 : layout.bitsPerSample;
        case Route::TrueColour:
            return layout.samplesPerPixel > layout.ColourSamples() ? 32 : 24;
        default:
            return layout.extraSamples > 0 ? 32 : 24;
    }
}

// Pixels per metre from a resolution tag, or 0 when absent or unusable.
int32_t PelsPerMetre(float resolution, uint16_t unit) {
    double perMetre = 0;
    if (unit == RESUNIT_INCH) perMetre = resolution / 0.0254;
    if (unit == RESUNIT_CENTIMETER) perMetre = resolution * 100.0;
    if (!std::isfinite(perMetre) || perMetre < 1 || perMetre > INT32_MAX) return 0;
    return static_cast<int32_t>(std::lround(perMetre));
}

bool MakePicture(TIFF* tif, const TiffLayout& layout, Route route, Picture& picture) {
    PictureShape shape;
    shape.width = static_cast<int32_t>(layout.width);
    shape.height = static_cast<int32_t>(layout.height);
    shape.bitsPerPixel = PictureDepth(layout, route);
    float xResolution = 0, yResolution = 0;
    uint16_t unit = RESUNIT_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xResolution) &&
        TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yResolution)) {
        shape.xPelsPerMeter = PelsPerMetre(xResolution, unit);
        shape.yPelsPerMeter = PelsPerMetre(yResolution, unit);
    }
    return picture.Make(shape);
}

// ---- palettes ----

// 16-bit colour map values scaled to 8 bits. Some writers store 8-bit values in the 16-bit
// fields; a map with no value above 255 is taken as such, as libtiff's own renderer does.
bool SetColourMapPalette(TIFF* tif, const TiffLayout& layout, Picture& picture) {
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue)) return false;
    const uint32_t count = 1u << layout.bitsPerSample;
    bool bEightBit = true;
    for (uint32_t i = 0; i < count; ++i)
        bEightBit &= red[i] < 256 && green[i] < 256 && blue[i] < 256;
    auto scale = [bEightBit](uint16_t value) {
        return static_cast<uint8_t>(bEightBit ? value : (value * 255u + 32767u) / 65535u);
    };
    picture.SetPalette(count, [&](uint32_t i) {
        return RgbQuad{scale(blue[i]), scale(green[i]), scale(red[i]), 0};
    });
    return true;
}

// Evenly spaced levels for the sample values, white first for MinIsWhite.
void SetGreyPalette(const TiffLayout& layout, Picture& picture) {
    const uint32_t count = 1u << layout.bitsPerSample;
    const bool bInverted = layout.photometric == PHOTOMETRIC_MINISWHITE;
    picture.SetPalette(count, [&](uint32_t i) {
        const uint32_t level = i * 255 / (count - 1);
        const auto shown = static_cast<uint8_t>(bInverted ? 255 - level : level);
        return RgbQuad{shown, shown, shown, 0};
    });
}

// ---- rows of samples as stored ----

// Whether a stored row, and for tiled files a tile, has a size our buffers may take.
bool StoredSizesFit(TIFF* tif, const TiffLayout& layout) {
    const uint64_t rowBytes = TIFFScanlineSize64(tif);
    const uint64_t minimum = (uint64_t{layout.width} * layout.BitsPerPixel() + 7) / 8;
    if (rowBytes < minimum || rowBytes > kMaxBandBytes) return false;
    if (!layout.bTiled) return true;
    const uint64_t tileBytes = TIFFTileSize64(tif);
    return tileBytes != 0 && tileBytes <= std::max(rowBytes * layout.height, kMaxSpareTileBytes);
}

// Hands out the decoded rows of a strip or tile file from top to bottom, one at a time.
class StoredRows {
public:
    StoredRows(TIFF* tif, const TiffLayout& layout) : m_tif(tif), m_layout(layout) {}

    // Sizes checked by StoredSizesFit first.
    bool Prepare() {
        m_rowBytes = TIFFScanlineSize64(m_tif);
        if (!m_layout.bTiled) return m_band.Allocate(m_rowBytes);
        const uint64_t rows = std::min(m_layout.tileHeight, m_layout.height);
        return m_band.Allocate(m_rowBytes * rows) && m_tile.Allocate(TIFFTileSize64(m_tif));
    }

    // Row y's samples; null when the file is damaged there. Rows are asked for in order.
    const uint8_t* Row(uint32_t y) {
        if (!m_layout.bTiled) {
            return TIFFReadScanline(m_tif, m_band.Data(), y, 0) < 0 ? nullptr : m_band.Data();
        }
        const uint32_t bandTop = y - y % m_layout.tileHeight;
        if (y == bandTop && !ReadTileRow(bandTop)) return nullptr;
        return m_band.Data() + (y - bandTop) * m_rowBytes;
    }

private:
    // Decodes the tiles whose top is bandTop and places their rows side by side.
    bool ReadTileRow(uint32_t bandTop) {
        const uint64_t tileRowBytes = TIFFTileRowSize64(m_tif);
        const uint32_t rows = std::min(m_layout.tileHeight, m_layout.height - bandTop);
        for (uint32_t x = 0; x < m_layout.width; x += m_layout.tileWidth) {
            if (TIFFReadTile(m_tif, m_tile.Data(), x, bandTop, 0, 0) < 0) return false;
            const uint64_t offset = uint64_t{x} * m_layout.BitsPerPixel() / 8;
            const uint64_t bytes = std::min(tileRowBytes, m_rowBytes - offset);
            if (uint64_t{rows} * tileRowBytes > m_tile.Count()) return false;
            for (uint32_t r = 0; r < rows; ++r) {
                std::memcpy(m_band.Data() + r * m_rowBytes + offset,
                            m_tile.Data() + r * tileRowBytes, static_cast<size_t>(bytes));
            }
            if (x > UINT32_MAX - m_layout.tileWidth) break;
        }
        return true;
    }

    TIFF* m_tif;
    const TiffLayout& m_layout;
    uint64_t m_rowBytes = 0;
    ZeroedBuffer<uint8_t> m_band;
    ZeroedBuffer<uint8_t> m_tile;
};

// ---- sample conversion ----

void CopyIndices(const TiffLayout& layout, const uint8_t* samples, uint8_t* row) {
    if (layout.bitsPerSample != 2) {
        std::memcpy(row, samples, (uint64_t{layout.width} * layout.bitsPerSample + 7) / 8);
        return;
    }
    // 2-bit indices widen to 4 bits, the nearest depth a picture has.
    static constexpr uint8_t kSameIndices[4] = {0, 1, 2, 3};
    WidenTwoBitRow(samples, row, layout.width, kSameIndices);
}

uint8_t SampleAt(const uint8_t* samples, size_t index, uint16_t bits) {
    if (bits == 8) return samples[index];
    uint16_t wide = 0;
    std::memcpy(&wide, samples + 2 * index, sizeof wide);
    return static_cast<uint8_t>((wide * 255u + 32767u) / 65535u);
}

// RGB or grey samples, 8 or 16 bits, into blue, green, red (and alpha for 32-bit pictures).
void ConvertSamples(const TiffLayout& layout, const uint8_t* samples, uint8_t* row,
                    uint32_t bytesPerPixel) {
    const uint32_t colours = layout.ColourSamples();
    const bool bInverted = layout.photometric == PHOTOMETRIC_MINISWHITE;
    for (uint32_t x = 0; x < layout.width; ++x, row += bytesPerPixel) {
        const size_t first = size_t{x} * layout.samplesPerPixel;
        for (uint32_t c = 0; c < 3; ++c) {
            uint8_t value = SampleAt(samples, first + (colours == 3 ? c : 0), layout.bitsPerSample);
            if (bInverted) value = static_cast<uint8_t>(255 - value);
            row[2 - c] = value;
        }
        if (bytesPerPixel == 4) row[3] = SampleAt(samples, first + colours, layout.bitsPerSample);
    }
}

bool ReadStoredPixels(TIFF* tif, const TiffLayout& layout, Route route, Picture& picture) {
    StoredRows rows(tif, layout);
    if (!rows.Prepare()) return false;
    for (uint32_t y = 0; y < layout.height; ++y) {
        const uint8_t* samples = rows.Row(y);
        if (!samples) return false;
        uint8_t* row = picture.RowFromTop(static_cast<int32_t>(y));
        if (route == Route::Indexed) {
            CopyIndices(layout, samples, row);
        } else {
            ConvertSamples(layout, samples, row, picture.BitsPerPixel() / 8u);
        }
    }
    return true;
}

// ---- libtiff's RGBA renderer ----

class RgbaImage {
public:
    // Ending is safe after a failed start too: the state starts zeroed and libtiff clears what
    // it frees.
    ~RgbaImage() {
        if (m_bBegun) TIFFRGBAImageEnd(&m_image);
    }

    bool Begin(TIFF* tif) {
        char message[1024] = {};
        if (!TIFFRGBAImageOK(tif, message)) return false;
        m_bBegun = true;
        if (!TIFFRGBAImageBegin(&m_image, tif, 1, message)) return false;
        // Rows come in the order stored, as with every other route.
        m_image.req_orientation = m_image.orientation;
        return true;
    }

    bool Get(uint32_t top, uint32_t rows, uint32_t* raster) {
        m_image.row_offset = static_cast<int>(top);
        m_image.col_offset = 0;
        return TIFFRGBAImageGet(&m_image, raster, m_image.width, rows) != 0;
    }

private:
    TIFFRGBAImage m_image{};
    bool m_bBegun = false;
};

// Rendered band by band, each band a whole number of strips or tiles so none is decoded twice.
uint32_t RenderedBandRows(const TiffLayout& layout) {
    const uint32_t unit = layout.bTiled ? layout.tileHeight : layout.rowsPerStrip;
    return std::clamp<uint32_t>(unit, 1, layout.height);
}

uint64_t RenderedBandPixels(const TiffLayout& layout) {
    return uint64_t{layout.width} * RenderedBandRows(layout);
}

// Whether libtiff's renderer takes the directory, in bands our buffers may take.
bool RendererTakes(TIFF* tif, const TiffLayout& layout) {
    char message[1024] = {};
    return RenderedBandPixels(layout) * sizeof(uint32_t) <= kMaxBandBytes &&
           TIFFRGBAImageOK(tif, message);
}

// Band sizes checked by RendererTakes first.
bool ReadRenderedPixels(TIFF* tif, const TiffLayout& layout, Picture& picture) {
    RgbaImage image;
    if (!image.Begin(tif)) return false;
    const uint32_t bandRows = RenderedBandRows(layout);
    ZeroedBuffer<uint32_t> raster;
    if (!raster.Allocate(RenderedBandPixels(layout))) return false;
    const uint32_t bytesPerPixel = picture.BitsPerPixel() / 8u;

    for (uint32_t top = 0; top < layout.height; top += bandRows) {
        const uint32_t rows = std::min(bandRows, layout.height - top);
        if (!image.Get(top, rows, raster.Data())) return false;
        for (uint32_t r = 0; r < rows; ++r) {
            const uint32_t* pixel = raster.Data() + size_t{r} * layout.width;
            uint8_t* row = picture.RowFromTop(static_cast<int32_t>(top + r));
            for (uint32_t x = 0; x < layout.width; ++x, ++pixel, row += bytesPerPixel) {
                row[0] = static_cast<uint8_t>(TIFFGetB(*pixel));
                row[1] = static_cast<uint8_t>(TIFFGetG(*pixel));
                row[2] = static_cast<uint8_t>(TIFFGetR(*pixel));
                if (bytesPerPixel == 4) row[3] = static_cast<uint8_t>(TIFFGetA(*pixel));
            }
        }
    }
    return true;
}

// The Orientation tag; its values mean what EXIF's do.
uint16_t StoredOrientation(TIFF* tif) {
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    return orientation;
}

// The profile and the camera information, and the picture turned upright by the Orientation
// tag. The block keeps the file's orientation, as a JPEG's does: a copy's is made upright.
bool KeepTiffMetadata(TIFF* tif, ByteSpan file, Picture& picture) {
    uint32_t iccBytes = 0;
    const uint8_t* icc = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_ICCPROFILE, &iccBytes, &icc)) iccBytes = 0;
    const std::vector<uint8_t> exif = ExifFromTiff(file);
    return KeepPhotoMetadata(picture, ByteSpan{icc, iccBytes}, ByteSpan{exif.data(), exif.size()},
                             false) &&
           OrientPicture(picture, StoredOrientation(tif));
}

// Whether the pixels' route can read them as the directory describes them: their compression
// is one libtiff decodes, a palette file has its colour map, and the sizes fit our buffers.
bool RouteTakes(TIFF* tif, const TiffLayout& layout, Route route) {
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (!TIFFIsCODECConfigured(compression) ||
        (layout.photometric == PHOTOMETRIC_PALETTE &&
         !TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue))) {
        return false;
    }
    return route == Route::Rendered ? RendererTakes(tif, layout) : StoredSizesFit(tif, layout);
}

// The first directory, checked as far as it can be without its pixels: its layout and the
// route its pixels take. The picture, stored and turned upright, stays within the pixel limit.
bool ReadFirstDirectory(TIFF* tif, ByteSpan file, TiffLayout& layout, Route& route) {
    if (!DirectoryInsideFile(tif, file) || !ReadLayout(tif, layout)) return false;
    route = ChooseRoute(layout);
    const uint32_t bits = PictureDepth(layout, route);
    const bool turned = SwapsSides(StoredOrientation(tif));
    const uint32_t uprightWidth = turned ? layout.height : layout.width;
    const uint32_t uprightHeight = turned ? layout.width : layout.height;
    return WithinPixelLimit(layout.width, layout.height, bits) &&
           WithinPixelLimit(uprightWidth, uprightHeight, bits) && RouteTakes(tif, layout, route);
}

bool DecodeFirstDirectory(ByteSpan file, Picture& out) {
    TiffMemorySource source{file};
    TiffHandle tif = OpenTiffForReading(source);
    TiffLayout layout;
    Route route = Route::Indexed;
    if (!tif || !ReadFirstDirectory(tif.get(), file, layout, route)) return false;

    Picture picture;
    if (!MakePicture(tif.get(), layout, route, picture)) return false;
    if (route == Route::Indexed) {
        if (layout.photometric != PHOTOMETRIC_PALETTE) {
            SetGreyPalette(layout, picture);
        } else if (!SetColourMapPalette(tif.get(), layout, picture)) {
            return false;
        }
    }
    const bool bRead = route == Route::Rendered
                           ? ReadRenderedPixels(tif.get(), layout, picture)
                           : ReadStoredPixels(tif.get(), layout, route, picture);
    if (!bRead || !KeepTiffMetadata(tif.get(), file, picture)) return false;
    out = std::move(picture);
    return true;
}

// ---- writing ----

// Samples a written pixel has: 1 for indexed pictures, 4 with alpha, else 3.
uint16_t WrittenSamples(const Picture& picture) {
    if (picture.BitsPerPixel() <= 8) return 1;
    return CarriesAlpha(picture) ? 4 : 3;
}

bool SetWriteFields(TIFF* tif, const Picture& picture, uint16_t samples) {
    const bool bIndexed = picture.BitsPerPixel() <= 8;
    const PictureShape& shape = picture.Shape();
    bool bOk =
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(shape.width)) &&
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(shape.height)) &&
        TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bIndexed ? shape.bitsPerPixel : 8) &&
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples) &&
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, bIndexed ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
    // The picture's alpha is not premultiplied: unassociated.
    static constexpr uint16_t kUnassociatedAlpha[] = {EXTRASAMPLE_UNASSALPHA};
    if (samples == 4) bOk = bOk && TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, kUnassociatedAlpha);
    // Differencing neighbours makes LZW much better at photographs.
    if (!bIndexed) bOk = bOk && TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (shape.xPelsPerMeter > 0 && shape.yPelsPerMeter > 0) {
        bOk = bOk && TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER) &&
              TIFFSetField(tif, TIFFTAG_XRESOLUTION, shape.xPelsPerMeter / 100.0) &&
              TIFFSetField(tif, TIFFTAG_YRESOLUTION, shape.yPelsPerMeter / 100.0);
    }
    return bOk && TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
}

bool SetColourMap(TIFF* tif, const Picture& picture) {
    const RgbQuad* palette = picture.Palette();
    std::vector<uint16_t> red, green, blue;
    for (uint32_t i = 0; i < picture.PaletteSize(); ++i) {
        red.push_back(static_cast<uint16_t>(palette[i].red * 257));
        green.push_back(static_cast<uint16_t>(palette[i].green * 257));
        blue.push_back(static_cast<uint16_t>(palette[i].blue * 257));
    }
    return TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

// Row y as red, green, blue and alpha samples.
void ReadRgbaRow(const Picture& picture, int32_t y, uint8_t* rgba) {
    const uint8_t* in = picture.RowFromTop(y);
    for (int32_t x = 0; x < picture.Width(); ++x, in += 4, rgba += 4) {
        rgba[0] = in[2];
        rgba[1] = in[1];
        rgba[2] = in[0];
        rgba[3] = in[3];
    }
}

bool WriteRows(TIFF* tif, const Picture& picture, uint16_t samples) {
    const bool bIndexed = samples == 1;
    const uint64_t rowBytes =
        bIndexed
            ? (uint64_t{static_cast<uint32_t>(picture.Width())} * picture.BitsPerPixel() + 7) / 8
            : uint64_t{static_cast<uint32_t>(picture.Width())} * samples;
    // A buffer of our own for each row: libtiff's predictor rewrites the row it is given.
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    for (int32_t y = 0; y < picture.Height(); ++y) {
        if (bIndexed) {
            std::memcpy(row.data(), picture.RowFromTop(y), row.size());
        } else if (samples == 4) {
            ReadRgbaRow(picture, y, row.data());
        } else {
            ReadRgbRow(picture, y, row.data());
        }
        if (TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0) < 0) return false;
    }
    return true;
}

bool EncodePicture(const Picture& picture, std::FILE* stream) {
    // The camera information as it goes into a copy: upright, of the copy's size.
    PictureMetadata chosen;
    if (!MetadataForCopy(picture, false, kMaxExifBytes, chosen)) return false;
    TiffStreamTarget target{stream};
    TiffHandle tif = OpenTiffForWriting(target);
    std::vector<ExifPointer> exifPointers;
    const uint16_t samples = WrittenSamples(picture);
    if (!tif || !WriteExifDirectories(tif.get(), chosen.exif, exifPointers) ||
        !SetWriteFields(tif.get(), picture, samples) ||
        !SetExifTags(tif.get(), chosen.exif, exifPointers)) {
        return false;
    }
    if (picture.BitsPerPixel() <= 8 && !SetColourMap(tif.get(), picture)) return false;
    const std::vector<uint8_t>& icc = picture.Metadata().icc;
    if (ProfileFits(icc, false) && !TIFFSetField(tif.get(), TIFFTAG_ICCPROFILE,
                                                 static_cast<uint32_t>(icc.size()), icc.data())) {
        return false;
    }
    if (!WriteRows(tif.get(), picture, samples) || !TIFFWriteDirectory(tif.get())) return false;
    tif.reset();
    return FinishTiffStream(target);
}

}  // namespace

bool ReadTiff(ByteSpan file, Picture& out) {
    if (!file.data || file.size == 0) return false;
    return Guarded<bool>([&] { return DecodeFirstDirectory(file, out); });
}

bool ReadTiffHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    if (!file.data || file.size == 0) return false;
    return Guarded<bool>([&] {
        TiffMemorySource source{file};
        const TiffHandle tif = OpenTiffForReading(source);
        TiffLayout layout;
        Route route = Route::Indexed;
        if (!tif || !ReadFirstDirectory(tif.get(), file, layout, route)) return false;
        const bool turned = SwapsSides(StoredOrientation(tif.get()));
        width = static_cast<int32_t>(turned ? layout.height : layout.width);
        height = static_cast<int32_t>(turned ? layout.width : layout.height);
        return true;
    });
}

bool WriteTiff(const Picture& picture, std::FILE* stream, int32_t /*nFlag*/) {
    if (picture.IsEmpty() || !stream) return false;
    return Guarded<bool>([&] { return EncodePicture(picture, stream); });
}

}  // namespace pixmill
