// The list's "New Name" column from the plan: relative to the output folder, or the file name
// beside the source; nothing for unchecked, removed and copied rows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "naming/NewNames.h"

namespace {

PicRowPtr Row(const std::string& path, int32_t nRootLength = 0) {
    auto pInfo = std::make_shared<PicFileInfo>();
    std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "%s", path.c_str());
    pInfo->nRootLength = nRootLength;
    return std::make_shared<PicRow>(pInfo);
}

ConvertSettings Settings(const std::string& output, const char* pszPattern) {
    ConvertSettings settings{};
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");
    std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s", output.c_str());
    std::snprintf(settings.NameTemplate, sizeof settings.NameTemplate, "%s", pszPattern);
    settings.Width = settings.Height = 100;
    return settings;
}

TEST(NewNamesTest, EachCheckedRowShowsItsPlannedName) {
    TempFolder folder;
    mkdir((folder / "in").c_str(), 0755);
    mkdir((folder / "in/sub").c_str(), 0755);
    mkdir((folder / "out").c_str(), 0755);
    for (const char* pszName : {"in/a.jpg", "in/a.png", "in/sub/b.jpg", "in/c.jpg"})
        WriteText(folder / pszName, "p");
    const auto nRoot = static_cast<int32_t>((folder / "in/").size());
    const PicRowSnapshot rows = {Row(folder / "in/a.jpg", nRoot), Row(folder / "in/a.png", nRoot),
                                 Row(folder / "in/sub/b.jpg", nRoot), Row(folder / "in/c.jpg")};
    rows[3]->bChecked = false;

    EXPECT_EQ(PlanNewNames(rows, Settings("", "")),
              (std::vector<std::string>{"a_small.jpg", "a_small-2.jpg", "b_small.jpg", ""}));
    ConvertSettings tree = Settings(folder / "out", "{name}_{n:2}");
    tree.KeepFolderTree = true;
    EXPECT_EQ(PlanNewNames(rows, tree),
              (std::vector<std::string>{"a_01.jpg", "a_02.jpg", "sub/b_03.jpg", ""}));
    rows[1]->bRemoved = true;
    EXPECT_EQ(PlanNewNames(rows, tree),
              (std::vector<std::string>{"a_01.jpg", "", "sub/b_02.jpg", ""}));
}

// A listed earlier copy gets no copy of its own: its cell stays empty.
TEST(NewNamesTest, AnEarlierCopyShowsNoName) {
    TempFolder folder;
    for (const char* pszName : {"a.jpg", "a_small.jpg"}) WriteText(folder / pszName, "p");
    const PicRowSnapshot rows = {Row(folder / "a.jpg"), Row(folder / "a_small.jpg")};
    EXPECT_EQ(PlanNewNames(rows, Settings("", "")), (std::vector<std::string>{"a_small.jpg", ""}));
}

}  // namespace
