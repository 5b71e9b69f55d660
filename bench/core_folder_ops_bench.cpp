// The file system's own share of a crowded output folder, without the program: what a run's
// saves do there (look up the copy's name, make a temporary, unnamed or named, write 1 KiB, set
// its mode, put it in place), in an empty folder and in one of many other files; then the same
// with one listing of the folder (as a run's look for stale temporaries) before the saves, and
// on another thread while they run. Best of several rounds.
//
// Usage: bench_core_folder_ops_bench [saves [files]]   (1000 and 50000 unless given)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 7;

enum class Listing { None, Before, Meanwhile };

void ListFolder(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (readdir(dir)) {
    }
    closedir(dir);
}

// One save's work in the folder, with a temporary as AtomicFile makes it.
void Save(const std::string& folder, const std::string& name, bool bNamed) {
    static const std::vector<char> kBytes(1024, 'x');
    const std::string target = folder + "/" + name;
    struct stat info {};
    stat(target.c_str(), &info);
    std::string temporary = folder + "/." + name + ".pixmill-0123456789abcdef-42-XXXXXX";
    const int fd = bNamed ? mkostemp(temporary.data(), O_CLOEXEC)
                          : open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, kBytes.data(), kBytes.size()) < 0) std::exit(1);
    fchmod(fd, 0644);
    if (bNamed) {
        rename(temporary.c_str(), target.c_str());
    } else {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW);
    }
    close(fd);
}

double SaveAll(const std::string& folder, int nSaves, bool bNamed, Listing listing) {
    const Clock::time_point start = Clock::now();
    if (listing == Listing::Before) ListFolder(folder);
    std::thread lister;
    if (listing == Listing::Meanwhile) lister = std::thread(ListFolder, folder);
    for (int n = 0; n < nSaves; ++n) Save(folder, "p" + std::to_string(n) + "_small.jpg", bNamed);
    if (lister.joinable()) lister.join();
    const double dSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (int n = 0; n < nSaves; ++n) fs::remove(folder + "/p" + std::to_string(n) + "_small.jpg");
    return dSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    const int nSaves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int nFiles = argc > 2 ? std::max(0, std::atoi(argv[2])) : 50000;
    const fs::path work =
        fs::temp_directory_path() / ("vistrel-folder-ops-bench-" + std::to_string(getpid()));
    const std::string empty = (work / "empty").string();
    const std::string crowded = (work / "crowded").string();
    fs::create_directories(empty);
    fs::create_directories(crowded);
    for (int n = 0; n < nFiles; ++n)
        std::fclose(std::fopen((crowded + "/f" + std::to_string(n)).c_str(), "w"));

    std::printf("%d saves; the crowded folder holds %d other files\n", nSaves, nFiles);
    const struct {
        Listing listing;
        const char* pszName;
    } listings[] = {{Listing::None, ""},
                    {Listing::Before, ", one listing first"},
                    {Listing::Meanwhile, ", one listing meanwhile"}};
    for (const bool bNamed : {false, true}) {
        for (const auto& listing : listings) {
            double dBest[2] = {1e300, 1e300};
            for (int nRound = 0; nRound < kRounds; ++nRound) {
                dBest[0] = std::min(dBest[0], SaveAll(empty, nSaves, bNamed, listing.listing));
                dBest[1] = std::min(dBest[1], SaveAll(crowded, nSaves, bNamed, listing.listing));
            }
            std::printf(
                "%s temporaries%s: empty folder %.1f ms, crowded folder %.1f ms (+%.1f ms)\n",
                bNamed ? "named" : "unnamed", listing.pszName, dBest[0] * 1e3, dBest[1] * 1e3,
                (dBest[1] - dBest[0]) * 1e3);
        }
    }
    std::error_code error;
    fs::remove_all(work, error);
    return 0;
}
