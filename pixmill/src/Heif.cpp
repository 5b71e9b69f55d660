// HEIF pictures (HEIC and AVIF) through libheif, read only. The primary image is decoded with
// libheif's own transformations (rotation, mirroring, cropping) applied, so it arrives upright;
// its EXIF orientation is therefore not applied a second time.
#include <cstring>
#include <memory>
#include <vector>

#include "Codecs.h"
#include "Guarded.h"
#include "HeifLibrary.h"
#include "PhotoMetadata.h"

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
        uint8_t* out = picture.RowFromTop(y);
        for (int32_t x = 0; x < picture.Width(); ++x, in += bytes, out += bytes) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            if (bytes == 4) out[3] = in[3];
        }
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

}  // namespace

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
