// The window in every language: the language menu and its setting, a translation reaching the
// captions, the core's texts and Qt's own, and every language laid out without overlaps or cut
// captions at the design size and at 800 x 600.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "BatchPage.h"
#include "Collisions.h"
#include "LanguageTranslators.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "WindowFixture.h"
#include "about.h"
#include "batch/BatchResult.h"
#include "option.h"
#include "settings/AppSettings.h"
#include "text/LanguageChoice.h"
#include "text/TranslationFolders.h"

namespace {

const QSize kDesignClient(1018, 22 + 91 + 602 + 19);

QStringList EntriesOf(const QMenu* pMenu) {
    QStringList entries;
    for (const QAction* pEntry : pMenu->actions()) {
        entries << (pEntry->isSeparator() ? "-" : pEntry->text()) + "=" + pEntry->objectName() +
                       (pEntry->isChecked() ? " (checked)" : "");
    }
    return entries;
}

QAction* Entry(const QMenu* pMenu, const char* pszName) {
    return pMenu->findChild<QAction*>(pszName);
}

TEST_F(WindowTest, LanguageMenuStoresTheChoiceForTheNextStart) {
    OpenWindow();
    const QStringList expected = {"&System language=mnuLanguage_System (checked)",
                                  "-=N4",
                                  "English=mnuLanguage_en",
                                  "Deutsch=mnuLanguage_de",
                                  "Español=mnuLanguage_es",
                                  "Français=mnuLanguage_fr",
                                  "Italiano=mnuLanguage_it",
                                  "Português (Brasil)=mnuLanguage_pt_BR",
                                  "简体中文=mnuLanguage_zh_CN",
                                  "日本語=mnuLanguage_ja"};
    EXPECT_EQ(EntriesOf(m_pWindow->mnuViewLanguage), expected);

    Entry(m_pWindow->mnuViewLanguage, "mnuLanguage_pt_BR")->trigger();
    EXPECT_STREQ(AppSettings.Language, "pt_BR");
    ASSERT_EQ(m_pDialogs->RequestsOf(DialogRequest::Kind::Message).size(), 1u);
    EXPECT_EQ(m_pDialogs->Requests().back().szText,
              "The language changes the next time Vistrel starts.");
    // The window keeps its language until then.
    EXPECT_EQ(m_pWindow->mnuViewLanguage->title(), "&Language");
    CloseAndDestroy();
    EXPECT_EQ(ReadSettings()["Options/Language"], "pt_BR");

    OpenWindow();
    EXPECT_TRUE(Entry(m_pWindow->mnuViewLanguage, "mnuLanguage_pt_BR")->isChecked());
    // The language already chosen is no change to tell of.
    m_pDialogs->ClearRequests();
    Entry(m_pWindow->mnuViewLanguage, "mnuLanguage_pt_BR")->trigger();
    EXPECT_TRUE(m_pDialogs->Requests().empty());
    Entry(m_pWindow->mnuViewLanguage, "mnuLanguage_System")->trigger();
    EXPECT_STREQ(AppSettings.Language, "");
    CloseAndDestroy();
    EXPECT_EQ(ReadSettings()["Options/Language"], "");

    // A setting no translation answers to shows as the system's.
    WriteSettings("[Options]\nLanguage=tlh\n");
    OpenWindow();
    EXPECT_TRUE(Entry(m_pWindow->mnuViewLanguage, "mnuLanguage_System")->isChecked());
}

// A translation (a fixture of three entries) reaches a page's caption, the menu and the core's
// texts, and Qt's own translation its buttons; without it everything is English again.
TEST_F(WindowTest, TranslationReachesCaptionsCoreTextsAndQtsOwn) {
    const RowResult skipped{RowOutcome::Skipped, ConvertFailure::None, {}, "/p/a.jpg"};
    {
        const LanguageTranslators translators("de", {VISTREL_TRANSLATION_FIXTURES});
        ASSERT_TRUE(translators.HasProgramTranslation());
        ASSERT_TRUE(translators.HasQtTranslation());
        OpenWindow();
        EXPECT_EQ(m_pWindow->tMore->btnAddPic->text(), "Bilder &hinzufügen");
        EXPECT_EQ(m_pWindow->mnuViewLanguage->title(), "&Sprache");
        EXPECT_EQ(ResultText(skipped), "Übersprungen: a.jpg ist eine Kopie");
        // Untranslated texts stay English.
        EXPECT_EQ(m_pWindow->tMore->btnAddDir->text(), "Add &Directory");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
        CloseAndDestroy();
    }
    OpenWindow();
    EXPECT_EQ(m_pWindow->tMore->btnAddPic->text(), "&Add Pictures");
    EXPECT_EQ(ResultText(skipped), "Skipped: a copy of a.jpg");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

void ExpectWholeAndApart(QWidget* pParent, const char* pszWhere) {
    QStringList found;
    CollectCollisions(pParent, &found);
    CollectCutCaptions(pParent, &found);
    EXPECT_TRUE(found.isEmpty()) << pszWhere << ": " << found.join(", ").toStdString();
}

// Every shipped language, its translation built beside the program and Qt's installed, in one
// window after another (one process: a few hundred milliseconds for all): the pages at both sizes,
// the options dialog and the about box.
TEST_F(WindowTest, EveryLanguageLaysOutWithoutOverlapsOrCutCaptions) {
    for (const ShippedLanguage& language : kShippedLanguages) {
        const std::string code = language.pszCode;
        SCOPED_TRACE(code);
        const LanguageTranslators translators(code, ProgramTranslationFolders());
        // The build's file, which holds nothing while no entry is translated yet (the files'
        // own test tells that), and Qt's.
        if (code != "en") {
            const QString szBuilt = QString::fromStdString(ProgramTranslationFolders().front() +
                                                           "/vistrel_" + code + ".qm");
            EXPECT_TRUE(QFileInfo::exists(szBuilt)) << szBuilt.toStdString();
            EXPECT_TRUE(translators.HasQtTranslation());
        }
        OpenWindow();
        TfmMain& w = *m_pWindow;
        for (const QSize size : {kDesignClient, QSize(800, 600)}) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
            w.resize(size);
            for (QAction* pView : {w.mnuViewMultiple, w.ConvertOnePicture1}) {
                pView->trigger();
                QApplication::processEvents();
                ExpectWholeAndApart(w.centralWidget(),
                                    w.pcMain->activePage()->objectName().toUtf8().constData());
            }
        }
        {
            TfmOption options(&w);
            options.ExchangeOptions(false);
            options.show();
            ExpectWholeAndApart(&options, "options");
            TfmAbout about(&w);
            about.show();
            ExpectWholeAndApart(&about, "about");
        }
        CloseAndDestroy();
    }
}

// The Chinese and Japanese windows need a font with their characters: the DejaVu fonts the skins
// name have none, so one must be installed for Qt to fall back to.
TEST(LanguageFonts, ChineseAndJapaneseHaveAFont) {
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty());
}

}  // namespace
