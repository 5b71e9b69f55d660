// How soon vistrel-convert writes its first copy of a folder of PNGs: the time from the
// program's start to its first result line, beside the whole run's time. Measuring the pictures
// for the memory budget must not decode them, or the first copy waits for all of them.
//
// Usage: bench_core_first_copy_bench [pictures [width height]]   (52 of 3000 x 2000 unless given)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PhotoJpeg.h"
#include "WinUtil.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;  // best of

struct RunTimes {
    double dFirstCopy = -1;  // -1 when no result line came
    double dWhole = 0;
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the program with its results read through a pipe; the first "->" line stops the first
// clock.
RunTimes TimedRun(const std::string& program, const std::string& ini, const fs::path& in,
                  const fs::path& out) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        const int nullFd = open("/dev/null", O_WRONLY);
        dup2(nullFd, STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(program.c_str(), program.c_str(), "--settings", ini.c_str(), "--output-dir",
              out.c_str(), in.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    RunTimes times;
    std::string line;
    char buffer[4096];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        line.append(buffer, static_cast<size_t>(got));
        if (times.dFirstCopy < 0 && line.find(" -> ") != std::string::npos &&
            line.find('\n') != std::string::npos) {
            times.dFirstCopy = SecondsSince(start);
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    times.dWhole = SecondsSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
    return times;
}

// The pictures as PNGs, made by the program itself from one photo-like JPEG.
void MakePngs(const std::string& program, const fs::path& work, int nCount, int nWidth,
              int nHeight) {
    fs::create_directories(work / "jpeg");
    if (!EncodeJpeg(PhotoLike(nWidth, nHeight, 1), (work / "jpeg/p.jpg").string(), 90, false))
        std::exit(1);
    const std::string command =
        program + " --quiet --settings /dev/null --format png --mode exact" + " --width " +
        std::to_string(nWidth) + " --height " + std::to_string(nHeight) +
        " --append _png --output-dir '" + (work / "jpeg").string() + "' '" +
        (work / "jpeg/p.jpg").string() + "' >/dev/null";
    if (std::system(command.c_str()) != 0) std::exit(1);
    fs::create_directories(work / "png");
    for (int n = 0; n < nCount; ++n)
        fs::copy_file(work / "jpeg/p_png.png", work / ("png/p" + std::to_string(n) + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    const int nPictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 52;
    const int nWidth = argc > 3 ? std::max(1, std::atoi(argv[2])) : 3000;
    const int nHeight = argc > 3 ? std::max(1, std::atoi(argv[3])) : 2000;
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return 1;
    const std::string program = std::string(szFolder) + "vistrel-convert";
    const fs::path work =
        fs::temp_directory_path() / ("vistrel-first-copy-bench-" + std::to_string(getpid()));
    MakePngs(program, work, nPictures, nWidth, nHeight);
    const std::string ini = (work / "bench.ini").string();
    std::FILE* pIni = std::fopen(ini.c_str(), "w");
    std::fprintf(pIni, "[Options]\nWidth=640\nHeight=480\nQuality=80\nAppendText=_small\n");
    std::fclose(pIni);

    std::printf("%d PNGs of %d x %d to 640 x 480 (best of %d runs)\n", nPictures, nWidth, nHeight,
                kRounds);
    RunTimes best{1e300, 1e300};
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        const fs::path out = work / ("out" + std::to_string(nRound));
        const RunTimes times = TimedRun(program, ini, work / "png", out);
        std::printf("  run %d: first copy after %.2f s, whole run %.2f s\n", nRound + 1,
                    times.dFirstCopy, times.dWhole);
        best.dFirstCopy = std::min(best.dFirstCopy, times.dFirstCopy);
        best.dWhole = std::min(best.dWhole, times.dWhole);
        fs::remove_all(out);
    }
    std::printf("best: first copy after %.2f s, whole run %.2f s\n", best.dFirstCopy, best.dWhole);
    std::error_code error;
    fs::remove_all(work, error);
    return 0;
}
