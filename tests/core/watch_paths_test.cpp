// Which watched folders an output folder rules out: the one it is and those it holds, by the
// folders they reach; one inside a watched folder is left alone by the watch and allowed.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "watch/FolderPaths.h"

namespace fs = std::filesystem;

TEST(FolderHeldByOutput, TheOutputFolderMayNotBeNorHoldAWatchedFolder) {
    TempFolder tmp;
    const std::string in = tmp / "in";
    fs::create_directories(in + "/sub");
    fs::create_directories(tmp / "other");
    fs::create_directory_symlink(in, tmp / "link");
    struct Case {
        std::string output;
        std::vector<std::string> folders;
        std::string held;
    };
    const Case kCases[] = {
        {in, {in}, in},
        {in + "/", {in}, in},
        {tmp / "link", {in}, in},
        {tmp.Path(), {tmp / "other", in + "/sub"}, tmp / "other"},
        {in, {tmp / "other", in + "/sub"}, in + "/sub"},
        {in + "/sub", {in}, ""},
        {in + "/web", {in}, ""},
        {tmp / "other", {in}, ""},
        {tmp / "inbox", {in}, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(FolderHeldByOutput(c.output, c.folders), c.held);
    }
}
