// The information loader's job without Qt, on pictures made through the library.
#include <gtest/gtest.h>

#include <map>

#include "TestFiles.h"
#include "batch/PostQueue.h"
#include "library/ImageLibRef.h"
#include "loading/InfoLoader.h"

namespace {

// Runs the loader's job on a worker thread over three files and gathers what it posts, so that
// tests can compare sizes by row position. SetUp writes a 64 x 48 JPEG, a 30 x 20 BMP and a text
// file with a picture's name, then shares each catalogue record with a row. The tests take a
// snapshot of rows, pass it to RunLoader and check both the returned map and the rows' own state.
class InfoLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_library.IsBound());
        ASSERT_TRUE(MakePicture(m_folder / "a.jpg", 64, 48, 24));
        ASSERT_TRUE(MakePicture(m_folder / "b.bmp", 30, 20, 24));
        WriteText(m_folder / "text.jpg", std::string(3000, 'x'));
        for (const char* name : {"a.jpg", "b.bmp", "text.jpg"}) {
            ASSERT_TRUE(m_catalogue.AddFile((m_folder / name).c_str()));
        }
        for (int n = 0; n < 3; ++n) m_rows.Append(m_catalogue.Share(m_catalogue.GetAt(n)));
    }

    // Runs one loader over the rows to measure; the sizes posted, by row position.
    std::map<int, PicSizes> RunLoader(PicRowSnapshot rows) {
        std::map<int, PicSizes> posted;
        bool bEnded = false;
        WorkerThread loader(kLoaderRestartWait, m_ui.Poster());
        EXPECT_TRUE(loader.Restart(
            MakeLoadInfoJob(std::move(rows), [&](const PicRowPtr& row, const PicSizes& sizes) {
                // The position is looked up when the post runs, so it reflects removals made after
                // the snapshot was taken.
                posted[m_rows.IndexOf(row.get())] = sizes;
            })));
        EXPECT_TRUE(loader.WaitAndRelease(std::chrono::seconds(20)));
        // Posts made before the worker ended are queued; a last marker runs after them.
        m_ui.Poster()([&] { bEnded = true; });
        // Both lambdas refer to locals of this call, so the queue must run as far as the marker
        // before the method returns.
        EXPECT_TRUE(m_ui.RunUntil([&] { return bEnded; }));
        return posted;
    }

    ImageLibRef m_library;
    TempFolder m_folder;
    PicFileMgr m_catalogue;
    PicRowList m_rows;
    PostQueue m_ui;
};

TEST_F(InfoLoaderTest, PostsSizesOfEachRowAndZerosForUnreadable) {
    const std::map<int, PicSizes> posted = RunLoader(RowsToMeasure(m_rows));
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted.at(0).nWidth, 64);
    EXPECT_EQ(posted.at(0).nHeight, 48);
    EXPECT_GT(posted.at(0).nFileSize, 0);
    EXPECT_EQ(posted.at(1).nWidth, 30);
    EXPECT_EQ(posted.at(1).nHeight, 20);
    EXPECT_EQ(posted.at(2).nWidth, 0);
    // A failed read reports a file size of 0 as well, although 3000 bytes were written.
    EXPECT_EQ(posted.at(2).nFileSize, 0);
    EXPECT_TRUE(m_rows.At(0)->bMeasured);
    EXPECT_FALSE(m_rows.At(2)->bMeasured);
    // The loader measures copies: the records are the window's to write.
    EXPECT_EQ(m_rows.At(0)->pInfo->nWidth, 0);
}

TEST_F(InfoLoaderTest, SkipsRemovedRowsAndRowsMeasuredSince) {
    const PicRowSnapshot rows = RowsToMeasure(m_rows);
    RunLoader({rows[0]});
    m_rows.RemoveAt(1);
    // The snapshot still holds the removed row, so its record can be reached after the list has
    // dropped it.
    m_catalogue.RemoveFile(rows[1]->pInfo.get());
    const std::map<int, PicSizes> posted = RunLoader(rows);
    ASSERT_EQ(posted.size(), 1u);
    // Row 2 has moved up to position 1, and the post is filed there.
    EXPECT_EQ(posted.begin()->first, m_rows.IndexOf(rows[2].get()));
}

TEST_F(InfoLoaderTest, RowsWithAWidthAreNotMeasuredAgainButFailuresAre) {
    m_rows.At(0)->pInfo->nWidth = 64;
    const PicRowSnapshot rows = RowsToMeasure(m_rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], m_rows.At(1));
    EXPECT_EQ(rows[1], m_rows.At(2));
}

TEST(PicRowCellsTest, FileSizeInWholeKilobytes) {
    EXPECT_EQ(FileSizeCellText(0), "0 KB");
    EXPECT_EQ(FileSizeCellText(1023), "0 KB");
    EXPECT_EQ(FileSizeCellText(2048), "2 KB");
    // 2147483647 / 1024 is just under 2097152, and the fraction is dropped.
    EXPECT_EQ(FileSizeCellText(INT32_MAX), "2097151 KB");
    EXPECT_EQ(PixelCellText(640), "640");
}

}  // namespace
