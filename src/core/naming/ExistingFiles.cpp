#include "naming/ExistingFiles.h"

#include <utility>

ExistingFilesMode ToExistingFilesMode(int32_t nValue) {
    switch (nValue) {
        case static_cast<int32_t>(ExistingFilesMode::Number):
            return ExistingFilesMode::Number;
        case static_cast<int32_t>(ExistingFilesMode::Skip):
            return ExistingFilesMode::Skip;
        default:
            return ExistingFilesMode::Replace;
    }
}

std::optional<ExistingFilesMode> FindExistingFilesMode(std::string_view word) {
    static constexpr std::pair<std::string_view, ExistingFilesMode> kWords[] = {
        {"replace", ExistingFilesMode::Replace},
        {"number", ExistingFilesMode::Number},
        {"skip", ExistingFilesMode::Skip}};
    for (const auto& [name, mode] : kWords) {
        if (word == name) return mode;
    }
    return std::nullopt;
}
