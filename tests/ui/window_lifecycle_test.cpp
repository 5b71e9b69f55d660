// Start-up and shutdown of the main window: the first start's defaults, the controls' state
// after start, the settings file written on close, and the workers asked to stop.
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "BatchPage.h"
#include "Edit.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "WindowFixture.h"
#include "settings/AppSettings.h"

namespace {

// No settings are written before the window opens, so the values seen here are the program's own
// defaults.
TEST_F(WindowTest, FirstStartShowsTheDefaults) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    EXPECT_EQ(w.tMore->edtWidth->text(), "640");
    EXPECT_EQ(w.tMore->edtHeight->text(), "480");
    EXPECT_EQ(w.tMore->edtText->text(), "_small");
    // Photos come out whole: fitted inside the size, never enlarged, the ratio kept.
    EXPECT_EQ(w.tMore->cmbSizeMode->currentText(), "Fit inside");
    EXPECT_TRUE(w.tMore->chkNoEnlarge->isChecked());
    EXPECT_TRUE(w.tOne->chkKeepRatio->isChecked());
    // This setting is read from the global AppSettings, so it must be checked after OpenWindow().
    EXPECT_TRUE(AppSettings.Smooth);
    EXPECT_EQ(w.tOne->edtNewWidth2->text(), "640");
    EXPECT_EQ(w.tOne->edtNewHeight2->text(), "480");
    EXPECT_TRUE(w.tOne->rbtnFull->isChecked());
    // With the full picture chosen the region fields are locked, yet they still show their stored
    // size of 300 by 200.
    EXPECT_FALSE(w.tOne->edtConvLeft->isEnabled());
    EXPECT_EQ(w.tOne->edtConvWidth->text(), "300");
    EXPECT_EQ(w.tOne->edtConvHeight->text(), "200");
    EXPECT_TRUE(w.tOne->edtPicName->text().isEmpty());
    EXPECT_TRUE(w.tOne->edtNewPic->text().isEmpty());
    EXPECT_FALSE(w.pbConvert->isVisible());
    EXPECT_EQ(w.windowTitle(), "Vistrel Converter - Convert Your Pictures Smartly");
    EXPECT_NE(w.tOne->m_pPicPanel, nullptr);
    EXPECT_NE(w.tMore->m_pPicMgr, nullptr);
    // The next two lines use the pointer, so the test must end here if it is null.
    ASSERT_NE(w.tOne->m_pOnePic, nullptr);
    // An empty file name and a width of 0 are the state before a picture is loaded.
    EXPECT_EQ(w.tOne->m_pOnePic->szFileName[0], '\0');
    EXPECT_EQ(w.tOne->m_pOnePic->nWidth, 0);
}

// The buttons that need pictures in the list start disabled, while those that add pictures are
// ready. btnConvert is enabled too, so a click on it with an empty list is possible.
TEST_F(WindowTest, ListButtonsStartDisabled) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    EXPECT_FALSE(w.tMore->btnDel->isEnabled());
    EXPECT_FALSE(w.tMore->btnSelAll->isEnabled());
    EXPECT_FALSE(w.tMore->btnClear->isEnabled());
    EXPECT_TRUE(w.tMore->btnAddPic->isEnabled());
    EXPECT_TRUE(w.tMore->btnAddDir->isEnabled());
    EXPECT_TRUE(w.tMore->btnConvert->isEnabled());
}

// The page shown first is the second tab, so the active page and the tab order are checked
// separately. Neither view entry is marked at this point, although one of the pages is already
// showing.
TEST_F(WindowTest, StartsOnTheOnePicturePageWithNoViewMark) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    EXPECT_EQ(w.pcMain->activePage(), w.tOne);
    EXPECT_EQ(w.pcMain->pageIndex(w.tMore), 0);
    EXPECT_EQ(w.pcMain->pageIndex(w.tOne), 1);
    EXPECT_EQ(w.pcMain->tabBar()->tabText(0), "Convert Multiple Pictures");
    EXPECT_EQ(w.pcMain->tabBar()->tabText(1), "Convert One Picture");
    EXPECT_FALSE(w.mnuViewMultiple->isChecked());
    EXPECT_FALSE(w.ConvertOnePicture1->isChecked());
}

TEST_F(WindowTest, CloseWritesEveryKeyInOrder) {
    OpenWindow();
    // The settings are written on close, so the file can be read only after this.
    CloseAndDestroy();
    // Section headers are part of the list, so a key that moves to another section fails as well.
    // This list checks the order, which the map further down cannot, since a std::map sorts its
    // keys.
    const std::vector<std::string> expected = {
        "[Options]",     "Width",        "Height",        "Quality",        "OutputPath",
        "AppendText",    "OneFullPic",   "OneSelLeft",    "OneSelTop",      "OneSelWidth",
        "OneSelHeight",  "OneNewWidth",  "OneNewHeight",  "OneKeepRatio",   "Smooth",
        "SizeMode",      "NoEnlarge",    "KeepExif",      "KeepLocation",   "CopyFileTime",
        "ColourOutput",  "OutputFormat", "AddSubfolders", "LastFolder",     "Background",
        "MaxFileKB",     "Progressive",  "ExistingFiles", "KeepFolderTree", "NameTemplate",
        "EncoderEffort", "Theme",        "Language",      "[Recent]",       "Count"};
    EXPECT_EQ(SettingsKeysInOrder(), expected);
    // Keys are given as "section/key" and values as text, just as they stand in the file.
    const auto values = ReadSettings();
    const std::map<std::string, std::string> defaults = {{"Options/Width", "640"},
                                                         {"Options/Height", "480"},
                                                         {"Options/Quality", "80"},
                                                         {"Options/OutputPath", ""},
                                                         {"Options/AppendText", "_small"},
                                                         {"Options/OneFullPic", "1"},
                                                         {"Options/OneSelLeft", "0"},
                                                         {"Options/OneSelTop", "0"},
                                                         {"Options/OneSelWidth", "300"},
                                                         {"Options/OneSelHeight", "200"},
                                                         {"Options/OneNewWidth", "640"},
                                                         {"Options/OneNewHeight", "480"},
                                                         {"Options/OneKeepRatio", "1"},
                                                         {"Options/Smooth", "1"},
                                                         {"Options/SizeMode", "1"},
                                                         {"Options/NoEnlarge", "1"},
                                                         {"Options/KeepExif", "1"},
                                                         {"Options/KeepLocation", "1"},
                                                         {"Options/CopyFileTime", "0"},
                                                         {"Options/ColourOutput", "0"},
                                                         {"Options/OutputFormat", "JPEG"},
                                                         {"Options/AddSubfolders", "0"},
                                                         {"Options/LastFolder", ""},
                                                         {"Options/Background", "#FFFFFF"},
                                                         {"Options/MaxFileKB", "0"},
                                                         {"Options/Progressive", "0"},
                                                         {"Options/ExistingFiles", "0"},
                                                         {"Options/KeepFolderTree", "0"},
                                                         {"Options/NameTemplate", ""},
                                                         {"Options/EncoderEffort", "5"},
                                                         {"Options/Theme", "0"},
                                                         {"Options/Language", ""},
                                                         {"Recent/Count", "0"}};
    // Comparing whole maps works both ways: a missing key, an extra key and a changed value all
    // fail. A new setting therefore has to be added to the list of keys and to the defaults.
    EXPECT_EQ(values, defaults);
}

TEST_F(WindowTest, LoadsTheSettingsFileAndKeepsOtherKeys) {
    WriteSettings(
        "[Options]\nWidth=800\nHeight=600\nAppendText=_web\nOneNewWidth=1024\n"
        "OneNewHeight=768\nQuality=95\nMine=kept\nSizeMode=2\nNoEnlarge=1\n[Other]\nA=1\n");
    // The file must be in place before this call, since the controls are filled from it at
    // start-up.
    OpenWindow();
    EXPECT_EQ(m_pWindow->tMore->edtWidth->text(), "800");
    EXPECT_EQ(m_pWindow->tMore->edtHeight->text(), "600");
    EXPECT_EQ(m_pWindow->tMore->edtText->text(), "_web");
    // SizeMode=2 picks the third entry, as the positions count from 0.
    EXPECT_EQ(m_pWindow->tMore->cmbSizeMode->currentText(), "Fill and cut");
    EXPECT_TRUE(m_pWindow->tMore->chkNoEnlarge->isChecked());
    EXPECT_EQ(m_pWindow->tOne->edtNewWidth2->text(), "1024");
    EXPECT_EQ(m_pWindow->tOne->edtNewHeight2->text(), "768");
    // Keys this file lacks keep the earlier program's behaviour, which its sizes were chosen for.
    EXPECT_FALSE(m_pWindow->tOne->chkKeepRatio->isChecked());
    // Without any file both this and the kept ratio start switched on. An existing file that lacks
    // the keys switches them off, so the two cases must stay apart when defaults are changed.
    EXPECT_FALSE(AppSettings.Smooth);
    // A width typed but never used for a conversion is not saved.
    m_pWindow->tMore->edtWidth->setText("1234");
    // Closing rewrites the file, so the checks below show what survives a full round of loading
    // and saving.
    CloseAndDestroy();
    const auto values = ReadSettings();
    // Still the loaded 800 and not the 1234 left in the field.
    EXPECT_EQ(values.at("Options/Width"), "800");
    EXPECT_EQ(values.at("Options/Quality"), "95");
    // Neither this key nor the [Other] section is among those the program writes by itself, so
    // saving has to merge into the file and not replace it.
    EXPECT_EQ(values.at("Options/Mine"), "kept");
    EXPECT_EQ(values.at("Other/A"), "1");
}

TEST_F(WindowTest, ExitCommandsCloseAndSave) {
    for (const char* pszCommand : {"btnExit", "mnuFileExit", "close"}) {
        SCOPED_TRACE(pszCommand);
        // Without this, the file left by the round before would satisfy the last check even if the
        // present command saved nothing. A file that is not there yet does no harm, as the result
        // is ignored.
        std::remove(SettingsPath().c_str());
        OpenWindow();
        // A std::string makes the comparisons below compare text; with the plain pointers they
        // would compare addresses.
        const std::string szCommand = pszCommand;
        if (szCommand == "btnExit") m_pWindow->btnExit->click();
        if (szCommand == "mnuFileExit") m_pWindow->mnuFileExit->trigger();
        if (szCommand == "close") m_pWindow->close();
        // No events are processed in between, so each command must close the window before it
        // returns.
        EXPECT_FALSE(m_pWindow->isVisible());
        // CloseAndDestroy() is not used here, because the command under test has to do the
        // closing. The window is destroyed before the file is read and before the next round opens
        // a new one.
        m_pWindow.reset();
        // at() throws when the key is missing, so a file that was not written fails the test too.
        EXPECT_EQ(ReadSettings().at("Options/Width"), "640");
    }
}

// A job that runs until it is asked to stop, and tells whether it was.
WorkerJob UntilStopped(std::atomic<bool>& bStarted, std::atomic<bool>& bStopSeen) {
    // The flags are captured by reference, so they must outlive the job. The caller keeps them as
    // locals and closes the window before they go out of scope.
    return [&bStarted, &bStopSeen](const WorkerRun& run) {
        bStarted = true;
        // The time limit lets the job end by itself if no stop ever comes, so the test fails on
        // the flag instead of hanging. A steady clock is not moved by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!run.StopRequested() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The loop can end for two reasons, so the request is read once more: true after a stop,
        // false when the ten seconds ran out without one.
        bStopSeen = run.StopRequested();
    };
}

TEST_F(WindowTest, ClosingAsksBothWorkersToStopAndWaitsForThem) {
    OpenWindow();
    // The flags are written on the worker threads and read on this one, so they have to be atomic.
    std::atomic<bool> bLoadStarted{false}, bLoadStopped{false};
    std::atomic<bool> bBatchStarted{false}, bBatchStopped{false};
    // A refused start must end the test here, because the wait below has no time limit and would
    // never finish for a job that does not run.
    ASSERT_TRUE(m_pWindow->tMore->m_hLoadThread->Restart(UntilStopped(bLoadStarted, bLoadStopped)));
    ASSERT_TRUE(
        m_pWindow->tMore->m_hConvertThread->Restart(UntilStopped(bBatchStarted, bBatchStopped)));
    while (!bLoadStarted || !bBatchStarted) std::this_thread::yield();

    // Both jobs are known to be running by now, so the close has to deal with busy workers and not
    // with ones still waiting to start.
    CloseAndDestroy();
    // A job sets this flag in its last step. Finding it true straight after the close shows that
    // the job saw the request and that the close waited for it to get that far.
    EXPECT_TRUE(bLoadStopped);
    EXPECT_TRUE(bBatchStopped);
    EXPECT_FALSE(g_bWorkerLeftRunning);
    // The settings are written even when workers were busy at the close. count() gives 0 for a
    // missing key where at() would throw.
    EXPECT_EQ(ReadSettings().count("Options/Width"), 1u);
}

}  // namespace
