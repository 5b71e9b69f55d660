// Name patterns: the NameTemplate setting, which makes a copy's name from tokens.
//
// Tokens: {name} (the original's name without its extension), {ext} (its extension, without the
// dot), {append} (the append text), {n} and {n:3} (the counter, zero-padded to the width given,
// 1 to 9), {width} and {height} (the copy's), {date} and {date:FORMAT} (when the photo was taken;
// {date} is {date:%Y-%m-%d}; FORMAT takes %Y %y %m %d %H %M %S and %%), {camera} (the camera's
// model, "unknown" without one) and {folder} (the name of the original's folder). A "/" makes
// subfolders. The format's extension is added to every name.
//
// A pattern is checked whole when it is entered, so that a run never meets a bad one: an unknown
// or unclosed token, a control character, a leading "/", an empty part between "/" (or at the
// end), a part "." or "..", and a part that could come out empty (only {append} and {ext}, which
// may be empty) are refused with a sentence saying so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "naming/PictureFacts.h"

inline constexpr int kNameTemplateSize = 256;  // at most 255 bytes

// What a pattern is expanded with for one picture.
struct PatternValues {
    std::string_view source;  // the original's path
    std::string_view appendText;
    int64_t nCounter;            // from 1, in list order
    int32_t nWidth, nHeight;     // the copy's size
    const PictureFacts* pFacts;  // date and camera; null when the pattern needs none
};

// The tokens a menu offers, as they are typed.
inline constexpr const char* kPatternTokens[] = {
    "{name}",   "{ext}",  "{append}",        "{n}",      "{n:3}",   "{width}",
    "{height}", "{date}", "{date:%Y-%m-%d}", "{camera}", "{folder}"};

class NamePattern {
public:
    // The pattern, or nothing with the problem in problem.
    static std::optional<NamePattern> Parse(std::string_view text, std::string& problem);

    // Whether expanding needs PictureFacts: a date, the camera or the size.
    bool NeedsFacts() const { return m_bNeedsFacts; }
    bool NeedsSize() const { return m_bNeedsSize; }
    // The name relative to the folder it goes to, without the extension; empty when a part came
    // out empty, "." or "..".
    std::string Expand(const PatternValues& values) const;

    enum class Kind {
        Text,
        Name,
        Ext,
        Append,
        Counter,
        Width,
        Height,
        Date,
        Camera,
        Folder,
        Slash
    };
    struct Piece {
        Kind kind;
        std::string text;  // Text: itself; Date: the format
        int nWidth = 0;    // Counter: the zero-padded width
    };

private:
    std::vector<Piece> m_pieces;
    bool m_bNeedsFacts = false;
    bool m_bNeedsSize = false;
};

// The problem with the pattern as a sentence; empty when it can be used (an empty pattern too:
// it keeps the append text's rule).
std::string NamePatternProblem(std::string_view text);
