// libheif, loaded when the first HEIF file is met rather than with the library: linked, it brings
// its encoders and decoders (x265, aom, dav1d, libde265) into every program that binds the
// library, about 10 ms at each start for pictures most conversions never see.
#pragma once

#include <libheif/heif.h>

namespace pixmill {

// The libheif functions the HEIF reader and the AVIF writer call, each by its name without
// "heif_".
#define PIXMILL_HEIF_FUNCTIONS(X)                  \
    X(check_filetype)                              \
    X(context_alloc)                               \
    X(context_free)                                \
    X(context_set_maximum_image_size_limit)        \
    X(context_read_from_memory_without_copy)       \
    X(context_get_primary_image_handle)            \
    X(image_handle_release)                        \
    X(image_handle_has_alpha_channel)              \
    X(image_handle_get_width)                      \
    X(image_handle_get_height)                     \
    X(image_handle_get_list_of_metadata_block_IDs) \
    X(image_handle_get_metadata_size)              \
    X(image_handle_get_metadata)                   \
    X(image_handle_get_color_profile_type)         \
    X(image_handle_get_raw_color_profile_size)     \
    X(image_handle_get_raw_color_profile)          \
    X(decoding_options_alloc)                      \
    X(decoding_options_free)                       \
    X(decode_image)                                \
    X(image_release)                               \
    X(image_get_plane_readonly)                    \
    X(image_get_bits_per_pixel_range)              \
    X(image_get_width)                             \
    X(image_get_height)                            \
    X(context_get_encoder_for_format)              \
    X(encoder_release)                             \
    X(encoder_set_lossy_quality)                   \
    X(encoder_set_lossless)                        \
    X(encoder_set_parameter_integer)               \
    X(encoder_set_parameter_string)                \
    X(image_create)                                \
    X(image_add_plane)                             \
    X(image_get_plane)                             \
    X(image_set_raw_color_profile)                 \
    X(image_set_nclx_color_profile)                \
    X(nclx_color_profile_alloc)                    \
    X(nclx_color_profile_free)                     \
    X(encoding_options_alloc)                      \
    X(encoding_options_free)                       \
    X(context_encode_image)                        \
    X(context_add_exif_metadata)                   \
    X(context_write)

struct HeifApi {
#define PIXMILL_HEIF_MEMBER(name) decltype(&heif_##name) name;
    PIXMILL_HEIF_FUNCTIONS(PIXMILL_HEIF_MEMBER)
#undef PIXMILL_HEIF_MEMBER
};

// libheif, loaded and initialised on the first call (from any thread) and released when the
// library is unloaded; nullptr when it is not installed, and HEIF files are then not pictures.
const HeifApi* Heif();

}  // namespace pixmill
