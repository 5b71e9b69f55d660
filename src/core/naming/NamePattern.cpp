#include "naming/NamePattern.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "naming/PathParts.h"
#include "text/UiText.h"

namespace {

using Kind = NamePattern::Kind;
using Piece = NamePattern::Piece;

constexpr char kDefaultDateFormat[] = "%Y-%m-%d";
constexpr char kDateLetters[] = "YymdHMS%";

struct TokenName {
    std::string_view name;
    Kind kind;
};
constexpr TokenName kTokenNames[] = {
    {"name", Kind::Name}, {"ext", Kind::Ext},       {"append", Kind::Append},
    {"n", Kind::Counter}, {"width", Kind::Width},   {"height", Kind::Height},
    {"date", Kind::Date}, {"camera", Kind::Camera}, {"folder", Kind::Folder}};

std::optional<Kind> FindToken(std::string_view name) {
    for (const TokenName& token : kTokenNames) {
        if (token.name == name) return token.kind;
    }
    return std::nullopt;
}

// "{n}", "{n:3}", "{date}", "{date:%Y}", ... into a piece; the problem when refused.
std::optional<Piece> ParseToken(std::string_view token, std::string& problem) {
    const size_t nColon = token.find(':');
    const std::string_view name = token.substr(0, nColon);
    const std::optional<Kind> kind = FindToken(name);
    const std::string shown = "{" + std::string(token) + "}";
    if (!kind) {
        problem =
            FormatText(UiText("Core", "The name pattern holds an unknown token %1."), {shown});
        return std::nullopt;
    }
    if (nColon == std::string_view::npos) {
        return Piece{*kind, *kind == Kind::Date ? kDefaultDateFormat : "",
                     *kind == Kind::Counter ? 1 : 0};
    }
    const std::string_view argument = token.substr(nColon + 1);
    if (*kind == Kind::Counter) {
        if (argument.size() != 1 || argument[0] < '1' || argument[0] > '9') {
            problem = FormatText(
                UiText("Core", "The counter's width in %1 must be 1 to 9, as in {n:3}."), {shown});
            return std::nullopt;
        }
        return Piece{Kind::Counter, "", argument[0] - '0'};
    }
    if (*kind != Kind::Date) {
        problem = FormatText(UiText("Core", "The token %1 takes nothing after a \":\"."), {shown});
        return std::nullopt;
    }
    for (size_t n = 0; n < argument.size(); ++n) {
        if (argument[n] != '%') continue;
        if (++n >= argument.size() ||
            std::string_view(kDateLetters).find(argument[n]) == std::string_view::npos) {
            problem = FormatText(UiText("Core",
                                        "The date in %1 takes only %Y, %y, %m, %d, %H, "
                                        "%M, %S and %% after a \"%\"."),
                                 {shown});
            return std::nullopt;
        }
    }
    if (argument.empty() || argument.find('/') != std::string_view::npos) {
        problem = FormatText(
            UiText("Core", "The date in %1 needs a format without a \"/\", as in {date:%Y-%m}."),
            {shown});
        return std::nullopt;
    }
    return Piece{Kind::Date, std::string(argument), 0};
}

void AddText(std::vector<Piece>& pieces, char c) {
    if (pieces.empty() || pieces.back().kind != Kind::Text) pieces.push_back({Kind::Text, "", 0});
    pieces.back().text.push_back(c);
}

// The pattern in pieces, "/" a piece of its own.
std::optional<std::vector<Piece>> SplitPieces(std::string_view text, std::string& problem) {
    std::vector<Piece> pieces;
    for (size_t n = 0; n < text.size(); ++n) {
        const char c = text[n];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            problem = UiText(
                "Core", "The name pattern may not hold control characters (such as a line end).");
            return std::nullopt;
        }
        if (c == '}') {
            problem = UiText("Core", "The name pattern holds a \"}\" without its \"{\".");
            return std::nullopt;
        }
        if (c == '/') {
            pieces.push_back({Kind::Slash, "", 0});
        } else if (c != '{') {
            AddText(pieces, c);
        } else {
            const size_t nEnd = text.find('}', n);
            if (nEnd == std::string_view::npos ||
                text.substr(n + 1, nEnd - n - 1).find('{') != std::string_view::npos) {
                problem = UiText("Core", "The name pattern holds a \"{\" without its \"}\".");
                return std::nullopt;
            }
            std::optional<Piece> piece = ParseToken(text.substr(n + 1, nEnd - n - 1), problem);
            if (!piece) return std::nullopt;
            pieces.push_back(std::move(*piece));
            n = nEnd;
        }
    }
    return pieces;
}

// A part between "/" that is never empty, "." or "..", whatever the picture.
bool CanBeEmpty(const std::vector<Piece>& part) {
    for (const Piece& piece : part) {
        if (piece.kind != Kind::Append && piece.kind != Kind::Ext) return false;
    }
    return true;
}

bool IsDots(const std::vector<Piece>& part) {
    return part.size() == 1 && part[0].kind == Kind::Text &&
           (part[0].text == "." || part[0].text == "..");
}

// The parts' problem: empty ones, dots, ones that could come out empty.
std::string PartsProblem(const std::vector<Piece>& pieces) {
    if (!pieces.empty() && pieces.front().kind == Kind::Slash)
        return UiText("Core",
                      "The name pattern may not start with \"/\": its folders are made under the "
                      "output folder.");
    std::vector<Piece> part;
    for (size_t n = 0; n <= pieces.size(); ++n) {
        if (n < pieces.size() && pieces[n].kind != Kind::Slash) {
            part.push_back(pieces[n]);
            continue;
        }
        if (part.empty())
            return UiText("Core",
                          "The name pattern may not hold an empty folder name (\"//\", or a \"/\" "
                          "at its end).");
        if (IsDots(part))
            return UiText("Core", "The name pattern may not hold a folder named \".\" or \"..\".");
        if (CanBeEmpty(part))
            return UiText("Core",
                          "A part of the name pattern could come out empty: give it text or a "
                          "token other than {append} and {ext}.");
        part.clear();
    }
    return {};
}

std::string Padded(int64_t nValue, int nWidth) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%0*lld", nWidth, static_cast<long long>(nValue));
    return szText;
}

std::string FormatDate(const std::string& format, const TakenTime& t) {
    std::string text;
    for (size_t n = 0; n < format.size(); ++n) {
        if (format[n] != '%' || n + 1 >= format.size()) {
            text.push_back(format[n]);
            continue;
        }
        switch (format[++n]) {
            case 'Y':
                text += Padded(t.nYear, 4);
                break;
            case 'y':
                text += Padded(t.nYear % 100, 2);
                break;
            case 'm':
                text += Padded(t.nMonth, 2);
                break;
            case 'd':
                text += Padded(t.nDay, 2);
                break;
            case 'H':
                text += Padded(t.nHour, 2);
                break;
            case 'M':
                text += Padded(t.nMinute, 2);
                break;
            case 'S':
                text += Padded(t.nSecond, 2);
                break;
            default:
                text.push_back(format[n]);
                break;
        }
    }
    return text;
}

// A value from the picture made fit for a file name: "/" and control characters become "_",
// and an empty value "unknown".
std::string FileNameText(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    }
    return text.empty() ? "unknown" : text;
}

std::string FolderName(std::string_view source) {
    std::string_view folder = SplitPath(source).folder;
    if (!folder.empty()) folder.remove_suffix(1);
    return FileNameText(folder.substr(folder.rfind('/') + 1));
}

std::string PieceText(const Piece& piece, const PatternValues& v) {
    const PathParts parts = SplitPath(v.source);
    switch (piece.kind) {
        case Kind::Text:
            return piece.text;
        case Kind::Name:
            return std::string(parts.stem);
        case Kind::Ext:
            return std::string(parts.extension.substr(parts.extension.empty() ? 0 : 1));
        case Kind::Append:
            return std::string(v.appendText);
        case Kind::Counter:
            return Padded(v.nCounter, piece.nWidth);
        case Kind::Width:
            return std::to_string(v.nWidth);
        case Kind::Height:
            return std::to_string(v.nHeight);
        case Kind::Date:
            return FormatDate(piece.text, v.pFacts ? v.pFacts->taken : TakenTime{});
        case Kind::Camera:
            return FileNameText(v.pFacts ? v.pFacts->camera : "");
        case Kind::Folder:
            return FolderName(v.source);
        case Kind::Slash:
            break;
    }
    return "/";
}

// Whether every part of the expanded name between "/" is a usable file name.
bool PartsUsable(std::string_view name) {
    for (size_t nStart = 0; nStart <= name.size();) {
        const size_t nEnd = std::min(name.find('/', nStart), name.size());
        const std::string_view part = name.substr(nStart, nEnd - nStart);
        if (part.empty() || part == "." || part == "..") return false;
        nStart = nEnd + 1;
    }
    return true;
}

}  // namespace

std::optional<NamePattern> NamePattern::Parse(std::string_view text, std::string& problem) {
    if (text.size() >= static_cast<size_t>(kNameTemplateSize)) {
        problem = FormatText(UiText("Core", "The name pattern takes at most %1 bytes."),
                             {std::to_string(kNameTemplateSize - 1)});
        return std::nullopt;
    }
    std::optional<std::vector<Piece>> pieces = SplitPieces(text, problem);
    if (!pieces) return std::nullopt;
    if (pieces->empty()) {
        problem = UiText("Core", "The name pattern is empty.");
        return std::nullopt;
    }
    problem = PartsProblem(*pieces);
    if (!problem.empty()) return std::nullopt;
    NamePattern pattern;
    for (const Piece& piece : *pieces) {
        const bool bSize = piece.kind == Kind::Width || piece.kind == Kind::Height;
        pattern.m_bNeedsSize = pattern.m_bNeedsSize || bSize;
        pattern.m_bNeedsFacts = pattern.m_bNeedsFacts || bSize || piece.kind == Kind::Date ||
                                piece.kind == Kind::Camera;
    }
    pattern.m_pieces = std::move(*pieces);
    return pattern;
}

std::string NamePattern::Expand(const PatternValues& values) const {
    std::string name;
    for (const Piece& piece : m_pieces) name += PieceText(piece, values);
    return PartsUsable(name) ? name : std::string();
}

std::string NamePatternProblem(std::string_view text) {
    if (text.empty()) return {};
    std::string problem;
    NamePattern::Parse(text, problem);
    return problem;
}
