/*
 * Tests a file name's ending against the readable extensions.
 */
#include "catalogue/PictureTypes.h"

#include <strings.h>

bool HasPictureExtension(std::string_view name) {
    for (const std::string_view extension : kPictureExtensions) {
        // For a shorter name the subtraction below would wrap around and substr throw.
        if (name.size() < extension.size()) continue;
        const std::string_view tail = name.substr(name.size() - extension.size());
        if (strncasecmp(tail.data(), extension.data(), extension.size()) == 0) return true;
    }
    return false;
}
