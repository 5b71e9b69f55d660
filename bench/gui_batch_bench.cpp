// A batch run through the real "Convert Multiple Pictures" page on the offscreen platform:
// throughput, compared in the same run with the conversion called directly, and the longest
// stall of the user-interface thread while the run goes on.
//
// Usage: bench_gui_batch_bench [picture folder]   (without one, 200 photo-like 640x480 JPEG
// files are made first)
#include <unistd.h>

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t

#include <jpeglib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BatchPage.h"
#include "GuiBench.h"
#include "ScriptedDialogs.h"
#include "SpinEdit.h"
#include "batch/BatchRun.h"
#include "fmMain.h"
#include "library/ImageLibRef.h"
#include "settings/AppSettings.h"

namespace {

constexpr int kPictureCount = 200;
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
constexpr int kTargetWidth = 640;  // as core_convert_bench's settings
constexpr int kTargetHeight = 480;
constexpr int kRounds = 5;

namespace fs = std::filesystem;

// Smooth light and colour with edges and sensor noise, so the encoder works as on a photo.
bool WritePhotoLikeJpeg(const std::string& path, unsigned nSeed) {
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, pFile);
    cinfo.image_width = kPictureWidth;
    cinfo.image_height = kPictureHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::mt19937 random(nSeed);
    std::normal_distribution<double> noise(0.0, 6.0);
    const double dPhase = nSeed * 0.37;
    std::vector<JSAMPLE> row(kPictureWidth * 3);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const double dLight = 0.5 + 0.5 * std::sin(x * 0.011 + dPhase) * std::cos(y * 0.017);
            const bool bEdge = ((x / 80) + (y / 60) + nSeed) % 5 == 0;
            for (int c = 0; c < 3; ++c) {
                double dValue = 40 + 170 * dLight + 25 * std::sin((x + y) * 0.05 * (c + 1));
                if (bEdge) dValue = 255 - dValue;
                dValue += noise(random);
                row[x * 3 + c] = static_cast<JSAMPLE>(std::clamp(dValue, 0.0, 255.0));
            }
        }
        JSAMPROW pRow = row.data();
        jpeg_write_scanlines(&cinfo, &pRow, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(pFile) == 0;
}

std::vector<std::string> JpegFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (entry.is_regular_file() && ext == ".jpg") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void SetOutput(const std::string& outFolder) {
    auto lock = LockAppSettings();
    std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s", outFolder.c_str());
}

// CPU time of the conversions, summed over the threads that ran them: a figure that other
// work on the machine hardly moves, unlike wall time.
std::atomic<int64_t> g_nConvertCpuNs{0};

int64_t ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

ConvertFailure CpuTimedConvert(const char* pszSource, const char* pszOutput,
                               const ConvertSettings& settings) {
    const int64_t nStart = ThreadCpuNs();
    const ConvertFailure failure = ConvertToOutput(pszSource, pszOutput, settings);
    g_nConvertCpuNs += ThreadCpuNs() - nStart;
    return failure;
}

double ConvertCpuMsPerPicture(size_t nPictures) {
    return g_nConvertCpuNs.exchange(0) / 1e6 / static_cast<double>(nPictures);
}

struct Figures {
    double dWallMs = 1e300;  // per picture
    double dCpuMs = 1e300;   // per picture
    void KeepBest(const Figures& other) {
        dWallMs = std::min(dWallMs, other.dWallMs);
        dCpuMs = std::min(dCpuMs, other.dCpuMs);
    }
};

// The same conversions called one after another on this thread: the yardstick of the run.
Figures ConvertDirectly(const std::vector<std::string>& files) {
    QElapsedTimer timer;
    timer.start();
    int nConverted = 0;
    const ConvertSettings settings = SnapshotConvertSettings();
    for (const std::string& file : files) {
        const std::string output = ListOutputName(file, settings);
        nConverted +=
            CpuTimedConvert(file.c_str(), output.c_str(), settings) == ConvertFailure::None ? 1 : 0;
    }
    const double dMs = timer.nsecsElapsed() / 1e6;
    std::printf("direct:  %d of %zu converted in %.1f ms\n", nConverted, files.size(), dMs);
    return {dMs / static_cast<double>(files.size()), ConvertCpuMsPerPicture(files.size())};
}

struct PageRun {
    double dConvertMs = 0;  // the click to the bar at 100
    double dWholeMs = 0;    // the click to the closing message
    double dLongestStallMs = 0;
    double dLongestStallAtMs = 0;  // when it ended, from the click
    double dClickMs = 0;           // the click's own handler (validation, starting the worker)
    double dUiCpuMs = 0;           // CPU time of the user-interface thread during the run
    QString szMessage;
};

PageRun RunThroughPage(TfmMain& main, ScriptedDialogs& dialogs) {
    PageRun run;
    QElapsedTimer clock;
    qint64 nLastTick = 0;
    qint64 nFullAt = -1;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(1);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 nNow = clock.nsecsElapsed();
        if ((nNow - nLastTick) / 1e6 > run.dLongestStallMs) {
            run.dLongestStallMs = (nNow - nLastTick) / 1e6;
            run.dLongestStallAtMs = nNow / 1e6;
        }
        nLastTick = nNow;
        if (!dialogs.RequestsOf(DialogRequest::Kind::Message).empty()) loop.quit();
    });
    QObject::connect(main.pbConvert, &QProgressBar::valueChanged, [&](int n) {
        if (n == 100 && nFullAt < 0) nFullAt = clock.nsecsElapsed();
    });
    dialogs.ClearRequests();
    clock.start();
    ticker.start();
    const int64_t nUiCpuStart = ThreadCpuNs();
    main.tMore->btnConvert->click();
    run.dClickMs = clock.nsecsElapsed() / 1e6;
    nLastTick = clock.nsecsElapsed();
    loop.exec();
    run.dUiCpuMs = (ThreadCpuNs() - nUiCpuStart) / 1e6;
    run.dWholeMs = clock.nsecsElapsed() / 1e6;
    run.dConvertMs = nFullAt / 1e6;
    run.szMessage = dialogs.RequestsOf(DialogRequest::Kind::Message).back().szText;
    return run;
}

// Waits, serving the window, until the information loader has measured every row.
void WaitForLoader(TfmMain& main) {
    while (main.tMore->m_hLoadThread->IsRunning()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBench(argc, argv, [argc, argv] {
        const fs::path work =
            fs::temp_directory_path() / ("vistrel-gui-bench-" + std::to_string(getpid()));
        fs::create_directories(work / "out-direct");
        fs::create_directories(work / "out-page");
        std::string folder = argc > 1 ? argv[1] : (work / "pictures").string();
        if (argc <= 1) {
            fs::create_directories(folder);
            for (int n = 0; n < kPictureCount; ++n) {
                char szName[32];
                std::snprintf(szName, sizeof szName, "/photo%03d.jpg", n);
                if (!WritePhotoLikeJpeg(folder + szName, static_cast<unsigned>(n))) return 1;
            }
        }
        const std::vector<std::string> files = JpegFiles(folder);
        std::printf("pictures: %zu from %s, target %dx%d\n", files.size(), folder.c_str(),
                    kTargetWidth, kTargetHeight);

        ScriptedDialogs dialogs;
        {
            TfmMain main((work / "vistrel.ini").string());
            main.show();
            dialogs.QueueFolder(QString::fromStdString(folder));
            main.tMore->btnAddDir->click();
            WaitForLoader(main);
            main.tMore->edtWidth->setText(QString::number(kTargetWidth));
            main.tMore->edtHeight->setText(QString::number(kTargetHeight));

            {
                auto lock = LockAppSettings();
                AppSettings.Width = kTargetWidth;
                AppSettings.Height = kTargetHeight;
            }
            main.tMore->m_fnConvert = CpuTimedConvert;
            SetOutput((work / "out-direct").string());
            ConvertDirectly(files);  // warms the file cache

            // Rounds of the yardstick and the page in turn; the best of each is compared, as other
            // work on the machine only ever slows a round down.
            Figures direct;
            Figures page;
            double dWorstStallMs = 0;
            for (int nRound = 0; nRound < kRounds; ++nRound) {
                SetOutput((work / "out-direct").string());
                direct.KeepBest(ConvertDirectly(files));
                SetOutput((work / "out-page").string());
                const PageRun run = RunThroughPage(main, dialogs);
                std::printf(
                    "page:    \"%s\" bar at 100 after %.1f ms, message after %.1f ms, click "
                    "handler %.1f ms, longest stall %.1f ms (ending %.1f ms after the click), "
                    "user-interface thread CPU %.1f ms\n",
                    run.szMessage.toUtf8().constData(), run.dConvertMs, run.dWholeMs, run.dClickMs,
                    run.dLongestStallMs, run.dLongestStallAtMs, run.dUiCpuMs);
                const double nPictures = static_cast<double>(files.size());
                page.KeepBest({run.dConvertMs / nPictures, ConvertCpuMsPerPicture(files.size())});
                dWorstStallMs = std::max(dWorstStallMs, run.dLongestStallMs);
            }
            std::printf("best direct: %.2f ms/picture, %.1f pictures/s (CPU %.2f ms/picture)\n",
                        direct.dWallMs, 1000.0 / direct.dWallMs, direct.dCpuMs);
            std::printf("best page:   %.2f ms/picture, %.1f pictures/s (CPU %.2f ms/picture)\n",
                        page.dWallMs, 1000.0 / page.dWallMs, page.dCpuMs);
            std::printf("ratio page/direct: time %.3f, CPU %.3f\n", page.dWallMs / direct.dWallMs,
                        page.dCpuMs / direct.dCpuMs);
            std::printf("longest user-interface stall of all page runs: %.1f ms\n", dWorstStallMs);
        }
        std::error_code error;
        fs::remove_all(work, error);
        return 0;
    });
}
