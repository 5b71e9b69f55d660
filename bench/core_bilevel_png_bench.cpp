// vistrel-convert on one huge 1-bit PNG (60000 x 60000 unless given), with smooth resizing and
// with nearest pixels: each run's time and peak memory, or how it refused the picture. A picture
// must take no more than 10 s or 1 GiB on its own in either mode.
//
// Usage: bench_core_bilevel_png_bench [side]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "WinUtil.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Most significant byte first, the order PNG uses for its integers: 60000 (0xEA60) goes out as 00
// 00 EA 60.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length field counts the data alone, while the CRC covers type and data, so it skips the
// first four bytes. It is computed before PutBigEndian appends it, and so never covers itself.
void WriteChunk(std::FILE* file, const char* pszType, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk;
    PutBigEndian(chunk, static_cast<uint32_t>(data.size()));
    chunk.insert(chunk.end(), pszType, pszType + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    PutBigEndian(chunk, static_cast<uint32_t>(crc32(0, chunk.data() + 4, chunk.size() - 4)));
    std::fwrite(chunk.data(), 1, chunk.size(), file);
}

// A 1-bit grey PNG of diagonal stripes, compressed a row at a time.
bool WriteBilevelPng(const std::string& path, uint32_t nSide) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(kSignature, 1, sizeof kSignature, file);
    std::vector<uint8_t> header;
    PutBigEndian(header, nSide);
    PutBigEndian(header, nSide);
    header.insert(header.end(), {1, 0, 0, 0, 0});  // 1 bit, grey, deflate, no filter, no interlace
    WriteChunk(file, "IHDR", header);
    z_stream zs{};
    deflateInit(&zs, 6);
    // One filter byte, then the pixels at eight to a byte, rounded up: a side of 60000 gives 1 +
    // 7500 bytes. row[0] stays 0, the "no filter" type, because the stripes start at index 1.
    const size_t nRowBytes = 1 + (nSide + 7) / 8;
    std::vector<uint8_t> row(nRowBytes);
    std::vector<uint8_t> packed(1 << 20);
    // One turn more than there are rows: the last feeds no input and only lets deflate finish the
    // stream.
    for (uint32_t y = 0; y <= nSide; ++y) {
        const bool bLast = y == nSide;
        if (!bLast) {
            // Bands are 64 bytes (512 pixels) wide and move one byte left every 8 rows: white
            // first starts at x = 64 in row 0 and at x = 63 in row 8.
            for (size_t x = 1; x < nRowBytes; ++x) row[x] = ((x + y / 8) / 64) % 2 ? 0xFF : 0x00;
        }
        zs.next_in = row.data();
        zs.avail_in = bLast ? 0 : static_cast<uInt>(nRowBytes);
        // A full output buffer may mean that deflate holds more, so it is called again until room
        // is left over. Many calls yield nothing, since deflate gathers input first; those write
        // no chunk.
        do {
            zs.next_out = packed.data();
            zs.avail_out = static_cast<uInt>(packed.size());
            deflate(&zs, bLast ? Z_FINISH : Z_NO_FLUSH);
            const size_t nMade = packed.size() - zs.avail_out;
            if (nMade > 0) WriteChunk(file, "IDAT", {packed.begin(), packed.begin() + nMade});
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    WriteChunk(file, "IEND", {});
    return std::fclose(file) == 0;
}

struct ChildRun {
    double dSeconds = 0;
    long nPeakKb = 0;
    int nStatus = -1;
};

// The argv pointers borrow the strings of args, which outlive the exec. wait4 reports the usage of
// this one child, so an earlier run's peak cannot leak into a later one.
ChildRun RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit leaves the stdio buffers copied from the parent
        // unflushed, so no output appears twice.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ChildRun run;
    run.dSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.nPeakKb = usage.ru_maxrss;
    // A child ended by a signal has no exit code and is reported as -1.
    run.nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const auto nSide = static_cast<uint32_t>(argc > 1 ? std::max(8, std::atoi(argv[1])) : 60000);
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return 1;
    const fs::path work =
        fs::temp_directory_path() / ("vistrel-bilevel-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    const std::string picture = (work / "bilevel.png").string();
    if (!WriteBilevelPng(picture, nSide)) return 1;
    std::printf("a 1-bit PNG of %u x %u (%.1f MB) to 640 x 480\n", nSide, nSide,
                static_cast<double>(fs::file_size(picture)) / 1e6);
    for (const char* pszMode : {"--smooth", "--no-smooth"}) {
        const ChildRun run =
            RunProgram({std::string(szFolder) + "vistrel-convert", "--quiet", "--settings",
                        "/dev/null", pszMode, "--output-dir", (work / "out").string(), picture});
        std::printf("  %-11s status %d, %.2f s, peak %.0f MiB\n", pszMode, run.nStatus,
                    run.dSeconds, static_cast<double>(run.nPeakKb) / 1024);
        // The second mode then starts without the first one's output, while the picture stays for
        // both.
        fs::remove_all(work / "out");
    }
    std::error_code error;
    fs::remove_all(work, error);
    return 0;
}
