// Zero-filled memory for pixel blocks. Large blocks are mapped on 2 MiB boundaries and offered
// to the kernel for huge pages: a 12-megapixel picture then costs a few dozen page faults to
// fill and to release instead of thousands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace pixmill {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

#if defined(PIXMILL_MAPPED_UNDER_ASAN)
inline constexpr bool kMappedUnderAddressSanitizer = true;
#else
inline constexpr bool kMappedUnderAddressSanitizer = false;
#endif

// Blocks from this size on are mapped. Under AddressSanitizer they are heap blocks, whose edges
// it watches, unless the build maps them there too (VISTREL_ASAN_MAPPED_BLOCKS): a mapped block
// then keeps a poisoned huge page on each side, so a step outside it is reported all the same.
inline constexpr size_t kMappedFrom = size_t{8} << 20;
inline constexpr size_t kHugePage = size_t{2} << 20;
inline constexpr bool kMapsLargeBlocks = !kUnderAddressSanitizer || kMappedUnderAddressSanitizer;

class BlockDeleter {
public:
    BlockDeleter() = default;
    // The mapping starts headBytes before the block and is mappedBytes long.
    BlockDeleter(size_t mappedBytes, size_t headBytes)
        : m_mappedBytes(mappedBytes), m_headBytes(headBytes) {}
    void operator()(uint8_t* p) const;

private:
    size_t m_mappedBytes = 0;  // 0: the block came from calloc or malloc
    size_t m_headBytes = 0;
};

using PixelBlock = std::unique_ptr<uint8_t, BlockDeleter>;

// Null when memory is short.
PixelBlock AllocateZeroedBlock(size_t bytes);
// The same without the zero fill of small blocks (large ones come zeroed anyway): for callers
// that write every byte.
PixelBlock AllocateUnfilledBlock(size_t bytes);

}  // namespace pixmill
