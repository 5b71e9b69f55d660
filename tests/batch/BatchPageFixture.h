// The main window on the offscreen platform with the "Convert Multiple Pictures" page in front,
// pictures made through the library in a folder of the test's own, and dialogs answered by the
// scripted stand-in; the page's tests drive it as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QTreeWidget>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "batch/BatchRun.h"
#include "fmMain.h"
#include "library/ImageLibRef.h"

// Serves the event loop until done() holds, looking every millisecond, so that posted results
// are applied as soon as they arrive. False after the timeout.
bool WaitUntil(const std::function<bool()>& done, int nTimeoutMs = 60000);

class BatchPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTreeWidget& List();
    int Rows();
    QString Cell(int nRow, int nColumn);
    bool Checked(int nRow);
    void SetChecked(int nRow, bool bChecked);

    // A picture of the given size in the test's folder; its path.
    std::string Picture(const std::string& name, int nWidth = 64, int nHeight = 48);
    // Adds the files through "&Add Pictures".
    void AddPictures(const std::vector<std::string>& paths);
    // Waits for the information loader to end and applies what it posted.
    bool LoaderDone();
    // Waits until the thumbnail asked for last is drawn (or found undrawable).
    bool ThumbnailDone();
    // Runs the batch one picture at a time, for cases about the picture under way.
    void UseOneWorker();
    void SetOptions(const char* pszWidth, const char* pszHeight, const char* pszText);

    // The messages shown so far.
    std::vector<DialogRequest> Messages() const;
    // A closing message's text without the line of the copies' sizes, whose figures the encoder
    // decides (tested apart, from the files): a line that must come second when the first says
    // that pictures were converted, and take the form of BatchSavedMessage.
    static QString WithoutSavedLine(const QString& szText);
    // Clicks "&Convert Now!" and waits for the closing message; its text, WithoutSavedLine.
    QString RunBatch();
    // Checks the last message: its text (WithoutSavedLine), its icon with the caption that goes
    // with it, and the window as its owner.
    void ExpectLastMessage(const QString& szText, MsgIcon icon);

    ImageLibRef m_library;
    TempFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<TfmMain> m_pMain;
    std::vector<int> m_positions;  // the progress bar's values as they change
};

// The real conversion, holding picture nHold (counted from 1) until the test releases it.
struct HeldConversion {
    explicit HeldConversion(int nHoldAt) : nHold(nHoldAt) {}
    const int nHold;
    std::atomic<int> nCalls{0};
    std::atomic<bool> bHolding{false};
    std::atomic<bool> bHeldWritten{false};  // the held picture's conversion has returned
    std::promise<void> release;
    std::shared_future<void> released{release.get_future().share()};

    ConvertToOutputFn Fn();
};
