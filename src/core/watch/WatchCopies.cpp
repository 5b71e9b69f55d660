/*
 * Records which picture each output name belongs to, keyed by resolved path, so that plans can ask
 * through HeldFn whether a name is taken by another picture.
 */
#include "watch/WatchCopies.h"

#include <filesystem>

namespace {

// The file a path reaches: absolute, its links followed as far as they exist.
std::string Reached(const std::string& path) {
    std::error_code error;
    const std::filesystem::path reached = std::filesystem::weakly_canonical(path, error);
    if (!error) return reached.string();
    // If links cannot be resolved, the path is still made absolute and tidied by its text alone.
    return std::filesystem::absolute(path, error).lexically_normal().string();
}

}  // namespace

bool WatchCopies::HeldByOther(const std::string& name, const std::string& source) const {
    const std::string copy = Reached(name);
    const std::lock_guard lock(m_mutex);
    const auto found = m_sources.find(copy);
    return found != m_sources.end() && found->second != Reached(source);
}

void WatchCopies::Claim(const std::string& name, const std::string& source) {
    std::string copy = Reached(name);
    std::string picture = Reached(source);
    // Locked only after both paths are resolved, so other threads do not wait on those file system
    // calls.
    const std::lock_guard lock(m_mutex);
    // A later claim on the same copy replaces the earlier picture.
    m_sources.insert_or_assign(std::move(copy), std::move(picture));
}

HeldNameFn WatchCopies::HeldFn() const {
    return [this](const std::string& name, const std::string& source) {
        return HeldByOther(name, source);
    };
}
