#include "PixelBlock.h"

#include <sys/mman.h>

#include <cstdlib>

namespace pixmill {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kMappedFrom = size_t{8} << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

size_t RoundUp(size_t value, size_t unit) {
    return (value + unit - 1) / unit * unit;
}

// Anonymous mappings come zero-filled, page by page as they are first touched.
PixelBlock MapHugeAligned(size_t bytes) {
    const size_t length = RoundUp(bytes, kHugePage);
    void* mapped = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return PixelBlock();
    // Trim the mapping to a 2 MiB aligned start and a whole number of huge pages.
    auto* raw = static_cast<uint8_t*>(mapped);
    auto* aligned =
        reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(raw), kHugePage));
    const size_t head = static_cast<size_t>(aligned - raw);
    if (head) munmap(raw, head);
    if (kHugePage - head) munmap(aligned + length, kHugePage - head);
    madvise(aligned, length, MADV_HUGEPAGE);  // advice only: failure changes nothing
    return PixelBlock(aligned, BlockDeleter(length));
}

}  // namespace

void BlockDeleter::operator()(uint8_t* p) const {
    if (m_mappedBytes)
        munmap(p, m_mappedBytes);
    else
        std::free(p);
}

PixelBlock AllocateZeroedBlock(size_t bytes) {
    // Under AddressSanitizer every block stays a heap block so that overruns are caught.
    if (bytes >= kMappedFrom && !kUnderAddressSanitizer) return MapHugeAligned(bytes);
    return PixelBlock(static_cast<uint8_t*>(std::calloc(bytes, 1)));
}

PixelBlock AllocateUnfilledBlock(size_t bytes) {
    if (bytes >= kMappedFrom && !kUnderAddressSanitizer) return MapHugeAligned(bytes);
    return PixelBlock(static_cast<uint8_t*>(std::malloc(bytes)));
}

}  // namespace pixmill
