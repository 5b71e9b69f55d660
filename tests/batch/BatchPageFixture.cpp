/*
 * Drives the main window for the batch page's tests. SetUp() opens it on a settings file in the
 * test's folder, the helpers click its buttons and read its list, and the waits run an event loop
 * so that results posted to the window are applied. RunBatch() knows the end of a run by a further
 * message in m_dialogs, and closing messages are compared after WithoutSavedLine(). HeldConversion
 * wraps the real conversion so that a test can stop one picture just before it is converted.
 */
#include "BatchPageFixture.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "BatchPage.h"
#include "Edit.h"
#include "SpinEdit.h"

bool WaitUntil(const std::function<bool()>& done, int nTimeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(nTimeoutMs, &loop, &QEventLoop::quit);
    // Not entered when the condition holds already. The result comes from a last look at done(),
    // so a condition met right at the timeout still counts.
    if (!done()) loop.exec();
    return done();
}

void BatchPageTest::SetUp() {
    ASSERT_TRUE(m_library.IsBound());
    // A settings file without the resizing keys: exact sizes, nearest neighbour, enlarging, as
    // the page's cases assume; a first start's defaults are the window's tests' concern.
    WriteText(m_folder / "vistrel.ini", "[Options]\n");
    m_pMain = std::make_unique<TfmMain>(m_folder / "vistrel.ini");
    m_pMain->mnuViewMultipleClick();
    m_pMain->show();
    m_pMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pMain.get()));
    QObject::connect(m_pMain->pbConvert, &QProgressBar::valueChanged,
                     [this](int n) { m_positions.push_back(n); });
}

void BatchPageTest::TearDown() {
    // The window is missing when an assertion in SetUp() failed before it was made.
    if (m_pMain) {
        EXPECT_TRUE(m_pMain->tMore->m_hLoadThread->WaitAndRelease(std::chrono::seconds(20)));
    }
    m_pMain.reset();
}

QTreeWidget& BatchPageTest::List() {
    return *m_pMain->tMore->lvPic;
}

int BatchPageTest::Rows() {
    return List().topLevelItemCount();
}

QString BatchPageTest::Cell(int nRow, int nColumn) {
    return List().topLevelItem(nRow)->text(nColumn);
}

bool BatchPageTest::Checked(int nRow) {
    return List().topLevelItem(nRow)->checkState(0) == Qt::Checked;
}

void BatchPageTest::SetChecked(int nRow, bool bChecked) {
    List().topLevelItem(nRow)->setCheckState(0, bChecked ? Qt::Checked : Qt::Unchecked);
}

std::string BatchPageTest::Picture(const std::string& name, int nWidth, int nHeight) {
    const std::string path = m_folder / name;
    EXPECT_TRUE(MakePicture(path, nWidth, nHeight, 24)) << path;
    return path;
}

void BatchPageTest::AddPictures(const std::vector<std::string>& paths) {
    QStringList files;
    for (const std::string& path : paths) files << QString::fromStdString(path);
    // Queued before the click, since the click opens the dialog that takes this answer.
    m_dialogs.QueueFiles(files);
    QTest::mouseClick(m_pMain->tMore->btnAddPic, Qt::LeftButton);
}

bool BatchPageTest::LoaderDone() {
    if (!WaitUntil([this] { return !m_pMain->tMore->m_hLoadThread->IsRunning(); }, 20000)) {
        return false;
    }
    // The loader may have ended before the wait began, in which case no event loop ran; what it
    // posted is applied here.
    QCoreApplication::processEvents();
    return true;
}

bool BatchPageTest::ThumbnailDone() {
    if (!WaitUntil([this] { return !m_pMain->tMore->m_pThumbnailer->IsBusy(); }, 20000)) {
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

void BatchPageTest::UseOneWorker() {
    m_pMain->tMore->m_poolLimits.nWorkers = 1;
}

void BatchPageTest::SetOptions(const char* pszWidth, const char* pszHeight, const char* pszText) {
    m_pMain->tMore->edtWidth->setText(pszWidth);
    m_pMain->tMore->edtHeight->setText(pszHeight);
    m_pMain->tMore->edtText->setText(pszText);
}

std::vector<DialogRequest> BatchPageTest::Messages() const {
    return m_dialogs.RequestsOf(DialogRequest::Kind::Message);
}

QString BatchPageTest::WithoutSavedLine(const QString& szText) {
    QStringList lines = szText.split('\n');
    static const QRegularExpression savedLine(
        "^The copies take [0-9.]+ (KB|MB|GB), [0-9]+ % (less|more) than the originals\\.$");
    // Tells from the first line whether a sizes line is due: "1 picture converted successfully."
    // calls for one, "0 picture converted successfully." does not, nor does a text that is no
    // closing message.
    const bool bAnyConverted = !lines.isEmpty() && !lines[0].startsWith("0 picture ") &&
                               lines[0].endsWith(" converted successfully.");
    const std::string text = szText.toStdString();
    // Checked both ways: the sizes line must be there after a conversion and must be absent
    // otherwise.
    EXPECT_EQ(lines.size() >= 2 && savedLine.match(lines[1]).hasMatch(), bAnyConverted) << text;
    if (bAnyConverted && lines.size() >= 2) lines.removeAt(1);
    for (const QString& line : lines) EXPECT_FALSE(line.startsWith("The copies take")) << text;
    return lines.join('\n');
}

QString BatchPageTest::RunBatch() {
    // Counted before the click, so that the message of an earlier run is not taken for the end of
    // this one.
    const size_t nBefore = Messages().size();
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return Messages().size() > nBefore; }, 60000));
    // After a timeout this is the last older message, if there is one; the failed expectation
    // above has already marked the test.
    return Messages().empty() ? QString() : WithoutSavedLine(Messages().back().szText);
}

void BatchPageTest::ExpectLastMessage(const QString& szText, MsgIcon icon) {
    ASSERT_FALSE(Messages().empty());
    const DialogRequest message = Messages().back();
    EXPECT_EQ(WithoutSavedLine(message.szText), szText);
    EXPECT_EQ(message.icon, icon);
    EXPECT_EQ(message.szCaption, icon == MsgIcon::Warning ? "Warning" : "Information");
    EXPECT_EQ(message.pOwner, m_pMain.get());
}

ConvertToOutputFn HeldConversion::Fn() {
    // The function keeps a pointer to this object, which therefore has to outlive the run.
    return [this](const char* pszSource, const char* pszOutput, const ConvertSettings& settings) {
        // The atomic count gives each call its own number, so one call at most is held even with
        // several workers. It counts calls in the order they arrive, which need not be the order
        // of the rows.
        const bool bHeld = ++nCalls == nHold;
        if (bHeld) {
            bHolding = true;
            // Ends by itself after 30 seconds, so that a test which never releases the picture
            // does not block the worker for good.
            released.wait_for(std::chrono::seconds(30));
        }
        const ConvertFailure failure = ConvertToOutput(pszSource, pszOutput, settings);
        if (bHeld) bHeldWritten = true;
        return failure;
    };
}
