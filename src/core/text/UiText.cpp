/*
 * Passes texts through one translator shared by the whole process and fills in numbered arguments.
 */
#include "text/UiText.h"

#include <atomic>

namespace {

std::atomic<TextTranslator> g_translator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) {
    g_translator.store(translator);
}

std::string UiText(const char* pszContext, const char* pszText) {
    // Loaded once, so the null test and the call see the same pointer.
    const TextTranslator translator = g_translator.load();
    if (translator == nullptr) return pszText;
    return translator(pszContext, pszText);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(pattern.size());
    for (size_t n = 0; n < pattern.size(); ++n) {
        const char c = pattern[n];
        // "%1" gives 0. "%0" wraps to a huge number, so it is kept as text like a "%" at the end.
        const size_t nArg = n + 1 < pattern.size() ? static_cast<size_t>(pattern[n + 1] - '1') : 9;
        if (c != '%' || nArg >= 9 || nArg >= args.size()) {
            text.push_back(c);
            continue;
        }
        text += *(args.begin() + nArg);
        ++n;
    }
    return text;
}
