// Runs from a folder of its own without libpixmill.so: the binding finds no library, and the
// settings file beside the program is this test's alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "WinUtil.h"
#include "convert/Convert.h"
#include "library/ImageLib.h"

namespace {

TEST(NoLibraryTest, CataloguingWorksAndMeasuringAndConvertingFail) {
    // The failures expected below mean something only while no library is loaded, so the test
    // stops here otherwise.
    ASSERT_EQ(LoadImageLibrary(), 0);
    TempFolder folder;
    const std::string source = folder / "pal.bmp";
    WriteTwoColourPaletteBmp(source, 4);  // a real picture, written by hand

    PicFileMgr mgr;
    ASSERT_TRUE(mgr.AddFile(source.c_str()));
    PicFileInfo* pInfo = mgr.GetAt(0);
    EXPECT_FALSE(ReadPicFileInfo(pInfo));
    // The combined bits are zero only if all three fields are zero.
    EXPECT_EQ(pInfo->nWidth | pInfo->nHeight | pInfo->nFileSize, 0);

    ConvertSettings s{};
    s.Width = s.Height = s.OneNewWidth = s.OneNewHeight = 64;
    s.Quality = 80;
    s.OneFullPic = true;
    std::strcpy(s.AppendText, "_small");
    // The size is filled in by hand because measuring failed; without it a conversion might be
    // refused for the empty size instead.
    pInfo->nWidth = 16;
    pInfo->nHeight = 4;
    EXPECT_FALSE(ConvertPicture(pInfo, false, s));
    EXPECT_FALSE(ConvertPicture(pInfo, true, s));
    // The source must be alone in the folder: a failed conversion leaves no partial output.
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"pal.bmp"});
}

TEST(ProgramFolderSettingsTest, SettingsAreSavedBesideTheProgramAndLoadedFromThere) {
    char szFolder[kMaxPath];
    ASSERT_TRUE(GetModuleFolder(szFolder));
    // The name is appended directly, so the folder must end in a separator.
    const std::string file = std::string(szFolder) + "vistrel.ini";
    // With no file present, loading must give the default width of 640.
    std::remove(file.c_str());
    LoadSettings();
    EXPECT_EQ(AppSettings.Width, 640);
    AppSettings.OneNewWidth = 800;
    SaveSettings();
    EXPECT_NE(ReadText(file).find("OneNewWidth=800\n"), std::string::npos);
    // Clearing the value in memory means that 800 can come only from the file.
    AppSettings.OneNewWidth = 0;
    LoadSettings();
    EXPECT_EQ(AppSettings.OneNewWidth, 800);
    std::remove(file.c_str());
}

}  // namespace
