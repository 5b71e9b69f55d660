#include "naming/OutputPlan.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string_view>
#include <utility>

#include "convert/Convert.h"

namespace {

constexpr size_t kMaxOutputName = kOutputNameSize - 1;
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

PlannedOutput PlanOne(const PlanRow& row, const ConvertSettings& settings, TakenNames& taken) {
    const std::string name = ListOutputName(row.source, settings);
    if (name.empty()) return {{}, ConvertFailure::Other, false};
    const std::string_view extension = SaveFormatExtension(settings.OutputFormat);
    for (int nNumber = 1; nNumber <= kMaxNumber; ++nNumber) {
        std::string candidate = Numbered(name, extension, nNumber);
        if (candidate.size() > kMaxOutputName) return {{}, ConvertFailure::NameTooLong, false};
        if (taken.IsTaken(candidate)) continue;
        taken.AddOutput(candidate);
        return {std::move(candidate), ConvertFailure::None, nNumber > 1};
    }
    return {{}, ConvertFailure::Other, false};
}

}  // namespace

OutputPlan::OutputPlan(const std::vector<PlanRow>& rows, const ConvertSettings& settings)
    : m_outputs(rows.size()) {
    TakenNames taken;
    for (const PlanRow& row : rows) taken.AddListed(row.source);
    for (bool bChecked : {true, false}) {
        for (size_t n = 0; n < rows.size(); ++n) {
            if (rows[n].bChecked == bChecked) m_outputs[n] = PlanOne(rows[n], settings, taken);
        }
    }
}
