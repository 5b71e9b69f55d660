// The page "Convert Multiple Pictures" (tab sheet tMore): the checked picture list with its
// thumbnail and information loader (BatchPage.cpp), the conversion options, the batch run and
// its results (BatchPageRun.cpp), the "New Name" column (BatchPageNames.cpp), the presets
// (BatchPagePresets.cpp), and its controls at their design places (BatchPageLayout.cpp).
// The window owns the progress bar and the options dialog; the page asks for them through its
// signals.
#pragma once

#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "batch/WorkerThread.h"
#include "catalogue/PicFileMgr.h"
#include "loading/InfoLoader.h"
#include "loading/LatestRequest.h"
#include "settings/Presets.h"
#include "watch/WatchCopies.h"
#include "watch/WatchRunQueue.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TImage;
class TsuiEdit;
class TsuiSpinEdit;
struct WatchNote;

class BatchPage : public QWidget {
    Q_OBJECT
public:
    // The list's columns.
    enum PicColumn {
        kColName,
        kColWidth,
        kColHeight,
        kColFileSize,
        kColNewSize,  // the copy's size, after a run
        kColSaved,    // how much smaller the copy is than the picture, after a run
        kColResult,
        kColNewName,
        kColumnCount
    };
    // Item data of the result cell: true when the row's picture could not be measured.
    static constexpr int kUnreadableRole = Qt::UserRole;

    // Builds the controls; the page is empty and idle until CreateMembers.
    explicit BatchPage(QWidget* pParent = nullptr);
    ~BatchPage() override;

    QPushButton* btnAddPic;
    QPushButton* btnAddDir;
    QPushButton* btnDel;
    QTreeWidget* lvPic;
    QPushButton* btnSelAll;
    QPushButton* btnClear;
    QGroupBox* grpPreview;
    TImage* imgPreview;
    QGroupBox* grpConvMore;
    QLabel* Label1;
    TsuiSpinEdit* edtWidth;
    QLabel* Label2;
    TsuiSpinEdit* edtHeight;
    QLabel* Label12;
    QComboBox* cmbSizeMode;  // its index is the SizeMode setting
    QCheckBox* chkNoEnlarge;
    QLabel* Label3;
    TsuiEdit* edtText;
    QPushButton* btnMoreOption;
    QPushButton* btnConvert;
    // The preset row, at the top of the page over the options' column.
    QLabel* lblPreset;
    QComboBox* cmbPreset;  // the presets by name; the chosen one with " (changed)" once changed
    QPushButton* btnSavePreset;
    QPushButton* btnDeletePreset;

    // Lifecycle, run by the window. CreateMembers makes the catalogue (the first reference on
    // the image library) and the two workers and fills the page from AppSettings, which must be
    // loaded. StopForClose asks the loader and a batch run to stop before their next picture;
    // true while a run still writes its pictures in progress: the page then emits
    // stoppedForClose once they are written whole, and ends that run without its message.
    // ReleaseMembers waits at most kFinalWait for each worker and frees the catalogue; false
    // when a worker had to be left running.
    void CreateMembers();
    bool StopForClose();
    bool ReleaseMembers();
    // A run of the user's or the watch's is converting, or the user's is due, and the window has
    // not been asked to close yet.
    bool RunInProgress() const {
        return (m_bConverting || m_runQueue.Busy() != WatchRunQueue::Run::None) && !m_bClosing;
    }

    // bSave false fills the options from AppSettings; true validates and stores them,
    // reporting the first problem and returning false.
    bool ExchangeMoreOptions(bool bSave);

    // Handlers; the window's File menu shares the two add commands.
    void btnAddPicClick();
    void btnAddDirClick();
    void btnDelClick();
    void btnSelAllClick();
    void btnClearClick();
    void lvPicChange();
    void lvPicDblClick();
    void btnConvertClick();
    void edtTextExit();
    // Enables the size fields the chosen mode reads.
    void cmbSizeModeChange();
    void tMoreResize();

    // Adds pictures and folders as a drop on the list does (also those the program was started
    // with): folders by the subfolder choice, a message for folders without pictures.
    void AddDroppedPaths(const QStringList& paths);
    // Appends rows for the records the list does not show yet, selects the first new one and
    // restarts the information loader.
    void RefreshPicList();
    void AddPicListItem(PicFileInfo* pInfo);
    // Rewrites the size cells of row nItem from its record.
    void UpdatePicListItem(int nItem);
    bool RemovePicture(PicFileInfo* pInfo);
    // Draws the selected row's picture into imgPreview, on a worker.
    void ShowPreview();
    void StartLoadThread();

    std::unique_ptr<PicFileMgr> m_pPicMgr;
    // The list's rows as the workers see them, in the list's order.
    PicRowList m_rows;
    // Converts one picture of a batch run to its planned output; tests may wrap the real one.
    ConvertToOutputFn m_fnConvert = ConvertToOutput;
    // How many pictures a run converts at once; tests and benchmarks may narrow it.
    BatchPoolLimits m_poolLimits = DefaultBatchPoolLimits();
    bool m_bUpdatePreview = true;
    // From the user's asking for a run until its message (the caption reads "&Stop"); the run
    // may wait for the watch's conversion first.
    bool m_bConverting = false;
    std::unique_ptr<WorkerThread> m_hLoadThread;     // its stop request is m_bStopLoad's
    std::unique_ptr<WorkerThread> m_hConvertThread;  // its stop request is m_bStopConvert's
    // Draws the selected row's thumbnail; a newer selection supersedes an older one.
    std::unique_ptr<LatestRequest> m_pThumbnailer;
    // Plans the "New Name" column; a newer plan supersedes an older one.
    std::unique_ptr<LatestRequest> m_pNamePlanner;

    // Plans the "New Name" column again once the events being handled are done, however many
    // changes ask for it meanwhile: the list or a setting that names copies changed.
    void UpdateNewNames();
    // The options dialog or a field of the page changed the settings: the names and whether the
    // chosen preset still holds follow.
    void SettingsChanged();

    // The presets kept beside the settings file; tests may point it elsewhere (FillPresets then).
    std::unique_ptr<PresetStore> m_pPresets;
    std::string m_presetName;  // the preset chosen last; empty for none
    void FillPresets();
    void cmbPresetChoose(int nIndex);
    void btnSavePresetClick();
    void btnDeletePresetClick();

    // The folder watch (BatchPageWatch.cpp): each picture that settles in the folder is added to
    // the list (a listed one converted again as a newer version) and converted with the page's
    // settings, without a run's closing message, between the user's runs (WatchRunQueue).
    // Watching needs an output folder outside the watched one, so that the copies are not taken
    // as new pictures.
    void WatchFolderClick();
    void StopWatchClick();
    bool Watching() const { return m_runQueue.Watching(); }
    // The watch's worker has not ended yet (it ends soon after a stop).
    bool WatchRunning() const { return m_hWatchThread && m_hWatchThread->IsRunning(); }
    // How long a file must stay unchanged before it is taken; tests shorten it.
    std::chrono::milliseconds m_watchSettle{1000};

signals:
    // A watch began on a folder, or ended; what the status line is to say of it meanwhile.
    void watchStarted(const QString& szFolder);
    void watchEnded();
    void watchStatus(const QString& szText);
    // "More Options ..." was pressed.
    void optionsRequested();
    // A row was double-clicked: its record is to be opened on the one-picture page.
    void onePictureRequested(PicFileInfo* pInfo);
    // A batch run started (position 0), moved on to a position of 0 to 100, or ended.
    void batchStarted();
    void batchProgress(int nPosition);
    void batchEnded();
    // The run that StopForClose found writing has written its last picture.
    void stoppedForClose();

private:
    void BuildControls();
    void BuildPresetRow();
    void LayPresetRow();
    void ShowPresetChanged();
    void ConnectControls();
    // Runs fn later on the user-interface thread, and not at all once the page is gone; any
    // thread may call it.
    void PostToPage(std::function<void()> fn);

    void lvPicItemChanged(QTreeWidgetItem* pItem, int nColumn);
    void UpdateListButtons();
    // Says which folders gave no picture, in one message; nothing when none.
    void ShowNoPictures(const std::vector<std::string>& folders);
    void ApplyPicSizes(const PicRowPtr& row, const PicSizes& sizes);
    // The result cell tells a row whose picture cannot be read before any run does.
    void ShowReadability(int nItem, bool bReadable);
    // The result cell outside a run's results: the unreadable row's reason, or empty.
    static QString IdleResultText(const QTreeWidgetItem* pItem);
    static void SetResultCell(QTreeWidgetItem* pItem, const QString& szText);
    // Empties the thumbnail and drops any drawing still under way.
    void ClearPreview();

    void PlanNewNames();
    void ShowNewNames(const PicRowSnapshot& rows, const std::vector<std::string>& names);
    // The settings as the page's fields stand, for names planned before a run stores them.
    ConvertSettings NamingSettings() const;

    // The results of the rows a user's run takes: the watch's keep theirs.
    void ClearResults();
    void ShowResult(const PicRowPtr& row, const RowResult& result);
    void BatchRunFinished(const BatchSummary& summary);
    void EndBatchRun(const BatchSummary& summary);

    // The user's run, once the batch worker is free for it.
    void StartUserRun();
    // "&Stop" for the user's run: under way, it stops after the pictures in progress; due, it
    // is called off.
    void StopUserRun();

    void StartWatch(const std::string& folder);
    void EndWatch();
    // Posted by the watch numbered nWatch; dropped once another watch began or it ended.
    void ShowWatchNote(int nWatch, const WatchNote& note);
    // The watch found settled pictures: they are listed and wait for their run.
    void AddArrived(int nWatch, const std::vector<std::string>& files);
    PicRowSnapshot ListedAgain(const std::vector<std::string>& files);
    // Starts the run the batch worker does next, if any (WatchRunQueue).
    void StartNextRun();
    void StartWatchRun();
    void ShowWatchResult(const PicRowPtr& row, const RowResult& result);
    void WatchRunFinished();
    std::unique_ptr<WorkerThread> m_hWatchThread;
    WatchRunQueue m_runQueue;
    int m_nWatch = 0;           // counts the watches begun
    QString m_watchFolder;      // the folder watched
    std::string m_watchOutput;  // the output folder the watch leaves alone and converts into
    std::shared_ptr<WatchCopies> m_watchCopies;  // the copies of the watch's session

    // The window is closing: a run ends without holding the bar or showing its message.
    bool m_bClosing = false;
    // A plan of the "New Name" column is asked for and not yet submitted.
    bool m_bNamesDue = false;
};
