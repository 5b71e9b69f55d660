// vistrel-convert writing small copies into an empty output folder and into one that already
// holds many other files, with unnamed temporaries and with named ones (as on a shared file
// system): the run's time in the crowded folder against the empty one. A save that looked
// through its folder for stale temporaries every time would grow with the folder.
//
// Usage: bench_core_crowded_folder_bench [pictures [files]]   (1000 and 50000 unless given)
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

// The best time of kRounds runs of the command, the copies removed before each.
double BestSeconds(const std::string& command, const fs::path& out) {
    double dBest = 1e300;
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        for (const auto& entry : fs::directory_iterator(out)) {
            if (entry.path().filename().string().ends_with("_small.jpg")) fs::remove(entry.path());
        }
        const Clock::time_point start = Clock::now();
        if (std::system(command.c_str()) != 0) std::exit(1);
        dBest = std::min(dBest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return dBest;
}

}  // namespace

int main(int argc, char** argv) {
    const int nPictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int nFiles = argc > 2 ? std::max(0, std::atoi(argv[2])) : 50000;
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return 1;
    const fs::path work =
        fs::temp_directory_path() / ("vistrel-crowded-bench-" + std::to_string(getpid()));
    fs::create_directories(work / "photos");
    fs::create_directories(work / "empty");
    fs::create_directories(work / "crowded");
    const std::string first = (work / "photos/p0.jpg").string();
    if (!EncodeJpeg(PhotoLike(320, 240, 1), first, 85, false)) return 1;
    for (int n = 1; n < nPictures; ++n)
        fs::copy_file(first, work / ("photos/p" + std::to_string(n) + ".jpg"));
    for (int n = 0; n < nFiles; ++n)
        std::fclose(std::fopen((work / ("crowded/f" + std::to_string(n))).c_str(), "w"));
    const std::string ini = (work / "bench.ini").string();
    std::FILE* pIni = std::fopen(ini.c_str(), "w");
    std::fprintf(pIni, "[Options]\nWidth=64\nHeight=48\nQuality=80\nAppendText=_small\n");
    std::fclose(pIni);

    std::printf("%d JPEGs of 320 x 240 to 64 x 48; the crowded folder holds %d other files\n",
                nPictures, nFiles);
    for (const char* pszTemporaries : {"unnamed", "named"}) {
        const std::string prefix =
            std::string(pszTemporaries) == "named" ? "PIXMILL_NAMED_TEMPORARIES=1 " : "";
        double dSeconds[2] = {};
        for (int n = 0; n < 2; ++n) {
            const fs::path out = work / (n == 0 ? "empty" : "crowded");
            dSeconds[n] = BestSeconds(
                prefix + std::string(szFolder) + "vistrel-convert --quiet --settings '" + ini +
                    "' --output-dir '" + out.string() + "' '" + (work / "photos").string() + "'",
                out);
        }
        std::printf("%s temporaries: empty folder %.2f s, crowded folder %.2f s (%.2f times)\n",
                    pszTemporaries, dSeconds[0], dSeconds[1], dSeconds[1] / dSeconds[0]);
    }
    std::error_code error;
    fs::remove_all(work, error);
    return 0;
}
