// Saving replaces a file whole or not at all, and leaves no temporary file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>

#include "AtomicFile.h"
#include "TestFiles.h"
#include "TestObjects.h"

using pixmill_test::Bytes;
using pixmill_test::Object;
using pixmill_test::PatternObject;
using pixmill_test::TempFolder;

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

const Bytes kOldContent = {'o', 'l', 'd'};

TEST(AtomicSave, FailingWriterLeavesTheOldFileAndNoTemporary) {
    TempFolder folder;
    const std::string target = folder.Path("picture.tga");
    pixmill_test::WriteFile(target, kOldContent);
    Object fourBits = PatternObject(8, 8, 4);
    EXPECT_EQ(0, NbImg_SaveImageObject(fourBits.get(), target.c_str(), -1));
    EXPECT_EQ(kOldContent, pixmill_test::ReadFile(target));
    EXPECT_EQ(std::vector<std::string>{"picture.tga"}, folder.Names());
}

TEST(AtomicSave, FailingWriterCreatesNoFile) {
    TempFolder folder;
    Object fourBits = PatternObject(8, 8, 4);
    EXPECT_EQ(0, NbImg_SaveImageObject(fourBits.get(), folder.Path("new.tga").c_str(), -1));
    EXPECT_TRUE(folder.Names().empty());
}

TEST(AtomicSave, ReplacesTheFileKeepingItsPermissions) {
    TempFolder folder;
    const std::string target = folder.Path("picture.bmp");
    pixmill_test::WriteFile(target, kOldContent);
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    Object object = PatternObject(5, 4, 24);
    ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), target.c_str(), 0));
    EXPECT_EQ(0640u, ModeOf(target));
    int32_t size[2] = {};
    ASSERT_EQ(1, NbImg_GetImageSize(target.c_str(), size));
    EXPECT_EQ(5, size[0]);
    EXPECT_EQ(std::vector<std::string>{"picture.bmp"}, folder.Names());
}

TEST(AtomicSave, NewFilesGetTheUsualPermissions) {
    TempFolder folder;
    const mode_t mask = umask(022);
    Object object = PatternObject(5, 4, 24);
    const std::string target = folder.Path("new.bmp");
    const int32_t saved = NbImg_SaveImageObject(object.get(), target.c_str(), 0);
    umask(mask);
    ASSERT_EQ(1, saved);
    EXPECT_EQ(0644u, ModeOf(target));
}

TEST(AtomicSave, UnwritablePlacesFailAndLeaveNothing) {
    TempFolder folder;
    ASSERT_EQ(0, mkdir(folder.Path("taken.bmp").c_str(), 0700));
    Object object = PatternObject(5, 4, 24);
    for (const std::string& target :
         {folder.Path("missing/new.bmp"), folder.Path("taken.bmp"), std::string("/proc/x.bmp")}) {
        EXPECT_EQ(0, NbImg_SaveImageObject(object.get(), target.c_str(), 0)) << target;
    }
    EXPECT_EQ(std::vector<std::string>{"taken.bmp"}, folder.Names());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("taken.bmp")));
}

// Saves in a child process whose files may grow to `limit` bytes, as on a full disk; the
// export's result, or -1 when the child did not end normally.
int SaveUnderSizeLimit(ImageObject* object, const std::string& target, int32_t flag, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit size{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) std::_Exit(2);
        std::_Exit(NbImg_SaveImageObject(object, target.c_str(), flag));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Files the file system refuses in part: a small one, held in the stream's buffer until the
// commit flushes it, in every format, and one that fails in the writer's own writes. Each save
// fails and leaves the old file as it was and no temporary file.
TEST(AtomicSave, WritesTheFileSystemRefusesLeaveTheOldFile) {
    const struct {
        const char* name;
        int32_t width, height, flag;
    } cases[] = {
        {"small.bmp", 60, 50, 0},   {"small.png", 60, 50, 0},       {"small.gif", 60, 50, 0},
        {"small.tif", 60, 50, 0},   {"small.tga", 60, 50, -1},      {"small.jpg", 60, 50, 75},
        {"small.webp", 60, 50, 75}, {"lossless.webp", 60, 50, 100}, {"large.bmp", 300, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string target = folder.Path(c.name);
        pixmill_test::WriteFile(target, kOldContent);
        Object object = PatternObject(c.width, c.height, 24);
        EXPECT_EQ(0, SaveUnderSizeLimit(object.get(), target, c.flag, 1000));
        EXPECT_EQ(kOldContent, pixmill_test::ReadFile(target));
        EXPECT_EQ(std::vector<std::string>{c.name}, folder.Names());
        // Without the limit the same save succeeds.
        EXPECT_EQ(1, SaveUnderSizeLimit(object.get(), target, c.flag, RLIM_INFINITY));
    }
}

// Unnamed temporary files, and the named ones of file systems without them.
class AtomicFileKinds : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { pixmill::UseUnnamedFiles(GetParam()); }
    void TearDown() override { pixmill::UseUnnamedFiles(true); }
};

TEST_P(AtomicFileKinds, AnUncommittedFileVanishes) {
    TempFolder folder;
    const std::string target = folder.Path("settings.ini");
    pixmill_test::WriteFile(target, kOldContent);
    {
        pixmill::AtomicFile file;
        ASSERT_TRUE(file.Open(target.c_str()));
        std::fputs("half written", file.Stream());
        // A named temporary shows beside the target while it is written; an unnamed one never.
        const std::vector<std::string> names = folder.Names();
        EXPECT_EQ(GetParam() ? 1u : 2u, names.size());
        for (const std::string& name : names) {
            if (name == "settings.ini") continue;
            const pixmill::TemporaryOwner owner = pixmill::ReadTemporaryOwner(name.c_str());
            EXPECT_EQ(getpid(), owner.pid);
            EXPECT_EQ(pixmill::ThisMachine(), owner.machine);
        }
    }
    EXPECT_EQ(kOldContent, pixmill_test::ReadFile(target));
    EXPECT_EQ(std::vector<std::string>{"settings.ini"}, folder.Names());
}

TEST_P(AtomicFileKinds, CommitWorksWithARelativeNameALongOneAndOverAnExistingFile) {
    TempFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const std::string longName(250, 'n');
    pixmill_test::WriteFile(longName, kOldContent);
    for (const std::string& name : {std::string("plain.txt"), longName}) {
        pixmill::AtomicFile file;
        ASSERT_TRUE(file.Open(name.c_str())) << name.size();
        std::fputs("new", file.Stream());
        EXPECT_TRUE(file.Commit());
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ((Bytes{'n', 'e', 'w'}), pixmill_test::ReadFile(folder.Path("plain.txt")));
    EXPECT_EQ((Bytes{'n', 'e', 'w'}), pixmill_test::ReadFile(folder.Path(longName)));
    EXPECT_EQ(2u, folder.Names().size());
}

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicFileKinds, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Unnamed" : "Named";
                         });

// The id of a process that has ended and been reaped.
pid_t GonePid() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// Sets a file's times `seconds` into the past.
void Age(const std::string& path, time_t seconds) {
    const time_t then = std::time(nullptr) - seconds;
    const timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

constexpr time_t kHour = 60 * 60;

// Only this machine's gone processes are known to be gone: another host's, boot's or PID
// namespace's temporary (or one from a version whose names did not tell) is removed only when
// untouched for over a day.
TEST(AtomicFile, ASaveRemovesOnlyTemporariesWhoseWriterIsCertainlyGone) {
    TempFolder folder;
    const std::string gone = std::to_string(GonePid());
    const std::string own = std::to_string(getpid());
    const std::string here = ".a.jpg.pixmill-" + pixmill::ThisMachine() + "-";
    const std::string elsewhere = ".a.jpg.pixmill-0123456789abcdef-";
    const struct {
        std::string name;
        time_t age;
        bool bRemoved;
    } cases[] = {
        {here + gone + "-Ab12Cd", 0, true},
        {here + own + "-Ab12Cd", 0, false},  // this process may be saving it now
        {here + "1-Ab12Cd", 0, false},       // init never goes
        {elsewhere + gone + "-Ab12Cd", 0, false},
        {elsewhere + gone + "-Ab12Ce", 23 * kHour, false},
        {elsewhere + gone + "-Ab12Cf", 25 * kHour, true},
        {".a.jpg.pixmill-" + gone + "-Ab12Cd", 0, false},
        {".a.jpg.pixmill-" + gone + "-Ab12Ce", 25 * kHour, true},
        {".a.jpg.Ab12Cd", 25 * kHour, false},         // not named by this library
        {here + gone + "-Ab12C", 25 * kHour, false},  // not quite a temporary's name
        {"a.jpg.pixmill-" + gone + "-Ab12Cd", 25 * kHour, false},
    };
    for (const auto& c : cases) {
        pixmill_test::WriteFile(folder.Path(c.name), kOldContent);
        Age(folder.Path(c.name), c.age);
    }
    const std::string directory = folder.Path(here + gone + "-Ab12Cg");
    ASSERT_EQ(0, mkdir(directory.c_str(), 0700));

    pixmill::ForgetSweptFolders();
    Object object = PatternObject(5, 4, 24);
    ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), folder.Path("other.bmp").c_str(), 0));
    for (const auto& c : cases)
        EXPECT_EQ(!c.bRemoved, std::filesystem::exists(folder.Path(c.name))) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(directory));
}

// A folder is looked through at a process's first save into it, not at every save.
TEST(AtomicFile, AFolderIsLookedThroughOncePerProcess) {
    TempFolder folder;
    const std::string stale =
        ".a.jpg.pixmill-" + pixmill::ThisMachine() + "-" + std::to_string(GonePid()) + "-Ab12Cd";
    Object object = PatternObject(5, 4, 24);
    pixmill::ForgetSweptFolders();
    ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), folder.Path("first.bmp").c_str(), 0));
    pixmill_test::WriteFile(folder.Path(stale), kOldContent);
    ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), folder.Path("second.bmp").c_str(), 0));
    EXPECT_TRUE(std::filesystem::exists(folder.Path(stale)));
    pixmill::ForgetSweptFolders();
    ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), folder.Path("third.bmp").c_str(), 0));
    EXPECT_FALSE(std::filesystem::exists(folder.Path(stale)));
}

TEST(AtomicFile, ReadTemporaryOwnerReadsOnlyTheLibrarysNames) {
    const std::string machine = "0123456789abcdef";
    const struct {
        std::string name;
        std::string machine;
        pid_t pid;
    } cases[] = {
        {".a.jpg.pixmill-" + machine + "-1234-Ab12Cd", machine, 1234},
        {".a.jpg.pixmill-1234-Ab12Cd", "", 1234},  // an older version's name
        {"..pixmill-" + machine + "-7-xxxxxx", machine, 7},
        {".a.pixmill-b.jpg.pixmill-" + machine + "-99-ZZZZZZ", machine, 99},
        {"a.jpg.pixmill-" + machine + "-1234-Ab12Cd", "", 0},
        {".a.jpg.pixmill-" + machine + "--Ab12Cd", machine, 0},
        {".a.jpg.pixmill-0123456789abcde-1234-Ab12Cd", "", 0},
        {".a.jpg.pixmill-0123456789ABCDEF-1234-Ab12Cd", "", 0},
        {".a.jpg.pixmill-" + machine + "-12x4-Ab12Cd", machine, 0},
        {".a.jpg.pixmill-" + machine + "-1234-Ab12Cde", "", 0},
        {".a.jpg.pixmill-" + machine + "-1234567890-Ab12Cd", machine, 0},
        {".pixmill-" + machine + "-1234-Ab12Cd", "", 0},
        {".a.jpg.Ab12Cd", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const pixmill::TemporaryOwner owner = pixmill::ReadTemporaryOwner(c.name.c_str());
        EXPECT_EQ(c.pid, owner.pid) << c.name;
        if (c.pid != 0) {
            EXPECT_EQ(c.machine, owner.machine) << c.name;
        }
    }
}

}  // namespace
