// Finding the local manual: the first candidate folder holding index.html wins, and the
// candidates reach the manual from where the program is installed and where it is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "window/ManualFinder.h"

namespace fs = std::filesystem;

namespace {

class ManualFinderTest : public testing::Test {
protected:
    // Creates folder (relative to the temporary folder), with an index.html when asked.
    std::string Folder(const std::string& name, bool bWithIndex) const {
        const std::string folder = m_tmp / name;
        fs::create_directories(folder);
        if (bWithIndex) WriteText(folder + "/index.html", "<!DOCTYPE html>\n");
        return folder;
    }

    TempFolder m_tmp;
};

TEST_F(ManualFinderTest, FirstFolderHoldingAnIndexWins) {
    const std::string missing = m_tmp / "missing";
    const std::string empty = Folder("empty", false);
    const std::string first = Folder("first", true);
    const std::string second = Folder("second", true);
    // An index.html that is a folder is no manual.
    const std::string fake = Folder("fake", false);
    fs::create_directory(fake + "/index.html");
    struct Case {
        const char* pszName;
        std::vector<std::string> folders;
        std::string expected;
    };
    const Case cases[] = {
        {"no folders", {}, ""},
        {"none holds one", {missing, empty, fake}, ""},
        {"only the last holds one", {missing, empty, fake, second}, second + "/index.html"},
        {"the first of two", {first, second}, first + "/index.html"},
        {"trailing slash", {first + "/"}, first + "/index.html"},
        {"dot-dot taken out", {empty + "/../first"}, first + "/index.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(FindManual(c.folders), c.expected);
    }
}

// The layout of an installation under any prefix, and of the build tree (programs in bin/, the
// manual in share/vistrel/manual/).
TEST_F(ManualFinderTest, ReachesTheInstalledAndTheBuiltManualFromTheProgramsFolder) {
    const std::string installed = Folder("usr/" INSTALL_DATADIR "/vistrel/manual", true);
    Folder("usr/" INSTALL_LIBDIR "/vistrel", false);
    EXPECT_EQ(FindManual(ManualFolders(m_tmp / "usr/" INSTALL_LIBDIR "/vistrel/")),
              installed + "/index.html");

    const std::string built = Folder("build/share/vistrel/manual", true);
    Folder("build/bin", false);
    EXPECT_EQ(FindManual(ManualFolders(m_tmp / "build/bin/")), built + "/index.html");
    EXPECT_EQ(FindManual(ManualFolders(m_tmp / "build/bin")), built + "/index.html");
}

}  // namespace
