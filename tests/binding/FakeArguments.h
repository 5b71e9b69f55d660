// The arguments the binding tests pass through the forwarders, and what the fake library
// answers when it receives exactly them: 100 plus the export's table entry.
#pragma once

#include <cstdint>
#include <cstring>

#include "pixmill.h"

namespace fake {

inline const char kPath[] = "fake-path";
inline NbDC* const kDC = reinterpret_cast<NbDC*>(uintptr_t{0xD0});
inline ImageObject* const kImage = reinterpret_cast<ImageObject*>(uintptr_t{0x1A});
inline ImageObject* const kTarget = reinterpret_cast<ImageObject*>(uintptr_t{0x1B});
constexpr int32_t kFlag = 9;
// What the fake writes through a size pointer.
constexpr int32_t kWidth = 11;
constexpr int32_t kHeight = 22;

constexpr intptr_t Answer(int entry) {
    return 100 + entry;
}

inline bool IsPath(const char* pszPath) {
    return pszPath && std::strcmp(pszPath, kPath) == 0;
}

// Rectangles pass as 1, 2, 3, 4 and, for a second one, 5, 6, 7, 8.
inline bool IsRect(int32_t a, int32_t b, int32_t c, int32_t d, int32_t first = 1) {
    return a == first && b == first + 1 && c == first + 2 && d == first + 3;
}

// The entries the fake library leaves out: NbImg_GetImageFileSize, and the later additions
// (entries 20 and on), as a library from before them lacks them.
constexpr bool IsMissing(int entry) {
    return entry == 3 || entry > 19;
}

}  // namespace fake
