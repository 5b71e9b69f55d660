// The name a batch copy is given before clashes are settled: the one place that applies the name
// pattern and the folder tree to the list's naming rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PicRows.h"
#include "naming/NamePattern.h"
#include "naming/PictureFacts.h"
#include "settings/AppSettings.h"

// One listed picture as the planner names it.
struct PlanRow {
    std::string source;  // the listed picture's path
    bool bChecked;
    // The leading bytes of source that are the folder it was added from (PicFileInfo's
    // nRootLength); 0 for a picture added by itself.
    size_t nRootLength = 0;
    // The picture's facts when the row keeps them; null ones are read when a pattern needs them.
    std::shared_ptr<const PictureFacts> pFacts = nullptr;
};

// The row of a listed picture; with bFacts its facts, read once and kept with the row.
PlanRow PlanRowOf(const PicRow& row, bool bChecked, bool bFacts);
// The plan's rows of the list's rows as they are checked now, with their facts when the
// settings' pattern needs them.
std::vector<PlanRow> PlanRowsOf(const PicRowSnapshot& rows, const ConvertSettings& settings);

// Names the copies of one plan under its settings.
class CopyNamer {
public:
    // The settings are kept by reference and must outlive the namer.
    explicit CopyNamer(const ConvertSettings& settings);

    // False when NameTemplate cannot be used (a settings file edited by hand): no row gets a name.
    bool Usable() const { return m_bUsable; }
    bool HasPattern() const { return m_pattern.has_value(); }
    bool NeedsFacts() const { return m_pattern && m_pattern->NeedsFacts(); }

    // Without a pattern, ListOutputName's name (Convert.h); with one, the pattern's name with the
    // format's extension, in the output folder or beside the source. With KeepFolderTree and an
    // output folder, the name is moved into the source's folder below the folder it was added
    // from: /in/2024/a.jpg added from /in goes to OUT/2024/a_small.jpg, and a picture added by
    // itself to the output folder itself. nCounter is the pattern's {n}. Empty when no name can
    // be made.
    std::string Name(const PlanRow& row, int64_t nCounter) const;

private:
    std::string PatternName(const PlanRow& row, int64_t nCounter) const;

    const ConvertSettings& m_settings;
    std::optional<NamePattern> m_pattern;
    bool m_bUsable = true;
};

// What the pattern makes of an example photo, the list's first, /photos/2024/IMG_0001.jpg of
// 4000 x 3000 pixels taken on 2024-05-17 at 14:03:09 with a "Pixel 7", under the other settings
// given: "Example: 2024/IMG_0001_0001.jpg", relative to the folder the copy goes to; with an
// empty pattern the append text's name; the pattern's problem when it has one.
std::string NameExample(std::string_view pattern, const ConvertSettings& settings);

// Makes the folders between the copy's base folder (the output folder, or the source's folder
// without one) and the copy's name that do not exist yet; the base folder itself is left as it
// is (the window and the command line make it, or refuse). False when one could not be made.
bool MakeCopyFolders(const std::string& output, const std::string& source,
                     const ConvertSettings& settings);
