// The background colour a copy in a format without alpha (JPEG, BMP, GIF) is laid over: the
// setting "Background", written "#RRGGBB".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr uint32_t kDefaultBackground = 0xFFFFFF;  // white

// 0xRRGGBB from "#RRGGBB", read without regard to case; none for any other text.
std::optional<uint32_t> ParseBackground(std::string_view text);
// "#RRGGBB" in capitals.
std::string BackgroundName(uint32_t nRgb);

// Stores the colour into AppSettings under the settings lock.
void StoreBackground(uint32_t nRgb);
