// A save's ways round a system that refuses its first way: a file system without unnamed files
// (open with O_TMPFILE refused as kernels and file systems refuse it) gets a named temporary,
// and an unnamed file /proc cannot name is named through its descriptor. The refusals are made
// here: this program's open and linkat stand in front of the C library's for the library's code
// linked into it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "TestFiles.h"
#include "TestObjects.h"

namespace {

std::atomic<int> g_nTmpfileErrno{0};  // O_TMPFILE is refused with it when not 0
std::atomic<int> g_nTmpfileRefused{0};
std::atomic<bool> g_bRefuseProcLinks{false};
std::atomic<int> g_nProcLinksRefused{0};

}  // namespace

extern "C" int open(const char* pszPath, int nFlags, ...) {
    int nMode = 0;
    if ((nFlags & O_CREAT) != 0 || (nFlags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, nFlags);
        nMode = va_arg(args, int);
        va_end(args);
    }
    if ((nFlags & O_TMPFILE) == O_TMPFILE && g_nTmpfileErrno != 0) {
        ++g_nTmpfileRefused;
        errno = g_nTmpfileErrno;
        return -1;
    }
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, pszPath, nFlags, nMode));
}

extern "C" int linkat(int fromFd, const char* pszFrom, int toFd, const char* pszTo, int nFlags) {
    if (g_bRefuseProcLinks && std::strncmp(pszFrom, "/proc/", 6) == 0) {
        ++g_nProcLinksRefused;
        errno = ENOENT;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, fromFd, pszFrom, toFd, pszTo, nFlags));
}

namespace {

using pixmill_test::Object;
using pixmill_test::TempFolder;

// Saves a new BMP and then over it: each must land whole, with nothing else left in the folder.
void ExpectNewAndReplacingSavesLand() {
    TempFolder folder;
    const std::string target = folder.Path("copy.bmp");
    for (const int32_t nWidth : {7, 9}) {
        SCOPED_TRACE(nWidth);
        Object object = pixmill_test::PatternObject(nWidth, 5, 24);
        ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), target.c_str(), 0));
        int32_t size[2] = {};
        EXPECT_EQ(1, NbImg_GetImageSize(target.c_str(), size));
        EXPECT_EQ(nWidth, size[0]);
        EXPECT_EQ(std::vector<std::string>{"copy.bmp"}, folder.Names());
    }
}

TEST(SaveFallback, WithoutUnnamedFilesASaveUsesANamedTemporary) {
    for (const int nErrno : {EOPNOTSUPP, EISDIR, EINVAL}) {
        SCOPED_TRACE(std::strerror(nErrno));
        g_nTmpfileErrno = nErrno;
        g_nTmpfileRefused = 0;
        ExpectNewAndReplacingSavesLand();
        g_nTmpfileErrno = 0;
        EXPECT_GT(g_nTmpfileRefused, 0);
    }
}

// Naming a file by its descriptor alone needs CAP_DAC_READ_SEARCH on many kernels.
bool CanLinkByDescriptor() {
    TempFolder folder;
    const int fd = open(folder.Path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) return false;
    const bool bLinked = linkat(fd, "", AT_FDCWD, folder.Path("probe").c_str(), AT_EMPTY_PATH) == 0;
    close(fd);
    return bLinked;
}

TEST(SaveFallback, AnUnnamedFileProcCannotNameIsNamedByItsDescriptor) {
    if (!CanLinkByDescriptor()) GTEST_SKIP() << "linking by descriptor is not allowed here";
    g_bRefuseProcLinks = true;
    g_nProcLinksRefused = 0;
    ExpectNewAndReplacingSavesLand();
    g_bRefuseProcLinks = false;
    EXPECT_GT(g_nProcLinksRefused, 0);
}

}  // namespace
