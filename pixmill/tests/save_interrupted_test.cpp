// Saves cut short from outside: a process killed at a random moment of a save, and a disk that
// fills up (a file size limit). Either way the target holds the old file or the whole new one,
// and no temporary file stays behind once the next save into that folder has run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "AtomicFile.h"
#include "TestFiles.h"
#include "TestObjects.h"

using pixmill_test::Bytes;
using pixmill_test::HoldingPicture;
using pixmill_test::Object;
using pixmill_test::PatternObject;
using pixmill_test::TempFolder;

namespace {

struct SaveCase {
    const char* pszExtension;
    int32_t nFlag;
    bool bUnnamed;  // unnamed temporary files, or the named fallback
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.pszExtension << (c.bUnnamed ? " unnamed" : " named");
}

std::string CaseName(const testing::TestParamInfo<SaveCase>& info) {
    return std::string(info.param.pszExtension) + (info.param.bUnnamed ? "Unnamed" : "Named");
}

class InterruptedSave : public testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override {
        pixmill::UseUnnamedFiles(GetParam().bUnnamed);
        target = folder.Path(std::string("picture.") + GetParam().pszExtension);
        // The old file and the whole new one, as this library writes them.
        oldBytes = SavedBytes(*HoldingPicture(pixmill_test::PatternPicture(9, 7, 24, 2)), "old");
        newBytes = SavedBytes(*big, "new");
        ASSERT_FALSE(oldBytes.empty());
        ASSERT_FALSE(newBytes.empty());
        pixmill_test::WriteFile(target, oldBytes);
    }
    void TearDown() override { pixmill::UseUnnamedFiles(true); }

    Bytes SavedBytes(ImageObject& object, const std::string& stem) {
        const std::string path = scratch.Path(stem + "." + GetParam().pszExtension);
        if (!NbImg_SaveImageObject(&object, path.c_str(), GetParam().nFlag)) return {};
        return pixmill_test::ReadFile(path);
    }

    bool SaveBig() const {
        return NbImg_SaveImageObject(big.get(), target.c_str(), GetParam().nFlag) != 0;
    }

    // Everything in the folder but the target must be a temporary of the process `owner`.
    void ExpectOnlyTemporariesOf(pid_t owner) const {
        for (const std::string& name : folder.Names()) {
            if (folder.Path(name) == target) continue;
            const pixmill::TemporaryOwner found = pixmill::ReadTemporaryOwner(name.c_str());
            EXPECT_EQ(owner, found.pid) << name;
            EXPECT_EQ(pixmill::ThisMachine(), found.machine) << name;
        }
    }

    // The next save into the folder clears what a gone process left; then only the target and
    // that save's own file remain.
    void ExpectNextSaveLeavesNoTemporary() const {
        pixmill::ForgetSweptFolders();  // as a new process would
        Object small = PatternObject(3, 3, 24);
        ASSERT_EQ(1, NbImg_SaveImageObject(small.get(), folder.Path("next.bmp").c_str(), 0));
        std::vector<std::string> names = folder.Names();
        std::sort(names.begin(), names.end());
        const std::string targetName = target.substr(target.rfind('/') + 1);
        EXPECT_EQ((std::vector<std::string>{"next.bmp", targetName}), names);
        std::remove(folder.Path("next.bmp").c_str());
    }

    TempFolder folder;
    TempFolder scratch;
    std::string target;
    Object big = PatternObject(600, 400, 8);  // 8 bits: no colour quantizing for GIF
    Bytes oldBytes;
    Bytes newBytes;
};

TEST_P(InterruptedSave, KilledAtRandomMomentsLeavesOldOrWholeNewFile) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveBig());
    const auto saveTime = std::chrono::steady_clock::now() - start;
    pixmill_test::WriteFile(target, oldBytes);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From before the first save has begun to well into the child's later saves.
    std::uniform_int_distribution<int64_t> delay(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() + 2000);
    int nOld = 0;
    for (int nKill = 0; nKill < 8; ++nKill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) SaveBig();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        ASSERT_TRUE(WIFSIGNALED(status));

        const Bytes now = pixmill_test::ReadFile(target);
        EXPECT_TRUE(now == oldBytes || now == newBytes)
            << "kill " << nKill << ": " << now.size() << " bytes";
        if (now == oldBytes) ++nOld;
        ExpectOnlyTemporariesOf(child);
        ExpectNextSaveLeavesNoTemporary();
        pixmill_test::WriteFile(target, oldBytes);
    }
    RecordProperty("killed_before_the_first_save_ended", nOld);
}

TEST_P(InterruptedSave, AFullDiskLeavesTheOldFileAndSaysSo) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for a little, not for the picture; the process is told with EFBIG, not killed.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        if (SaveBig()) _exit(3);
        _exit(NbImg_GetLastError() == NB_ERROR_DISK_FULL ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ(oldBytes, pixmill_test::ReadFile(target));
    ExpectOnlyTemporariesOf(child);
    ExpectNextSaveLeavesNoTemporary();
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, InterruptedSave,
                         testing::Values(SaveCase{"jpg", 90, true}, SaveCase{"jpg", 90, false},
                                         SaveCase{"png", 0, true}, SaveCase{"png", 0, false},
                                         SaveCase{"gif", 0, true}, SaveCase{"gif", 0, false},
                                         SaveCase{"tif", 0, true}, SaveCase{"tif", 0, false},
                                         SaveCase{"bmp", 0, true}, SaveCase{"bmp", 0, false},
                                         SaveCase{"tga", 1, true}, SaveCase{"tga", 1, false},
                                         SaveCase{"webp", 80, true}, SaveCase{"webp", 80, false}),
                         CaseName);

}  // namespace
