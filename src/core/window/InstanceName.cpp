/*
 * Derives a socket path from user id, runtime folder and display, so that processes with equal
 * values reach the same path. ThisInstanceSocketPath gathers the values, and InstanceSocketPath
 * only composes text.
 */
#include "window/InstanceName.h"

#include <unistd.h>

#include <cstdlib>

namespace {

bool IsNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

std::string DisplayPart(const std::string& szDisplay) {
    if (szDisplay.empty()) return "nodisplay";
    std::string part = szDisplay;
    // A '/' left in would add a folder to the path; ":0" becomes "_0".
    for (char& c : part) {
        if (!IsNameByte(c)) c = '_';
    }
    return part;
}

std::string Environment(const char* pszName) {
    // getenv gives null for an unset variable, which no std::string may be built from.
    const char* pszValue = std::getenv(pszName);
    return pszValue ? pszValue : "";
}

}  // namespace

std::string InstanceSocketPath(uid_t uid, const std::string& szRuntimeFolder,
                               const std::string& szDisplay) {
    const std::string name = "vistrel-" + DisplayPart(szDisplay) + ".socket";
    if (!szRuntimeFolder.empty() && szRuntimeFolder.front() == '/') {
        const bool bSlash = szRuntimeFolder.back() == '/';
        return szRuntimeFolder + (bSlash ? "" : "/") + name;
    }
    return "/tmp/vistrel-" + std::to_string(uid) + "-" + DisplayPart(szDisplay) + ".socket";
}

std::string ThisInstanceSocketPath() {
    std::string display = Environment("WAYLAND_DISPLAY");
    if (display.empty()) display = Environment("DISPLAY");
    return InstanceSocketPath(getuid(), Environment("XDG_RUNTIME_DIR"), display);
}
