// HEIF pictures through libheif: HEIC and AVIF read, AVIF written. The primary image is decoded
// with libheif's own transformations (rotation, mirroring, cropping) applied, so it arrives
// upright; its EXIF orientation is therefore not applied a second time. Written: AV1 through
// libheif's aom encoder, lossy at the flag's quality (4:2:0, 4:4:4 from kFullChromaQuality),
// lossless at 100, with alpha when a 32-bit picture carries one, and the colour profile and the
// camera information the picture keeps.
#include <cstring>
#include <memory>
#include <vector>

#include "Codecs.h"
#include "Exif.h"
#include "Guarded.h"
#include "HeifLibrary.h"
#include "LastError.h"
#include "PhotoMetadata.h"
#include "PixelRows.h"

namespace pixmill {
namespace {

// The longest side libheif may make; with 4 bytes a pixel a square of it fills the pixel limit.
constexpr int kMaxSide = 16384;

struct ContextFree {
    void operator()(heif_context* context) const { Heif()->context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { Heif()->image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(const heif_image* image) const { Heif()->image_release(image); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* options) const {
        Heif()->decoding_options_free(options);
    }
};
using ContextPtr = std::unique_ptr<heif_context, ContextFree>;
using HandlePtr = std::unique_ptr<heif_image_handle, HandleRelease>;
using ImagePtr = std::unique_ptr<const heif_image, ImageRelease>;

// A refusal by libheif's own size limits is recorded as too large; other errors are left to the
// caller, which takes the file as damaged.
bool Succeeded(const heif_error& error) {
    if (error.subcode == heif_suberror_Security_limit_exceeded) SetLastError(NB_ERROR_TOO_LARGE);
    return error.code == heif_error_Ok;
}

// The first EXIF block. HEIF stores it behind a 4-byte offset to its TIFF header.
void CopyExif(const heif_image_handle* handle, std::vector<uint8_t>& exif) {
    heif_item_id id = 0;
    if (Heif()->image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) != 1) return;
    const size_t size = Heif()->image_handle_get_metadata_size(handle, id);
    if (size <= 4) return;
    std::vector<uint8_t> block(size);
    if (!Succeeded(Heif()->image_handle_get_metadata(handle, id, block.data()))) return;
    const uint32_t offset =
        uint32_t{block[0]} << 24 | uint32_t{block[1]} << 16 | uint32_t{block[2]} << 8 | block[3];
    if (offset >= size - 4) return;
    exif.assign(block.begin() + 4 + offset, block.end());
}

// A profile given as ICC bytes; colour given as code points (nclx) has no ICC form.
void CopyProfile(const heif_image_handle* handle, std::vector<uint8_t>& icc) {
    const heif_color_profile_type type = Heif()->image_handle_get_color_profile_type(handle);
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC) return;
    std::vector<uint8_t> profile(Heif()->image_handle_get_raw_color_profile_size(handle));
    if (profile.empty() ||
        !Succeeded(Heif()->image_handle_get_raw_color_profile(handle, profile.data()))) {
        return;
    }
    icc = std::move(profile);
}

ImagePtr DecodeRgb(heif_image_handle* handle, bool alpha) {
    std::unique_ptr<heif_decoding_options, OptionsFree> options(Heif()->decoding_options_alloc());
    if (!options) return nullptr;
    options->convert_hdr_to_8bit = 1;
    options->strict_decoding = 1;
    // AV1 through libaom: libheif's dav1d decoder leaks what it decoded of a corrupt frame. HEVC
    // pictures still go to libde265, the only decoder that takes them.
    options->decoder_id = "aom";
    heif_image* image = nullptr;
    const heif_error error = Heif()->decode_image(
        handle, &image, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    ImagePtr owned(image);
    return Succeeded(error) ? std::move(owned) : nullptr;
}

// Red, green, blue (and alpha) rows into the picture's blue, green, red (and alpha) pixels.
bool CopyPixels(const heif_image* image, Picture& picture) {
    const heif_channel channel = heif_channel_interleaved;
    int stride = 0;
    const uint8_t* plane = Heif()->image_get_plane_readonly(image, channel, &stride);
    if (!plane || stride <= 0 || Heif()->image_get_bits_per_pixel_range(image, channel) != 8 ||
        Heif()->image_get_width(image, channel) != picture.Width() ||
        Heif()->image_get_height(image, channel) != picture.Height()) {
        return false;
    }
    const size_t bytes = picture.BitsPerPixel() / 8u;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* in = plane + static_cast<size_t>(y) * static_cast<size_t>(stride);
        CopySwappingRedAndBlue(in, picture.RowFromTop(y), picture.Width(), bytes);
    }
    return true;
}

// The file's structure read by libheif, without decoding any image; its primary image's handle.
struct PrimaryImage {
    ContextPtr context;
    HandlePtr handle;
};

bool OpenPrimary(ByteSpan file, PrimaryImage& primary) {
    primary.context.reset(Heif()->context_alloc());
    if (!primary.context) return false;
    heif_context* context = primary.context.get();
    Heif()->context_set_maximum_image_size_limit(context, kMaxSide);
    if (!Succeeded(Heif()->context_read_from_memory_without_copy(context, file.data, file.size,
                                                                 nullptr))) {
        return false;
    }
    heif_image_handle* rawHandle = nullptr;
    if (!Succeeded(Heif()->context_get_primary_image_handle(context, &rawHandle))) return false;
    primary.handle.reset(rawHandle);
    return true;
}

// The primary image's size, upright, and its depth; false beyond the sides libheif may make or
// the pixel limit.
bool PrimaryShape(const heif_image_handle* handle, PictureShape& shape) {
    shape.width = Heif()->image_handle_get_width(handle);
    shape.height = Heif()->image_handle_get_height(handle);
    shape.bitsPerPixel = Heif()->image_handle_has_alpha_channel(handle) ? 32 : 24;
    if (shape.width <= 0 || shape.height <= 0) return false;
    if (shape.width > kMaxSide || shape.height > kMaxSide) return Failed(NB_ERROR_TOO_LARGE);
    return WithinPixelLimit(shape.width, shape.height, shape.bitsPerPixel);
}

bool DecodePrimary(ByteSpan file, Picture& out) {
    PrimaryImage primary;
    PictureShape shape;
    if (!OpenPrimary(file, primary) || !PrimaryShape(primary.handle.get(), shape)) return false;
    heif_image_handle* handle = primary.handle.get();
    const bool alpha = shape.bitsPerPixel == 32;
    Picture picture;
    // Refused by PrimaryShape, by the pixel limit, before libheif decodes anything.
    if (!picture.MakeUnfilled(shape)) return false;
    const ImagePtr image = DecodeRgb(handle, alpha);
    if (!image || !CopyPixels(image.get(), picture)) return false;

    PictureMetadata found;
    CopyProfile(handle, found.icc);
    CopyExif(handle, found.exif);
    if (!KeepPhotoMetadata(picture, found, false)) return false;
    out = std::move(picture);
    return true;
}

// ---- writing ----

constexpr int32_t kLosslessQuality = 100;
// From this quality up the colour planes keep their full resolution: 4:2:0's halved colour
// shows on red edges and fine coloured text, which copies this good are meant to keep.
constexpr int32_t kFullChromaQuality = 90;
// libaom's slowest speed is 0 and its fastest sensible one for stills 9: effort runs the other
// way.
constexpr int kFastestAomSpeed = 9;

struct EncoderRelease {
    void operator()(heif_encoder* encoder) const { Heif()->encoder_release(encoder); }
};
struct EncodingOptionsFree {
    void operator()(heif_encoding_options* options) const {
        Heif()->encoding_options_free(options);
    }
};
struct NclxFree {
    void operator()(heif_color_profile_nclx* nclx) const { Heif()->nclx_color_profile_free(nclx); }
};
using EncoderPtr = std::unique_ptr<heif_encoder, EncoderRelease>;
using WritableImagePtr = std::unique_ptr<heif_image, ImageRelease>;

bool Failed(const heif_error& error) {
    if (error.code == heif_error_Memory_allocation_error) SetLastError(NB_ERROR_TOO_LARGE);
    return error.code != heif_error_Ok;
}

EncoderPtr MakeAv1Encoder(heif_context* context, EncoderChoice choice) {
    heif_encoder* raw = nullptr;
    if (Failed(Heif()->context_get_encoder_for_format(context, heif_compression_AV1, &raw)))
        return nullptr;
    EncoderPtr encoder(raw);
    const bool bLossless = choice.quality == kLosslessQuality;
    const bool bFullChroma = bLossless || choice.quality >= kFullChromaQuality;
    const bool bConfigured =
        !Failed(Heif()->encoder_set_parameter_integer(encoder.get(), "speed",
                                                      kFastestAomSpeed - choice.effort)) &&
        !Failed(
            Heif()->encoder_set_parameter_integer(encoder.get(), "threads", NB_ENCODER_THREADS)) &&
        !Failed(Heif()->encoder_set_parameter_string(encoder.get(), "chroma",
                                                     bFullChroma ? "444" : "420")) &&
        (choice.quality < 0 ||
         !Failed(bLossless ? Heif()->encoder_set_lossless(encoder.get(), 1)
                           : Heif()->encoder_set_lossy_quality(encoder.get(), choice.quality)));
    return bConfigured ? std::move(encoder) : nullptr;
}

// The picture's pixels as interleaved red, green, blue (and alpha) rows.
WritableImagePtr MakeRgbImage(const Picture& picture, bool bAlpha) {
    heif_image* raw = nullptr;
    if (Failed(Heif()->image_create(
            picture.Width(), picture.Height(), heif_colorspace_RGB,
            bAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &raw))) {
        return nullptr;
    }
    WritableImagePtr image(raw);
    const heif_channel channel = heif_channel_interleaved;
    if (Failed(Heif()->image_add_plane(image.get(), channel, picture.Width(), picture.Height(), 8)))
        return nullptr;
    int stride = 0;
    uint8_t* plane = Heif()->image_get_plane(image.get(), channel, &stride);
    if (!plane) return nullptr;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* out = plane + static_cast<size_t>(y) * static_cast<size_t>(stride);
        if (bAlpha) {
            CopySwappingRedAndBlue(picture.RowFromTop(y), out, picture.Width(), 4);
        } else {
            ReadRgbRow(picture, y, out);
        }
    }
    return image;
}

// Full-range code points; lossless coding also keeps red, green and blue as they are (identity
// matrix), which the decoder learns from the same box.
bool SetColourCodes(heif_image* image, bool bLossless) {
    std::unique_ptr<heif_color_profile_nclx, NclxFree> nclx(Heif()->nclx_color_profile_alloc());
    if (!nclx) return false;
    nclx->full_range_flag = 1;
    if (bLossless) nclx->matrix_coefficients = heif_matrix_coefficients_RGB_GBR;
    return !Failed(Heif()->image_set_nclx_color_profile(image, nclx.get()));
}

heif_error WriteToStream(heif_context*, const void* data, size_t size, void* userdata) {
    auto* stream = static_cast<std::FILE*>(userdata);
    if (std::fwrite(data, 1, size, stream) == size)
        return {heif_error_Ok, heif_suberror_Unspecified, ""};
    return {heif_error_Encoding_error, heif_suberror_Cannot_write_output_data, "write failed"};
}

bool EncodeAvif(const Picture& picture, std::FILE* stream, EncoderChoice choice) {
    PictureMetadata chosen;
    if (!MetadataForCopy(picture, false, SIZE_MAX, chosen)) return false;
    ContextPtr context(Heif()->context_alloc());
    if (!context) return false;
    const EncoderPtr encoder = MakeAv1Encoder(context.get(), choice);
    const WritableImagePtr image = MakeRgbImage(picture, CarriesAlpha(picture));
    if (!encoder || !image || !SetColourCodes(image.get(), choice.quality == kLosslessQuality))
        return false;
    if (!chosen.icc.empty() && Failed(Heif()->image_set_raw_color_profile(
                                   image.get(), "prof", chosen.icc.data(), chosen.icc.size()))) {
        return false;
    }
    std::unique_ptr<heif_encoding_options, EncodingOptionsFree> options(
        Heif()->encoding_options_alloc());
    if (!options) return false;
    // The code points say how the pixels were coded, the profile what colours they are.
    options->save_two_colr_boxes_when_ICC_and_nclx_available = 1;
    heif_image_handle* rawHandle = nullptr;
    if (Failed(Heif()->context_encode_image(context.get(), image.get(), encoder.get(),
                                            options.get(), &rawHandle))) {
        return false;
    }
    HandlePtr handle(rawHandle);
    // HEIF's EXIF item holds the TIFF-structured data; libheif puts the offset before it.
    if (chosen.exif.size() > sizeof kExifHeader &&
        Failed(Heif()->context_add_exif_metadata(
            context.get(), handle.get(), chosen.exif.data() + sizeof kExifHeader,
            static_cast<int>(chosen.exif.size() - sizeof kExifHeader)))) {
        return false;
    }
    heif_writer writer{1, WriteToStream};
    return !Failed(Heif()->context_write(context.get(), &writer, stream));
}

}  // namespace

bool CanWriteAvif() {
    if (!Heif()) return false;
    return Guarded<bool>([] {
        ContextPtr context(Heif()->context_alloc());
        heif_encoder* raw = nullptr;
        if (!context || Failed(Heif()->context_get_encoder_for_format(
                            context.get(), heif_compression_AV1, &raw))) {
            return false;
        }
        EncoderPtr encoder(raw);
        return true;
    });
}

bool WriteAvif(const Picture& picture, std::FILE* stream, int32_t nFlag) {
    if (picture.IsEmpty() || !stream || !Heif()) return false;
    return Guarded<bool>([&] { return EncodeAvif(picture, stream, SplitEncoderFlag(nFlag)); });
}

bool LooksLikeHeif(ByteSpan file) {
    if (!file.data || file.size < 12 || file.size > INT32_MAX) return false;
    // libheif is loaded for files that start like one only. Any brand libheif knows is tried:
    // it answers only "maybe" for the general brand mif1, which a decode then settles.
    if (std::memcmp(file.data + 4, "ftyp", 4) != 0 || !Heif()) return false;
    return Heif()->check_filetype(file.data, static_cast<int>(file.size)) != heif_filetype_no;
}

bool ReadHeifHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    if (!LooksLikeHeif(file)) return false;
    return Guarded<bool>([&] {
        PrimaryImage primary;
        PictureShape shape;
        if (!OpenPrimary(file, primary) || !PrimaryShape(primary.handle.get(), shape)) return false;
        width = shape.width;
        height = shape.height;
        return true;
    });
}

bool ReadHeif(ByteSpan file, Picture& out) {
    if (!LooksLikeHeif(file)) return false;
    return Guarded<bool>([&] { return DecodePrimary(file, out); });
}

}  // namespace pixmill
