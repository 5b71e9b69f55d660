// Encoding a picture in memory at the highest quality whose file fits a size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Codecs.h"

namespace pixmill {

// Encoded bytes, owned (open_memstream's buffer).
class Encoding {
public:
    Encoding() = default;
    Encoding(const Encoding&) = delete;
    Encoding& operator=(const Encoding&) = delete;
    ~Encoding() { std::free(m_data); }
    void Swap(Encoding& other);

    const char* Data() const { return m_data; }
    int64_t Size() const { return static_cast<int64_t>(m_size); }

    // Replaces the bytes with the writer's encoding of the picture; false, with the thread's
    // last error set, when the writer or memory failed.
    bool Encode(const Picture& picture, WriteFn write, int32_t nFlag);

private:
    char* m_data = nullptr;
    size_t m_size = 0;
};

// The lowest quality a search goes down to.
inline constexpr int32_t kLowestSearchQuality = 10;
// The most encodings one search makes.
inline constexpr int kMaxSearchEncodings = 7;

// Encodes the picture at nQuality (0 to 100) when its file takes at most nMaxBytes; otherwise at
// the highest quality below it that fits, found by bisection of the bracket between
// kLowestSearchQuality and nQuality (split where the sizes at its ends place the limit), in at
// most kMaxSearchEncodings encodings; the lowest quality's encoding is taken when nothing fits
// (nQuality itself when it is lower). nChosen receives the quality of the encoding in out.
bool EncodeWithin(const Picture& picture, WriteFn write, int32_t nQuality, int64_t nMaxBytes,
                  Encoding& out, int32_t& nChosen);

}  // namespace pixmill
