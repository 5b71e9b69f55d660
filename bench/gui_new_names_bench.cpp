// The "New Name" column of the real "Convert Multiple Pictures" page following a change on a
// long list (10,000 rows in 100 folders, added as one folder): how long until every row shows its
// new name, and the longest stall of the user-interface thread meanwhile, for a typed append
// text, a name pattern with the folder tree, and "Clear Selections" then "Select All".
//
// Usage: bench_gui_new_names_bench [rows]   (10000 unless given)
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "BatchPage.h"
#include "Edit.h"
#include "GuiBench.h"
#include "PhotoJpeg.h"
#include "ScriptedDialogs.h"
#include "fmMain.h"
#include "settings/AppSettings.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 100;

struct Follow {
    double dMs = 0;       // the change to the last row's new name
    double dStallMs = 0;  // the longest gap between two 1 ms ticks
};

// Serves the window from the change until done() holds, timing ticks of 1 ms.
Follow Measure(const std::function<void()>& change, const std::function<bool()>& done) {
    Follow follow;
    QElapsedTimer clock;
    qint64 nLastTick = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(1);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 nNow = clock.nsecsElapsed();
        follow.dStallMs = std::max(follow.dStallMs, (nNow - nLastTick) / 1e6);
        nLastTick = nNow;
        if (done()) loop.quit();
    });
    clock.start();
    ticker.start();
    change();
    follow.dStallMs = std::max(follow.dStallMs, clock.nsecsElapsed() / 1e6);  // the change itself
    nLastTick = clock.nsecsElapsed();
    loop.exec();
    follow.dMs = clock.nsecsElapsed() / 1e6;
    return follow;
}

void Print(const char* pszWhat, const Follow& follow) {
    std::printf("%-44s all new names after %8.1f ms, longest stall %6.1f ms\n", pszWhat, follow.dMs,
                follow.dStallMs);
}

}  // namespace

int main(int argc, char** argv) {
    const int nRows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    return RunGuiBench(argc, argv, [nRows] {
        const fs::path work =
            fs::temp_directory_path() / ("vistrel-names-bench-" + std::to_string(getpid()));
        const fs::path in = work / "in";
        fs::create_directories(work / "out");
        const fs::path sample = work / "sample.jpg";
        if (!EncodeJpeg(PhotoLike(64, 48, 1), sample.string(), 80, false)) return 1;
        for (int n = 0; n < nRows; ++n) {
            const fs::path folder = in / ("d" + std::to_string(n % kFolders));
            fs::create_directories(folder);
            fs::copy_file(sample, folder / ("IMG_" + std::to_string(n) + ".jpg"));
        }
        ScriptedDialogs dialogs;
        {
            TfmMain main((work / "vistrel.ini").string());
            main.show();
            BatchPage& page = *main.tMore;
            QTreeWidget& list = *page.lvPic;
            AppSettings.AddSubfolders = true;
            dialogs.QueueFolder(QString::fromStdString(in.string()));
            QElapsedTimer added;
            added.start();
            page.btnAddDir->click();
            std::printf("%d rows listed in %.1f ms\n", list.topLevelItemCount(),
                        added.nsecsElapsed() / 1e6);
            const auto lastIs = [&list](const QString& szName) {
                return [&list, szName] {
                    QTreeWidgetItem* pLast = list.topLevelItem(list.topLevelItemCount() - 1);
                    return pLast && pLast->text(BatchPage::kColNewName) == szName;
                };
            };
            const QString szLast = QString("IMG_%1").arg(nRows - 1);
            // The first names, planned while the loader measures the rows.
            Print("first names of the rows added", Measure([] {}, lastIs(szLast + "_small.jpg")));
            Print("append text typed",
                  Measure([&] { page.edtText->setText("_web"); }, lastIs(szLast + "_web.jpg")));
            const QString szPatterned =
                QString("/%1_%2.jpg").arg(szLast).arg(nRows, 4, 10, QChar('0'));
            Print("pattern {date:%Y}/{name}_{n:4}, folder tree",
                  Measure(
                      [&] {
                          {
                              const auto lock = LockAppSettings();
                              std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath,
                                            "%s", (work / "out").string().c_str());
                              std::snprintf(AppSettings.NameTemplate,
                                            sizeof AppSettings.NameTemplate, "%s",
                                            "{date:%Y}/{name}_{n:4}");
                              AppSettings.KeepFolderTree = true;
                          }
                          page.SettingsChanged();  // as the options dialog's OK does
                      },
                      [&] {
                          QTreeWidgetItem* pLast = list.topLevelItem(list.topLevelItemCount() - 1);
                          return pLast && pLast->text(BatchPage::kColNewName).endsWith(szPatterned);
                      }));
            Print("Clear Selections", Measure([&] { page.btnClear->click(); }, lastIs("")));
            Print("Select All", Measure([&] { page.btnSelAll->click(); },
                                        [&] {
                                            QTreeWidgetItem* pLast =
                                                list.topLevelItem(list.topLevelItemCount() - 1);
                                            return pLast &&
                                                   !pLast->text(BatchPage::kColNewName).isEmpty();
                                        }));
            while (page.m_hLoadThread->IsRunning()) QCoreApplication::processEvents();
        }
        std::error_code ignored;
        fs::remove_all(work, ignored);
        return 0;
    });
}
