// The options dialog: filling, the folder check, the quality's limits, the folder chooser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Edit.h"
#include "RadioButton.h"
#include "ScriptedDialogs.h"
#include "SpinEdit.h"
#include "option.h"
#include "settings/AppSettings.h"

namespace {

using Kind = DialogRequest::Kind;

class OptionDialogTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with a folder that
    // could not be created.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        SetSettings("", 80);
    }

    static void SetSettings(const std::string& szOutput, int nQuality) {
        std::strcpy(AppSettings.OutputPath, szOutput.c_str());
        AppSettings.Quality = nQuality;
        AppSettings.Smooth = false;
        AppSettings.OutputFormat = SaveFormat::Jpeg;
    }

    // A dialog filled from the settings and shown, as the main window shows it.
    std::unique_ptr<TfmOption> OpenDialog() {
        // There is no parent widget, so the returned pointer is the dialog's only owner and each
        // test or loop pass destroys its own dialog.
        auto pDialog = std::make_unique<TfmOption>(nullptr);
        pDialog->ExchangeOptions(false);
        pDialog->show();
        return pDialog;
    }

    std::string Folder() const { return m_folder.path().toStdString(); }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed, so files
    // made inside it need no clean-up.
    QTemporaryDir m_folder;
    // Keeps the requests for messages and folder choosers, and supplies the queued answers to the
    // choosers. It lives for the whole test, so requests from several loop passes add up unless
    // they are cleared.
    ScriptedDialogs m_dialogs;
};

// An empty OutputPath is how the settings say "the source's own folder"; the path field and the
// Browse button are disabled for it.
TEST_F(OptionDialogTest, FillsSameFolderWhenNoOutputFolderIsSet) {
    auto pDialog = OpenDialog();
    EXPECT_TRUE(pDialog->rbtnSame->isChecked());
    EXPECT_FALSE(pDialog->rbtnOutput->isChecked());
    EXPECT_FALSE(pDialog->edtOutputDir->isEnabled());
    EXPECT_FALSE(pDialog->btnBrowse->isEnabled());
    EXPECT_TRUE(pDialog->edtOutputDir->text().isEmpty());
    EXPECT_EQ(pDialog->edtQuality->text(), "80");
}

TEST_F(OptionDialogTest, FillsTheOutputFolderWhenSet) {
    SetSettings(Folder(), 120);  // a hand-edited quality above 100 shows as 100
    auto pDialog = OpenDialog();
    EXPECT_TRUE(pDialog->rbtnOutput->isChecked());
    EXPECT_TRUE(pDialog->edtOutputDir->isEnabled());
    EXPECT_TRUE(pDialog->btnBrowse->isEnabled());
    EXPECT_EQ(pDialog->edtOutputDir->text().toStdString(), Folder());
    EXPECT_EQ(pDialog->edtQuality->text(), "100");
}

// One switch comes from a mouse click and the other from setChecked, so the folder controls have
// to follow the checked state and not only clicks.
TEST_F(OptionDialogTest, RadioButtonsSwitchTheFolderControls) {
    auto pDialog = OpenDialog();
    QTest::mouseClick(pDialog->rbtnOutput, Qt::LeftButton);
    EXPECT_TRUE(pDialog->edtOutputDir->isEnabled());
    EXPECT_TRUE(pDialog->btnBrowse->isEnabled());
    pDialog->rbtnSame->setChecked(true);
    EXPECT_FALSE(pDialog->edtOutputDir->isEnabled());
    EXPECT_FALSE(pDialog->btnBrowse->isEnabled());
}

// The settings start with a real folder, so the empty path at the end can only come from OK
// storing the choice.
TEST_F(OptionDialogTest, SameFolderAndOkEmptiesTheOutputFolder) {
    SetSettings(Folder(), 80);
    auto pDialog = OpenDialog();
    pDialog->rbtnSame->setChecked(true);
    pDialog->btnOK->click();
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    EXPECT_STREQ(AppSettings.OutputPath, "");
    EXPECT_TRUE(m_dialogs.Requests().empty());
}

TEST_F(OptionDialogTest, InvalidFoldersAreRefusedAndTheDialogStaysOpen) {
    const std::string szTooLong = Folder() + "/" + std::string(4100, 'x');
    for (const std::string& szFolder : {std::string(), szTooLong}) {
        SCOPED_TRACE(szFolder);
        SetSettings("", 80);
        m_dialogs.ClearRequests();
        auto pDialog = OpenDialog();
        pDialog->rbtnOutput->setChecked(true);
        pDialog->edtOutputDir->setText(QString::fromStdString(szFolder));
        pDialog->edtQuality->setText("50");
        pDialog->btnOK->click();

        EXPECT_TRUE(pDialog->isVisible());
        EXPECT_NE(pDialog->result(), QDialog::Accepted);
        EXPECT_EQ(pDialog->edtOutputDir->text().toStdString(), szFolder);
        EXPECT_STREQ(AppSettings.OutputPath, "");
        EXPECT_EQ(AppSettings.Quality, 80);
        const auto messages = m_dialogs.RequestsOf(Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].szText,
                  "Invalid output directory, please specify an existed directory.");
        EXPECT_EQ(messages[0].szCaption, "Error");
        EXPECT_EQ(messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(messages[0].pOwner, pDialog.get());
    }
}

// A folder that does not exist yet is kept: Convert Now! offers to make it.
TEST_F(OptionDialogTest, ExistingFolderOrFileOrMissingFolderIsStored) {
    const std::string szFile = Folder() + "/plain.txt";
    std::ofstream(szFile) << "x";
    for (const std::string& szTarget : {Folder(), szFile, Folder() + "/not/yet"}) {
        SCOPED_TRACE(szTarget);
        SetSettings("", 80);
        auto pDialog = OpenDialog();
        pDialog->rbtnOutput->setChecked(true);
        pDialog->edtOutputDir->setText(QString::fromStdString(szTarget));
        pDialog->edtQuality->setText("95");
        pDialog->btnOK->click();
        EXPECT_EQ(pDialog->result(), QDialog::Accepted);
        EXPECT_EQ(std::string(AppSettings.OutputPath), szTarget);
        EXPECT_EQ(AppSettings.Quality, 95);
    }
}

// The limits apply in two places. With the focus moved, "150" is corrected to "100" in the field
// itself; without it, OK has to limit the value while storing, because click() does not move the
// focus.
TEST_F(OptionDialogTest, QualityIsHeldToZeroToHundred) {
    struct {
        const char* pszTyped;
        bool bMoveFocus;
        int nStored;
    } cases[] = {
        {"150", true, 100}, {"150", false, 100},  // OK by keyboard, the field never left
        {"-3", true, 0},    {"", true, 0},        // no number reads as the minimum
        {"0", true, 0},     {"100", false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        auto pDialog = OpenDialog();
        pDialog->edtQuality->setText(c.pszTyped);
        if (c.bMoveFocus) {
            // The event is sent by hand, so the result does not depend on the desktop giving the
            // dialog real focus. sendEvent delivers it before returning, which lets it live on the
            // stack.
            QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(pDialog->edtQuality, &leave);
            if (std::string(c.pszTyped) == "150") {
                EXPECT_EQ(pDialog->edtQuality->text(), "100");
            }
        }
        pDialog->btnOK->click();
        EXPECT_EQ(AppSettings.Quality, c.nStored);
    }
}

// The click flips the box, so the stored value must be the opposite of the one the dialog opened
// with, in both directions.
TEST_F(OptionDialogTest, KeepCameraInformationShowsAndStoresKeepExif) {
    for (bool bKeep : {true, false}) {
        SCOPED_TRACE(bKeep);
        AppSettings.KeepExif = bKeep;
        auto pDialog = OpenDialog();
        EXPECT_EQ(pDialog->chkKeepExif->text(), "Keep camera information (date, camera, location)");
        EXPECT_EQ(pDialog->chkKeepExif->isChecked(), bKeep);
        QTest::mouseClick(pDialog->chkKeepExif, Qt::LeftButton);
        pDialog->btnOK->click();
        EXPECT_EQ(AppSettings.KeepExif, !bKeep);
    }
}

// "Keep the folder tree under the output folder" shows the setting, can be changed only with an
// output folder chosen, and is stored with OK.
TEST_F(OptionDialogTest, KeepFolderTreeFollowsTheOutputFolderChoiceAndIsStoredByOk) {
    AppSettings.KeepFolderTree = true;
    auto pDialog = OpenDialog();
    EXPECT_EQ(pDialog->chkKeepTree->text(), "Keep the folder tree under the output folder");
    EXPECT_TRUE(pDialog->chkKeepTree->isChecked());
    EXPECT_FALSE(pDialog->chkKeepTree->isEnabled());  // beside each source: no tree to keep
    pDialog->rbtnOutput->setChecked(true);
    EXPECT_TRUE(pDialog->chkKeepTree->isEnabled());
    pDialog->edtOutputDir->setText(QString::fromStdString(Folder()));
    QTest::mouseClick(pDialog->chkKeepTree, Qt::LeftButton);
    pDialog->btnOK->click();
    EXPECT_FALSE(AppSettings.KeepFolderTree);
    pDialog = OpenDialog();
    EXPECT_TRUE(pDialog->chkKeepTree->isEnabled());
    EXPECT_FALSE(pDialog->chkKeepTree->isChecked());
}

// "Name pattern:" shows the setting with a live example, the token menu puts a token in at the
// cursor, and OK refuses a bad pattern with its problem, keeping the dialog open.
TEST_F(OptionDialogTest, NamePatternShowsAnExampleOffersTokensAndIsCheckedByOk) {
    std::strcpy(AppSettings.NameTemplate, "{date:%Y}/{name}");
    std::strcpy(AppSettings.AppendText, "_small");
    auto pDialog = OpenDialog();
    EXPECT_EQ(pDialog->lblNamePattern->text(), "Name pattern:");
    EXPECT_EQ(pDialog->edtNamePattern->text(), "{date:%Y}/{name}");
    EXPECT_EQ(pDialog->lblNameExample->text(), "Example: 2024/IMG_0001.jpg");
    pDialog->cmbFormat->setCurrentIndex(pDialog->cmbFormat->findText("PNG"));
    EXPECT_EQ(pDialog->lblNameExample->text(), "Example: 2024/IMG_0001.png");

    const QList<QAction*> tokens = pDialog->btnTokens->menu()->actions();
    ASSERT_EQ(tokens.size(), 11);
    EXPECT_EQ(tokens[4]->text(), "{n:3}");
    pDialog->edtNamePattern->setCursorPosition(9);  // after "{date:%Y}"
    tokens[4]->trigger();
    EXPECT_EQ(pDialog->edtNamePattern->text(), "{date:%Y}{n:3}/{name}");
    EXPECT_EQ(pDialog->lblNameExample->text(), "Example: 2024001/IMG_0001.png");

    pDialog->edtNamePattern->setText("{name}/");
    EXPECT_EQ(
        pDialog->lblNameExample->text(),
        "The name pattern may not hold an empty folder name (\"//\", or a \"/\" at its end).");
    pDialog->btnOK->click();
    ASSERT_EQ(m_dialogs.Requests().size(), 1u);
    EXPECT_EQ(
        m_dialogs.Requests()[0].szText.toStdString(),
        "The name pattern may not hold an empty folder name (\"//\", or a \"/\" at its end).");
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_STREQ(AppSettings.NameTemplate, "{date:%Y}/{name}");

    pDialog->edtNamePattern->setText("");
    EXPECT_EQ(pDialog->lblNameExample->text(), "Example: IMG_0001_small.png");
    pDialog->btnOK->click();
    EXPECT_STREQ(AppSettings.NameTemplate, "");
}

// "If a copy's name is taken:" lists the three choices in the order of their values, shows the
// setting and stores the choice with OK only.
TEST_F(OptionDialogTest, ExistingFilesIsShownAndStoredOnlyByOk) {
    for (int32_t nMode : {0, 1, 2}) {
        SCOPED_TRACE(nMode);
        AppSettings.ExistingFiles = nMode;
        auto pDialog = OpenDialog();
        EXPECT_EQ(pDialog->lblExisting->text(), "If a copy's name is taken:");
        ASSERT_EQ(pDialog->cmbExisting->count(), 3);
        EXPECT_EQ(pDialog->cmbExisting->itemText(0), "Replace older copies");
        EXPECT_EQ(pDialog->cmbExisting->itemText(1), "Keep both: number the new copy");
        EXPECT_EQ(pDialog->cmbExisting->itemText(2), "Skip the picture");
        EXPECT_EQ(pDialog->cmbExisting->currentIndex(), nMode);
        const int32_t nChosen = (nMode + 1) % 3;
        pDialog->cmbExisting->setCurrentIndex(nChosen);
        pDialog->btnCancel->click();
        EXPECT_EQ(AppSettings.ExistingFiles, nMode);
        pDialog = OpenDialog();
        pDialog->cmbExisting->setCurrentIndex(nChosen);
        pDialog->btnOK->click();
        EXPECT_EQ(AppSettings.ExistingFiles, nChosen);
    }
}

// "Keep location (GPS)" shows KeepLocation, can be changed only while the camera
// information is kept, and is stored by OK.
TEST_F(OptionDialogTest, KeepLocationIsUsableOnlyWithTheCameraInformation) {
    for (bool bExif : {true, false}) {
        for (bool bLocation : {true, false}) {
            SCOPED_TRACE(std::to_string(bExif) + std::to_string(bLocation));
            AppSettings.KeepExif = bExif;
            AppSettings.KeepLocation = bLocation;
            auto pDialog = OpenDialog();
            EXPECT_EQ(pDialog->chkKeepLocation->text(), "Keep location (GPS)");
            EXPECT_EQ(pDialog->chkKeepLocation->isChecked(), bLocation);
            EXPECT_EQ(pDialog->chkKeepLocation->isEnabled(), bExif);
            QTest::mouseClick(pDialog->chkKeepExif, Qt::LeftButton);
            EXPECT_EQ(pDialog->chkKeepLocation->isEnabled(), !bExif);
            if (!bExif) QTest::mouseClick(pDialog->chkKeepLocation, Qt::LeftButton);
            pDialog->btnOK->click();
            EXPECT_EQ(AppSettings.KeepExif, !bExif);
            EXPECT_EQ(AppSettings.KeepLocation, bExif ? bLocation : !bLocation);
        }
    }
}

// "Colours:" offers the three colour choices, shows ColourOutput and stores the choice by
// OK only.
TEST_F(OptionDialogTest, ColoursAreShownAndStoredOnlyByOk) {
    const char* const kCaptions[] = {"Keep the picture's colour profile", "Convert to sRGB",
                                     "Convert to sRGB, no profile"};
    for (int32_t nShown = 0; nShown < 3; ++nShown) {
        for (bool bOk : {false, true}) {
            SCOPED_TRACE(std::to_string(nShown) + (bOk ? " OK" : " Cancel"));
            AppSettings.ColourOutput = nShown;
            auto pDialog = OpenDialog();
            EXPECT_EQ(pDialog->lblColours->text(), "Colours:");
            ASSERT_EQ(pDialog->cmbColours->count(), 3);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(pDialog->cmbColours->itemText(i), kCaptions[i]);
            EXPECT_EQ(pDialog->cmbColours->currentIndex(), nShown);
            pDialog->cmbColours->setCurrentIndex((nShown + 2) % 3);
            (bOk ? pDialog->btnOK : pDialog->btnCancel)->click();
            EXPECT_EQ(AppSettings.ColourOutput, bOk ? (nShown + 2) % 3 : nShown);
        }
    }
}

// "Copies' file time:" offers the three times, shows CopyFileTime and stores the choice by
// OK.
TEST_F(OptionDialogTest, CopiesFileTimeIsShownAndStored) {
    const char* const kCaptions[] = {"now", "the original's modification time",
                                     "the date the photo was taken"};
    for (int32_t nShown = 0; nShown < 3; ++nShown) {
        SCOPED_TRACE(nShown);
        AppSettings.CopyFileTime = nShown;
        auto pDialog = OpenDialog();
        EXPECT_EQ(pDialog->lblFileTime->text(), "Copies' file time:");
        ASSERT_EQ(pDialog->cmbFileTime->count(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pDialog->cmbFileTime->itemText(i), kCaptions[i]);
        EXPECT_EQ(pDialog->cmbFileTime->currentIndex(), nShown);
        pDialog->cmbFileTime->setCurrentIndex((nShown + 1) % 3);
        pDialog->btnOK->click();
        EXPECT_EQ(AppSettings.CopyFileTime, (nShown + 1) % 3);
    }
}

// The format list shows the setting and OK stores the choice; the quality field is used by
// JPEG and WebP only and shows as not used for the others.
// The format list shows the setting and OK stores the choice; the quality field is used by JPEG,
// WebP, AVIF and JPEG XL only and shows as not used for the others; the effort slider is used by
// AVIF and JPEG XL only.
TEST_F(OptionDialogTest, OutputFormatIsShownAndStoredAndTellsWhetherTheQualityIsUsed) {
    const char* const pszLossless = "%     (80% is recommended, 100% is lossless)";
    const char* const pszUnused = "%     (not used for this format)";
    const struct {
        SaveFormat format;
        bool bQualityUsed;
        bool bEffortUsed;
        const char* pszNote;
    } cases[] = {
        {SaveFormat::Jpeg, true, false, "%     (80% is recommended)"},
        {SaveFormat::Png, false, false, pszUnused},
        {SaveFormat::Webp, true, false, pszLossless},
        {SaveFormat::Avif, true, true, pszLossless},
        {SaveFormat::Jxl, true, true, pszLossless},
        {SaveFormat::Tiff, false, false, pszUnused},
        {SaveFormat::Bmp, false, false, pszUnused},
        {SaveFormat::Gif, false, false, pszUnused},
        {SaveFormat::Tga, false, false, pszUnused},
    };
    constexpr int kCount = static_cast<int>(std::size(cases));
    auto pDialog = OpenDialog();
    ASSERT_EQ(pDialog->cmbFormat->count(), kCount);
    EXPECT_EQ(pDialog->cmbFormat->currentText(), "JPEG");
    EXPECT_EQ(pDialog->Label3->text(), "Output Format:");
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        pDialog->cmbFormat->setCurrentIndex(i);
        EXPECT_EQ(pDialog->cmbFormat->currentText(), SaveFormatName(cases[i].format));
        EXPECT_EQ(pDialog->edtQuality->isEnabled(), cases[i].bQualityUsed);
        EXPECT_EQ(pDialog->sldEffort->isEnabled(), cases[i].bEffortUsed);
        EXPECT_EQ(pDialog->Label2->text(), cases[i].pszNote);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(SaveFormatName(c.format));
        AppSettings.OutputFormat = c.format;
        auto pShown = OpenDialog();
        EXPECT_EQ(pShown->cmbFormat->currentText(), SaveFormatName(c.format));
        EXPECT_EQ(pShown->edtQuality->isEnabled(), c.bQualityUsed);
        for (bool bOk : {false, true}) {
            auto pChanged = OpenDialog();
            pChanged->cmbFormat->setCurrentIndex(pChanged->cmbFormat->findText("WebP"));
            (bOk ? pChanged->btnOK : pChanged->btnCancel)->click();
            EXPECT_EQ(AppSettings.OutputFormat, bOk ? SaveFormat::Webp : c.format);
        }
    }
}

// "At most ... KB" goes with the quality (JPEG and WebP), "Progressive JPEG" with JPEG
// alone; both are shown from the settings and stored by OK only, the limit held to its
// range.
TEST_F(OptionDialogTest, FileSizeLimitAndProgressiveFollowTheFormatAndAreStoredByOk) {
    const struct {
        const char* pszFormat;
        bool bLimitUsed, bProgressiveUsed;
    } formats[] = {{"JPEG", true, true},  {"WebP", true, false}, {"AVIF", false, false},
                   {"JXL", false, false}, {"PNG", false, false}, {"GIF", false, false}};
    AppSettings.MaxFileKB = 300;
    AppSettings.Progressive = true;
    auto pDialog = OpenDialog();
    EXPECT_EQ(pDialog->lblMaxSize->text(), "At most");
    EXPECT_EQ(pDialog->lblMaxSizeUnit->text(), "KB  (0: no limit)");
    EXPECT_EQ(pDialog->chkProgressive->text(), "Progressive JPEG");
    EXPECT_EQ(pDialog->edtMaxSize->value(), 300);
    EXPECT_TRUE(pDialog->chkProgressive->isChecked());
    for (const auto& f : formats) {
        SCOPED_TRACE(f.pszFormat);
        pDialog->cmbFormat->setCurrentIndex(pDialog->cmbFormat->findText(f.pszFormat));
        EXPECT_EQ(pDialog->edtMaxSize->isEnabled(), f.bLimitUsed);
        EXPECT_EQ(pDialog->chkProgressive->isEnabled(), f.bProgressiveUsed);
    }
    const struct {
        const char* pszTyped;
        bool bOk;
        int32_t nStored;
    } cases[] = {{"500", false, 300},
                 {"500", true, 500},
                 {"0", true, 0},
                 {"-7", true, 0},
                 {"99999999", true, 2 * 1024 * 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        AppSettings.MaxFileKB = 300;
        AppSettings.Progressive = true;
        auto pChanged = OpenDialog();
        pChanged->edtMaxSize->setText(c.pszTyped);
        pChanged->chkProgressive->setChecked(false);
        (c.bOk ? pChanged->btnOK : pChanged->btnCancel)->click();
        EXPECT_EQ(AppSettings.MaxFileKB, c.nStored);
        EXPECT_EQ(AppSettings.Progressive, !c.bOk);
    }
}

// "Effort:" shows the setting and OK alone stores the slider's value.
TEST_F(OptionDialogTest, EffortIsShownAndStoredByOk) {
    AppSettings.EncoderEffort = 3;
    auto pDialog = OpenDialog();
    EXPECT_EQ(pDialog->lblEffort->text(), "Effort:");
    EXPECT_EQ(pDialog->sldEffort->value(), 3);
    EXPECT_EQ(pDialog->sldEffort->minimum(), 0);
    EXPECT_EQ(pDialog->sldEffort->maximum(), 9);
    for (bool bOk : {false, true}) {
        SCOPED_TRACE(bOk);
        AppSettings.EncoderEffort = 3;
        auto pChanged = OpenDialog();
        pChanged->sldEffort->setValue(8);
        (bOk ? pChanged->btnOK : pChanged->btnCancel)->click();
        EXPECT_EQ(AppSettings.EncoderEffort, bOk ? 8 : 3);
    }
}

// Each value is changed in the dialog first, so anything written before OK would show up here.
TEST_F(OptionDialogTest, CancelLeavesTheSettingsAlone) {
    SetSettings(Folder(), 70);
    AppSettings.KeepExif = true;
    auto pDialog = OpenDialog();
    pDialog->rbtnSame->setChecked(true);
    pDialog->edtQuality->setText("10");
    pDialog->chkKeepExif->setChecked(false);
    pDialog->btnCancel->click();
    EXPECT_EQ(pDialog->result(), QDialog::Rejected);
    EXPECT_EQ(std::string(AppSettings.OutputPath), Folder());
    EXPECT_EQ(AppSettings.Quality, 70);
    EXPECT_TRUE(AppSettings.KeepExif);
}

// The colour button "Background:" shows the setting; a chosen colour is stored by OK only,
// and a cancelled chooser keeps the colour shown.
TEST_F(OptionDialogTest, BackgroundIsShownChosenAndStoredOnlyByOk) {
    AppSettings.Background = 0x102030;
    auto pDialog = OpenDialog();
    EXPECT_EQ(pDialog->lblBackground->text(), "Background:");
    EXPECT_EQ(pDialog->btnBackground->text(), "#102030");

    m_dialogs.QueueColour(QColor(255, 128, 0));
    pDialog->btnBackground->click();
    ASSERT_EQ(m_dialogs.RequestsOf(DialogRequest::Kind::ChooseColour).size(), 1u);
    EXPECT_EQ(pDialog->btnBackground->text(), "#FF8000");
    EXPECT_EQ(AppSettings.Background, 0x102030u);  // not before OK
    m_dialogs.QueueColour(QColor());               // cancelled
    pDialog->btnBackground->click();
    EXPECT_EQ(pDialog->btnBackground->text(), "#FF8000");
    pDialog->btnOK->click();
    EXPECT_EQ(AppSettings.Background, 0xFF8000u);

    auto pCancelled = OpenDialog();
    m_dialogs.QueueColour(QColor(0, 0, 0));
    pCancelled->btnBackground->click();
    pCancelled->btnCancel->click();
    EXPECT_EQ(AppSettings.Background, 0xFF8000u);
}

// The smooth resizing box shows the setting, and only a confirmed, valid dialog stores it.
TEST_F(OptionDialogTest, SmoothResizingIsShownAndStoredOnlyByOk) {
    // A missing folder is kept (Convert Now! offers to make it); one too long is refused.
    const std::string tooLong = "/" + std::string(4100, 'x');
    struct Case {
        const char* pszName;
        bool bBefore;
        const char* pszFolder;  // null: the source's folder
        bool bOk;
        bool bAfter;
    } cases[] = {
        {"TurnedOn", false, nullptr, true, true},
        {"TurnedOff", true, nullptr, true, false},
        {"Cancelled", false, nullptr, false, false},
        {"InvalidFolder", false, tooLong.c_str(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        AppSettings.Smooth = c.bBefore;
        auto pDialog = OpenDialog();
        EXPECT_EQ(pDialog->chkSmooth->text(), "Smooth resizing (better quality)");
        EXPECT_EQ(pDialog->chkSmooth->isChecked(), c.bBefore);
        if (c.pszFolder) {
            pDialog->rbtnOutput->setChecked(true);
            pDialog->edtOutputDir->setText(c.pszFolder);
        }
        QTest::mouseClick(pDialog->chkSmooth, Qt::LeftButton);
        EXPECT_NE(pDialog->chkSmooth->isChecked(), c.bBefore);
        (c.bOk ? pDialog->btnOK : pDialog->btnCancel)->click();
        EXPECT_EQ(AppSettings.Smooth, c.bAfter);
    }
}

// The smooth resizing and camera information boxes and the buttons each have a row of their
// own: no control covers another, and every one lies inside the dialog.
TEST_F(OptionDialogTest, NoControlOverlapsAnother) {
    auto pDialog = OpenDialog();
    // Direct children only: their geometries share the dialog's coordinates and can be compared,
    // while the inner parts of a compound control lie on it by design.
    const QList<QWidget*> controls = pDialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Guards against an empty or short list, with which the loops below would pass without
    // comparing anything.
    ASSERT_GE(controls.size(), 8);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* pControl = controls[i];
        SCOPED_TRACE(pControl->objectName().toStdString());
        EXPECT_TRUE(pControl->isVisible());
        EXPECT_TRUE(pDialog->rect().contains(pControl->geometry()));
        // Starting after i compares each pair once and never a control with itself. Rectangles
        // that only touch do not intersect.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(pControl->geometry().intersects(controls[j]->geometry()))
                << controls[j]->objectName().toStdString();
        }
    }
}

// The chooser opens where any file or folder dialog was left, and is left where it chose.
TEST_F(OptionDialogTest, BrowsePutsTheChosenFolderIntoTheField) {
    SetSettings(Folder(), 80);
    std::strcpy(AppSettings.LastFolder, "/media/card");
    auto pDialog = OpenDialog();
    m_dialogs.QueueFolder("/tmp");
    m_dialogs.QueueFolder("");  // cancelled
    pDialog->btnBrowse->click();
    EXPECT_EQ(pDialog->edtOutputDir->text(), "/tmp");
    EXPECT_STREQ(AppSettings.LastFolder, "/tmp");
    pDialog->btnBrowse->click();
    EXPECT_EQ(pDialog->edtOutputDir->text(), "/tmp");
    EXPECT_STREQ(AppSettings.LastFolder, "/tmp");

    const auto choosers = m_dialogs.RequestsOf(Kind::ChooseFolder);
    ASSERT_EQ(choosers.size(), 2u);
    EXPECT_EQ(choosers[0].szCaption, "Choose Output Folder");
    EXPECT_EQ(choosers[0].pOwner, pDialog.get());
    EXPECT_EQ(choosers[0].szStartFolder, "/media/card");
    EXPECT_EQ(choosers[1].szStartFolder, "/tmp");
}

}  // namespace
