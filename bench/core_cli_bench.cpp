// vistrel-convert against the window's batch run on the photo-like set of the cores benchmark
// (30 JPEGs of 6, 8 and 12 MP to 640 x 480): pictures per second with one worker and with all.
// The window's run is the same pool driven in this process over rows measured beforehand, as
// the window's loader measures them when they are added; the command line's time is the whole
// program's, from start to exit.
//
// Usage: bench_core_cli_bench [pictures]   (30 unless given; they are made first)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PhotoJpeg.h"
#include "WinUtil.h"
#include "batch/BatchRun.h"
#include "batch/Parallel.h"
#include "batch/PostQueue.h"
#include "catalogue/PicFileMgr.h"
#include "library/ImageLibRef.h"
#include "settings/AppSettings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;  // best of: this machine's run times vary by some 10 %
constexpr int kPhotoSizes[][2] = {{3000, 2000}, {3264, 2448}, {4000, 3000}};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::string> MakePhotos(const fs::path& folder, int nCount) {
    fs::create_directories(folder);
    std::vector<std::string> paths;
    for (int n = 0; n < nCount; ++n) {
        const std::string path = (folder / ("photo" + std::to_string(100 + n) + ".jpg")).string();
        const auto& size = kPhotoSizes[n % 3];
        if (!EncodeJpeg(PhotoLike(size[0], size[1], static_cast<uint32_t>(n + 1)), path, 90, false))
            std::exit(1);
        paths.push_back(path);
    }
    return paths;
}

// The window's run: measured rows through the batch job, results taken on this thread.
double WindowRunSeconds(const PicRowSnapshot& rows, int nWorkers) {
    PostQueue queue;
    WorkerThread worker(kBatchRestartWait, queue.Poster());
    std::optional<BatchSummary> summary;
    BatchRunReport report{[](int) {}, nullptr,
                          [&summary](const BatchSummary& done) { summary = done; }};
    BatchPoolLimits limits = DefaultBatchPoolLimits();
    limits.nWorkers = nWorkers;
    const Clock::time_point start = Clock::now();
    worker.Restart(MakeBatchRunJob(rows, report, ConvertToOutput, limits));
    queue.RunUntil([&summary] { return summary.has_value(); }, std::chrono::minutes(30));
    const double dSeconds = SecondsSince(start);
    if (!summary || summary->nConverted != static_cast<int>(rows.size())) std::exit(1);
    return dSeconds;
}

double CliRunSeconds(const std::string& command) {
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) std::exit(1);
    return SecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int nPictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return 1;
    const fs::path work =
        fs::temp_directory_path() / ("vistrel-cli-bench-" + std::to_string(getpid()));
    const std::vector<std::string> photos = MakePhotos(work / "photos", nPictures);
    fs::create_directories(work / "out");
    const std::string ini = (work / "bench.ini").string();
    std::FILE* pIni = std::fopen(ini.c_str(), "w");
    std::fprintf(pIni,
                 "[Options]\nWidth=640\nHeight=480\nQuality=80\nAppendText=_small\nOutputPath=%s\n",
                 (work / "out").c_str());
    std::fclose(pIni);
    LoadSettingsFile(ini.c_str());

    const ImageLibRef library;
    PicFileMgr catalogue;
    PicRowSnapshot rows;
    for (const std::string& photo : photos) {
        catalogue.AddFile(photo.c_str());
        PicFileInfo* pInfo = catalogue.GetAt(static_cast<int>(catalogue.GetCount()) - 1);
        ReadPicFileInfo(pInfo);
        auto row = std::make_shared<PicRow>(catalogue.Share(pInfo));
        row->nPixels = int64_t{pInfo->nWidth} * pInfo->nHeight;
        row->bMeasured = true;
        rows.push_back(std::move(row));
    }
    const std::string program = std::string(szFolder) + "vistrel-convert";
    const int nAll = DefaultBatchPoolLimits().nWorkers;
    std::printf("%d photo-like JPEGs of 6, 8 and 12 MP to 640x480; %d hardware threads\n",
                nPictures, HardwareThreads());
    for (const int nWorkers : {1, nAll}) {
        double dWindow = 1e300, dCli = 1e300;
        const std::string command = program + " --quiet --settings '" + ini + "'" +
                                    (nWorkers == 1 ? " --jobs 1 '" : " '") +
                                    (work / "photos").string() + "'";
        for (int nRound = 0; nRound < kRounds; ++nRound) {
            dWindow = std::min(dWindow, WindowRunSeconds(rows, nWorkers));
            dCli = std::min(dCli, CliRunSeconds(command));
        }
        std::printf(
            "%s: window's run %.2f pictures/s, vistrel-convert %.2f pictures/s (%.1f %% of the "
            "window's)\n",
            nWorkers == 1 ? "--jobs 1" : "all jobs", nPictures / dWindow, nPictures / dCli,
            100.0 * dWindow / dCli);
    }
    std::error_code error;
    fs::remove_all(work, error);
    return 0;
}
