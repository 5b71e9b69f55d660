// Texts the window shows in the user's language. The core writes them in English and marks them
// for the translation tools (lupdate reads UiText as QCoreApplication::translate and
// CORE_TEXT_NOOP as QT_TRANSLATE_NOOP); the window installs a translator at its start. Without
// one, as in the command line, whose words scripts read, every text stays English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text kept in a constant or a table, to be passed through UiText where it is shown. The
// context is always "Core", the one context of the core's texts.
#define CORE_TEXT_NOOP(context, text) text

// Gives a text's translation; called from any thread, so it must be safe there.
using TextTranslator = std::string (*)(const char* pszContext, const char* pszText);

// Installs the translator (nullptr: none, English). Set before any worker starts.
void SetTextTranslator(TextTranslator translator);

// The text in the user's language; the text itself without a translator.
std::string UiText(const char* pszContext, const char* pszText);

// pattern with %1 ... %9 replaced by args, in one pass, so that an argument's own "%2" stays as
// it is; a translation may put them in another order. "%%" and other "%" are kept.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
