#include "PixelBlock.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdlib>

namespace pixmill {

namespace {

// Poisoned bytes kept on each side of a mapped block under AddressSanitizer.
constexpr size_t kGuardBytes = kUnderAddressSanitizer ? kHugePage : 0;

size_t RoundUp(size_t value, size_t unit) {
    return (value + unit - 1) / unit * unit;
}

// Anonymous mappings come zero-filled, page by page as they are first touched.
PixelBlock MapHugeAligned(size_t bytes) {
    const size_t length = RoundUp(bytes, kHugePage);
    const size_t total = length + kHugePage + 2 * kGuardBytes;
    void* mapped = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return PixelBlock();
    auto* raw = static_cast<uint8_t*>(mapped);
    auto* aligned = reinterpret_cast<uint8_t*>(
        RoundUp(reinterpret_cast<uintptr_t>(raw) + kGuardBytes, kHugePage));
    const size_t head = static_cast<size_t>(aligned - raw);
    madvise(aligned, length, MADV_HUGEPAGE);  // advice only: failure changes nothing
    if (kGuardBytes) {
        ASAN_POISON_MEMORY_REGION(raw, head);
        ASAN_POISON_MEMORY_REGION(aligned + bytes, total - head - bytes);
        return PixelBlock(aligned, BlockDeleter(total, head));
    }
    // Trim the mapping to the aligned start and a whole number of huge pages.
    if (head) munmap(raw, head);
    if (total - head - length) munmap(aligned + length, total - head - length);
    return PixelBlock(aligned, BlockDeleter(length, 0));
}

}  // namespace

void BlockDeleter::operator()(uint8_t* p) const {
    if (!m_mappedBytes) return std::free(p);
    uint8_t* start = p - m_headBytes;
    ASAN_UNPOISON_MEMORY_REGION(start, m_mappedBytes);
    munmap(start, m_mappedBytes);
}

PixelBlock AllocateZeroedBlock(size_t bytes) {
    if (bytes >= kMappedFrom && kMapsLargeBlocks) return MapHugeAligned(bytes);
    return PixelBlock(static_cast<uint8_t*>(std::calloc(bytes, 1)));
}

PixelBlock AllocateUnfilledBlock(size_t bytes) {
    if (bytes >= kMappedFrom && kMapsLargeBlocks) return MapHugeAligned(bytes);
    return PixelBlock(static_cast<uint8_t*>(std::malloc(bytes)));
}

}  // namespace pixmill
