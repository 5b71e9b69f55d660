// The page "Convert One Picture" (tab sheet tOne): the picture's name, the preview panel, the
// region, the new size and name, and the conversion of the page's own record
// (OnePicturePage.cpp); its controls at their design places (OnePicturePageLayout.cpp). The
// window owns the options dialog and the page control; the page asks for the dialog through
// optionsRequested.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ShellOpener.h"
#include "catalogue/PicFileMgr.h"
#include "panel/PanelGeometry.h"
#include "window/OnePicPage.h"

class LatestRequest;
class LoadedPicture;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class PicPanel;
class TsuiEdit;
class TsuiRadioButton;
class TsuiSpinEdit;

class OnePicturePage : public QWidget {
    Q_OBJECT
public:
    // Builds the controls; the page has no record and no preview until CreateMembers.
    explicit OnePicturePage(QWidget* pParent = nullptr);
    ~OnePicturePage() override;

    QLabel* Label4;
    TsuiEdit* edtPicName;
    QPushButton* btnBrowse;
    QPushButton* btnRefresh;
    QFrame* pPic;
    QGroupBox* grpConvRgn;
    TsuiRadioButton* rbtnFull;
    TsuiRadioButton* rbtnPart;
    QLabel* Label5;
    TsuiSpinEdit* edtConvLeft;
    QLabel* Label6;
    TsuiSpinEdit* edtConvTop;
    QLabel* Label7;
    TsuiSpinEdit* edtConvWidth;
    QLabel* Label8;
    TsuiSpinEdit* edtConvHeight;
    QGroupBox* grpConvOne;
    QLabel* Label9;
    TsuiSpinEdit* edtNewWidth2;
    QLabel* Label10;
    TsuiSpinEdit* edtNewHeight2;
    QCheckBox* chkKeepRatio;  // "Keep proportions"
    QLabel* Label11;
    TsuiEdit* edtNewPic;
    QPushButton* btnMoreOption2;
    QPushButton* btnConvert2;
    // The zoom row below the preview.
    QPushButton* btnZoomFit;
    QPushButton* btnZoom100;
    QPushButton* btnZoomOut;
    QPushButton* btnZoomIn;
    QLabel* lblZoom;

    // Lifecycle, run by the window. CreateMembers makes the page's record (every byte zero)
    // and the preview panel in pPic (the second reference on the image library), and fills the
    // page from AppSettings, which must be loaded. ReleaseMembers frees the record; the panel
    // goes with its window.
    void CreateMembers();
    void ReleaseMembers();

    // Opens a file the page names (the converted picture); OpenWithShell unless replaced.
    void SetShellOpener(ShellOpener fnOpen) { m_fnOpen = std::move(fnOpen); }

    // bSave false fills the page from pInfo (may be null) and AppSettings; true stores the
    // region and new size into AppSettings and the new name into pInfo, reporting the first
    // problem and returning false.
    bool ExchangeOneOptions(PicFileInfo* pInfo, bool bSave);
    // Sets the field's maximum, lowering its value to it first.
    void SetSpinMax(TsuiSpinEdit* pEdit, int nMax);
    // Once a worker has decoded its picture, copies *pInfo into the page's own record, fills the
    // page from it and shows it in the preview panel; an unreadable picture is reported and
    // changes nothing. Null fills the page from AppSettings only. The window then brings the
    // page forward.
    void LoadOnePic(PicFileInfo* pInfo);
    // True while a picture asked for by "&Refresh", "&Browse" or LoadOnePic is not yet shown.
    bool IsLoadingPicture() const;

    // Shows the picture file on the page as "&Browse" does once a file is chosen.
    void OpenPicture(const QString& path);
    void btnBrowseClick();
    void btnRefreshClick();
    void btnConvert2Click();
    void rbtnFullClick();
    void rbtnPartClick();
    void edtConvLeftChange();
    void pPicResize();
    void tOneResize();
    // The user changed the frame on the preview: the region fields take it.
    void PanelSelectionChange(const PanelRect& rc);
    void PanelZoomChange();
    void chkKeepRatioClick();
    // A new size field changed: with proportions kept, the other one follows.
    void edtNewWidth2Change();
    void edtNewHeight2Change();

    std::unique_ptr<PicFileInfo> m_pOnePic;
    PicPanel* m_pPicPanel = nullptr;  // belongs to its window once that exists

signals:
    // "More Options ..." was pressed.
    void optionsRequested();

private:
    void BuildControls();
    void ConnectControls();
    // Enables or disables the four region fields.
    void EnableRegionFields(bool bEnabled);
    // The region the four fields' values describe.
    PanelRect RegionOfFields() const;
    // Opens the file the last conversion wrote.
    void OpenConvertedPicture();
    void ConnectZoom();
    // Decodes the file on the picture worker, then runs fnShow with it on this thread, unless
    // a newer request came meanwhile.
    void RequestPicture(const std::string& path, std::function<void(LoadedPicture&)> fnShow);
    // The steps of "&Refresh" from taking the name on, with the picture decoded.
    void RefreshWithPicture(const QString& szName, LoadedPicture& loaded);
    // Measures the page's record from the loaded picture and shows it, fitted, with the region
    // fitted into it; then fills the page from the record.
    void ShowLoadedPicture(LoadedPicture& loaded);
    // Moves and lowers the region fields to lie inside a picture of nWidth x nHeight.
    void ShowRegionInFields(const PanelRect& rc);
    void FitRegionFields(int32_t nWidth, int32_t nHeight);
    // Asks before the copy writes over its own source or another existing file; true to go on.
    bool ConfirmOverwrite(const ConvertSettings& settings);
    // With proportions kept, the new height follows the new width.
    void FollowProportions();
    // With proportions kept, pOther becomes the side that matches pChanged's value.
    void FollowSide(TsuiSpinEdit* pChanged, TsuiSpinEdit* pOther, bool bFromWidth);
    // The other side of the new size for nSide (the width when bFromWidth), at the region's
    // proportions (the picture's for "Full Picture"); 0 when there are none.
    int32_t ProportionalNewSide(int32_t nSide, bool bFromWidth) const;

    ShellOpener m_fnOpen;
    // Decodes the page's pictures; a newer request supersedes an older one.
    std::unique_ptr<LatestRequest> m_pPictureLoader;
    bool m_bWritingRegion = false;  // the region fields are being set from the preview
    bool m_bFollowing = false;      // a new size field is being set to keep proportions
    QString m_szProposedName;       // the new name last proposed, not typed
    WrittenCopy m_lastCopy;         // what the last conversion wrote
};
