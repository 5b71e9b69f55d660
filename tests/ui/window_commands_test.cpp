// The main window's commands: page switching with the View marks, help and the web page, the
// about box and its version, and the options dialog.
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cstring>
#include <functional>

#include "BatchPage.h"
#include "Collisions.h"
#include "Edit.h"
#include "ImageBox.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "WindowFixture.h"
#include "about.h"
#include "option.h"
#include "settings/AppSettings.h"

namespace {

using Kind = DialogRequest::Kind;

// The marked entry and the active page are separate states: a View entry sets both, a tab sets the
// page alone. The steps build on each other, so the last block starts with tOne active and
// ConvertOnePicture1 marked.
TEST_F(WindowTest, ViewEntriesSwitchPagesAndMarks) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    w.mnuViewMultiple->trigger();
    EXPECT_EQ(w.pcMain->activePage(), w.tMore);
    EXPECT_TRUE(w.mnuViewMultiple->isChecked());
    EXPECT_FALSE(w.ConvertOnePicture1->isChecked());

    // A checkable QAction on its own flips its mark at every trigger, so a second choice would
    // clear it unless the entries act as a group that keeps one checked.
    w.mnuViewMultiple->trigger();  // choosing it again keeps its mark
    EXPECT_TRUE(w.mnuViewMultiple->isChecked());

    w.ConvertOnePicture1->trigger();
    EXPECT_EQ(w.pcMain->activePage(), w.tOne);
    EXPECT_FALSE(w.mnuViewMultiple->isChecked());
    EXPECT_TRUE(w.ConvertOnePicture1->isChecked());

    // A tab changes the page, never the marks.
    w.pcMain->tabBar()->setCurrentIndex(0);
    // Page and mark now disagree on purpose: tMore is in front while the mark stays with
    // ConvertOnePicture1, the last entry triggered.
    EXPECT_EQ(w.pcMain->activePage(), w.tMore);
    EXPECT_FALSE(w.mnuViewMultiple->isChecked());
    EXPECT_TRUE(w.ConvertOnePicture1->isChecked());
}

TEST_F(WindowTest, HelpAndWebCommandsOpenTheirAddresses) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    w.SetManualFolders({});  // no local manual: Help falls back to the online page
    w.SetAddresses({"https://vistrel.test/", "https://vistrel.test/help/"});
    const std::string szHelp = w.Addresses().szHelpPage;
    const std::string szWeb = w.Addresses().szWebPage;
    // With equal addresses the table below could not tell a help command from a web command, so
    // the test stops here.
    ASSERT_NE(szHelp, szWeb);
    const std::pair<std::function<void()>, std::string> commands[] = {
        {[&] { w.btnHelp->click(); }, szHelp},
        {[&] { w.mnuHelpContent->trigger(); }, szHelp},
        {[&] { w.mnuHelpWeb->trigger(); }, szWeb},
        {[&] { QTest::mouseClick(w.imgLogo, Qt::LeftButton); }, szWeb},
    };
    for (const auto& [fnCommand, szExpected] : commands) {
        m_opened.clear();
        fnCommand();
        // Comparing the whole list, cleared before each command, catches a command that opens
        // nothing, the wrong page or the same page twice.
        EXPECT_EQ(m_opened, std::vector<std::string>{szExpected});
    }
    // The requests are not cleared in the loop, so this covers all four commands: none of them may
    // put up a dialog.
    EXPECT_TRUE(m_pDialogs->Requests().empty());
}

TEST_F(WindowTest, AboutBoxIsShownModallyAndClosedByOk) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    int nResult = -1;
    // The handler has to be queued before the trigger, because it is run on the dialog while that
    // call is still in progress. It returns the dialog's result.
    m_pDialogs->QueueModal([&](QDialog& dialog) {
        auto* pAbout = dynamic_cast<TfmAbout*>(&dialog);
        EXPECT_NE(pAbout, nullptr);
        // EXPECT_NE records the failure but carries on, and ASSERT_NE cannot be used in a lambda
        // that returns int, so the null case leaves by hand.
        if (pAbout == nullptr) return int(QDialog::Rejected);
        EXPECT_EQ(pAbout->windowTitle(), "About Vistrel Converter");
        EXPECT_EQ(pAbout->btnOK->text(), "&OK");
        EXPECT_FALSE(pAbout->imgLogo->picture().isNull());
        EXPECT_FALSE(pAbout->lblRights->text().isEmpty());
        pAbout->btnOK->click();
        // click() runs its slots before it returns, so the result is already set here. Had the
        // handler never run, nResult would still be -1, which is neither Accepted nor Rejected.
        nResult = pAbout->result();
        return nResult;
    });
    w.mnuHelpAbout->trigger();
    EXPECT_EQ(nResult, QDialog::Accepted);
    const auto forms = m_pDialogs->RequestsOf(Kind::Modal);
    // ASSERT, since forms[0] is read next and an empty list has no such element.
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].szFormName, "fmAbout");
    EXPECT_EQ(forms[0].pOwner, &w);
}

// The licence is named, and every library the program and its image library are made with.
TEST(AboutBox, NamesTheLicenceAndCreditsEveryLibraryWithoutAWarning) {
    TfmAbout about(nullptr);
    EXPECT_TRUE(about.lblLicence->text().contains("MIT License"));
    for (const char* pszLibrary :
         {"Qt 6", "libjpeg-turbo", "libpng", "zlib", "giflib", "libtiff", "libwebp", "libjxl",
          "libheif", "libexif", "LittleCMS", "Independent JPEG Group"}) {
        EXPECT_TRUE(about.lblCredits->text().contains(pszLibrary)) << pszLibrary;
    }
    for (const QLabel* pLabel : about.findChildren<QLabel*>()) {
        EXPECT_FALSE(pLabel->text().contains("prosecuted")) << pLabel->objectName().toStdString();
    }
}

// The version comes from the project and fits on its row; no control of the box covers another,
// and each text is shown whole.
TEST(AboutBox, ShowsTheProjectsVersionWhereNothingCoversIt) {
    TfmAbout about(nullptr);
    about.show();
    // The label sizes compared below are settled only once the box has been laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The two literals are joined at compile time, so the macro must be a quoted string: "1.2"
    // would give "Version 1.2".
    EXPECT_EQ(about.lblVersion->text().toStdString(), "Version " VISTREL_PROJECT_VERSION);
    EXPECT_LE(about.lblVersion->sizeHint().width(), about.lblVersion->width());
    QStringList found;
    CollectCollisions(&about, &found);
    EXPECT_TRUE(found.isEmpty()) << found.join(", ").toStdString();
    for (const QLabel* pLabel : {about.lblRights, about.lblLicence, about.lblCredits}) {
        SCOPED_TRACE(pLabel->objectName().toStdString());
        // A wrapped label's height depends on its width: one 200 wide whose text needs 60 at that
        // width must be at least 60 high. An unwrapped one must fit its size hint both ways.
        if (pLabel->wordWrap()) {
            EXPECT_LE(pLabel->heightForWidth(pLabel->width()), pLabel->height());
        } else {
            EXPECT_LE(pLabel->sizeHint().width(), pLabel->width());
            EXPECT_LE(pLabel->sizeHint().height(), pLabel->height());
        }
    }
}

TEST_F(WindowTest, EveryOptionsCommandOpensTheDialogFilledFromTheSettings) {
    // Written before the window opens, so that the values are there to be loaded: 65 must come
    // back as the text "65", and the folder must also select rbtnOutput.
    WriteSettings("[Options]\nQuality=65\nOutputPath=" + m_folder.path().toStdString() + "\n");
    OpenWindow();
    TfmMain& w = *m_pWindow;
    const std::function<void()> commands[] = {
        [&] { w.tMore->btnMoreOption->click(); },
        [&] { w.tOne->btnMoreOption2->click(); },
        [&] { w.mnuToolOption->trigger(); },
    };
    for (const auto& fnCommand : commands) {
        // Without this the second command would find two modal requests, its own and the first
        // one's, and the size check below would fail.
        m_pDialogs->ClearRequests();
        bool bSeen = false;
        m_pDialogs->QueueModal([&](QDialog& dialog) {
            auto* pOption = dynamic_cast<TfmOption*>(&dialog);
            EXPECT_NE(pOption, nullptr);
            if (pOption == nullptr) return int(QDialog::Rejected);
            // Set only after the cast has succeeded, so it stays false both when no dialog came
            // and when a different one did.
            bSeen = true;
            EXPECT_EQ(pOption->windowTitle(), "More Conversion Options ...");
            EXPECT_TRUE(pOption->rbtnOutput->isChecked());
            EXPECT_EQ(pOption->edtOutputDir->text(), m_folder.path());
            EXPECT_EQ(pOption->edtQuality->text(), "65");
            return int(QDialog::Rejected);
        });
        fnCommand();
        EXPECT_TRUE(bSeen);
        const auto forms = m_pDialogs->RequestsOf(Kind::Modal);
        ASSERT_EQ(forms.size(), 1u);
        EXPECT_EQ(forms[0].szFormName, "fmOption");
        EXPECT_EQ(forms[0].pOwner, &w);
    }
}

TEST_F(WindowTest, OptionsConfirmedReachTheSettingsFileOnClose) {
    OpenWindow();
    const QString szOutput = m_folder.path();
    m_pDialogs->QueueModal([&](QDialog& dialog) {
        // A cast to a reference throws std::bad_cast on another dialog type, so no null check is
        // needed.
        auto& option = dynamic_cast<TfmOption&>(dialog);
        option.rbtnOutput->setChecked(true);
        option.edtOutputDir->setText(szOutput);
        option.edtQuality->setText("90");
        option.btnOK->click();
        return option.result();
    });
    m_pWindow->tMore->btnMoreOption->click();
    // The file is read only after the window has closed, as that is when the confirmed values must
    // have reached it. Keys are section and name, so Quality under [Options] is "Options/Quality".
    CloseAndDestroy();
    const auto values = ReadSettings();
    EXPECT_EQ(values.at("Options/OutputPath"), szOutput.toStdString());
    EXPECT_EQ(values.at("Options/Quality"), "90");
}

}  // namespace
