// libexif blocks that keep their tags and values as they are given or loaded. By default libexif
// rewrites a block as it loads or saves it: it adds the tags it counts as mandatory and changes
// values it finds out of range, which would change a camera's block and make test blocks other
// than the tests write them. Header-only, so that the programs that make blocks for tests and
// benchmarks use it too.
#pragma once

#include <libexif/exif-data.h>

namespace pixmill {

// libexif's rewriting option: bit 1 of a block's options (a value fixed by libexif's ABI).
inline constexpr auto kExifRewriteOption = static_cast<ExifDataOption>(1 << 1);

// A new, empty block with the rewriting off; null when memory is short.
inline ExifData* NewExifDataAsGiven() {
    ExifData* data = exif_data_new();
    if (data) exif_data_unset_option(data, kExifRewriteOption);
    return data;
}

}  // namespace pixmill
