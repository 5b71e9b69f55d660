// Conversion path of the image library against libjpeg-turbo's own decoder, on generated
// photo-like JPEG files: milliseconds per picture for load, stretch to 640 x 480 and save at
// quality 80, and a plain decode of the same files into one BGR buffer, in the same run.
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "pixmill.h"

namespace {

using Clock = std::chrono::steady_clock;

// Best and Median need at least one sample: with none, Best would dereference the end iterator and
// Median would index an empty vector. Measure adds one sample for each repetition.
struct Timings {
    std::vector<double> samples;
    double Best() const { return *std::min_element(samples.begin(), samples.end()); }
    double Median() const {
        // Sorting a copy leaves the samples in the order they were taken.
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        // With an odd count this is the true middle: 9 samples give sorted[4], 51 give sorted[25].
        // An even count gives the upper of the two middle values.
        return sorted[sorted.size() / 2];
    }
};

// Wall time, and the calling thread's CPU time, which stays meaningful on a shared machine.
struct StepTimings {
    Timings wall, cpu;
};

// Only differences between two readings on the same thread mean anything; work done on other
// threads is not counted.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Timing starts at construction and nothing stops it: Record appends the time elapsed so far on
// both clocks, so it has to follow the measured step directly.
class Stopwatch {
public:
    Stopwatch() : m_wall(Clock::now()), m_cpu(ThreadCpuMilliseconds()) {}
    void Record(StepTimings& step) const {
        step.wall.samples.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - m_wall).count());
        step.cpu.samples.push_back(ThreadCpuMilliseconds() - m_cpu);
    }

private:
    Clock::time_point m_wall;
    double m_cpu;
};

// Smooth gradients and soft shapes with fine texture and sensor-like noise, so the encoder
// has the kind of work a photograph gives it.
std::vector<uint8_t> PhotoLikeBgr(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    // The fixed seed makes every picture of a given size identical, so repeated runs encode the
    // same pixels.
    std::mt19937 random(12345);
    std::normal_distribution<float> noise(0.0f, 6.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / width;
            const float v = static_cast<float>(y) / height;
            const float sky = 200.0f - 120.0f * v;
            const float hill = 60.0f * std::sin(6.0f * u + 3.0f * v) + 40.0f * std::cos(9.0f * v);
            const float texture = 18.0f * std::sin(x * 0.35f) * std::cos(y * 0.27f);
            // In B, G, R order. At x = 0, y = 0 sky is 200, hill 40 and texture 0, which gives
            // 240, 148 and 90 before noise.
            const float base[3] = {sky + hill, 120.0f + hill * 0.7f + texture, 90.0f + 80.0f * u};
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            // Each channel draws its own noise. The clamp must come before the cast, because sky
            // plus hill plus noise can pass 255 and converting an out-of-range float to uint8_t is
            // undefined.
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<uint8_t>(std::clamp(base[c] + noise(random), 0.0f, 255.0f));
        }
    }
    return pixels;
}

// Returns false when the file cannot be opened or closed. An error inside libjpeg does not return
// here, since the standard handler ends the process.
bool WriteJpegFile(const std::string& path, int width, int height) {
    const std::vector<uint8_t> pixels = PhotoLikeBgr(width, height);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    // A libjpeg-turbo extension that takes the BGR rows as they are. It must be set before
    // jpeg_set_defaults, which picks its settings from the input colour space.
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, which is what ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&pixels[cinfo.next_scanline * size_t(width) * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(file) == 0;
}

// libjpeg-turbo alone: the file through stdio into one freshly allocated BGR buffer.
bool PlainDecode(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // jpeg_read_header fills in a default output format, so this choice must come after it and
    // before jpeg_start_decompress.
    cinfo.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    // output_width and output_height are valid only once jpeg_start_decompress has run.
    const size_t rowBytes = size_t(cinfo.output_width) * 3;
    // Plain new[] leaves the bytes uninitialised, so no zero fill is added to the decode time.
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[rowBytes * cinfo.output_height]);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = buffer.get() + rowBytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return true;
}

struct Measured {
    StepTimings load, stretch, save, plain;
};

// Each repetition loads, stretches and saves one image object, then decodes the same source
// plainly, so slow spells of the machine tend to touch both sides. Creating and destroying the
// object stay outside the stopwatches. Results are checked only after the object is destroyed, so
// a failure does not leak it.
bool Measure(const std::string& source, const std::string& output, int repetitions, Measured& m) {
    for (int i = 0; i < repetitions; ++i) {
        ImageObject* image = NbImg_CreateEmptyImageObject();
        const Stopwatch loading;
        const bool loaded = NbImg_ImageObjectLoad(image, source.c_str());
        loading.Record(m.load);
        const Stopwatch stretching;
        const bool stretched = NbImg_StretchImageObject(image, 640, 480);
        stretching.Record(m.stretch);
        const Stopwatch saving;
        const bool saved = NbImg_SaveImageObject(image, output.c_str(), 80);
        saving.Record(m.save);
        NbImg_DestroyImageObject(image);

        const Stopwatch decoding;
        const bool decoded = PlainDecode(source);
        decoding.Record(m.plain);
        if (!loaded || !stretched || !saved || !decoded) return false;
    }
    return true;
}

// The member pointer selects the wall or the CPU samples, so one body prints both tables.
void ReportClock(const char* clock, const Measured& m, Timings StepTimings::*which) {
    std::printf("  %-30s %10s %10s\n", clock, "best", "median");
    const std::pair<const char*, const StepTimings*> rows[] = {
        {"load (NbImg_ImageObjectLoad)", &m.load},
        {"stretch to 640x480", &m.stretch},
        {"save, quality 80", &m.save},
        {"libjpeg-turbo plain decode", &m.plain}};
    for (const auto& [label, step] : rows)
        std::printf("  %-30s %10.3f %10.3f\n", label, (step->*which).Best(),
                    (step->*which).Median());
    // Best is divided by best and median by median: a 23 ms load against a 20 ms plain decode
    // gives 1.15. The goals are only printed and do not affect the exit status.
    const Timings& load = m.load.*which;
    const Timings& plain = m.plain.*which;
    const Timings& stretch = m.stretch.*which;
    std::printf("  load / plain decode:  best %.3f, median %.3f   (goal <= 1.15)\n",
                load.Best() / plain.Best(), load.Median() / plain.Median());
    std::printf("  stretch / load:       best %.2f%%, median %.2f%%  (goal <= 2%%)\n",
                100.0 * stretch.Best() / load.Best(), 100.0 * stretch.Median() / load.Median());
    std::printf("  pictures per second (load + stretch + save, median): %.1f\n",
                1000.0 / (load.Median() + stretch.Median() + (m.save.*which).Median()));
}

void Report(const char* name, const Measured& m) {
    std::printf("%s\n", name);
    ReportClock("wall ms per picture", m, &StepTimings::wall);
    ReportClock("thread CPU ms per picture", m, &StepTimings::cpu);
    std::printf("\n");
}

}  // namespace

int main() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pixmill-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string, so pattern holds the real folder name only
    // after this call.
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path folder = pattern;
    struct Case {
        const char* name;
        int width, height, repetitions;
    };
    const Case cases[] = {{"12 megapixels (4000 x 3000)", 4000, 3000, 9},
                          {"640 x 480", 640, 480, 51}};
    int status = 0;
    for (const Case& c : cases) {
        // Both cases reuse the same file names, so each source must be written before it is
        // measured.
        const std::string source = (folder / "source.jpg").string();
        Measured measured;
        if (!WriteJpegFile(source, c.width, c.height) ||
            !Measure(source, (folder / "out.jpg").string(), c.repetitions, measured)) {
            std::fprintf(stderr, "%s: the benchmark could not run\n", c.name);
            status = 1;
            // Leaving the loop instead of returning lets the folder still be removed below.
            break;
        }
        std::printf("source file %.1f KiB, %d repetitions\n",
                    std::filesystem::file_size(source) / 1024.0, c.repetitions);
        Report(c.name, measured);
    }
    std::filesystem::remove_all(folder);
    return status;
}
