/*
 * Checks the picture catalogue, the folder listing and the measuring of pictures against real
 * files on disk. The tests write small files, links and folders into a temporary folder, pass
 * their paths to a PicFileMgr and compare what it then lists, in order, with the expected paths. A
 * fixture gives its tests a new folder and an empty catalogue, and a derived one fills the folder
 * with a tree of awkward names and links. The last test uses no fixture, because it has to start
 * with no catalogue alive.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "catalogue/FolderPictures.h"
#include "catalogue/PicFileMgr.h"
#include "pixmill.h"

namespace {

// Lists the catalogue's paths in order. GetAt(0) starts the walk and GetNext continues it from a
// position the manager keeps, so the loop must not call anything that moves that position. An
// empty catalogue gives null at once, hence an empty list.
std::vector<std::string> Paths(PicFileMgr& mgr) {
    std::vector<std::string> paths;
    for (PicFileInfo* pInfo = mgr.GetAt(0); pInfo; pInfo = mgr.GetNext()) {
        paths.push_back(pInfo->szFileName);
    }
    return paths;
}

// A file of the given path length (counting from '/'), made through folders of 100 bytes. It is
// made inside its folder, since a path past the system's limit names nothing.
std::string LongPath(const TempFolder& folder, size_t nLength) {
    std::string path = folder.Path() + "/";
    // Stops when at most 101 bytes are left for the file name. With a start of 21 bytes and a
    // length of 4095, 40 folders bring the path to 4061, and the name takes the last 34: 30
    // letters and ".jpg".
    while (path.size() + 101 < nLength) {
        path += std::string(100, 'd') + "/";
        // The folders are made one level at a time, as mkdir creates no parents. Its result is
        // ignored, so a second call in the same temporary folder goes through the folders that are
        // already there.
        mkdir(path.c_str(), 0755);
    }
    const std::string name = std::string(nLength - path.size() - 4, 'p') + ".jpg";
    const int dirFd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    const int fd = openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This also catches a failed open: writing to descriptor -1 returns -1, not 1.
    EXPECT_EQ(1, write(fd, "x", 1)) << path.size();
    close(fd);
    close(dirFd);
    return path + name;
}

// GoogleTest builds this fixture anew for each test, so no listed picture carries over. The
// catalogue is declared after the folder and is therefore destroyed before it.
class CatalogueTest : public testing::Test {
protected:
    TempFolder m_folder;
    PicFileMgr m_mgr;
};

TEST_F(CatalogueTest, AddsExistingFilesOnceByExactPath) {
    WriteText(m_folder / "a.jpg", "x");
    WriteText(m_folder / "A.jpg", "x");
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "a.jpg").c_str()));
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "a.jpg").c_str()));  // listed: true, nothing added
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "A.jpg").c_str()));  // another file on Linux
    EXPECT_FALSE(m_mgr.AddFile((m_folder / "missing.jpg").c_str()));
    EXPECT_FALSE(m_mgr.AddFile(""));
    EXPECT_FALSE(m_mgr.AddFile(nullptr));
    // Pictures stay in the order they were added, and the repeated and refused calls leave no
    // entry.
    EXPECT_EQ(Paths(m_mgr), (std::vector<std::string>{m_folder / "a.jpg", m_folder / "A.jpg"}));
    EXPECT_TRUE(m_mgr.IsListed((m_folder / "A.jpg").c_str()));
    EXPECT_FALSE(m_mgr.IsListed((m_folder / "missing.jpg").c_str()));
    EXPECT_FALSE(m_mgr.IsListed(nullptr));
    const PicFileInfo* pInfo = m_mgr.GetAt(0);
    EXPECT_STREQ(pInfo->szNewName, "");
    // The OR is 0 only if all three are 0. The file is not empty, so a zero size shows that adding
    // a picture does not measure it.
    EXPECT_EQ(pInfo->nWidth | pInfo->nHeight | pInfo->nFileSize, 0);
}

// A path of 4095 bytes and its closing null fill the 4096 bytes of Linux's PATH_MAX. Both files
// exist, so only the length of their paths sets them apart.
TEST_F(CatalogueTest, PathsLongerThan4095BytesAreRefusedNotCut) {
    const std::string fits = LongPath(m_folder, 4095);
    const std::string tooLong = LongPath(m_folder, 4096);
    EXPECT_TRUE(m_mgr.AddFile(fits.c_str()));
    EXPECT_FALSE(m_mgr.AddFile(tooLong.c_str()));
    EXPECT_EQ(Paths(m_mgr), std::vector<std::string>{fits});
}

// A phone's folder: every extension the library reads in several letter cases, files that are
// no pictures, a folder named like a picture, subfolders, a link back up the tree (a loop) and a
// second link to a folder already entered ("twin", to "folder.jpg").
class FolderTreeTest : public CatalogueTest {
protected:
    void SetUp() override {
        for (const char* pszName : {"a.jpg",
                                    "B.JPG",
                                    "c.Jpeg",
                                    "d.PNG",
                                    "e.gif",
                                    "f.TIF",
                                    "g.tiff",
                                    "h.bmp",
                                    "i.TGA",
                                    "j.heic",
                                    "k.HEIF",
                                    "l.avif",
                                    "m.WebP",
                                    "m2.jxl",
                                    "n.txt",
                                    "o.jpg.bak",
                                    "p",
                                    "sub/x.png",
                                    "sub/deeper/y.jpeg",
                                    "folder.jpg/z.jpg"}) {
            const std::string path = m_folder / pszName;
            // The parent must exist before the file can be written; for names at the top this
            // changes nothing.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            WriteText(path, "x");
        }
        // The links come after the files, since "sub" must exist to hold "loop". A walk that
        // followed this link without remembering where it had been would go round in circles.
        symlink(m_folder.Path().c_str(), (m_folder / "sub/loop").c_str());
        symlink((m_folder / "folder.jpg").c_str(), (m_folder / "twin").c_str());
        // The link has a picture's extension of its own, so a folder listing includes it under its
        // own name although it leads to "a.jpg".
        symlink((m_folder / "a.jpg").c_str(), (m_folder / "linked.webp").c_str());
    }

    // Turns names relative to the test folder into the full paths that the listing and the
    // catalogue give.
    std::vector<std::string> In(const std::vector<std::string>& names) const {
        std::vector<std::string> paths;
        for (const std::string& name : names) paths.push_back(m_folder / name);
        return paths;
    }
};

// The order is by byte value, not alphabetical: "B.JPG" comes before "a.jpg" because capitals sort
// first, and "m.WebP" before "m2.jxl" because '.' sorts before '2'.
const std::vector<std::string> kTopPictures = {
    "B.JPG", "a.jpg",  "c.Jpeg", "d.PNG",  "e.gif",       "f.TIF",  "g.tiff", "h.bmp",
    "i.TGA", "j.heic", "k.HEIF", "l.avif", "linked.webp", "m.WebP", "m2.jxl"};

TEST_F(FolderTreeTest, AFolderGivesEveryReadableExtensionInNameOrder) {
    for (bool bSubfolders : {false, true}) {
        SCOPED_TRACE(bSubfolders);
        std::vector<std::string> expected = kTopPictures;
        if (bSubfolders) {
            // Each folder's pictures, then its subfolders in name order; the loop back to the
            // top and the second link to "folder.jpg" are not entered again.
            for (const char* pszName : {"folder.jpg/z.jpg", "sub/x.png", "sub/deeper/y.jpeg"}) {
                expected.push_back(pszName);
            }
        }
        EXPECT_EQ(ListFolderPictures(m_folder.Path(), bSubfolders), In(expected));
        // A trailing slash on the folder must not change the paths, for instance by doubling the
        // slash.
        EXPECT_EQ(ListFolderPictures(m_folder.Path() + "/", bSubfolders), In(expected));

        // Each pass needs a catalogue of its own, or the second would find the first one's
        // pictures already listed.
        PicFileMgr catalogue;
        catalogue.AddFile((m_folder / "m.WebP").c_str());  // listed already: stays first
        EXPECT_TRUE(catalogue.AddDirectory(m_folder.Path().c_str(), bSubfolders));
        // "linked.webp" reaches a.jpg, which the catalogue holds once.
        std::vector<std::string> listed = {"m.WebP"};
        for (const std::string& name : expected) {
            // "a.jpg" sorts before "linked.webp", so the file is listed under its own name and the
            // link is the one left out.
            if (name != "m.WebP" && name != "linked.webp") listed.push_back(name);
        }
        EXPECT_EQ(Paths(catalogue), In(listed));
    }
}

TEST_F(CatalogueTest, AFolderOfSubfoldersOnlyGivesPicturesWhenTheyAreEntered) {
    std::filesystem::create_directories(m_folder / "only/inner");
    WriteText(m_folder / "only/inner/q.avif", "x");
    // Without its subfolders this folder offers no picture, which AddDirectory reports as false.
    EXPECT_FALSE(m_mgr.AddDirectory((m_folder / "only").c_str(), false));
    EXPECT_EQ(m_mgr.GetCount(), 0u);
    EXPECT_TRUE(m_mgr.AddDirectory((m_folder / "only").c_str(), true));
    EXPECT_EQ(Paths(m_mgr), std::vector<std::string>{m_folder / "only/inner/q.avif"});
}

// Each picture of an added folder records that folder as its root, however the folder was
// written; a picture added by itself, or listed before its folder was added, has none.
TEST_F(CatalogueTest, PicturesOfAnAddedFolderRecordItAsTheirRoot) {
    std::filesystem::create_directories(m_folder / "in/2024/may");
    for (const char* pszName : {"in/a.jpg", "in/2024/b.jpg", "in/2024/may/c.jpg", "alone.jpg"})
        WriteText(m_folder / pszName, "x");
    ASSERT_TRUE(m_mgr.AddFile((m_folder / "alone.jpg").c_str()));
    // Listed by itself first, this picture keeps a root length of 0 even though its folder is
    // added next.
    ASSERT_TRUE(m_mgr.AddFile((m_folder / "in/2024/b.jpg").c_str()));
    ASSERT_TRUE(m_mgr.AddDirectory((m_folder / "in").c_str(), true));
    // The root length counts the closing slash, so the path from that offset on is relative to the
    // folder: "2024/may/c.jpg" for the deepest picture. The folder is added without the slash
    // above and with it below, and both must give the same length.
    const std::string rootText = m_folder / "in/";
    const auto nRoot = static_cast<int32_t>(rootText.size());
    std::vector<std::pair<std::string, int32_t>> roots;
    for (PicFileInfo* pInfo = m_mgr.GetAt(0); pInfo; pInfo = m_mgr.GetNext())
        roots.emplace_back(pInfo->szFileName, pInfo->nRootLength);
    EXPECT_EQ(roots, (std::vector<std::pair<std::string, int32_t>>{
                         {m_folder / "alone.jpg", 0},
                         {m_folder / "in/2024/b.jpg", 0},
                         {m_folder / "in/a.jpg", nRoot},
                         {m_folder / "in/2024/may/c.jpg", nRoot}}));
    PicFileMgr slashed;
    ASSERT_TRUE(slashed.AddDirectory(rootText.c_str(), false));
    EXPECT_EQ(slashed.GetAt(0)->nRootLength, nRoot);
}

TEST_F(CatalogueTest, AFolderWithoutPicturesAddsNothingAndSaysSo) {
    WriteText(m_folder / "notes.txt", "x");
    mkdir((m_folder / "empty").c_str(), 0755);
    // A folder with only a text file and an empty subfolder, an empty folder, a missing one and
    // null all give false, whether subfolders are entered or not.
    for (bool bSubfolders : {false, true}) {
        EXPECT_FALSE(m_mgr.AddDirectory((m_folder.Path() + "/").c_str(), bSubfolders));
        EXPECT_FALSE(m_mgr.AddDirectory((m_folder / "empty").c_str(), bSubfolders));
        EXPECT_FALSE(m_mgr.AddDirectory((m_folder / "missing").c_str(), bSubfolders));
        EXPECT_FALSE(m_mgr.AddDirectory(nullptr, bSubfolders));
    }
    EXPECT_EQ(m_mgr.GetCount(), 0u);
    EXPECT_EQ(NoPicturesMessage("/home/me/Phone"), "No pictures found in \"/home/me/Phone\".");
}

TEST_F(CatalogueTest, AFolderSkipsNamesThatMakeTooLongAPathAndTellsWhich) {
    const std::string longFile = LongPath(m_folder, 4096);
    // Keeps everything up to and including the last slash, which is the folder holding the file
    // whose path is one byte too long.
    const std::string folder = longFile.substr(0, longFile.rfind('/') + 1);
    WriteText(folder + "a.jpg", "x");
    std::vector<std::string> refused;
    // The result is still true because "a.jpg" was added; the skipped picture is reported only
    // through the list, by its full path.
    EXPECT_TRUE(m_mgr.AddDirectory(folder.c_str(), false, &refused));
    EXPECT_EQ(Paths(m_mgr), std::vector<std::string>{folder + "a.jpg"});
    EXPECT_EQ(refused, std::vector<std::string>{longFile});
}

// One file however it is named: a relative path, "." and ".." in it, a linked folder, a hard
// link. Once removed, it can be added again under another name.
TEST_F(CatalogueTest, OneFileNamedManyWaysIsListedOnce) {
    mkdir((m_folder / "sub").c_str(), 0755);
    WriteText(m_folder / "a.jpg", "x");
    ASSERT_EQ(0, symlink(m_folder.Path().c_str(), (m_folder / "linked").c_str()));
    ASSERT_EQ(0, link((m_folder / "a.jpg").c_str(), (m_folder / "sub/hard.jpg").c_str()));
    const std::string previous = std::filesystem::current_path();
    // The relative names below need this folder as the current one. That setting belongs to the
    // whole process, so it is put back after the loop; the loop uses EXPECT, which does not leave
    // the test on a failure, so that the restoring line is reached.
    std::filesystem::current_path(m_folder.Path());
    for (const std::string& path :
         {m_folder / "a.jpg", std::string("a.jpg"), std::string("./a.jpg"),
          m_folder / "sub/../a.jpg", m_folder / "linked/a.jpg", m_folder / "sub/hard.jpg"}) {
        EXPECT_TRUE(m_mgr.AddFile(path.c_str())) << path;
    }
    std::filesystem::current_path(previous);
    // The first spelling added is the one that stays.
    EXPECT_EQ(Paths(m_mgr), std::vector<std::string>{m_folder / "a.jpg"});
    // True means that pictures were found, not that the catalogue grew: the count stays at 1.
    EXPECT_TRUE(m_mgr.AddDirectory((m_folder / "linked").c_str()));
    EXPECT_EQ(m_mgr.GetCount(), 1u);

    ASSERT_TRUE(m_mgr.RemoveFile(m_mgr.GetAt(0)));
    // Removal must forget the file's identity as well as its path, or this hard link to the same
    // file would be taken as already listed.
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "sub/hard.jpg").c_str()));
    EXPECT_EQ(Paths(m_mgr), std::vector<std::string>{m_folder / "sub/hard.jpg"});
}

// A listed picture deleted leaves its file's identity to others: here its second name, as the
// system does when it gives the freed inode number to a new file (a watched folder's next
// arrival).
TEST_F(CatalogueTest, AListedPathThatNoLongerReachesItsFileHoldsItNoMore) {
    WriteText(m_folder / "a.jpg", "x");
    ASSERT_EQ(0, link((m_folder / "a.jpg").c_str(), (m_folder / "b.jpg").c_str()));
    ASSERT_TRUE(m_mgr.AddFile((m_folder / "a.jpg").c_str()));
    ASSERT_TRUE(m_mgr.AddFile((m_folder / "b.jpg").c_str()));
    ASSERT_EQ(m_mgr.GetCount(), 1u);
    // Only the name goes; the file lives on, with the same inode, as "b.jpg".
    ASSERT_EQ(0, unlink((m_folder / "a.jpg").c_str()));
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "b.jpg").c_str()));
    // The record of the deleted path is not dropped on its own; it stays until someone removes it.
    EXPECT_EQ(Paths(m_mgr), std::vector<std::string>({m_folder / "a.jpg", m_folder / "b.jpg"}));
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "b.jpg").c_str()));  // listed now, once
    EXPECT_EQ(m_mgr.GetCount(), 2u);
    // The stale record goes without taking the other's identity along.
    ASSERT_TRUE(m_mgr.RemoveFile(m_mgr.GetAt(0)));
    ASSERT_EQ(0, link((m_folder / "b.jpg").c_str(), (m_folder / "c.jpg").c_str()));
    // "c.jpg" is a third name for the file that "b.jpg" now stands for. Had removing the old
    // record also erased that identity, "c.jpg" would be listed as a second picture.
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "c.jpg").c_str()));
    EXPECT_EQ(Paths(m_mgr), std::vector<std::string>({m_folder / "b.jpg"}));
}

TEST_F(CatalogueTest, RemovingKeepsOrderAndASharedRecordAlive) {
    for (const char* pszName : {"a.jpg", "b.jpg", "c.jpg"}) WriteText(m_folder / pszName, "x");
    m_mgr.AddDirectory((m_folder.Path() + "/").c_str());
    PicFileInfo* pMiddle = m_mgr.GetAt(1);
    // Share gives joint ownership of the record. It keeps pMiddle valid after the removal, so the
    // calls below can still pass that pointer.
    const std::shared_ptr<PicFileInfo> held = m_mgr.Share(pMiddle);
    ASSERT_EQ(held.get(), pMiddle);

    EXPECT_TRUE(m_mgr.RemoveFile(pMiddle));
    EXPECT_FALSE(m_mgr.RemoveFile(pMiddle));  // no longer listed
    EXPECT_FALSE(m_mgr.RemoveFile(nullptr));
    EXPECT_EQ(m_mgr.Share(pMiddle), nullptr);
    EXPECT_EQ(Paths(m_mgr), (std::vector<std::string>{m_folder / "a.jpg", m_folder / "c.jpg"}));
    EXPECT_EQ(std::string(held->szFileName), m_folder / "b.jpg");  // still readable
    // A count of 1 proves that the catalogue kept no reference of its own to the removed record.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(m_mgr.IsListed((m_folder / "b.jpg").c_str()));
    EXPECT_TRUE(m_mgr.AddFile((m_folder / "b.jpg").c_str()));

    m_mgr.RemoveAll();
    EXPECT_EQ(m_mgr.GetCount(), 0u);
    // An index outside the list gives null, be it 0 in an empty catalogue or a negative one.
    EXPECT_EQ(m_mgr.GetAt(0), nullptr);
    EXPECT_EQ(m_mgr.GetAt(-1), nullptr);
}

TEST_F(CatalogueTest, MeasuringReadsBothSizesAndClearsTheNewName) {
    ASSERT_TRUE(MakePicture(m_folder / "p.bmp", 30, 20, 24));
    PicFileInfo info{};
    std::strcpy(info.szFileName, (m_folder / "p.bmp").c_str());
    std::strcpy(info.szNewName, "typed");
    struct stat st {};
    ASSERT_EQ(stat(info.szFileName, &st), 0);

    EXPECT_TRUE(ReadPicFileInfo(&info));
    EXPECT_EQ(info.nWidth, 30);
    EXPECT_EQ(info.nHeight, 20);
    // The expected size comes from stat, so the test does not depend on how the BMP is laid out.
    EXPECT_EQ(info.nFileSize, st.st_size);
    EXPECT_STREQ(info.szNewName, "");
}

TEST_F(CatalogueTest, MeasuringAFileThatIsNoPictureZeroesTheRecord) {
    WriteText(m_folder / "text.jpg", "not a picture");
    PicFileInfo info{};
    std::strcpy(info.szFileName, (m_folder / "text.jpg").c_str());
    std::strcpy(info.szNewName, "typed");
    // Starting from 7 shows that the zeros are really written. The file exists and has bytes, yet
    // its size is zeroed too when it cannot be read as a picture.
    info.nWidth = info.nHeight = info.nFileSize = 7;
    EXPECT_FALSE(ReadPicFileInfo(&info));
    EXPECT_EQ(info.nWidth | info.nHeight | info.nFileSize, 0);
    EXPECT_STREQ(info.szNewName, "");
}

// Unlike a file that is no picture, a missing one leaves earlier measurements and the typed name
// as they were. Both cases return false, so the result alone does not tell them apart.
TEST_F(CatalogueTest, MeasuringAVanishedFileLeavesTheRecord) {
    PicFileInfo info{};
    std::strcpy(info.szFileName, (m_folder / "gone.jpg").c_str());
    std::strcpy(info.szNewName, "typed");
    info.nWidth = 5;
    EXPECT_FALSE(ReadPicFileInfo(&info));
    EXPECT_EQ(info.nWidth, 5);
    EXPECT_STREQ(info.szNewName, "typed");
    EXPECT_FALSE(ReadPicFileInfo(nullptr));
}

// The catalogue holds a reference on the binding for its lifetime.
TEST(CatalogueBindingTest, TheCatalogueBindsTheLibraryWhileItLives) {
    // Creating an image fails while the library is unbound. This holds only if nothing else in the
    // process has a reference at this point; a global catalogue, for one, would break it.
    ASSERT_EQ(NbImg_CreateEmptyImageObject(), nullptr);  // nobody holds a reference yet
    {
        PicFileMgr mgr;
        ImageObject* pImage = NbImg_CreateEmptyImageObject();
        EXPECT_NE(pImage, nullptr);
        // The image is destroyed inside the block, while the catalogue still keeps the library
        // bound.
        NbImg_DestroyImageObject(pImage);
    }
    EXPECT_EQ(NbImg_CreateEmptyImageObject(), nullptr);
}

}  // namespace
