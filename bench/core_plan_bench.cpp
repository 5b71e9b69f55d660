// Planning a batch's names: 10,000 rows of photos in a tree of 100 folders, named with the
// pattern {date:%Y}/{name}_{n:4} and the folder tree kept under the output folder, on one core.
// Printed: the plan with the photos' facts (date, camera, size) already kept with the rows, as
// the window has them once its loader measured the rows; the plan that reads them itself; the
// reading alone; and the plan of the same rows with the append text's rule.
//
// Usage: bench_core_plan_bench [rows]   (10000 unless given)
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PhotoJpeg.h"
#include "PhotoSegments.h"
#include "batch/BatchSize.h"
#include "library/ImageLibRef.h"
#include "naming/OutputPlan.h"
#include "naming/PictureFacts.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;
constexpr int kFolders = 100;
constexpr char kPattern[] = "{date:%Y}/{name}_{n:4}";

double Milliseconds(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The median and the best of kRounds.
void PrintRounds(const char* pszWhat, const std::function<void()>& work) {
    std::vector<double> times;
    for (int n = 0; n < kRounds; ++n) times.push_back(Milliseconds(work));
    std::sort(times.begin(), times.end());
    std::printf("%-58s median %8.1f ms, best %8.1f ms\n", pszWhat, times[kRounds / 2], times[0]);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The photos, each a small JPEG with its camera block, dated over ten years.
std::vector<PlanRow> MakePhotos(const fs::path& root, int nRows) {
    const fs::path sample = root / "sample.jpg";
    if (!EncodeJpeg(PhotoLike(64, 48, 1), sample.string(), 80, false)) std::exit(1);
    const std::string jpeg = ReadFile(sample);
    fs::remove(sample);
    const std::string in = (root / "in").string() + "/";
    std::vector<PlanRow> rows;
    for (int n = 0; n < nRows; ++n) {
        const std::string folder = in + "d" + std::to_string(n % kFolders) + "/";
        fs::create_directories(folder);
        const std::string taken = std::to_string(2015 + n % 10) + ":05:01 12:00:00";
        const std::string path = folder + "IMG_" + std::to_string(n) + ".jpg";
        std::ofstream(path, std::ios::binary)
            << WithSegment(jpeg, kExifMarker, DatedCameraExif("Bench Camera", taken));
        rows.push_back({path, true, in.size(), nullptr});
    }
    return rows;
}

void PinToOneCore() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return;
    for (int n = 0; n < CPU_SETSIZE; ++n) {
        if (!CPU_ISSET(n, &cpus)) continue;
        CPU_ZERO(&cpus);
        CPU_SET(n, &cpus);
        sched_setaffinity(0, sizeof cpus, &cpus);
        return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int nRows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    PinToOneCore();
    const ImageLibRef library;
    if (!library.IsBound()) {
        std::fprintf(stderr, "libpixmill.so cannot be loaded\n");
        return 1;
    }
    const fs::path root =
        fs::temp_directory_path() / ("vistrel-plan-bench-" + std::to_string(getpid()));
    fs::create_directories(root / "out");
    std::vector<PlanRow> rows = MakePhotos(root, nRows);

    ConvertSettings settings{};
    settings.Width = 640;
    settings.Height = 480;
    settings.SizeMode = static_cast<int32_t>(BatchSizeMode::Fit);
    settings.OutputFormat = SaveFormat::Jpeg;
    settings.KeepFolderTree = true;
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");
    std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s",
                  (root / "out").string().c_str());
    std::snprintf(settings.NameTemplate, sizeof settings.NameTemplate, "%s", kPattern);
    std::printf("%d rows in %d folders, pattern %s, folder tree kept, one core\n", nRows, kFolders,
                kPattern);

    size_t nNamed = 0;
    const auto plan = [&] {
        const OutputPlan planned(rows, settings);
        nNamed = 0;
        for (size_t n = 0; n < planned.Count(); ++n) nNamed += !planned.At(n).output.empty();
    };
    PrintRounds("plan, facts read by the plan", plan);
    std::printf("  (%zu rows named; the first: %s)\n", nNamed,
                OutputPlan(std::vector<PlanRow>(rows.begin(), rows.begin() + 1), settings)
                    .At(0)
                    .output.c_str());
    PrintRounds("reading the facts alone", [&] {
        for (const PlanRow& row : rows) ReadPictureFacts(row.source);
    });
    for (PlanRow& row : rows)
        row.pFacts = std::make_shared<const PictureFacts>(ReadPictureFacts(row.source));
    PrintRounds("plan, facts kept with the rows", plan);
    settings.NameTemplate[0] = '\0';
    PrintRounds("plan, append text's rule, folder tree kept", plan);
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return 0;
}
