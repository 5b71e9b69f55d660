// JPEG XL pictures through libjxl. Read: the bare codestream and the container, lossy or
// lossless, with or without alpha; of an animation, the first frame. The decoder turns the
// pixels upright by the header's orientation, so the EXIF orientation is not applied again.
// Lossy (XYB) pixels come as sRGB, and a profile is kept only for pixels coded in it. Written:
// lossy at the flag's quality (a distance, as libjxl's own cjxl maps it), lossless at 100, with
// alpha when a 32-bit picture carries one, and the colour profile and the camera information the
// picture keeps. A JPEG file can be recompressed losslessly, with the data that gives it back
// byte for byte.
#include <jxl/decode.h>
#include <jxl/encode.h>
#include <jxl/thread_parallel_runner.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Codecs.h"
#include "Exif.h"
#include "Guarded.h"
#include "LastError.h"
#include "PhotoMetadata.h"
#include "PixelRows.h"
#include "pixmill.h"

namespace pixmill {
namespace {

constexpr uint8_t kCodestreamSignature[] = {0xFF, 0x0A};
constexpr uint8_t kContainerSignature[] = {0,   0,   0,    0x0C, 'J',  'X',
                                           'L', ' ', 0x0D, 0x0A, 0x87, 0x0A};

struct DecoderDestroy {
    void operator()(JxlDecoder* decoder) const { JxlDecoderDestroy(decoder); }
};
struct EncoderDestroy {
    void operator()(JxlEncoder* encoder) const { JxlEncoderDestroy(encoder); }
};
struct RunnerDestroy {
    void operator()(void* runner) const { JxlThreadParallelRunnerDestroy(runner); }
};
using DecoderPtr = std::unique_ptr<JxlDecoder, DecoderDestroy>;
using EncoderPtr = std::unique_ptr<JxlEncoder, EncoderDestroy>;
using RunnerPtr = std::unique_ptr<void, RunnerDestroy>;

bool StartsWith(ByteSpan file, const uint8_t* signature, size_t length) {
    return file.size >= length && std::memcmp(file.data, signature, length) == 0;
}

// The box's TIFF-structured data follows a 4-byte offset to its header.
void KeepExifBox(const std::vector<uint8_t>& box, std::vector<uint8_t>& exif) {
    if (box.size() <= 4) return;
    const uint32_t offset =
        uint32_t{box[0]} << 24 | uint32_t{box[1]} << 16 | uint32_t{box[2]} << 8 | box[3];
    if (offset >= box.size() - 4) return;
    exif.assign(box.begin() + 4 + offset, box.end());
}

bool IsSrgb(const JxlColorEncoding& colour) {
    return colour.color_space == JXL_COLOR_SPACE_RGB && colour.white_point == JXL_WHITE_POINT_D65 &&
           colour.primaries == JXL_PRIMARIES_SRGB &&
           colour.transfer_function == JXL_TRANSFER_FUNCTION_SRGB;
}

// One decode: the state the events fill in.
class JxlReading {
public:
    explicit JxlReading(JxlDecoder* decoder) : m_decoder(decoder) {}

    bool Run(ByteSpan file, Picture& out) {
        const int events =
            JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE | JXL_DEC_BOX;
        if (JxlDecoderSubscribeEvents(m_decoder, events) != JXL_DEC_SUCCESS ||
            JxlDecoderSetDecompressBoxes(m_decoder, JXL_TRUE) != JXL_DEC_SUCCESS ||
            JxlDecoderSetInput(m_decoder, file.data, file.size) != JXL_DEC_SUCCESS) {
            return false;
        }
        JxlDecoderCloseInput(m_decoder);
        for (;;) {
            const JxlDecoderStatus status = JxlDecoderProcessInput(m_decoder);
            if (status == JXL_DEC_SUCCESS) break;
            if (!Handle(status)) return false;
        }
        FinishBox();
        if (!m_bDecoded || !KeepPhotoMetadata(m_picture, m_found, false)) return false;
        out = std::move(m_picture);
        return true;
    }

private:
    bool Handle(JxlDecoderStatus status) {
        switch (status) {
            case JXL_DEC_BASIC_INFO:
                return MakePicture();
            case JXL_DEC_COLOR_ENCODING:
                return ChooseColours();
            case JXL_DEC_NEED_IMAGE_OUT_BUFFER:
                // A second frame: the first one is the picture.
                return !m_bDecoded && SetOutput();
            case JXL_DEC_FULL_IMAGE:
                m_bDecoded = CopyPixels();
                return m_bDecoded;
            case JXL_DEC_BOX:
                return StartBox();
            case JXL_DEC_BOX_NEED_MORE_OUTPUT:
                return GrowBox();
            default:
                // An error, or input that ends before the picture does.
                return false;
        }
    }

    bool MakePicture() {
        if (JxlDecoderGetBasicInfo(m_decoder, &m_info) != JXL_DEC_SUCCESS) return false;
        if (m_info.xsize > INT32_MAX || m_info.ysize > INT32_MAX) return Failed(NB_ERROR_TOO_LARGE);
        // The decoder turns the picture, and gives the upright sides here.
        PictureShape shape;
        shape.width = static_cast<int32_t>(m_info.xsize);
        shape.height = static_cast<int32_t>(m_info.ysize);
        shape.bitsPerPixel = m_info.alpha_bits > 0 ? 32 : 24;
        // Refused here, by the pixel limit, before libjxl decodes anything.
        return m_picture.MakeUnfilled(shape);
    }

    // Pixels coded in the file's own colours keep its profile (none for sRGB); lossy pixels are
    // asked for as sRGB, which libjxl otherwise gives as linear light.
    bool ChooseColours() {
        JxlColorEncoding colour{};
        if (!m_info.uses_original_profile) {
            JxlColorEncodingSetToSRGB(&colour, m_info.num_color_channels == 1);
            return JxlDecoderSetPreferredColorProfile(m_decoder, &colour) == JXL_DEC_SUCCESS;
        }
        if (JxlDecoderGetColorAsEncodedProfile(m_decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                               &colour) == JXL_DEC_SUCCESS &&
            IsSrgb(colour)) {
            return true;
        }
        size_t size = 0;
        if (JxlDecoderGetICCProfileSize(m_decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &size) !=
            JXL_DEC_SUCCESS) {
            return false;
        }
        m_found.icc.resize(size);
        return JxlDecoderGetColorAsICCProfile(m_decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                              m_found.icc.data(), size) == JXL_DEC_SUCCESS;
    }

    JxlPixelFormat Format() const {
        return {m_picture.BitsPerPixel() == 32 ? 4u : 3u, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    }

    bool SetOutput() {
        const JxlPixelFormat format = Format();
        size_t size = 0;
        if (JxlDecoderImageOutBufferSize(m_decoder, &format, &size) != JXL_DEC_SUCCESS ||
            size !=
                static_cast<size_t>(m_picture.Width()) * m_picture.Height() * format.num_channels) {
            return false;
        }
        m_pixels.resize(size);
        return JxlDecoderSetImageOutBuffer(m_decoder, &format, m_pixels.data(), size) ==
               JXL_DEC_SUCCESS;
    }

    // Red, green, blue (and alpha) rows from the top into the picture's blue, green, red (and
    // alpha) pixels.
    bool CopyPixels() {
        if (m_pixels.empty()) return false;
        const size_t bytes = m_picture.BitsPerPixel() / 8u;
        const size_t rowBytes = bytes * static_cast<size_t>(m_picture.Width());
        for (int32_t y = 0; y < m_picture.Height(); ++y) {
            CopySwappingRedAndBlue(m_pixels.data() + rowBytes * static_cast<size_t>(y),
                                   m_picture.RowFromTop(y), m_picture.Width(), bytes);
        }
        m_pixels = {};
        return true;
    }

    // The first "Exif" box is kept; other boxes are passed over.
    bool StartBox() {
        FinishBox();
        JxlBoxType type;
        if (JxlDecoderGetBoxType(m_decoder, type, JXL_TRUE) != JXL_DEC_SUCCESS) return false;
        if (std::memcmp(type, "Exif", 4) != 0 || m_bExifSeen) return true;
        m_bExifSeen = true;
        m_box.resize(4096);
        m_bInBox = true;
        return JxlDecoderSetBoxBuffer(m_decoder, m_box.data(), m_box.size()) == JXL_DEC_SUCCESS;
    }

    bool GrowBox() {
        const size_t unused = JxlDecoderReleaseBoxBuffer(m_decoder);
        const size_t used = m_box.size() - unused;
        // No larger than the file could hold: an EXIF block is at most 64 KB in a JPEG.
        if (m_box.size() >= (size_t{1} << 26)) return false;
        m_box.resize(m_box.size() * 2);
        return JxlDecoderSetBoxBuffer(m_decoder, m_box.data() + used, m_box.size() - used) ==
               JXL_DEC_SUCCESS;
    }

    void FinishBox() {
        if (!m_bInBox) return;
        m_bInBox = false;
        m_box.resize(m_box.size() - JxlDecoderReleaseBoxBuffer(m_decoder));
        KeepExifBox(m_box, m_found.exif);
        m_box = {};
    }

    JxlDecoder* m_decoder;
    JxlBasicInfo m_info{};
    Picture m_picture;
    PictureMetadata m_found;
    std::vector<uint8_t> m_pixels;
    std::vector<uint8_t> m_box;
    bool m_bInBox = false;
    bool m_bExifSeen = false;
    bool m_bDecoded = false;
};

bool DecodeJxl(ByteSpan file, Picture& out) {
    DecoderPtr decoder(JxlDecoderCreate(nullptr));
    if (!decoder) return Failed(NB_ERROR_TOO_LARGE);
    return JxlReading(decoder.get()).Run(file, out);
}

// ---- writing ----

constexpr int32_t kLosslessQuality = 100;
// libjxl's efforts run from 1 (fastest) to 9; the largest distance it takes is 25.
constexpr int kFastestJxlEffort = 1;
constexpr int kSlowestJxlEffort = 9;
constexpr float kLargestDistance = 25.0f;
// Distance 1, visually lossless, is libjxl's default.
constexpr float kDefaultDistance = 1.0f;

// cjxl's quality scale: linear from distance 0.1 at 100 to 6.4 at 30, then steeper.
float DistanceOf(int32_t nQuality) {
    if (nQuality < 0) return kDefaultDistance;
    const float quality = static_cast<float>(nQuality);
    const float distance = nQuality >= 30 ? 0.1f + (100.0f - quality) * 0.09f
                                          : 6.4f + std::pow(2.5f, (30.0f - quality) / 5.0f) / 6.25f;
    return std::min(distance, kLargestDistance);
}

int JxlEffortOf(int32_t nEffort) {
    return kFastestJxlEffort +
           (nEffort * (kSlowestJxlEffort - kFastestJxlEffort) + 4) / NB_MAX_EFFORT;
}

EncoderPtr MakeEncoder(RunnerPtr& runner) {
    EncoderPtr encoder(JxlEncoderCreate(nullptr));
    runner.reset(JxlThreadParallelRunnerCreate(nullptr, NB_ENCODER_THREADS));
    if (!encoder || !runner ||
        JxlEncoderSetParallelRunner(encoder.get(), JxlThreadParallelRunner, runner.get()) !=
            JXL_ENC_SUCCESS) {
        return nullptr;
    }
    return encoder;
}

JxlEncoderFrameSettings* MakeFrameSettings(JxlEncoder* encoder, EncoderChoice choice) {
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
    if (!settings ||
        JxlEncoderFrameSettingsSetOption(settings, JXL_ENC_FRAME_SETTING_EFFORT,
                                         JxlEffortOf(choice.effort)) != JXL_ENC_SUCCESS) {
        return nullptr;
    }
    const JxlEncoderStatus status =
        choice.quality == kLosslessQuality
            ? JxlEncoderSetFrameLossless(settings, JXL_TRUE)
            : JxlEncoderSetFrameDistance(settings, DistanceOf(choice.quality));
    return status == JXL_ENC_SUCCESS ? settings : nullptr;
}

// The camera information in an "Exif" box (in a container), before the codestream.
bool AddExifBox(JxlEncoder* encoder, const std::vector<uint8_t>& exif) {
    if (exif.size() <= sizeof kExifHeader) return true;
    std::vector<uint8_t> box(4, 0);  // the TIFF header follows at once
    box.insert(box.end(), exif.begin() + sizeof kExifHeader, exif.end());
    return JxlEncoderUseContainer(encoder, JXL_TRUE) == JXL_ENC_SUCCESS &&
           JxlEncoderUseBoxes(encoder) == JXL_ENC_SUCCESS &&
           JxlEncoderAddBox(encoder, "Exif", box.data(), box.size(), JXL_FALSE) == JXL_ENC_SUCCESS;
}

// The given profile, or sRGB. False when libjxl refuses the profile.
bool SetColours(JxlEncoder* encoder, const std::vector<uint8_t>& icc) {
    if (!icc.empty())
        return JxlEncoderSetICCProfile(encoder, icc.data(), icc.size()) == JXL_ENC_SUCCESS;
    JxlColorEncoding srgb{};
    JxlColorEncodingSetToSRGB(&srgb, JXL_FALSE);
    return JxlEncoderSetColorEncoding(encoder, &srgb) == JXL_ENC_SUCCESS;
}

// Red, green, blue (and alpha) rows from the top.
std::vector<uint8_t> InterleavedRows(const Picture& picture, bool bAlpha) {
    const size_t channels = bAlpha ? 4 : 3;
    const size_t width = static_cast<size_t>(picture.Width());
    std::vector<uint8_t> pixels(width * picture.Height() * channels);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* out = pixels.data() + width * channels * static_cast<size_t>(y);
        if (bAlpha) {
            CopySwappingRedAndBlue(picture.RowFromTop(y), out, picture.Width(), 4);
        } else {
            ReadRgbRow(picture, y, out);
        }
    }
    return pixels;
}

// Everything the encoder makes, into the stream.
bool WriteOutput(JxlEncoder* encoder, std::FILE* stream) {
    std::vector<uint8_t> chunk(1 << 16);
    for (;;) {
        uint8_t* next = chunk.data();
        size_t avail = chunk.size();
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder, &next, &avail);
        const size_t made = chunk.size() - avail;
        if (std::fwrite(chunk.data(), 1, made, stream) != made) return false;
        if (status == JXL_ENC_SUCCESS) return true;
        if (status != JXL_ENC_NEED_MORE_OUTPUT) return false;
    }
}

struct EncodeJob {
    const Picture& picture;
    EncoderChoice choice;
    const PictureMetadata& chosen;
};

// False also when libjxl refuses the profile (ProfileRefused then tells).
bool EncodePixels(const EncodeJob& job, std::FILE* stream, bool& bProfileRefused) {
    RunnerPtr runner;
    const EncoderPtr encoder = MakeEncoder(runner);
    if (!encoder || !AddExifBox(encoder.get(), job.chosen.exif)) return false;
    const bool bAlpha = CarriesAlpha(job.picture);
    const bool bLossless = job.choice.quality == kLosslessQuality;
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = static_cast<uint32_t>(job.picture.Width());
    info.ysize = static_cast<uint32_t>(job.picture.Height());
    info.bits_per_sample = 8;
    info.num_color_channels = 3;
    info.alpha_bits = bAlpha ? 8 : 0;
    info.num_extra_channels = bAlpha ? 1 : 0;
    // Lossless coding keeps the pixels' own colours; lossy coding works in XYB.
    info.uses_original_profile = bLossless ? JXL_TRUE : JXL_FALSE;
    if (JxlEncoderSetBasicInfo(encoder.get(), &info) != JXL_ENC_SUCCESS) return false;
    if (!SetColours(encoder.get(), job.chosen.icc)) {
        bProfileRefused = !job.chosen.icc.empty();
        return false;
    }
    JxlEncoderCloseBoxes(encoder.get());
    JxlEncoderFrameSettings* settings = MakeFrameSettings(encoder.get(), job.choice);
    if (!settings) return false;
    const std::vector<uint8_t> pixels = InterleavedRows(job.picture, bAlpha);
    const JxlPixelFormat format{bAlpha ? 4u : 3u, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    if (JxlEncoderAddImageFrame(settings, &format, pixels.data(), pixels.size()) !=
        JXL_ENC_SUCCESS) {
        return false;
    }
    JxlEncoderCloseInput(encoder.get());
    return WriteOutput(encoder.get(), stream);
}

bool EncodeJxl(const Picture& picture, std::FILE* stream, EncoderChoice choice) {
    PictureMetadata chosen;
    if (!MetadataForCopy(picture, false, SIZE_MAX, chosen)) return false;
    bool bProfileRefused = false;
    if (EncodePixels({picture, choice, chosen}, stream, bProfileRefused)) return true;
    // A profile libjxl cannot parse describes no colours it could keep: written as sRGB, as a
    // profile that does not fit is left out of any copy. Nothing was written before the refusal.
    if (!bProfileRefused) return false;
    chosen.icc.clear();
    return EncodePixels({picture, choice, chosen}, stream, bProfileRefused);
}

bool RecompressJpeg(ByteSpan jpeg, std::FILE* stream, int32_t nEffort) {
    RunnerPtr runner;
    const EncoderPtr encoder = MakeEncoder(runner);
    if (!encoder || JxlEncoderUseContainer(encoder.get(), JXL_TRUE) != JXL_ENC_SUCCESS ||
        JxlEncoderStoreJPEGMetadata(encoder.get(), JXL_TRUE) != JXL_ENC_SUCCESS) {
        return false;
    }
    JxlEncoderFrameSettings* settings =
        MakeFrameSettings(encoder.get(), EncoderChoice{kLosslessQuality, nEffort});
    if (!settings || JxlEncoderAddJPEGFrame(settings, jpeg.data, jpeg.size) != JXL_ENC_SUCCESS) {
        return Failed(NB_ERROR_NOT_PICTURE);
    }
    JxlEncoderCloseInput(encoder.get());
    return WriteOutput(encoder.get(), stream);
}

}  // namespace

bool LooksLikeJxl(ByteSpan file) {
    if (!file.data) return false;
    return StartsWith(file, kCodestreamSignature, sizeof kCodestreamSignature) ||
           StartsWith(file, kContainerSignature, sizeof kContainerSignature);
}

bool ReadJxl(ByteSpan file, Picture& out) {
    if (!LooksLikeJxl(file)) return false;
    return Guarded<bool>([&] { return DecodeJxl(file, out); });
}

bool WriteJxl(const Picture& picture, std::FILE* stream, int32_t nFlag) {
    if (picture.IsEmpty() || !stream) return false;
    return Guarded<bool>([&] { return EncodeJxl(picture, stream, SplitEncoderFlag(nFlag)); });
}

bool WriteJxlFromJpeg(ByteSpan jpeg, std::FILE* stream, int32_t nEffort) {
    if (!jpeg.data || !IsJpegData(jpeg) || !stream) return false;
    return Guarded<bool>([&] { return RecompressJpeg(jpeg, stream, nEffort); });
}

}  // namespace pixmill
