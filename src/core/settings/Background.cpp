/*
 * Converts the background colour between "#RRGGBB" text and a 0xRRGGBB number, and stores it in
 * AppSettings under the settings lock.
 */
#include "settings/Background.h"

#include <cstdio>

#include "settings/AppSettings.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<uint32_t> ParseBackground(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    uint32_t nRgb = 0;
    for (const char c : text.substr(1)) {
        const int nDigit = HexDigit(c);
        if (nDigit < 0) return std::nullopt;
        // Each digit moves the earlier ones up four bits: "1A" gives 0x1, then 0x1A.
        nRgb = nRgb << 4 | static_cast<uint32_t>(nDigit);
    }
    return nRgb;
}

std::string BackgroundName(uint32_t nRgb) {
    char szName[8];
    // The mask limits the number to six digits, which with "#" and the terminator exactly fill the
    // eight bytes.
    std::snprintf(szName, sizeof szName, "#%06X", static_cast<unsigned>(nRgb & 0xFFFFFF));
    return szName;
}

void StoreBackground(uint32_t nRgb) {
    const auto lock = LockAppSettings();
    AppSettings.Background = nRgb & 0xFFFFFF;
}
