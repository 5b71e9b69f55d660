/*
 * Works out the path a copy is written to and makes the folders it needs. PlanRowsOf turns list
 * rows into plan rows, and CopyNamer names each one, by the parsed pattern or by ListOutputName
 * when there is none. When the source's folders are kept, they are inserted right after the base
 * folder. An empty name means that none could be made.
 */
#include "naming/CopyName.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "batch/BatchSize.h"
#include "convert/Convert.h"
#include "naming/PathParts.h"
#include "text/UiText.h"

namespace {

std::string_view Field(const char* pszField, size_t nSize) {
    // Bounded by the array's size, so a field filled to its last byte without a terminator is not
    // read past its end.
    return {pszField, strnlen(pszField, nSize)};
}

std::string_view OutputPathOf(const ConvertSettings& settings) {
    return Field(settings.OutputPath, sizeof settings.OutputPath);
}

// The folder a copy goes to before any tree: the output folder, or the source's.
std::string BaseFolder(std::string_view source, const ConvertSettings& settings) {
    const std::string_view outputPath = OutputPathOf(settings);
    if (outputPath.empty()) return std::string(SplitPath(source).folder);
    std::string folder(outputPath);
    // The closing slash lets a name be appended directly and makes this string's length the place
    // where the tree is inserted.
    if (folder.back() != '/') folder.push_back('/');
    return folder;
}

// The source's folder below its root: "2024/" for /in/2024/a.jpg added from /in/.
std::string_view FolderBelowRoot(const PlanRow& row) {
    const size_t nSlash = row.source.rfind('/');
    // A root length of 0 means no root. For /in/2024/a.jpg with root length 4, the last slash is
    // at 8, so 5 characters from 4 give "2024/"; for /in/a.jpg it is at 3, and 3 + 1 <= 4 gives
    // nothing.
    if (row.nRootLength == 0 || nSlash == std::string::npos || nSlash + 1 <= row.nRootLength)
        return {};
    return std::string_view(row.source).substr(row.nRootLength, nSlash + 1 - row.nRootLength);
}

// The copy's size as the batch makes it from the picture's own; 0 x 0 when unknown.
std::pair<int32_t, int32_t> CopySize(const PictureFacts& facts, const ConvertSettings& s) {
    const std::optional<BatchSize> size = ComputeBatchSize(
        facts.nWidth, facts.nHeight, s.Width, s.Height, ToBatchSizeMode(s.SizeMode), s.NoEnlarge);
    if (!size) return {0, 0};
    return {size->nWidth, size->nHeight};
}

}  // namespace

PlanRow PlanRowOf(const PicRow& row, bool bChecked, bool bFacts) {
    return {row.pInfo->szFileName, bChecked, static_cast<size_t>(row.pInfo->nRootLength),
            bFacts ? row.Facts() : nullptr};
}

std::vector<PlanRow> PlanRowsOf(const PicRowSnapshot& rows, const ConvertSettings& settings) {
    const bool bFacts = CopyNamer(settings).NeedsFacts();
    std::vector<PlanRow> planRows;
    for (const PicRowPtr& row : rows) planRows.push_back(PlanRowOf(*row, row->bChecked, bFacts));
    return planRows;
}

CopyNamer::CopyNamer(const ConvertSettings& settings) : m_settings(settings) {
    const std::string_view text = Field(settings.NameTemplate, sizeof settings.NameTemplate);
    // Without a template m_pattern stays empty, which sends Name to ListOutputName. A template
    // that does not parse clears m_bUsable instead, and Name then answers empty for every row.
    if (text.empty()) return;
    std::string problem;
    m_pattern = NamePattern::Parse(text, problem);
    m_bUsable = m_pattern.has_value();
}

std::string CopyNamer::PatternName(const PlanRow& row, int64_t nCounter) const {
    std::shared_ptr<const PictureFacts> pFacts = row.pFacts;
    // The file is read here only when the row came without facts and the pattern uses them.
    if (!pFacts && m_pattern->NeedsFacts())
        pFacts = std::make_shared<const PictureFacts>(ReadPictureFacts(row.source));
    const auto [nWidth, nHeight] =
        pFacts ? CopySize(*pFacts, m_settings) : std::pair<int32_t, int32_t>{0, 0};
    const std::string_view appendText = Field(m_settings.AppendText, sizeof m_settings.AppendText);
    const std::string expanded =
        m_pattern->Expand({row.source, appendText, nCounter, nWidth, nHeight, pFacts.get()});
    // The append text is the one value that could lead elsewhere.
    if (expanded.empty() || appendText.find('/') != std::string_view::npos) return {};
    return BaseFolder(row.source, m_settings) + expanded +
           std::string(SaveFormatExtension(m_settings.OutputFormat));
}

std::string CopyNamer::Name(const PlanRow& row, int64_t nCounter) const {
    if (!m_bUsable || row.source.empty()) return {};
    std::string name =
        m_pattern ? PatternName(row, nCounter) : ListOutputName(row.source, m_settings);
    if (name.empty() || !m_settings.KeepFolderTree || OutputPathOf(m_settings).empty()) return name;
    // With output folder /out, "/out/" is 5 long, so "2024/" goes in at 5 and /out/a.jpg becomes
    // /out/2024/a.jpg.
    name.insert(BaseFolder(row.source, m_settings).size(), FolderBelowRoot(row));
    return name;
}

bool MakeCopyFolders(const std::string& output, const std::string& source,
                     const ConvertSettings& settings) {
    const std::string base = BaseFolder(source, settings);
    // Only folders below the base are made here; a path outside it needs none.
    if (base.empty() || !output.starts_with(base)) return true;
    // Goes from the outermost folder inwards, as mkdir makes one level at a time: for
    // /out/2024/05/a.jpg it makes /out/2024, then /out/2024/05. A folder that already exists
    // counts as made.
    for (size_t n = output.find('/', base.size()); n != std::string::npos;
         n = output.find('/', n + 1)) {
        if (mkdir(output.substr(0, n).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

std::string NameExample(std::string_view pattern, const ConvertSettings& settings) {
    if (std::string problem = NamePatternProblem(pattern); !problem.empty()) return problem;
    ConvertSettings example = settings;
    std::memcpy(example.NameTemplate, pattern.data(), pattern.size());
    example.NameTemplate[pattern.size()] = '\0';
    // With no output folder the name lands in the sample source's folder, the prefix cut off at
    // the end.
    example.OutputPath[0] = '\0';
    // Facts given ready-made keep PatternName from reading the sample path, which need not exist.
    const auto pFacts = std::make_shared<const PictureFacts>(
        PictureFacts{4000, 3000, {2024, 5, 17, 14, 3, 9}, "Pixel 7"});
    const char kFolder[] = "/photos/2024/";
    const std::string name =
        CopyNamer(example).Name({std::string(kFolder) + "IMG_0001.jpg", true, 0, pFacts}, 1);
    if (name.empty()) return UiText("Core", "No name can be made with this pattern.");
    // sizeof counts the terminator, hence the 1 taken off: 14 - 1 skips the 13 characters of the
    // folder.
    return FormatText(UiText("Core", "Example: %1"), {name.substr(sizeof kFolder - 1)});
}
