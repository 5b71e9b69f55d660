// Splitting a path into folder, stem and extension: the output names and the one-picture page's
// proposed names both build on it.
#include <gtest/gtest.h>

#include "naming/PathParts.h"

namespace {

TEST(PathParts, FolderStemExtension) {
    const struct {
        const char* pszPath;
        const char* pszFolder;
        const char* pszStem;
        const char* pszExtension;
    } cases[] = {
        {"/pics/beach.png", "/pics/", "beach", ".png"},
        {"/pics/a.b.tif", "/pics/", "a.b", ".tif"},
        {"/pics.d/beach", "/pics.d/", "beach", ""},  // a dot in the folder is no extension
        {"beach.jpg", "", "beach", ".jpg"},
        {"/pics/.hidden", "/pics/", "", ".hidden"},
        {"/pics/", "/pics/", "", ""},
        {"name.", "", "name", "."},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszPath);
        const PathParts parts = SplitPath(c.pszPath);
        EXPECT_EQ(c.pszFolder, parts.folder);
        EXPECT_EQ(c.pszStem, parts.stem);
        EXPECT_EQ(c.pszExtension, parts.extension);
    }
}

}  // namespace
