/*
 * Turns each source's raw answer into a ColourScheme and then picks one of them. The readers share
 * no state and work only on the text or number passed in; Unknown is how they say that a source
 * has no opinion. DecideDesktopScheme expects their results in a DesktopSignals and passes over
 * the Unknown ones. The INI lookup returns views into the caller's text, so that text must outlive
 * what is found.
 */
#include "theme/DesktopScheme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace {

std::string_view Trimmed(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char, which a non-ASCII byte can be.
    // Carriage returns count as space, so CRLF files read the same.
    const auto bSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && bSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && bSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The value of key in [section] of an INI text; the first one when the file repeats it.
std::optional<std::string_view> IniValue(std::string_view text, std::string_view section,
                                         std::string_view key) {
    bool bInSection = false;
    while (!text.empty()) {
        // A last line without a newline gives npos, cut here to the text's size; the second min
        // below then keeps remove_prefix within the text, so "a=1" removes 3 characters, not 4,
        // and the loop ends.
        const size_t nEnd = std::min(text.find('\n'), text.size());
        const std::string_view line = Trimmed(text.substr(0, nEnd));
        text.remove_prefix(std::min(nEnd + 1, text.size()));
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            bInSection = line.substr(1, line.size() - 2) == section;
            continue;
        }
        const size_t nEquals = line.find('=');
        if (!bInSection || nEquals == std::string_view::npos) continue;
        // Only the first '=' divides the line, so a value may contain others.
        if (Trimmed(line.substr(0, nEquals)) == key) return Trimmed(line.substr(nEquals + 1));
    }
    return std::nullopt;
}

// "r,g,b" (KDE may add ",alpha"), each 0 to 255.
std::optional<SrgbColour> ParseKdeColour(std::string_view value) {
    std::array<int, 3> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        const size_t nComma = std::min(value.find(','), value.size());
        const std::string part(Trimmed(value.substr(0, nComma)));
        // At most three digits reach stoi, so it can neither throw nor overflow; signs are refused
        // too. With "10,20" the third part is empty and the whole value is refused.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(c); }))
            return std::nullopt;
        channels[i] = std::stoi(part);
        if (channels[i] > 255) return std::nullopt;
        value.remove_prefix(std::min(nComma + 1, value.size()));
    }
    return SrgbColour{uint8_t(channels[0]), uint8_t(channels[1]), uint8_t(channels[2])};
}

// The luminance at which black and white text stand out equally: a darker background wants
// light text, so the scheme it belongs to is dark.
constexpr double kDarkBelowLuminance = 0.18;

}  // namespace

ColourScheme SchemeFromPortal(int64_t nValue) {
    if (nValue == 1) return ColourScheme::Dark;
    if (nValue == 2) return ColourScheme::Light;
    return ColourScheme::Unknown;
}

ColourScheme SchemeFromGSettings(std::string_view output) {
    std::string_view value = Trimmed(output);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        value = value.substr(1, value.size() - 2);
    if (value == "prefer-dark") return ColourScheme::Dark;
    if (value == "prefer-light") return ColourScheme::Light;
    return ColourScheme::Unknown;
}

ColourScheme SchemeFromGSettingsChange(std::string_view line) {
    constexpr std::string_view kKey = "color-scheme:";
    const std::string_view text = Trimmed(line);
    // substr shortens itself to a text shorter than the key, so a short or empty line just
    // compares unequal.
    if (text.substr(0, kKey.size()) != kKey) return ColourScheme::Unknown;
    return SchemeFromGSettings(text.substr(kKey.size()));
}

ColourScheme SchemeFromKdeGlobals(std::string_view text) {
    if (const auto background = IniValue(text, "Colors:Window", "BackgroundNormal")) {
        if (const auto colour = ParseKdeColour(*background)) {
            // At luminance 0.18 white text has a ratio of 1.05 / 0.23, about 4.57, and black 0.23
            // / 0.05 = 4.6. A background of "35,38,41" comes to about 0.019 and is dark.
            return RelativeLuminance(*colour) < kDarkBelowLuminance ? ColourScheme::Dark
                                                                    : ColourScheme::Light;
        }
    }
    // Reached also when BackgroundNormal is there but cannot be parsed, so a malformed colour does
    // not hide the scheme's name.
    const auto name = IniValue(text, "General", "ColorScheme");
    if (!name || name->empty()) return ColourScheme::Unknown;
    return Lower(*name).find("dark") != std::string::npos ? ColourScheme::Dark
                                                          : ColourScheme::Light;
}

ColourScheme SchemeFromStyleName(std::string_view name) {
    // Unlike the KDE scheme name, a name without "dark" gives Unknown: Light would end the search
    // in DecideDesktopScheme before the palette is asked.
    return Lower(name).find("dark") != std::string::npos ? ColourScheme::Dark
                                                         : ColourScheme::Unknown;
}

ColourScheme SchemeFromPalette(SrgbColour window, SrgbColour windowText) {
    return RelativeLuminance(window) < RelativeLuminance(windowText) ? ColourScheme::Dark
                                                                     : ColourScheme::Light;
}

bool IsKdeDesktop(std::string_view currentDesktops) {
    while (!currentDesktops.empty()) {
        const size_t nColon = std::min(currentDesktops.find(':'), currentDesktops.size());
        // Whole entries are compared, ignoring case: "ubuntu:GNOME" is tested as "ubuntu" and then
        // "gnome".
        if (Lower(currentDesktops.substr(0, nColon)) == "kde") return true;
        currentDesktops.remove_prefix(std::min(nColon + 1, currentDesktops.size()));
    }
    return false;
}

ColourScheme DecideDesktopScheme(const DesktopSignals& s) {
    // Both settings are asked either way; only their order changes. With a silent portal,
    // kdeGlobals Dark and gsettings Light, KDE gets Dark and other desktops Light.
    const ColourScheme first = s.bKdeDesktop ? s.kdeGlobals : s.gsettings;
    const ColourScheme second = s.bKdeDesktop ? s.gsettings : s.kdeGlobals;
    for (const ColourScheme said : {s.portal, first, second, s.styleOverride, s.palette}) {
        if (said != ColourScheme::Unknown) return said;
    }
    return ColourScheme::Light;
}
