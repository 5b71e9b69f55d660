// Zero-filled memory for pixel blocks. Large blocks are mapped on 2 MiB boundaries and offered
// to the kernel for huge pages: a 12-megapixel picture then costs a few dozen page faults to
// fill and to release instead of thousands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace pixmill {

class BlockDeleter {
public:
    BlockDeleter() = default;
    explicit BlockDeleter(size_t mappedBytes) : m_mappedBytes(mappedBytes) {}
    void operator()(uint8_t* p) const;

private:
    size_t m_mappedBytes = 0;  // 0: the block came from calloc
};

using PixelBlock = std::unique_ptr<uint8_t, BlockDeleter>;

// Null when memory is short.
PixelBlock AllocateZeroedBlock(size_t bytes);
// The same without the zero fill of small blocks (large ones come zeroed anyway): for callers
// that write every byte.
PixelBlock AllocateUnfilledBlock(size_t bytes);

}  // namespace pixmill
