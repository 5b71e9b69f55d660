// vistrel-convert --watch as pictures arrive: 1,000 photo-like JPEGs (1600 x 1200, to 640 x 480)
// copied into a watched folder by 4 writers at once, every tenth written slowly in chunks, each
// chunk opened, written and closed again. Printed: how many were converted once, more than once
// or never, how many copies were written before their picture was complete, the time from a
// picture's completion to its copy being written (median, 99th percentile), and the watch's
// peak memory against the pool's budget. Then a watch over 10,000 folders while nothing
// arrives: the CPU it uses and its memory.
//
// Usage: bench_core_watch_bench [pictures [idle seconds]]   (1000 and 60 unless given)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PhotoJpeg.h"
#include "WinUtil.h"
#include "batch/BatchPool.h"

namespace {

namespace fs = std::filesystem;

// Writer w takes pictures w, w + 4, w + 8 and so on, so no two threads share a picture.
constexpr int kWriters = 4;
// Picture n repeats source n % 8, so picture 10 has the bytes of source 2.
constexpr int kSources = 8;     // distinct pictures the writers copy
constexpr int kSlowEvery = 10;  // every tenth picture written slowly
constexpr int kChunks = 8;
constexpr auto kChunkPause = std::chrono::milliseconds(30);

// Wall-clock time, because it is subtracted from file modification times; a steady clock counts
// from another start.
int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Reads to the end of the stream instead of asking for a size, as files under /proc report a size
// of 0. A file that cannot be opened gives an empty string, which StartWatch relies on while the
// log does not exist yet.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so each call is one open, write and
// close. The file is created if missing.
void AppendBytes(const std::string& path, const char* pBytes, size_t nBytes) {
    std::ofstream(path, std::ios::binary | std::ios::app)
        .write(pBytes, static_cast<std::streamsize>(nBytes));
}

// The watch's process, its standard output and error in files.
struct Watch {
    pid_t pid = -1;
    std::string out, err;
};

// Returns only once the watch has written "watching" to its error file, so pictures or
// measurements that follow cannot precede its start. The child allocates between fork and execv,
// which needs no other thread to hold the heap's lock; ArrivalsBench starts its writers after this
// call.
Watch StartWatch(const std::string& program, std::vector<std::string> args, const fs::path& work,
                 const std::string& name) {
    Watch watch{-1, (work / (name + ".out")).string(), (work / (name + ".err")).string()};
    watch.pid = fork();
    if (watch.pid == 0) {
        dup2(open(watch.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        dup2(open(watch.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent, which exit would run and flush a second time.
        _exit(127);
    }
    while (ReadFile(watch.err).find("watching") == std::string::npos) {
        // 0 means the child still runs; its pid, or -1 on an error, ends the bench. A failed execv
        // is noticed here too.
        if (waitpid(watch.pid, nullptr, WNOHANG) != 0) {
            std::fprintf(stderr, "the watch ended: %s", ReadFile(watch.err).c_str());
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return watch;
}

// Waits until the process is gone, so its output file is complete afterwards. Figures from /proc
// have to be read before this call.
void StopWatch(const Watch& watch) {
    kill(watch.pid, SIGTERM);
    waitpid(watch.pid, nullptr, 0);
}

// A figure of /proc/PID/status, in kB.
long StatusKb(pid_t pid, const std::string& key) {
    std::istringstream status(ReadFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);) {
        // The colon makes the whole key match. For "VmRSS:   1234 kB" atol skips the blanks and
        // stops before the unit, giving 1234.
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

// User and system CPU time of the process, in clock ticks.
long CpuTicks(pid_t pid) {
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name stands in parentheses and may itself hold blanks or ')', so counting starts
    // behind the last ')'. Skipping ") " leads to field 3, the state; the process must still
    // exist.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long nTicks = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        // Fields 14 and 15 are the user and system time.
        if (n >= 14) nTicks += std::atol(field.c_str());
    }
    return nTicks;
}

// The value of "key":"..." in a JSON line whose texts hold no escapes.
std::string JsonText(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\":\"";
    const size_t nAt = line.find(start);
    if (nAt == std::string::npos) return {};
    const size_t nFrom = nAt + start.size();
    // In {"result":"converted"} the key starts at 1, the value at 11 and its closing quote is at
    // 20, so 9 characters are taken.
    return line.substr(nFrom, line.find('"', nFrom) - nFrom);
}

// 0 if the file cannot be examined, which lies before any completion time.
int64_t ModifiedNs(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    return int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
}

double Percentile(std::vector<double> values, double dFraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For 4 values, 0.5 picks index 2 (the upper middle one) and 0.99 index 3; the minimum keeps a
    // fraction of 1 inside the vector.
    return values[std::min(values.size() - 1, static_cast<size_t>(dFraction * values.size()))];
}

// Writes picture nPicture of the set: its bytes first go to a name the watch does not take,
// slowly in chunks for every tenth, and the time it is complete is kept.
void WritePicture(const fs::path& inbox, int nPicture, const std::vector<std::string>& sources,
                  std::vector<int64_t>& completed) {
    const std::string& bytes = sources[static_cast<size_t>(nPicture % kSources)];
    // The file bears its .jpg name from the first byte on, so the watch can meet it unfinished.
    // Picture 7 is p10007.jpg; ArrivalsBench gets the 7 back from that name.
    const std::string path = (inbox / ("p" + std::to_string(10000 + nPicture) + ".jpg")).string();
    if (nPicture % kSlowEvery == 0) {
        // Adding 1 keeps the step above 0 and the count within kChunks: 100,000 bytes make seven
        // chunks of 12,501 and one of 12,493.
        const size_t nChunk = bytes.size() / kChunks + 1;
        for (size_t nAt = 0; nAt < bytes.size(); nAt += nChunk) {
            AppendBytes(path, bytes.data() + nAt, std::min(nChunk, bytes.size() - nAt));
            std::this_thread::sleep_for(kChunkPause);
        }
    } else {
        AppendBytes(path, bytes.data(), bytes.size());
    }
    // Needs no lock: each thread writes only its own elements, the vector never grows, and it is
    // read after the writers are joined.
    completed[static_cast<size_t>(nPicture)] = NowNs();
}

void ArrivalsBench(const std::string& program, const fs::path& work, int nPictures) {
    std::vector<std::string> sources;
    for (int n = 0; n < kSources; ++n) {
        const std::string path = (work / ("source" + std::to_string(n) + ".jpg")).string();
        if (!EncodeJpeg(PhotoLike(1600, 1200, static_cast<uint32_t>(n + 1)), path, 90, false))
            std::exit(1);
        sources.push_back(ReadFile(path));
    }
    fs::create_directories(work / "inbox");
    // The output folder lies beside the inbox, not in it, so copies are not arrivals. Latency is
    // read from a copy's modification time, which must therefore be the time of writing and not
    // one taken over from the source.
    const Watch watch = StartWatch(
        program,
        {"--settings", (work / "bench.ini").string(), "--watch", "--log-format", "json",
         "--file-time", "now", "--output-dir", (work / "web").string(), (work / "inbox").string()},
        work, "arrivals");
    std::vector<int64_t> completed(static_cast<size_t>(nPictures), 0);
    std::vector<std::thread> writers;
    for (int nWriter = 0; nWriter < kWriters; ++nWriter) {
        // nWriter is captured by value because the loop changes it while earlier threads run.
        writers.emplace_back([&, nWriter] {
            for (int n = nWriter; n < nPictures; n += kWriters)
                WritePicture(work / "inbox", n, sources, completed);
        });
    }
    for (std::thread& writer : writers) writer.join();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    const auto LinesOut = [&watch] {
        const std::string out = ReadFile(watch.out);
        return std::count(out.begin(), out.end(), '\n');
    };
    // Counts lines of any result, so a failed picture also ends the wait; the deadline covers
    // pictures that never get a line.
    while (LinesOut() < nPictures && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::seconds(2));  // any second conversion shows
    const long nPeakKb = StatusKb(watch.pid, "VmHWM");
    StopWatch(watch);

    std::map<std::string, int> conversions;
    std::vector<double> latencies;
    int nEarly = 0;
    std::istringstream log(ReadFile(watch.out));
    for (std::string line; std::getline(log, line);) {
        if (JsonText(line, "result") != "converted") continue;
        const std::string source = JsonText(line, "source");
        ++conversions[source];
        // Skips the 'p': "p10007" gives 10007 - 10000 = 7, the index into completed.
        const int nPicture = std::atoi(fs::path(source).stem().string().c_str() + 1) - 10000;
        const double dMs =
            (ModifiedNs(JsonText(line, "output")) - completed[static_cast<size_t>(nPicture)]) / 1e6;
        if (dMs < 0) ++nEarly;
        latencies.push_back(dMs);
    }
    int nOnce = 0, nMore = 0;
    // The conditional picks the counter to increment: counts of 1, 1 and 2 give nOnce 2 and nMore
    // 1.
    for (const auto& [source, nCount] : conversions) (nCount == 1 ? nOnce : nMore)++;
    std::printf(
        "%d pictures by %d writers (every %dth in %d chunks %lld ms apart), --settle 1000:\n",
        nPictures, kWriters, kSlowEvery, kChunks, static_cast<long long>(kChunkPause.count()));
    std::printf(
        "  converted once %d, more than once %d, never %d; copies written before their "
        "picture was complete: %d\n",
        nOnce, nMore, nPictures - nOnce - nMore, nEarly);
    std::printf("  completion to copy: median %.0f ms, 99th percentile %.0f ms\n",
                Percentile(latencies, 0.5), Percentile(latencies, 0.99));
    std::printf("  peak memory %.1f MB; the pool's budget %.1f MB\n", nPeakKb / 1024.0,
                DefaultBatchPoolLimits().nMemoryBudget / 1048576.0);
}

void IdleBench(const std::string& program, const fs::path& work, int nSeconds) {
    int nFolders = 0;
    for (int nTop = 0; nTop < 100; ++nTop) {
        for (int nSub = 0; nSub < 100; ++nSub, ++nFolders)
            fs::create_directories(work / "tree" / std::to_string(nTop) / std::to_string(nSub));
    }
    // 100 x 100 subfolders, 100 tops and the root make 10,101.
    nFolders += 101;  // the tops and the root
    const Watch watch =
        StartWatch(program,
                   {"--settings", (work / "bench.ini").string(), "--watch", "-r", "--output-dir",
                    (work / "tree-out").string(), (work / "tree").string()},
                   work, "idle");
    // Taken after StartWatch has returned, so work done before the "watching" message is left out.
    const long nTicksBefore = CpuTicks(watch.pid);
    std::this_thread::sleep_for(std::chrono::seconds(nSeconds));
    const long nTicks = CpuTicks(watch.pid) - nTicksBefore;
    const long nRssKb = StatusKb(watch.pid, "VmRSS");
    StopWatch(watch);
    // Percent of one core: 6 ticks of 1/100 s in 60 s are 0.1 %.
    std::printf(
        "idle watch over %d folders for %d s: CPU %.3f %% (%ld ticks of 1/%ld s), memory "
        "%.1f MB\n",
        nFolders, nSeconds, 100.0 * nTicks / sysconf(_SC_CLK_TCK) / nSeconds, nTicks,
        sysconf(_SC_CLK_TCK), nRssKb / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and is raised to 1, so neither the picture count nor the
    // divisor in IdleBench can be 0.
    const int nPictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int nIdleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return 1;
    // The name is appended without a separator, so the folder has to end with one.
    const std::string program = std::string(szFolder) + "vistrel-convert";
    const fs::path work =
        fs::temp_directory_path() / ("vistrel-watch-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    // The temporary stream is closed by the end of the statement, so the settings are on disk
    // before a watch starts.
    std::ofstream(work / "bench.ini")
        << "[Options]\nWidth=640\nHeight=480\nQuality=80\nAppendText=_small\n";
    ArrivalsBench(program, work, nPictures);
    IdleBench(program, work, nIdleSeconds);
    std::error_code error;
    // With an error code passed, a failed removal does not throw and the bench still returns 0.
    fs::remove_all(work, error);
    return 0;
}
