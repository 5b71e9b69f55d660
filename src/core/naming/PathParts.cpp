/*
 * Cuts a path into views of folder, stem and extension; the dot is sought after the last slash, so
 * /a.b/c has no extension.
 */
#include "naming/PathParts.h"

PathParts SplitPath(std::string_view path) {
    const size_t nSlash = path.rfind('/');
    const std::string_view folder =
        nSlash == std::string_view::npos ? std::string_view() : path.substr(0, nSlash + 1);
    const std::string_view name = path.substr(folder.size());
    const size_t nDot = name.rfind('.');
    if (nDot == std::string_view::npos) return {folder, name, {}};
    return {folder, name.substr(0, nDot), name.substr(nDot)};
}
