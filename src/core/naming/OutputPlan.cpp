#include "naming/OutputPlan.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "convert/Convert.h"
#include "naming/ExistingFiles.h"

namespace {

// A clash chain longer than this means something else is wrong.
constexpr int kMaxNumber = 1000000;

using FileId = std::pair<dev_t, ino_t>;

// Where a path leads, as text: its folder's identity and its own last component, or the
// normalised path when the folder does not exist.
std::string PlaceOf(const std::string& path) {
    const size_t nSlash = path.rfind('/');
    const std::string folder = nSlash == std::string::npos ? "."
                               : nSlash == 0               ? "/"
                                                           : path.substr(0, nSlash);
    const std::string name = nSlash == std::string::npos ? path : path.substr(nSlash + 1);
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) {
        return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + "/" + name;
    }
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
    return "?" + (absolute.lexically_normal() / name).string();
}

// The names nothing may be written to: listed pictures and outputs named before.
class TakenNames {
public:
    void AddListed(const std::string& path) {
        m_places.insert(PlaceOf(path));
        struct stat info {};
        if (stat(path.c_str(), &info) == 0) m_files.insert({info.st_dev, info.st_ino});
    }
    void AddOutput(const std::string& path) { m_places.insert(PlaceOf(path)); }

    // Also taken: whatever exists there and is not a plain file (a folder, a device), since
    // no picture could be written over it.
    bool IsTaken(const std::string& path) const {
        if (m_places.count(PlaceOf(path))) return true;
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) return false;
        return !S_ISREG(info.st_mode) || m_files.count({info.st_dev, info.st_ino});
    }

private:
    std::set<std::string> m_places;
    std::set<FileId> m_files;
};

// "a_small.png" for 1, "a_small-2.png" for 2, ..., the name ending in `extension`.
std::string Numbered(const std::string& name, std::string_view extension, int nNumber) {
    if (nNumber == 1) return name;
    const std::string stem = name.substr(0, name.size() - extension.size());
    return stem + "-" + std::to_string(nNumber) + std::string(extension);
}

// A plan's row with the names it passed over because files held them (so that a listed file
// among them can be told to be the row's earlier copy).
struct RowPlan {
    PlannedOutput output;
    std::vector<std::string> passedOver;
};

// Whether anything, even a dangling link, has the name.
bool NameExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// What a row's candidates may not be: the plan's taken names and those held outside the list.
struct Unavailable {
    TakenNames& taken;
    const HeldNameFn& heldByOther;

    bool For(const std::string& candidate, const std::string& source) const {
        return taken.IsTaken(candidate) || (heldByOther && heldByOther(candidate, source));
    }
};

// name: the row's plain name (CopyNamer's).
RowPlan PlanOne(const std::string& name, const std::string& source, const ConvertSettings& settings,
                const Unavailable& unavailable) {
    RowPlan plan{{{}, ConvertFailure::Other, false, {}}, {}};
    if (name.empty()) return plan;
    const std::string_view extension = SaveFormatExtension(settings.OutputFormat);
    const ExistingFilesMode mode = ToExistingFilesMode(settings.ExistingFiles);
    for (int nNumber = 1; nNumber <= kMaxNumber; ++nNumber) {
        std::string candidate = Numbered(name, extension, nNumber);
        if (!OutputNameFits(candidate)) {
            plan.output.failure = ConvertFailure::NameTooLong;
            return plan;
        }
        if (unavailable.For(candidate, source)) continue;
        if (mode != ExistingFilesMode::Replace && NameExists(candidate)) {
            plan.passedOver.push_back(candidate);
            if (mode == ExistingFilesMode::Number) continue;
            // A later row of the same name skips, not replaces.
            unavailable.taken.AddOutput(candidate);
            plan.output = {std::move(candidate), ConvertFailure::None, nNumber > 1, {}, true};
            return plan;
        }
        unavailable.taken.AddOutput(candidate);
        plan.output = {std::move(candidate), ConvertFailure::None, nNumber > 1, {}};
        return plan;
    }
    return plan;
}

// True when `name` is `plain` or one of its numbered forms ("a_small-2.jpg").
bool IsNumberedForm(std::string_view name, std::string_view plain, std::string_view extension) {
    if (name == plain) return true;
    const std::string_view stem = plain.substr(0, plain.size() - extension.size());
    if (name.size() <= stem.size() + 1 + extension.size() || !name.starts_with(stem) ||
        !name.ends_with(extension) || name[stem.size()] != '-') {
        return false;
    }
    const std::string_view digits =
        name.substr(stem.size() + 1, name.size() - stem.size() - 1 - extension.size());
    return digits.front() != '0' && digits.find_first_not_of("0123456789") == std::string::npos;
}

// The rows whose file could be another row's output: a name the other row's plain name or a
// numbered form of it, in the same folder.
// Without an append text a copy is named as any picture might be: none is taken for a copy.
// A pattern's names are not told from pictures of the same name either: none is a copy then.
std::vector<bool> PossibleCopies(const std::vector<PlanRow>& rows,
                                 const std::vector<std::string>& names,
                                 const ConvertSettings& settings) {
    std::vector<bool> copies(rows.size(), false);
    if (settings.AppendText[0] == '\0' || settings.NameTemplate[0] != '\0') return copies;
    const std::string_view extension = SaveFormatExtension(settings.OutputFormat);
    // The rows by the folder their file lies in (its place up to the last '/'), so that a name
    // is compared with the files of its own folder only.
    std::vector<std::string> sources;
    std::unordered_map<std::string_view, std::vector<size_t>> byFolder;
    for (const PlanRow& row : rows) sources.push_back(PlaceOf(row.source));
    for (size_t n = 0; n < rows.size(); ++n) {
        const std::string_view source = sources[n];
        byFolder[source.substr(0, source.rfind('/') + 1)].push_back(n);
    }
    for (size_t nRow = 0; nRow < rows.size(); ++nRow) {
        const std::string& name = names[nRow];
        if (name.empty()) continue;
        const std::string plain = PlaceOf(name);
        const std::string_view folder = std::string_view(plain).substr(0, plain.rfind('/') + 1);
        const std::string_view plainName = std::string_view(plain).substr(folder.size());
        const auto found = byFolder.find(folder);
        if (found == byFolder.end()) continue;
        for (const size_t n : found->second) {
            if (rows[n].source != rows[nRow].source &&
                IsNumberedForm(std::string_view(sources[n]).substr(folder.size()), plainName,
                               extension)) {
                copies[n] = true;
            }
        }
    }
    return copies;
}

// Names the rows that are not copies, copies being free to be replaced.
std::vector<RowPlan> PlanAll(const std::vector<PlanRow>& rows,
                             const std::vector<std::string>& names, const ConvertSettings& settings,
                             const std::vector<bool>& copies, const HeldNameFn& heldByOther) {
    std::vector<RowPlan> plans(rows.size());
    TakenNames taken;
    const Unavailable unavailable{taken, heldByOther};
    for (size_t n = 0; n < rows.size(); ++n) {
        if (!copies[n]) taken.AddListed(rows[n].source);
    }
    for (bool bChecked : {true, false}) {
        for (size_t n = 0; n < rows.size(); ++n) {
            if (rows[n].bChecked == bChecked && !copies[n])
                plans[n] = PlanOne(names[n], rows[n].source, settings, unavailable);
        }
    }
    return plans;
}

bool Reaches(const RowPlan& plan, const std::string& place) {
    if (!plan.output.output.empty() && PlaceOf(plan.output.output) == place) return true;
    for (const std::string& name : plan.passedOver) {
        if (PlaceOf(name) == place) return true;
    }
    return false;
}

// The row whose planned output, or a name it passed over because a file held it, is the copy's
// file; rows.size() when none is.
size_t OriginalOf(size_t nCopy, const std::vector<PlanRow>& rows, const std::vector<RowPlan>& plans,
                  const std::vector<bool>& copies) {
    const std::string place = PlaceOf(rows[nCopy].source);
    for (size_t n = 0; n < rows.size(); ++n) {
        if (!copies[n] && Reaches(plans[n], place)) return n;
    }
    return rows.size();
}

// Each row's plain name, the counter running through the checked rows in list order, then the
// unchecked ones.
std::vector<std::string> PlainNames(const std::vector<PlanRow>& rows,
                                    const ConvertSettings& settings) {
    const CopyNamer namer(settings);
    std::vector<std::string> names(rows.size());
    int64_t nCounter = 0;
    for (bool bChecked : {true, false}) {
        for (size_t n = 0; n < rows.size(); ++n) {
            if (rows[n].bChecked == bChecked) names[n] = namer.Name(rows[n], ++nCounter);
        }
    }
    return names;
}

}  // namespace

// A possible copy that no row's plan actually reaches is an ordinary picture after all: it is
// planned again as one, until every copy left is some row's output.
OutputPlan::OutputPlan(const std::vector<PlanRow>& rows, const ConvertSettings& settings,
                       const HeldNameFn& heldByOther) {
    const std::vector<std::string> names = PlainNames(rows, settings);
    std::vector<bool> copies = PossibleCopies(rows, names, settings);
    for (;;) {
        std::vector<RowPlan> plans = PlanAll(rows, names, settings, copies, heldByOther);
        bool bChanged = false;
        for (size_t n = 0; n < rows.size(); ++n) {
            if (!copies[n]) continue;
            const size_t nOriginal = OriginalOf(n, rows, plans, copies);
            if (nOriginal < rows.size()) {
                plans[n].output.copyOf = rows[nOriginal].source;
            } else {
                copies[n] = false;
                bChanged = true;
            }
        }
        if (bChanged) continue;
        m_outputs.clear();
        for (RowPlan& plan : plans) m_outputs.push_back(std::move(plan.output));
        return;
    }
}
