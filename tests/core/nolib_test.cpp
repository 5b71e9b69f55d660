// Runs from a folder without libpixmill.so: the binding finds no library.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Convert.h"
#include "ImageLib.h"
#include "TestFiles.h"

namespace {

TEST(NoLibraryTest, CataloguingWorksAndMeasuringAndConvertingFail) {
    ASSERT_EQ(LoadImageLibrary(), 0);
    TempFolder folder;
    const std::string source = folder / "pal.bmp";
    WriteTwoColourPaletteBmp(source, 4);  // a real picture, written by hand

    PicFileMgr mgr;
    ASSERT_TRUE(mgr.AddFile(source.c_str()));
    PicFileInfo* pInfo = mgr.GetAt(0);
    EXPECT_FALSE(ReadPicFileInfo(pInfo));
    EXPECT_EQ(pInfo->nWidth | pInfo->nHeight | pInfo->nFileSize, 0);

    ConvertSettings s{};
    s.Width = s.Height = s.OneNewWidth = s.OneNewHeight = 64;
    s.Quality = 80;
    s.OneFullPic = true;
    std::strcpy(s.AppendText, "_small");
    pInfo->nWidth = 16;
    pInfo->nHeight = 4;
    EXPECT_FALSE(ConvertPicture(pInfo, false, s));
    EXPECT_FALSE(ConvertPicture(pInfo, true, s));
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"pal.bmp"});
}

}  // namespace
