#include "Colour.h"

#include <lcms2.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "LastError.h"
#include "MatrixShaper.h"
#include "PhotoMetadata.h"

namespace pixmill {
namespace {

constexpr cmsUInt32Number kIntent = INTENT_RELATIVE_COLORIMETRIC;
// No one-pixel cache: workers share the transforms.
constexpr cmsUInt32Number kFlags = cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE;
// A run meets few profiles (a camera's, a phone's); more than this and the oldest goes.
constexpr size_t kMaxTransforms = 16;

struct ProfileClose {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileClose>;

struct TransformDelete {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
// A source profile's way to sRGB: LittleCMS's transform, and for matrix-shaper RGB profiles
// the faster way that gives the same colours.
struct Conversion {
    std::shared_ptr<void> transform;
    std::unique_ptr<MatrixShaper> shaper;
};
using ConversionHandle = std::shared_ptr<const Conversion>;

// What the source's pixels are read as: their colour space and layout.
enum class Source { Rgb24, Rgb32, Grey, Cmyk24, Cmyk32 };

// LittleCMS reports nothing unless asked; its messages would go nowhere in a library.
void IgnoreMessage(cmsContext, cmsUInt32Number, const char*) {}

void SilenceLittleCms() {
    static std::once_flag once;
    std::call_once(once, [] { cmsSetLogErrorHandler(IgnoreMessage); });
}

ProfileHandle SrgbGreyProfile() {
    cmsToneCurve* curve = nullptr;
    // sRGB's tone curve: IEC 61966-2-1's parametric type 4.
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    if (!curve) return nullptr;
    ProfileHandle profile(cmsCreateGrayProfile(cmsD50_xyY(), curve));
    cmsFreeToneCurve(curve);
    cmsMLU* description = profile ? cmsMLUalloc(nullptr, 1) : nullptr;
    if (description && cmsMLUsetASCII(description, "en", "US", "Grey, sRGB tone curve"))
        cmsWriteTag(profile.get(), cmsSigProfileDescriptionTag, description);
    if (description) cmsMLUfree(description);
    return profile;
}

// The profile's bytes as the copy carries them; empty when memory is short.
std::vector<uint8_t> SavedProfile(const ProfileHandle& profile) {
    cmsUInt32Number size = 0;
    std::vector<uint8_t> bytes;
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size) || size == 0) return bytes;
    bytes.resize(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size)) bytes.clear();
    return bytes;
}

const std::vector<uint8_t>& SrgbProfileBytes(bool bGrey) {
    static const std::vector<uint8_t> colour = SavedProfile(ProfileHandle(cmsCreate_sRGBProfile()));
    static const std::vector<uint8_t> grey = SavedProfile(SrgbGreyProfile());
    return bGrey ? grey : colour;
}

cmsUInt32Number InputFormat(Source source) {
    switch (source) {
        case Source::Rgb24:
            return TYPE_BGR_8;
        case Source::Rgb32:
            return TYPE_BGRA_8;
        case Source::Grey:
            return TYPE_GRAY_8;
        case Source::Cmyk24:
        case Source::Cmyk32:
            return TYPE_CMYK_8;
    }
    return 0;
}

cmsUInt32Number OutputFormat(Source source) {
    if (source == Source::Grey) return TYPE_GRAY_8;
    return source == Source::Rgb24 || source == Source::Cmyk24 ? TYPE_BGR_8 : TYPE_BGRA_8;
}

ConversionHandle MakeConversion(const std::vector<uint8_t>& icc, Source source) {
    ProfileHandle from(cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size())));
    if (!from) return nullptr;
    ProfileHandle to(source == Source::Grey ? SrgbGreyProfile()
                                            : ProfileHandle(cmsCreate_sRGBProfile()));
    if (!to) return nullptr;
    // LittleCMS's shortcut for a CMYK source, one table of the whole way, is off by up to ten
    // levels in dark colours; the exact way is slower, but CMYK pictures are few.
    const bool bCmyk = source == Source::Cmyk24 || source == Source::Cmyk32;
    void* transform =
        cmsCreateTransform(from.get(), InputFormat(source), to.get(), OutputFormat(source), kIntent,
                           kFlags | (bCmyk ? cmsFLAGS_NOOPTIMIZE : 0));
    if (!transform) return nullptr;
    auto conversion = std::make_shared<Conversion>();
    conversion->transform = std::shared_ptr<void>(transform, TransformDelete{});
    if (source == Source::Rgb24 || source == Source::Rgb32)
        conversion->shaper = MatrixShaper::FromProfile(from.get());
    return conversion;
}

// The conversions made so far, by source profile and layout. A profile that gave none is
// remembered too (a null one), so that it is not tried again for every picture.
class ConversionCache {
public:
    ConversionHandle Find(const std::vector<uint8_t>& icc, Source source) {
        const std::string_view key(reinterpret_cast<const char*>(icc.data()), icc.size());
        {
            const std::lock_guard lock(m_mutex);
            for (const Entry& entry : m_entries)
                if (entry.source == source && entry.icc == key) return entry.conversion;
        }
        ConversionHandle made = MakeConversion(icc, source);
        const std::lock_guard lock(m_mutex);
        if (m_entries.size() >= kMaxTransforms) m_entries.erase(m_entries.begin());
        m_entries.push_back(Entry{std::string(key), source, made});
        return made;
    }

private:
    struct Entry {
        std::string icc;
        Source source;
        ConversionHandle conversion;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

ConversionCache& Conversions() {
    static ConversionCache cache;
    return cache;
}

cmsColorSpaceSignature ProfileSpace(const std::vector<uint8_t>& icc) {
    // The header's colour space field; LittleCMS checks the rest when it opens the profile.
    if (icc.size() < 20) return cmsSigLabData;
    const uint8_t* p = icc.data() + 16;
    return static_cast<cmsColorSpaceSignature>(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 |
                                               uint32_t{p[2]} << 8 | p[3]);
}

// The 256 grey levels through the transform, for pictures whose every byte is a grey level.
void GreyTable(void* transform, uint8_t (&table)[256]) {
    uint8_t levels[256];
    for (int i = 0; i < 256; ++i) levels[i] = static_cast<uint8_t>(i);
    cmsDoTransform(transform, levels, table, 256);
}

void ApplyTable(uint8_t* bytes, size_t count, const uint8_t (&table)[256]) {
    for (size_t i = 0; i < count; ++i) bytes[i] = table[bytes[i]];
}

// A grey profile's levels applied to every colour byte: pixel indices of a grey ramp (which
// stays one), palette entries, or the channels of grey pixels stored as colour.
void ConvertGrey(Picture& picture, void* transform) {
    uint8_t table[256];
    GreyTable(transform, table);
    if (picture.PaletteSize() && !picture.IsGreyRamp()) {
        for (uint32_t i = 0; i < picture.PaletteSize(); ++i) {
            RgbQuad& entry = picture.Palette()[i];
            entry = RgbQuad{table[entry.blue], table[entry.green], table[entry.red], 0};
        }
        return;
    }
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * picture.BitsPerPixel() / 8;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* row = picture.RowFromTop(y);
        if (picture.BitsPerPixel() != 32) {
            ApplyTable(row, rowBytes, table);
            continue;
        }
        for (int32_t x = 0; x < picture.Width(); ++x) ApplyTable(row + 4 * x, 3, table);
    }
}

// Ink amounts (0: none) that the reader's product of ink and black turns into this colour,
// with as much black as they allow.
void RecoverInk(const uint8_t* bgr, size_t step, int32_t width, uint8_t* cmyk) {
    for (int32_t x = 0; x < width; ++x, bgr += step, cmyk += 4) {
        const uint32_t lightest = std::max({bgr[0], bgr[1], bgr[2]});
        cmyk[3] = static_cast<uint8_t>(255 - lightest);
        for (int c = 0; c < 3; ++c) {
            const uint32_t channel = bgr[2 - c];
            cmyk[c] = lightest
                          ? static_cast<uint8_t>(255 - (channel * 255 + lightest / 2) / lightest)
                          : 0;
        }
    }
}

bool ConvertCmyk(Picture& picture, void* transform) {
    const size_t step = picture.BitsPerPixel() / 8;
    std::vector<uint8_t> ink;
    try {
        ink.resize(static_cast<size_t>(picture.Width()) * 4);
    } catch (const std::bad_alloc&) {
        return Failed(NB_ERROR_TOO_LARGE);
    }
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* row = picture.RowFromTop(y);
        RecoverInk(row, step, picture.Width(), ink.data());
        cmsDoTransform(transform, ink.data(), row, static_cast<cmsUInt32Number>(picture.Width()));
    }
    return true;
}

// Pixels laid out as the conversion's source says, in place.
void ConvertRun(const Conversion& conversion, uint8_t* pixels, size_t count, size_t step) {
    if (conversion.shaper) {
        conversion.shaper->Convert(pixels, count, step);
        return;
    }
    cmsDoTransform(conversion.transform.get(), pixels, pixels, static_cast<cmsUInt32Number>(count));
}

// Colour pixels, or a palette (whose entries are laid out as 32-bit pixels), in place.
void ConvertRgb(Picture& picture, const Conversion& conversion) {
    if (picture.PaletteSize()) {
        ConvertRun(conversion, &picture.Palette()->blue, picture.PaletteSize(), 4);
        return;
    }
    const size_t step = picture.BitsPerPixel() / 8;
    for (int32_t y = 0; y < picture.Height(); ++y)
        ConvertRun(conversion, picture.RowFromTop(y), static_cast<size_t>(picture.Width()), step);
}

// How the picture's pixels are read for a profile of this colour space; false for pixels the
// profile cannot describe (16-bit pictures, or CMYK for a palette).
bool SourceFor(const Picture& picture, cmsColorSpaceSignature space, Source& source) {
    const uint16_t bits = picture.BitsPerPixel();
    const bool bPalette = picture.PaletteSize() > 0;
    if (space == cmsSigGrayData) {
        source = Source::Grey;
        return bPalette || bits == 24 || bits == 32;
    }
    if (space == cmsSigRgbData && bPalette) {
        source = Source::Rgb32;
        return true;
    }
    if (space != cmsSigRgbData && space != cmsSigCmykData) return false;
    if (bits != 24 && bits != 32) return false;
    if (space == cmsSigCmykData)
        source = bits == 24 ? Source::Cmyk24 : Source::Cmyk32;
    else
        source = bits == 24 ? Source::Rgb24 : Source::Rgb32;
    return true;
}

bool ConvertPixels(Picture& picture, Source source, const Conversion& conversion) {
    switch (source) {
        case Source::Grey:
            ConvertGrey(picture, conversion.transform.get());
            return true;
        case Source::Cmyk24:
        case Source::Cmyk32:
            return ConvertCmyk(picture, conversion.transform.get());
        case Source::Rgb24:
        case Source::Rgb32:
            ConvertRgb(picture, conversion);
            return true;
    }
    return true;
}

}  // namespace

bool ConvertToSrgb(Picture& picture, bool bTagged) {
    std::vector<uint8_t>& icc = picture.Metadata().icc;
    if (icc.empty() || picture.IsEmpty()) return true;
    SilenceLittleCms();
    Source source = Source::Rgb24;
    const bool bUsable = SourceFor(picture, ProfileSpace(icc), source);
    const ConversionHandle conversion = bUsable ? Conversions().Find(icc, source) : nullptr;
    if (conversion && !ConvertPixels(picture, source, *conversion)) return false;
    if (!conversion || !bTagged) {
        icc.clear();
        return true;
    }
    const std::vector<uint8_t>& srgb = SrgbProfileBytes(picture.IsGreyRamp());
    return AssignBytes(icc, srgb.data(), srgb.size());
}

}  // namespace pixmill
