// The main window's controls at their design places, and where resizing puts them.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "BatchPage.h"
#include "Collisions.h"
#include "Edit.h"
#include "ImageBox.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "WindowFixture.h"
#include "window/MainLayout.h"

namespace {

// The window's client size when the pages are at their design size.
const QSize kDesignClient(1018, 22 + 91 + 602 + 19);

// A resize only takes full effect once the posted events have run. Handling them here means the
// caller reads positions of the new size and not of the old one. QWidget::resize also holds the
// size to the widget's minimum, so the window may end up larger than asked.
void ResizeAndSettle(QWidget& window, QSize size) {
    window.resize(size);
    QApplication::processEvents();
}

// The window is brought to its design size first, because many places below hold only there. Of
// the 734 pixels of height, pTop takes 91, pcMain 602 and the status bar 19, which leaves 22 for
// the menu bar.
TEST_F(WindowTest, ControlsCarryTheirNamesCaptionsAndDesignPlaces) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    ResizeAndSettle(w, kDesignClient);
    struct Expected {
        const char* pszName;
        QString szCaption;
        QRect geometry;
    };
    // Each rectangle is relative to the button's own parent, so buttons with different parents can
    // have similar coordinates without touching. The ampersand in a caption marks its mnemonic and
    // is part of text().
    const Expected buttons[] = {
        {"btnAddPic", "&Add Pictures", QRect(20, 10, 100, 27)},
        {"btnAddDir", "Add &Directory", QRect(140, 11, 100, 27)},
        {"btnDel", "&Remove Selected", QRect(260, 11, 120, 27)},
        {"btnMoreOption", "More Options ...", QRect(44, 146, 120, 27)},
        {"btnBrowse", "&Browse", QRect(466, 12, 80, 27)},
        {"btnRefresh", "&Refresh", QRect(557, 12, 80, 27)},
    };
    for (const Expected& e : buttons) {
        SCOPED_TRACE(e.pszName);
        // The search goes through the whole widget tree and matches both object name and type, so
        // a renamed button gives null. The assertion then ends the test before the pointer is
        // used.
        auto* pButton = w.findChild<QPushButton*>(e.pszName);
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->text(), e.szCaption);
        EXPECT_EQ(pButton->geometry(), e.geometry);
    }
    EXPECT_EQ(w.pTop->geometry(), QRect(0, 0, 1018, 91));
    EXPECT_EQ(w.imgLogo->geometry(), QRect(4, 33, 485, 51));
    EXPECT_EQ(w.pcMain->size(), QSize(1018, 602));
    // Both pages fill the same area of pcMain: 1018 less 3 on each side is 1012, and 602 less 25
    // above and 3 below is 574.
    EXPECT_EQ(w.tMore->geometry(), QRect(3, 25, 1012, 574));
    EXPECT_EQ(w.tOne->geometry(), QRect(3, 25, 1012, 574));
    EXPECT_EQ(w.suiStatusBar1->height(), 19);
    EXPECT_EQ(w.menuBar()->objectName(), "suiMainMenu1");
    EXPECT_EQ(w.tMore->grpConvMore->title(), " Conversion Options ");
    EXPECT_EQ(w.tMore->grpPreview->title(), " Picture Preview ");
    EXPECT_EQ(w.tOne->grpConvRgn->title(), " Conversion Region ");
    EXPECT_EQ(w.tMore->imgPreview->geometry(), QRect(23, 25, 160, 120));
    EXPECT_EQ(w.tMore->edtWidth->geometry(), QRect(50, 27, 55, 19));
    EXPECT_EQ(w.tMore->edtText->geometry(), QRect(22, 121, 156, 19));
    EXPECT_EQ(w.tMore->grpConvMore->y(), 216);
    EXPECT_EQ(w.tMore->grpConvMore->size(), QSize(205, 185));
    // The order counts as much as the texts, since the settings file stores SizeMode as a number:
    // 1 goes with "Fit inside" and 2 with "Fill and cut", their positions counted from 0.
    QStringList modes;
    for (int i = 0; i < w.tMore->cmbSizeMode->count(); ++i)
        modes << w.tMore->cmbSizeMode->itemText(i);
    EXPECT_EQ(modes, QStringList({"Exact size", "Fit inside", "Fill and cut", "Same size",
                                  "Long edge", "Percent"}));
    EXPECT_EQ(w.tMore->chkNoEnlarge->text(), "Don't enlarge smaller pictures");
    // Their texts show whole.
    EXPECT_LE(w.tMore->chkNoEnlarge->sizeHint().width(), w.tMore->chkNoEnlarge->width());
    // sizeHint() grows with the font and the longest entry, so a longer text or a wider font fails
    // here before it gets cut off on screen. An exact fit still passes.
    EXPECT_LE(w.tMore->cmbSizeMode->sizeHint().width(), w.tMore->cmbSizeMode->width());
    EXPECT_EQ(w.tMore->Label3->text(), "Append Text to New Picture Name:");
    EXPECT_EQ(w.tMore->btnConvert->text(), "&Convert Now!");
    EXPECT_TRUE(w.tMore->btnConvert->font().bold());
    EXPECT_TRUE(w.tOne->btnConvert2->font().bold());
    EXPECT_EQ(w.tOne->btnConvert2->text(), "Convert Now!");
    EXPECT_TRUE(w.btnHelp->font().bold());
    // The widths compared above depend on this font and size; another font would change the size
    // hints.
    EXPECT_EQ(w.font().family(), "DejaVu Sans Condensed");
    EXPECT_EQ(w.font().pointSize(), 8);
    EXPECT_EQ(w.pbConvert->minimum(), 0);
    EXPECT_EQ(w.pbConvert->maximum(), 100);
    EXPECT_TRUE(w.pbConvert->isTextVisible());

    // The name column takes the list's width beyond the five number columns and the results: at
    // the design size, more than its minimum of 100; the new names follow the results.
    w.mnuViewMultiple->trigger();
    // The window starts on the other page, so the list has its final width only after this page
    // has been shown and its events have run.
    QApplication::processEvents();
    // 505 is 60 + 60 + 80 + 70 + 55 for the number columns plus 180 for the results. The 180 of
    // "New Name" is not taken off, so the columns together are wider than the viewport by that
    // much. The viewport is measured because it leaves out the frame and a vertical scroll bar.
    const int nNameWidth = w.tMore->lvPic->viewport()->width() - 505;
    // Well above the minimum of 100, so the width compared below comes from the remaining space
    // and not from the minimum.
    ASSERT_GT(nNameWidth, 200);
    QStringList columns;
    for (int i = 0; i < w.tMore->lvPic->columnCount(); ++i) {
        columns << w.tMore->lvPic->headerItem()->text(i) + ":" +
                       QString::number(w.tMore->lvPic->header()->sectionSize(i));
    }
    EXPECT_EQ(columns, QStringList({"Picture File Name:" + QString::number(nNameWidth), "Width:60",
                                    "Height:60", "File Size:80", "New Size:70", "Saved:55",
                                    "Result:180", "New Name:180"}));
}

// The menus are flattened into one list of "caption=object name" strings, so a single comparison
// covers captions, names, nesting and order.
TEST_F(WindowTest, MenuEntriesHaveTheirCaptionsInOrder) {
    OpenWindow();
    QStringList entries;
    for (QAction* pMenu : m_pWindow->menuBar()->actions()) {
        // The name is that of the menu, while the entries below give the name of their action.
        entries << pMenu->text() + "=" + pMenu->menu()->objectName();
        for (QAction* pEntry : pMenu->menu()->actions()) {
            // A separator is written as "-" whatever its text. The parentheses keep the name
            // outside the choice, so separators are listed with their names too.
            entries << (pEntry->isSeparator() ? "-" : pEntry->text()) + "=" + pEntry->objectName();
            if (!pEntry->menu()) continue;
            // Entries of a submenu get a ">" in front. Separators are not replaced at this level,
            // which is why N4 is expected as ">=N4" with no dash. Only one level of submenus is
            // followed.
            for (QAction* pSubEntry : pEntry->menu()->actions()) {
                entries << ">" + pSubEntry->text() + "=" + pSubEntry->objectName();
            }
        }
    }
    EXPECT_EQ(entries, QStringList({"&File=mnuFile",
                                    "Add &Pictures=mnuFileAddPic",
                                    "Add &Directory=mnuFileAddDir",
                                    "&Watch Folder...=mnuFileWatch",
                                    "&Stop Watching=mnuFileStopWatch",
                                    "-=N1",
                                    "E&xit=mnuFileExit",
                                    "&View=mnuView",
                                    "Convert &Multiple Pictures=mnuViewMultiple",
                                    "Convert &One Picture=ConvertOnePicture1",
                                    "-=N2",
                                    "&Theme=mnuViewTheme",
                                    ">&Follow the Desktop=mnuThemeDesktop",
                                    ">&Light=mnuThemeLight",
                                    ">&Dark=mnuThemeDark",
                                    "&Language=mnuViewLanguage",
                                    ">&System language=mnuLanguage_System",
                                    ">=N4",
                                    ">English=mnuLanguage_en",
                                    ">Deutsch=mnuLanguage_de",
                                    ">Español=mnuLanguage_es",
                                    ">Français=mnuLanguage_fr",
                                    ">Italiano=mnuLanguage_it",
                                    ">Português (Brasil)=mnuLanguage_pt_BR",
                                    ">简体中文=mnuLanguage_zh_CN",
                                    ">日本語=mnuLanguage_ja",
                                    "&Tools=mnuTools",
                                    "&Options ...=mnuToolOption",
                                    "&Help=mnuHelp",
                                    "&Content ...=mnuHelpContent",
                                    "Vistrel on the &Web=mnuHelpWeb",
                                    "-=N3",
                                    "&About Vistrel=mnuHelpAbout"}));
    // This looks at the direct entries of each menu, not at those inside the submenus.
    for (QAction* pMenu : m_pWindow->menuBar()->actions()) {
        for (QAction* pEntry : pMenu->menu()->actions()) EXPECT_TRUE(pEntry->shortcut().isEmpty());
    }
}

TEST_F(WindowTest, DesignWidthPlacesTheTopButtons) {
    OpenWindow();
    ResizeAndSettle(*m_pWindow, kDesignClient);
    // The button places below follow from this width, so with any other width they would say
    // nothing.
    ASSERT_EQ(m_pWindow->pTop->width(), 1018);
    EXPECT_EQ(m_pWindow->btnExit->geometry(), QRect(921, 45, 80, 27));
    EXPECT_EQ(m_pWindow->btnHelp->geometry(), QRect(806, 45, 80, 27));
}

// Both pages follow the rules at every size; hidden pages are laid out when shown.
void ExpectPagesFollowTheRules(TfmMain& w) {
    // Each page must be brought to the front before it is measured, or its numbers could still
    // belong to an earlier window size.
    w.mnuViewMultiple->trigger();
    QApplication::processEvents();
    const int W = w.tMore->width();
    const int H = w.tMore->height();
    EXPECT_EQ(W, w.pcMain->width() - 6);
    EXPECT_EQ(w.tMore->btnSelAll->y(), H - 40);
    EXPECT_EQ(w.tMore->btnClear->y(), H - 40);
    // QRect::right() is the last column inside the rectangle, so one more is taken off to get the
    // true gap. At the design width of 1012 the list ends at 732 and the groups start at 762, 30
    // pixels further on.
    EXPECT_EQ(W - w.tMore->lvPic->geometry().right() - 1, 280);
    EXPECT_EQ(H - w.tMore->lvPic->geometry().bottom() - 1, 55);
    EXPECT_EQ(W - w.tMore->grpPreview->x(), 250);
    EXPECT_EQ(W - w.tMore->grpConvMore->x(), 250);
    // The button keeps 80 pixels from the page's bottom until that would lift it above 407. At the
    // design height of 574 it sits at 494; below a height of 487 the floor of 407 holds, 6 pixels
    // under grpConvMore, which ends at 216 + 185 = 401.
    EXPECT_EQ(w.tMore->btnConvert->pos(), QPoint(W - 230, std::max(H - 80, 407)));
    EXPECT_EQ(w.tMore->btnAddPic->pos(), QPoint(20, 10));  // the top row stays

    w.ConvertOnePicture1->trigger();
    QApplication::processEvents();
    const int W1 = w.tOne->width();
    const int H1 = w.tOne->height();
    // At the design size this gives 712 by 484, so the picture area ends at 732, like the list on
    // the other page.
    EXPECT_EQ(w.tOne->pPic->geometry(), QRect(20, 50, W1 - 300, H1 - 90));
    EXPECT_EQ(w.tOne->grpConvRgn->pos(), QPoint(W1 - 250, 50));
    EXPECT_EQ(w.tOne->grpConvOne->pos(), QPoint(W1 - 250, 216));
    // Same rule as on the other page with its own numbers: 574 - 65 = 509 at the design height,
    // and the floor of 410 once the page is lower than 475.
    EXPECT_EQ(w.tOne->btnConvert2->pos(), QPoint(W1 - 230, std::max(H1 - 65, 410)));
    EXPECT_EQ(w.tOne->edtPicName->pos(), QPoint(88, 17));

    // A hidden widget keeps its geometry, so this holds whether or not the bar is showing.
    EXPECT_EQ(w.pbConvert->geometry(), w.suiStatusBar1->rect());
    // The expected places come from the layout function itself, so this checks that the window
    // applies its result. Fixed numbers for two widths are checked in the tests that use 1018 and
    // 1285.
    const TopButtons top = PlaceTopButtons(w.pTop->width(), 485);
    EXPECT_EQ(w.btnExit->x(), top.nExitLeft);
    EXPECT_EQ(w.btnHelp->x(), top.nHelpLeft);
}

TEST_F(WindowTest, ResizingKeepsTheControlsInPlace) {
    OpenWindow();
    // The sizes go up, down and up again, so a control moved by differences instead of being
    // placed from the current size would show its drift.
    for (const QSize size : {kDesignClient, QSize(1400, 900), QSize(800, 600), QSize(1285, 700)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ResizeAndSettle(*m_pWindow, size);
        EXPECT_EQ(m_pWindow->size(), size);
        ExpectPagesFollowTheRules(*m_pWindow);
    }
    ResizeAndSettle(*m_pWindow, QSize(1285, 700));
    // With pTop 1285 wide, btnExit starts at 1165 and btnHelp at 1005. At the design width the
    // same distances are 97 and 115, so the spacing grows with the window.
    EXPECT_EQ(m_pWindow->pTop->width() - m_pWindow->btnExit->x(), 120);
    EXPECT_EQ(m_pWindow->btnExit->x() - m_pWindow->btnHelp->x(), 160);
}

TEST_F(WindowTest, WindowStopsAtEightHundredBySixHundred) {
    OpenWindow();
    EXPECT_EQ(m_pWindow->minimumSize(), QSize(kMinWindowWidth, kMinWindowHeight));
    // One size is too narrow, one too low and one both, so each side's limit is tested by itself
    // as well.
    for (const QSize size : {QSize(799, 700), QSize(900, 599), QSize(400, 300)}) {
        ResizeAndSettle(*m_pWindow, size);
        // Plain numbers are used here, so a change to the constants does not pass unnoticed.
        EXPECT_GE(m_pWindow->width(), 800);
        EXPECT_GE(m_pWindow->height(), 600);
    }
    ResizeAndSettle(*m_pWindow, QSize(800, 600));
    EXPECT_EQ(m_pWindow->size(), QSize(800, 600));
    ExpectPagesFollowTheRules(*m_pWindow);

    // A size forced on the window from outside (no window manager to hold the minimum) is
    // refused: the window goes back to its last accepted size.
    ResizeAndSettle(*m_pWindow, QSize(1000, 700));
    for (const QSize size : {QSize(700, 500), QSize(1200, 599), QSize(799, 900)}) {
        // Resizing the native window goes past QWidget::resize, which would have raised the size
        // to the minimum by itself. windowHandle() is null before the native window exists, so the
        // window must have been opened first.
        m_pWindow->windowHandle()->resize(size);
        QApplication::processEvents();
        // One bad side refuses the whole size: for 1200 by 599 the width stays 1000 although 1200
        // alone would be allowed.
        EXPECT_EQ(m_pWindow->size(), QSize(1000, 700));
    }
}

TEST_F(WindowTest, NoControlsOverlapAtTheSmallestSizesAndTheDesignSize) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    // The smallest size, one pixel more each way, and the design size.
    for (const QSize size : {QSize(800, 600), QSize(801, 601), kDesignClient}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ResizeAndSettle(w, size);
        for (QAction* pView : {w.mnuViewMultiple, w.ConvertOnePicture1}) {
            pView->trigger();
            QApplication::processEvents();
            // The list is new for each view, so a collision is reported only under the page it was
            // found on.
            QStringList found;
            CollectCollisions(w.centralWidget(), &found);
            EXPECT_TRUE(found.isEmpty())
                << pView->text().toStdString() << ": " << found.join(", ").toStdString();
        }
    }
    // The rules that made "Convert Now!" cover "More Options ..." are what this guards.
    ResizeAndSettle(w, QSize(800, 600));
    // bottom() is the last row inside the group, so the button may start on the very next row but
    // not higher.
    EXPECT_GE(w.tOne->btnConvert2->y(), w.tOne->grpConvOne->geometry().bottom() + 1);
}

TEST_F(WindowTest, ProgressBarCoversTheStatusBarWhenShown) {
    OpenWindow();
    ResizeAndSettle(*m_pWindow, QSize(1100, 800));
    m_pWindow->pbConvert->show();
    QApplication::processEvents();
    // Both rectangles are turned into window coordinates, because geometry() is relative to each
    // widget's own parent and could not be compared directly.
    const QRect statusInWindow(m_pWindow->suiStatusBar1->mapTo(m_pWindow.get(), QPoint(0, 0)),
                               m_pWindow->suiStatusBar1->size());
    const QRect barInWindow(m_pWindow->pbConvert->mapTo(m_pWindow.get(), QPoint(0, 0)),
                            m_pWindow->pbConvert->size());
    EXPECT_EQ(barInWindow, statusInWindow);
    // bottom() is inclusive: in a window 800 high the last row is 799.
    EXPECT_EQ(statusInWindow.bottom(), m_pWindow->height() - 1);
    EXPECT_EQ(statusInWindow.width(), 1100);
}

}  // namespace
