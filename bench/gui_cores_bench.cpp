// The batch on every core and a window that never waits for a picture, through the real window
// on the offscreen platform:
//   1. a batch of photo-like JPEGs of 6 to 12 MP to 640 x 480 through "Convert Multiple
//      Pictures", with one worker and with all: pictures per second, the peak memory of the
//      run against the memory budget, and the longest stall of the user-interface thread;
//   2. measuring a 12 MP JPEG (NbImg_GetImageSize) against its full decode;
//   3. the longest stall of the user-interface thread while rows of 24 MP pictures are added,
//      selected and ticked, and while the one-picture page loads one.
//
// Usage: bench_gui_cores_bench [pictures]   (30 unless given; they are made first)
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BatchPage.h"
#include "Edit.h"
#include "GuiBench.h"
#include "OnePicturePage.h"
#include "PhotoJpeg.h"
#include "ScriptedDialogs.h"
#include "SpinEdit.h"
#include "batch/Parallel.h"
#include "fmMain.h"
#include "library/ImageLibRef.h"
#include "settings/AppSettings.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTargetWidth = 640;
constexpr int kTargetHeight = 480;
constexpr int kRounds = 3;  // throughput rounds of each kind; the best counts

// 6, 8 and 12 MP in turn.
constexpr int kPhotoSizes[][2] = {{3000, 2000}, {3264, 2448}, {4000, 3000}};

// The process's peak resident memory since the last ResetPeakMemory, in MiB; the kernel keeps
// it (VmHWM) and resets it on request.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double StatusMiB(const char* pszField) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(pszField, 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// How long the last LongestStallMs's start took on its own (the handlers it ran), and the
// user-interface thread's CPU time over the whole of it: a stall much longer than both was the
// thread waiting for a core.
double g_dStartMs = 0;
double g_dUiCpuMs = 0;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Runs start, then serves the window until done holds, ticking every millisecond: the longest
// time between two ticks is the longest the user-interface thread was kept from its events.
double LongestStallMs(const std::function<void()>& start, const std::function<bool()>& done) {
    QElapsedTimer clock;
    qint64 nLast = 0;
    double dLongest = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(1);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 nNow = clock.nsecsElapsed();
        dLongest = std::max(dLongest, (nNow - nLast) / 1e6);
        nLast = nNow;
        if (done()) loop.quit();
    });
    clock.start();
    ticker.start();
    const double dCpuStart = ThreadCpuMs();
    QTimer::singleShot(0, [&start, &clock] {
        const qint64 nStart = clock.nsecsElapsed();
        start();
        g_dStartMs = (clock.nsecsElapsed() - nStart) / 1e6;
    });
    loop.exec();
    g_dUiCpuMs = ThreadCpuMs() - dCpuStart;
    return dLongest;
}

std::vector<std::string> MakePhotos(const fs::path& folder, int nCount,
                                    const std::function<std::pair<int, int>(int)>& sizeOf) {
    fs::create_directories(folder);
    std::vector<std::string> paths;
    for (int n = 0; n < nCount; ++n) {
        char szName[32];
        std::snprintf(szName, sizeof szName, "photo%03d.jpg", n);
        const auto [nWidth, nHeight] = sizeOf(n);
        const std::string path = (folder / szName).string();
        if (!EncodeJpeg(PhotoLike(nWidth, nHeight, static_cast<uint32_t>(n + 1)), path, 90, false))
            std::exit(1);
        paths.push_back(path);
    }
    return paths;
}

void AddPictures(TfmMain& main, ScriptedDialogs& dialogs, const std::vector<std::string>& paths) {
    QStringList files;
    for (const std::string& path : paths) files << QString::fromStdString(path);
    dialogs.QueueFiles(files);
    main.tMore->btnAddPic->click();
}

bool Idle(TfmMain& main) {
    return !main.tMore->m_hLoadThread->IsRunning() && !main.tMore->m_pThumbnailer->IsBusy() &&
           !main.tOne->IsLoadingPicture();
}

void WaitUntilIdle(TfmMain& main) {
    while (!Idle(main)) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

struct BatchFigures {
    double dPicturesPerSecond = 0;
    double dPeakMiB = 0;  // above the resident memory before the run
    double dStallMs = 0;
};

// Dialogs that note when the last message came, on the clock the batch runs are timed with.
class StampedDialogs : public ScriptedDialogs {
public:
    StampedDialogs() { m_clock.start(); }
    qint64 NowNs() const { return m_clock.nsecsElapsed(); }
    qint64 LastMessageNs() const { return m_nLastMessageNs; }
    MsgAnswer Message(QWidget* pOwner, const QString& szText, const QString& szCaption,
                      MsgIcon icon, MsgButtons buttons, const QString& szDetails) override {
        m_nLastMessageNs = m_clock.nsecsElapsed();
        return ScriptedDialogs::Message(pOwner, szText, szCaption, icon, buttons, szDetails);
    }

private:
    QElapsedTimer m_clock;
    qint64 m_nLastMessageNs = 0;
};

bool MessageShown(const ScriptedDialogs& dialogs) {
    return !dialogs.RequestsOf(DialogRequest::Kind::Message).empty();
}

// One run, timed from the click to the closing message. Unless stalls are watched, the window
// is served as a user's would be, without the millisecond ticker, whose wake-ups would take
// time from the workers on a small machine.
BatchFigures RunBatch(TfmMain& main, StampedDialogs& dialogs, size_t nPictures, bool bWatchStalls) {
    dialogs.ClearRequests();
    const double dBeforeMiB = StatusMiB("VmRSS");
    ResetPeakMemory();
    BatchFigures figures;
    const qint64 nStartNs = dialogs.NowNs();
    if (bWatchStalls) {
        figures.dStallMs = LongestStallMs([&main] { main.tMore->btnConvert->click(); },
                                          [&dialogs] { return MessageShown(dialogs); });
    } else {
        main.tMore->btnConvert->click();
        while (!MessageShown(dialogs))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The message comes kFullBarHold after the last picture.
    const double dSeconds =
        ((dialogs.LastMessageNs() - nStartNs) / 1e6 - kFullBarHold.count()) / 1000.0;
    figures.dPicturesPerSecond = static_cast<double>(nPictures) / dSeconds;
    figures.dPeakMiB = StatusMiB("VmHWM") - dBeforeMiB;
    std::printf("  \"%s\" in %.2f s%s\n",
                dialogs.RequestsOf(DialogRequest::Kind::Message).back().szText.toUtf8().constData(),
                dSeconds, bWatchStalls ? " (stalls watched)" : "");
    return figures;
}

void BenchBatch(TfmMain& main, StampedDialogs& dialogs, const fs::path& work, int nPictures) {
    const std::vector<std::string> photos = MakePhotos(work / "photos", nPictures, [](int n) {
        return std::pair{kPhotoSizes[n % 3][0], kPhotoSizes[n % 3][1]};
    });
    AddPictures(main, dialogs, photos);
    WaitUntilIdle(main);
    main.tMore->edtWidth->setText(QString::number(kTargetWidth));
    main.tMore->edtHeight->setText(QString::number(kTargetHeight));
    main.tMore->edtText->setText("_small");
    {
        auto lock = LockAppSettings();
        std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s",
                      (work / "out").c_str());
    }
    fs::create_directories(work / "out");
    const BatchPoolLimits all = DefaultBatchPoolLimits();
    std::printf(
        "batch: %d photo-like JPEGs of 6, 8 and 12 MP to %dx%d; %d hardware threads, "
        "memory budget %.0f MiB\n",
        nPictures, kTargetWidth, kTargetHeight, HardwareThreads(), all.nMemoryBudget / 1048576.0);
    BatchFigures best[2];
    // Throughput rounds alternate one worker and all; a last round of each watches the stalls.
    for (int nRound = 0; nRound <= kRounds; ++nRound) {
        const bool bWatchStalls = nRound == kRounds;
        for (int nAll = 0; nAll < 2; ++nAll) {
            main.tMore->m_poolLimits = {nAll ? all.nWorkers : 1, all.nMemoryBudget};
            std::printf(" %s, round %d:\n", nAll ? "all workers" : "one worker", nRound + 1);
            const BatchFigures run = RunBatch(main, dialogs, photos.size(), bWatchStalls);
            BatchFigures& b = best[nAll];
            if (bWatchStalls) {
                b.dStallMs = run.dStallMs;
                continue;
            }
            b.dPicturesPerSecond = std::max(b.dPicturesPerSecond, run.dPicturesPerSecond);
            b.dPeakMiB = std::max(b.dPeakMiB, run.dPeakMiB);
        }
    }
    for (int nAll = 0; nAll < 2; ++nAll) {
        std::printf(
            "%-12s best %.2f pictures/s, peak memory of a run %.0f MiB above its start, "
            "longest stall %.1f ms\n",
            nAll ? "all workers:" : "one worker:", best[nAll].dPicturesPerSecond,
            best[nAll].dPeakMiB, best[nAll].dStallMs);
    }
    std::printf("all / one: %.2f times the pictures per second\n",
                best[1].dPicturesPerSecond / best[0].dPicturesPerSecond);
}

struct CallTimes {
    double dWallMs = 1e300;
    double dCpuMs = 1e300;  // this thread's: what other work on the machine hardly moves
};

// Best of several calls.
CallTimes Best(int nTimes, const std::function<void()>& call) {
    CallTimes best;
    for (int n = 0; n < nTimes; ++n) {
        QElapsedTimer clock;
        clock.start();
        const double dCpuStart = ThreadCpuMs();
        call();
        best.dCpuMs = std::min(best.dCpuMs, ThreadCpuMs() - dCpuStart);
        best.dWallMs = std::min(best.dWallMs, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

// At two qualities: the measuring decode still reads all the coded data, so its share of a full
// decode grows with the bytes per pixel.
void BenchMeasuring(const fs::path& work) {
    fs::create_directories(work / "measure");
    for (const int nQuality : {90, 75}) {
        const std::string photo = (work / "measure" / ("q" + std::to_string(nQuality) + ".jpg"));
        if (!EncodeJpeg(PhotoLike(4000, 3000, 7), photo, nQuality, false)) std::exit(1);
        int32_t size[2] = {0, 0};
        const CallTimes measure = Best(5, [&] { NbImg_GetImageSize(photo.c_str(), size); });
        const CallTimes decode = Best(5, [&] {
            ImageObject* pImage = NbImg_CreateImageObjectByFile(photo.c_str());
            NbImg_DestroyImageObject(pImage);
        });
        std::printf(
            "measuring a %dx%d JPEG of quality %d (%.1f MB): %.1f ms (CPU %.1f ms), its "
            "full decode %.1f ms (CPU %.1f ms): %.2f times (CPU %.2f times)\n",
            size[0], size[1], nQuality, fs::file_size(photo) / 1e6, measure.dWallMs, measure.dCpuMs,
            decode.dWallMs, decode.dCpuMs, measure.dWallMs / decode.dWallMs,
            measure.dCpuMs / decode.dCpuMs);
    }
}

void BenchStalls(TfmMain& main, ScriptedDialogs& dialogs, const fs::path& work) {
    const std::vector<std::string> large = MakePhotos(work / "large", 4, [](int) {
        return std::pair{6000, 4000};
    });
    QTreeWidget& list = *main.tMore->lvPic;
    const int nFirst = list.topLevelItemCount();
    const double dAddMs =
        LongestStallMs([&] { AddPictures(main, dialogs, large); }, [&] { return Idle(main); });
    const double dAddHandlerMs = g_dStartMs, dAddCpuMs = g_dUiCpuMs;
    const double dSelectMs = LongestStallMs(
        [&] {
            for (int n = 0; n < 4; ++n) list.setCurrentItem(list.topLevelItem(nFirst + n));
        },
        [&] { return Idle(main); });
    const double dTickMs = LongestStallMs(
        [&] {
            for (int n = 0; n < 4; ++n) {
                QTreeWidgetItem* pItem = list.topLevelItem(nFirst + n);
                pItem->setCheckState(
                    0, pItem->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
        },
        [&] { return Idle(main); });
    main.tOne->edtPicName->setText(QString::fromStdString(large.front()));
    const double dOneMs =
        LongestStallMs([&] { main.tOne->btnRefresh->click(); }, [&] { return Idle(main); });
    std::printf(
        "longest stalls with 24 MP pictures: adding %.1f ms (its handler %.1f ms, "
        "user-interface thread CPU %.1f ms), "
        "selecting %.1f ms, ticking %.1f ms, the one-picture page's load %.1f ms (its "
        "handler %.1f ms)\n",
        dAddMs, dAddHandlerMs, dAddCpuMs, dSelectMs, dTickMs, dOneMs, g_dStartMs);
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBench(argc, argv, [argc, argv] {
        const int nPictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
        const fs::path work =
            fs::temp_directory_path() / ("vistrel-cores-bench-" + std::to_string(getpid()));
        StampedDialogs dialogs;
        {
            TfmMain main((work / "vistrel.ini").string());
            main.show();
            BenchMeasuring(work);
            BenchStalls(main, dialogs, work);
            main.tMore->btnClear->click();  // the 24 MP rows stay out of the batch
            BenchBatch(main, dialogs, work, nPictures);
        }
        std::error_code error;
        fs::remove_all(work, error);
        return 0;
    });
}
