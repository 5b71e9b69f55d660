/*
 * Maps the colour and file-time choices between stored numbers, captions and command-line names,
 * and stores them in AppSettings. Both kinds share two templates: one turns a number into a
 * choice, falling back to the default, the other looks a name up and may find none. The text
 * tables are indexed by the choice's value, so their order must follow the enumerations.
 */
#include "settings/CopyChoices.h"

#include <cstddef>

#include "settings/AppSettings.h"
#include "text/UiText.h"

namespace {

struct ChoiceText {
    const char* pszCaption;
    const char* pszName;
};

// By the choices' values, which count from 0.
constexpr ChoiceText kColourTexts[] = {
    {CORE_TEXT_NOOP("Core", "Keep the picture's colour profile"), "keep"},
    {CORE_TEXT_NOOP("Core", "Convert to sRGB"), "srgb"},
    {CORE_TEXT_NOOP("Core", "Convert to sRGB, no profile"), "srgb-untagged"},
};
constexpr ChoiceText kFileTimeTexts[] = {
    {CORE_TEXT_NOOP("Core", "now"), "now"},
    {CORE_TEXT_NOOP("Core", "the original's modification time"), "original"},
    {CORE_TEXT_NOOP("Core", "the date the photo was taken"), "taken"},
};

// The choice of that value; the first (the default) for any other.
template <class Choice, size_t N>
Choice ChoiceOf(int32_t nValue, const Choice (&choices)[N]) {
    for (Choice choice : choices)
        if (static_cast<int32_t>(choice) == nValue) return choice;
    // A number outside the enumeration must not get through, since the caption functions index
    // their tables without a range check.
    return choices[0];
}

// The shared N makes a choice list and a text table of different lengths fail to compile. Names
// match exactly, letter case included.
template <class Choice, size_t N>
std::optional<Choice> ChoiceNamed(std::string_view name, const Choice (&choices)[N],
                                  const ChoiceText (&texts)[N]) {
    for (Choice choice : choices)
        if (name == texts[static_cast<size_t>(choice)].pszName) return choice;
    return std::nullopt;
}

}  // namespace

ColourChoice ToColourChoice(int32_t nValue) {
    return ChoiceOf(nValue, kColourChoices);
}

const char* ColourCaption(ColourChoice choice) {
    return kColourTexts[static_cast<size_t>(choice)].pszCaption;
}

std::optional<ColourChoice> FindColourChoice(std::string_view name) {
    return ChoiceNamed(name, kColourChoices, kColourTexts);
}

FileTimeChoice ToFileTimeChoice(int32_t nValue) {
    return ChoiceOf(nValue, kFileTimeChoices);
}

const char* FileTimeCaption(FileTimeChoice choice) {
    return kFileTimeTexts[static_cast<size_t>(choice)].pszCaption;
}

std::optional<FileTimeChoice> FindFileTimeChoice(std::string_view name) {
    return ChoiceNamed(name, kFileTimeChoices, kFileTimeTexts);
}

void StoreCopyChoices(const CopyChoices& choices) {
    // One lock covers all three fields, so a snapshot cannot mix old and new choices.
    auto lock = LockAppSettings();
    AppSettings.KeepLocation = choices.bKeepLocation;
    AppSettings.CopyFileTime = static_cast<int32_t>(choices.fileTime);
    AppSettings.ColourOutput = static_cast<int32_t>(choices.colours);
}
