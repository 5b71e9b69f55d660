// The batch conversion against its floor, and its peak memory.
//
//   bench_core_convert_bench generate FOLDER
//       writes FOLDER/large-baseline (15) and FOLDER/large-progressive (15) photo-like 4000x3000
//       JPEGs, FOLDER/small (200) photo-like 640x480 JPEGs, the same pictures as large-baseline
//       and small carrying what a camera writes (an EXIF block with a thumbnail and a maker's
//       note, and a colour profile) in FOLDER/large-camera and FOLDER/small-camera, and
//       FOLDER/bench.ini (640x480, quality 80, output folder FOLDER/out).
//   bench_core_convert_bench run PICTURES INI
//       converts every "*.jpg" of PICTURES with ConvertPicture under the settings of INI, as a
//       batch does; beside it, on the same files, the floor: libjpeg's decode of each picture, a
//       nearest-neighbour resize and an encode of the result at the same size and quality. Then
//       the peak memory of converting the first picture alone, in a process of its own.
//   bench_core_convert_bench smooth PICTURES INI
//       converts every "*.jpg" of PICTURES under INI's settings with nearest-neighbour and with
//       smooth resizing, timed in the same run, and the peak memory of converting the first
//       picture alone each way, each in a process of its own.
//   bench_core_convert_bench formats PICTURES INI
//       converts every "*.jpg" of PICTURES under INI's settings at quality 80 into JPEG and into
//       WebP copies, timed in the same run, and prints the mean size of each kind of copy.
//   bench_core_convert_bench peak PICTURE INI
//       converts one picture and prints the process's peak resident memory.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include "ExifAsGiven.h"
#include "PhotoJpeg.h"
#include "PhotoLike.h"
#include "convert/Convert.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPasses = 3;

// Wall time and the process's CPU time (the machine may be shared: CPU time shows the work done
// without the waits for a core).
struct Times {
    double wallMs = 1e300;
    double cpuMs = 1e300;
};

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Runs pass and keeps the best wall and CPU times seen so far in best.
template <class Pass>
void TimeBest(Times& best, Pass pass) {
    const auto start = Clock::now();
    const double cpuStart = CpuMs();
    pass();
    best.cpuMs = std::min(best.cpuMs, CpuMs() - cpuStart);
    best.wallMs = std::min(best.wallMs,
                           std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

void AddExifEntry(ExifData* pData, ExifIfd ifd, ExifTag tag, ExifFormat format,
                  unsigned long nComponents, const void* pBytes, size_t nSize) {
    ExifMem* pMem = exif_mem_new_default();
    ExifEntry* pEntry = exif_entry_new_mem(pMem);
    pEntry->data = static_cast<unsigned char*>(exif_mem_alloc(pMem, static_cast<ExifLong>(nSize)));
    std::memcpy(pEntry->data, pBytes, nSize);
    pEntry->size = static_cast<unsigned int>(nSize);
    pEntry->tag = tag;
    pEntry->format = format;
    pEntry->components = nComponents;
    exif_content_add_entry(pData->ifd[ifd], pEntry);
    exif_entry_unref(pEntry);
    exif_mem_unref(pMem);
}

void AddExifText(ExifData* pData, ExifIfd ifd, ExifTag tag, const std::string& text) {
    AddExifEntry(pData, ifd, tag, EXIF_FORMAT_ASCII, text.size() + 1, text.c_str(),
                 text.size() + 1);
}

// About the size a phone or camera writes: the usual tags, a 4 KB maker's note and a 12 KB
// thumbnail in EXIF; a 3 KB display profile.
CameraMetadata MakeCameraMetadata(int nWidth, int nHeight) {
    CameraMetadata metadata;
    ExifData* pData = pixmill::NewExifDataAsGiven();
    exif_data_set_byte_order(pData, EXIF_BYTE_ORDER_INTEL);
    AddExifText(pData, EXIF_IFD_0, EXIF_TAG_MAKE, "Bench Optics");
    AddExifText(pData, EXIF_IFD_0, EXIF_TAG_MODEL, "Bench Camera 12");
    AddExifText(pData, EXIF_IFD_0, EXIF_TAG_DATE_TIME, "2023:05:01 12:00:00");
    unsigned char bytes[4] = {};
    exif_set_short(bytes, EXIF_BYTE_ORDER_INTEL, 1);
    AddExifEntry(pData, EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, 1, bytes, 2);
    AddExifText(pData, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL, "2023:05:01 12:00:00");
    exif_set_long(bytes, EXIF_BYTE_ORDER_INTEL, static_cast<ExifLong>(nWidth));
    AddExifEntry(pData, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION, EXIF_FORMAT_LONG, 1, bytes, 4);
    exif_set_long(bytes, EXIF_BYTE_ORDER_INTEL, static_cast<ExifLong>(nHeight));
    AddExifEntry(pData, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION, EXIF_FORMAT_LONG, 1, bytes, 4);
    const std::vector<uint8_t> note(4096, 0x42);
    AddExifEntry(pData, EXIF_IFD_EXIF, EXIF_TAG_MAKER_NOTE, EXIF_FORMAT_UNDEFINED, note.size(),
                 note.data(), note.size());
    pData->size = 12288;
    pData->data = static_cast<unsigned char*>(std::calloc(pData->size, 1));
    pData->data[0] = 0xFF, pData->data[1] = 0xD8;
    unsigned char* pSaved = nullptr;
    unsigned int nSaved = 0;
    exif_data_save_data(pData, &pSaved, &nSaved);
    exif_data_unref(pData);
    metadata.exif.assign(pSaved, pSaved + nSaved);
    std::free(pSaved);

    metadata.icc.assign(3144, 0);
    const uint32_t nSize = static_cast<uint32_t>(metadata.icc.size());
    for (int i = 0; i < 4; ++i) metadata.icc[i] = static_cast<uint8_t>(nSize >> (24 - 8 * i));
    std::memcpy(&metadata.icc[12], "mntrRGB XYZ ", 12);
    std::memcpy(&metadata.icc[36], "acsp", 4);
    for (size_t i = 132; i < metadata.icc.size(); ++i) metadata.icc[i] = static_cast<uint8_t>(i);
    return metadata;
}

// Decodes the picture, or with bPixels false reads only its size.
bool DecodeJpeg(const std::string& path, Rgb& image, bool bPixels = true) {
    FILE* pFile = std::fopen(path.c_str(), "rb");
    if (!pFile) return false;
    jpeg_decompress_struct cinfo{};
    JpegError error{};
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = JumpOut;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(pFile);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, pFile);
    jpeg_read_header(&cinfo, TRUE);
    image.nWidth = static_cast<int>(cinfo.image_width);
    image.nHeight = static_cast<int>(cinfo.image_height);
    if (!bPixels) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(pFile);
        return true;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const size_t nStride = static_cast<size_t>(image.nWidth) * 3;
    image.pixels.resize(nStride * static_cast<size_t>(image.nHeight));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.pixels.data() + cinfo.output_scanline * nStride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(pFile);
    return true;
}

// Nearest neighbour, the columns mapped once.
Rgb Resize(const Rgb& source, int nWidth, int nHeight) {
    Rgb target{std::vector<uint8_t>(static_cast<size_t>(nWidth) * nHeight * 3), nWidth, nHeight};
    std::vector<size_t> columns(static_cast<size_t>(nWidth));
    for (int x = 0; x < nWidth; ++x) {
        columns[x] = static_cast<size_t>(int64_t{x} * source.nWidth / nWidth) * 3;
    }
    for (int y = 0; y < nHeight; ++y) {
        const uint8_t* pRow =
            source.pixels.data() +
            static_cast<size_t>(int64_t{y} * source.nHeight / nHeight) * source.nWidth * 3;
        uint8_t* pOut = target.pixels.data() + static_cast<size_t>(y) * nWidth * 3;
        for (int x = 0; x < nWidth; ++x) std::memcpy(pOut + x * 3, pRow + columns[x], 3);
    }
    return target;
}

int Generate(const std::string& folder) {
    struct Set {
        const char* pszName;
        int nCount, nWidth, nHeight;
        bool bProgressive;
        bool bCamera;
    };
    const Set sets[] = {{"large-baseline", 15, 4000, 3000, false, false},
                        {"large-progressive", 15, 4000, 3000, true, false},
                        {"small", 200, 640, 480, false, false},
                        {"large-camera", 15, 4000, 3000, false, true},
                        {"small-camera", 200, 640, 480, false, true}};
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/out").c_str(), 0755);
    for (const Set& set : sets) {
        const std::string dir = folder + "/" + set.pszName;
        mkdir(dir.c_str(), 0755);
        for (int i = 0; i < set.nCount; ++i) {
            char szName[32];
            std::snprintf(szName, sizeof szName, "/photo%03d.jpg", i);
            const Rgb image = PhotoLike(set.nWidth, set.nHeight, static_cast<uint32_t>(i + 1));
            const CameraMetadata camera = MakeCameraMetadata(set.nWidth, set.nHeight);
            if (!EncodeJpeg(image, dir + szName, 90, set.bProgressive,
                            set.bCamera ? &camera : nullptr)) {
                std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), szName);
                return 1;
            }
        }
        std::printf("wrote %d pictures to %s\n", set.nCount, dir.c_str());
    }
    std::ofstream(folder + "/bench.ini") << "[Options]\nWidth=640\nHeight=480\nQuality=80\n"
                                         << "OutputPath=" << folder << "/out\n";
    std::printf("wrote %s/bench.ini\n", folder.c_str());
    return 0;
}

std::vector<std::string> Pictures(PicFileMgr& catalogue) {
    std::vector<std::string> paths;
    for (PicFileInfo* pInfo = catalogue.GetAt(0); pInfo; pInfo = catalogue.GetNext()) {
        paths.push_back(pInfo->szFileName);
    }
    return paths;
}

// One pass of the batch: every record, in order, as the batch worker does.
int ConvertPass(PicFileMgr& catalogue, const ConvertSettings& settings) {
    int nConverted = 0;
    for (PicFileInfo* pInfo = catalogue.GetAt(0); pInfo; pInfo = catalogue.GetNext()) {
        nConverted += ConvertPicture(pInfo, false, settings) ? 1 : 0;
    }
    return nConverted;
}

void FloorPass(const std::vector<std::string>& paths, const ConvertSettings& settings,
               const std::string& outFolder) {
    Rgb decoded;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!DecodeJpeg(paths[i], decoded)) continue;
        const Rgb small = Resize(decoded, settings.Width, settings.Height);
        EncodeJpeg(small, outFolder + "/floor" + std::to_string(i) + ".jpg", settings.Quality,
                   false);
    }
}

void PrintTimes(const char* pszWhat, const Times& times, double nCount) {
    std::printf("  %-15s %8.1f ms/picture  %7.2f pictures/s  (CPU %6.1f ms/picture)\n", pszWhat,
                times.wallMs / nCount, 1000.0 * nCount / times.wallMs, times.cpuMs / nCount);
}

// Both sides' times and the first's as a multiple of the second's.
void PrintPair(const char* pszFirst, const Times& first, const char* pszSecond, const Times& second,
               double nCount) {
    PrintTimes(pszFirst, first, nCount);
    PrintTimes(pszSecond, second, nCount);
    std::printf("  %s / %s: %.2fx (CPU %.2fx)\n", pszFirst, pszSecond, first.wallMs / second.wallMs,
                first.cpuMs / second.cpuMs);
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Peak(const std::string& picture, const std::string& ini) {
    LoadSettingsFile(ini.c_str());
    PicFileMgr catalogue;  // binds the library
    const long nBefore = PeakKilobytes();
    PicFileInfo info{};
    std::strncpy(info.szFileName, picture.c_str(), sizeof info.szFileName - 1);
    const bool bConverted = ConvertPicture(&info, false);
    std::printf("%ld %ld %d\n", nBefore, PeakKilobytes(), bConverted ? 1 : 0);
    return bConverted ? 0 : 1;
}

// Runs this program's peak mode on one picture; the child's figures, or false.
bool MeasurePeak(const std::string& picture, const std::string& ini, long* pnBefore, long* pnPeak) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        execl("/proc/self/exe", "bench_core_convert_bench", "peak", picture.c_str(), ini.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char szLine[128] = "";
    const ssize_t n = read(fds[0], szLine, sizeof szLine - 1);
    close(fds[0]);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    int nConverted = 0;
    return n > 0 && std::sscanf(szLine, "%ld %ld %d", pnBefore, pnPeak, &nConverted) == 3 &&
           nConverted == 1;
}

int Run(const std::string& folder, const std::string& ini) {
    LoadSettingsFile(ini.c_str());
    const ConvertSettings settings = SnapshotConvertSettings();
    PicFileMgr catalogue;
    if (!catalogue.AddDirectory(folder.c_str())) {
        std::fprintf(stderr, "no *.jpg in %s\n", folder.c_str());
        return 1;
    }
    const std::vector<std::string> paths = Pictures(catalogue);
    const std::string outFolder = settings.OutputPath[0] ? settings.OutputPath : folder;
    // First, while this process is small: a child's peak counts its parent's, kept across exec.
    long nBefore = 0, nPeak = 0;
    const bool bPeakMeasured = MeasurePeak(paths.front(), ini, &nBefore, &nPeak);
    Rgb header;
    DecodeJpeg(paths.front(), header, false);
    const double decodedMb = 3.0 * header.nWidth * header.nHeight / 1e6;
    // Both sides read the files from the page cache: one untimed pass first.
    Rgb warm;
    for (const std::string& path : paths) DecodeJpeg(path, warm);

    Times convert, floor;
    int nConverted = 0;
    for (int nPass = 0; nPass < kPasses; ++nPass) {
        TimeBest(convert, [&] { nConverted = ConvertPass(catalogue, settings); });
        TimeBest(floor, [&] { FloorPass(paths, settings, outFolder); });
    }
    const double nCount = static_cast<double>(paths.size());
    std::printf("%s: %zu pictures to %dx%d at quality %d (best of %d passes; %d converted)\n",
                folder.c_str(), paths.size(), settings.Width, settings.Height, settings.Quality,
                kPasses, nConverted);
    PrintPair("ConvertPicture", convert, "libjpeg floor", floor, nCount);
    if (bPeakMeasured) {
        std::printf(
            "  peak memory converting %s alone: %.1f MB (%.1f MB before converting); "
            "decoded size %.1f MB; peak / decoded = %.2f\n",
            paths.front().c_str(), nPeak * 1024 / 1e6, nBefore * 1024 / 1e6, decodedMb,
            nPeak * 1024 / 1e6 / decodedMb);
    }
    return nConverted == static_cast<int>(paths.size()) ? 0 : 1;
}

// INI's settings with Smooth set as asked, saved beside it under a name of their own.
std::string SettingsWithSmooth(const std::string& ini, bool bSmooth) {
    const std::string path = ini + (bSmooth ? ".smooth" : ".nearest");
    LoadSettingsFile(ini.c_str());
    AppSettings.Smooth = bSmooth;
    SaveSettingsFile(path.c_str());
    return path;
}

int CompareSmooth(const std::string& folder, const std::string& ini) {
    const std::string iniNearest = SettingsWithSmooth(ini, false);
    const std::string iniSmooth = SettingsWithSmooth(ini, true);
    LoadSettingsFile(ini.c_str());
    ConvertSettings nearest = SnapshotConvertSettings();
    nearest.Smooth = false;
    ConvertSettings smooth = nearest;
    smooth.Smooth = true;
    PicFileMgr catalogue;
    if (!catalogue.AddDirectory(folder.c_str())) {
        std::fprintf(stderr, "no *.jpg in %s\n", folder.c_str());
        return 1;
    }
    const std::vector<std::string> paths = Pictures(catalogue);
    // First, while this process is small: a child's peak counts its parent's, kept across exec.
    long nBeforeNearest = 0, nPeakNearest = 0, nBeforeSmooth = 0, nPeakSmooth = 0;
    const bool bPeaks = MeasurePeak(paths.front(), iniNearest, &nBeforeNearest, &nPeakNearest) &&
                        MeasurePeak(paths.front(), iniSmooth, &nBeforeSmooth, &nPeakSmooth);
    Rgb warm;
    for (const std::string& path : paths) DecodeJpeg(path, warm, false);
    ConvertPass(catalogue, nearest);  // the files into the page cache

    Times nearestTimes, smoothTimes;
    int nNearest = 0, nSmooth = 0;
    for (int nPass = 0; nPass < kPasses; ++nPass) {
        TimeBest(nearestTimes, [&] { nNearest = ConvertPass(catalogue, nearest); });
        TimeBest(smoothTimes, [&] { nSmooth = ConvertPass(catalogue, smooth); });
    }
    const double nCount = static_cast<double>(paths.size());
    std::printf(
        "%s: %zu pictures to %dx%d at quality %d (best of %d passes; %d and %d converted)\n",
        folder.c_str(), paths.size(), nearest.Width, nearest.Height, nearest.Quality, kPasses,
        nNearest, nSmooth);
    PrintPair("smooth", smoothTimes, "nearest", nearestTimes, nCount);
    if (bPeaks) {
        std::printf(
            "  peak memory converting %s alone: nearest %.1f MB, smooth %.1f MB "
            "(%.1f and %.1f MB before converting)\n",
            paths.front().c_str(), nPeakNearest * 1024 / 1e6, nPeakSmooth * 1024 / 1e6,
            nBeforeNearest * 1024 / 1e6, nBeforeSmooth * 1024 / 1e6);
    }
    std::remove(iniNearest.c_str());
    std::remove(iniSmooth.c_str());
    const bool bAll = nNearest == static_cast<int>(paths.size()) && nSmooth == nNearest;
    return bAll ? 0 : 1;
}

// The mean size in KB of the copies a pass writes of the catalogue's pictures.
double MeanOutputKilobytes(PicFileMgr& catalogue, const ConvertSettings& settings) {
    double nBytes = 0;
    int nCount = 0;
    for (PicFileInfo* pInfo = catalogue.GetAt(0); pInfo; pInfo = catalogue.GetNext()) {
        char szOut[kOutputNameSize];
        struct stat info {};
        if (!MakeOutputName(pInfo, settings, szOut) || stat(szOut, &info) != 0) continue;
        nBytes += static_cast<double>(info.st_size);
        ++nCount;
    }
    return nCount ? nBytes / nCount / 1024 : 0;
}

// The same conversions written as JPEG and as WebP, both at quality 80: times and sizes.
int CompareFormats(const std::string& folder, const std::string& ini) {
    LoadSettingsFile(ini.c_str());
    ConvertSettings jpeg = SnapshotConvertSettings();
    jpeg.Quality = 80;
    jpeg.OutputFormat = SaveFormat::Jpeg;
    ConvertSettings webp = jpeg;
    webp.OutputFormat = SaveFormat::Webp;
    PicFileMgr catalogue;
    if (!catalogue.AddDirectory(folder.c_str())) {
        std::fprintf(stderr, "no *.jpg in %s\n", folder.c_str());
        return 1;
    }
    const double nCount = static_cast<double>(catalogue.GetCount());
    ConvertPass(catalogue, jpeg);  // the files into the page cache

    Times jpegTimes, webpTimes;
    int nJpeg = 0, nWebp = 0;
    for (int nPass = 0; nPass < kPasses; ++nPass) {
        TimeBest(jpegTimes, [&] { nJpeg = ConvertPass(catalogue, jpeg); });
        TimeBest(webpTimes, [&] { nWebp = ConvertPass(catalogue, webp); });
    }
    std::printf(
        "%s: %.0f pictures to %dx%d at quality 80 (best of %d passes; %d WebP and %d JPEG "
        "converted)\n",
        folder.c_str(), nCount, jpeg.Width, jpeg.Height, kPasses, nWebp, nJpeg);
    PrintPair("WebP", webpTimes, "JPEG", jpegTimes, nCount);
    const double nJpegKb = MeanOutputKilobytes(catalogue, jpeg);
    const double nWebpKb = MeanOutputKilobytes(catalogue, webp);
    std::printf("  size: WebP %.1f KB/picture, JPEG %.1f KB/picture, WebP / JPEG: %.2f\n", nWebpKb,
                nJpegKb, nJpegKb > 0 ? nWebpKb / nJpegKb : 0.0);
    return nJpeg == static_cast<int>(nCount) && nWebp == nJpeg ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "generate" && argc == 3) return Generate(argv[2]);
    if (mode == "run" && argc == 4) return Run(argv[2], argv[3]);
    if (mode == "smooth" && argc == 4) return CompareSmooth(argv[2], argv[3]);
    if (mode == "formats" && argc == 4) return CompareFormats(argv[2], argv[3]);
    if (mode == "peak" && argc == 4) return Peak(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: %s generate FOLDER | run PICTURES INI | smooth PICTURES INI | "
                 "formats PICTURES INI | peak PICTURE INI\n",
                 argv[0]);
    return 2;
}
