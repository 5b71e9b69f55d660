#include "CliText.h"

#include <cstdio>

namespace {

// How a byte is written in the text (or in a JSON string); empty for a byte written as it is.
std::string EscapeOf(char c, bool bJson) {
    switch (c) {
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case '"':
            return bJson ? "\\\"" : "";
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) return {};
    char szText[8];
    std::snprintf(szText, sizeof szText, bJson ? "\\u%04X" : "\\x%02X", byte);
    return szText;
}

std::string Escaped(std::string_view text, bool bJson) {
    std::string escaped;
    for (const char c : text) {
        const std::string escape = EscapeOf(c, bJson);
        if (escape.empty()) {
            escaped += c;
        } else {
            escaped += escape;
        }
    }
    return escaped;
}

}  // namespace

std::string EscapedText(std::string_view text) {
    return Escaped(text, false);
}

std::string JsonString(std::string_view text) {
    return "\"" + Escaped(text, true) + "\"";
}
