// Feeds arbitrary bytes to the PNG reader; what it accepts must write and read back with every
// pixel's colour unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzCodecs.h"
#include "PixelRows.h"

namespace {

bool SameColours(const pixmill::Picture& a, const pixmill::Picture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    std::vector<uint8_t> rowA(static_cast<size_t>(a.Width()) * 3);
    std::vector<uint8_t> rowB(rowA.size());
    for (int32_t y = 0; y < a.Height(); ++y) {
        pixmill::ReadRgbRow(a, y, rowA.data());
        pixmill::ReadRgbRow(b, y, rowB.data());
        if (rowA != rowB) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pixmill::Picture picture;
    if (!pixmill::ReadPng(pixmill::ByteSpan{data, size}, picture)) return 0;
    if (picture.PixelBytes() > codec_fuzz::kMaxRewriteBytes) return 0;
    pixmill::Picture again;
    codec_fuzz::RewriteAndReread(picture, pixmill::WritePng, pixmill::ReadPng, 0, again);
    if (!SameColours(picture, again)) std::abort();
    return 0;
}
