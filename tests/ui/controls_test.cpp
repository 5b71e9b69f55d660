// The control layer: the behaviours the pages rely on, and the dialogs seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "Dialogs.h"
#include "Edit.h"
#include "ImageSurface.h"
#include "PageControl.h"
#include "RadioButton.h"
#include "ScriptedDialogs.h"
#include "SpinEdit.h"
#include "catalogue/PictureTypes.h"

namespace {

// The event goes straight to the widget and is handled before this returns, so the control needs
// neither to be shown nor to hold the focus. The reason matters because TsuiEdit tells a move to
// another control from other losses by it.
void LoseFocus(QWidget* pWidget, Qt::FocusReason reason = Qt::TabFocusReason) {
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(pWidget, &event);
}

// One text with the limits in force and the number value() must read from it. A case whose text is
// no number has its minimum as nValue.
struct ValueCase {
    const char* pszText;
    int nMin;
    int nMax;
    int nValue;
};

class SpinValueTest : public ::testing::TestWithParam<ValueCase> {};

// The limits serve value() only as a fallback: text that is no whole number reads as the minimum,
// so "12-3" with 3 to 9 gives 3, while "150" with a maximum of 100 still reads 150. A number too
// large for an int stops at the largest int and does not count as unreadable: 99999999999 with 1
// to 5 gives neither 1 nor 5.
TEST_P(SpinValueTest, ReadsTheNumberOrTheMinimum) {
    const ValueCase& c = GetParam();
    TsuiSpinEdit spin;
    spin.setMinValue(c.nMin);
    spin.setMaxValue(c.nMax);
    spin.setText(c.pszText);
    EXPECT_EQ(spin.value(), c.nValue);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinValueTest,
                         ::testing::Values(ValueCase{"42", 0, 0, 42}, ValueCase{"-7", 0, 0, -7},
                                           ValueCase{"150", 0, 100, 150},  // read, not limited
                                           ValueCase{"", 0, 100, 0}, ValueCase{"", 5, 10, 5},
                                           ValueCase{"12-3", 3, 9, 3}, ValueCase{"-", 2, 8, 2},
                                           ValueCase{"99999999999", 1, 5, 2147483647}));

// The text is compared, not value(), because an empty box reads as 0 here whether it stayed empty
// or was filled with "0"; losing the focus must leave it empty.
TEST(SpinEditTest, FocusLossLimitsToMinimumAndMaximum) {
    struct {
        int nMin, nMax;
        const char* pszTyped;
        const char* pszAfter;
    } cases[] = {
        {0, 100, "150", "100"}, {0, 100, "-5", "0"},
        {0, 100, "55", "55"},   {0, 0, "150", "150"},  // no limits while both are 0
        {0, 100, "", ""},    // no number: reads as the minimum, which is in range
        {0, -1, "7", "-1"},  // a maximum below the minimum still limits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        // A new control for each case, so that no limits or text carry over from the one before.
        TsuiSpinEdit spin;
        spin.setMinValue(c.nMin);
        spin.setMaxValue(c.nMax);
        spin.setText(c.pszTyped);
        LoseFocus(&spin);
        EXPECT_EQ(spin.text(), c.pszAfter);
    }
}

TEST(SpinEditTest, ArrowsStepWithinTheLimits) {
    TsuiSpinEdit spin;
    spin.setMinValue(0);
    spin.setMaxValue(100);
    spin.setValue(99);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 100);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 100);
    // setText puts in a number beyond the maximum, which setValue would have cut to 100. The step
    // is taken first and its result limited: 150 - 1 = 149, then 100. Limiting before the step
    // would give 99.
    spin.setText("150");
    spin.stepBy(-1);  // the down arrow from 150 lands on the maximum
    EXPECT_EQ(spin.text(), "100");

    // With neither limit set, both count as 0, which means no limits, so -1 steps down to -2 and
    // is not held at 0.
    TsuiSpinEdit free;
    free.setValue(-1);
    free.stepBy(-1);
    EXPECT_EQ(free.value(), -2);
}

TEST(SpinEditTest, SetValueLimitsOnlyWithLimits) {
    TsuiSpinEdit spin;
    spin.setValue(1000);
    EXPECT_EQ(spin.text(), "1000");
    spin.setMaxValue(100);
    // The same number as before, now with a maximum: setValue has to limit it even though the box
    // already held 1000.
    spin.setValue(1000);
    EXPECT_EQ(spin.text(), "100");
}

TEST(SpinEditTest, EveryTextChangeFiresChanged) {
    TsuiSpinEdit spin;
    QSignalSpy changes(&spin, &TsuiSpinEdit::changed);
    spin.setValue(5);
    EXPECT_EQ(changes.count(), 1);
    // Clearing is the second change and also keeps the "5" out of the typed text; "1" and "12" are
    // the third and fourth, one for each key.
    spin.setText("");
    QTest::keyClicks(&spin, "12");
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(spin.text(), "12");
}

// Unwanted characters are dropped one by one and the rest goes in: of "a-1b2 " the letters and the
// space are lost, leaving "-12".
TEST(SpinEditTest, OnlyDigitsAndMinusCanBeTyped) {
    TsuiSpinEdit spin;
    spin.setText("");
    QTest::keyClicks(&spin, "a-1b2 ");
    EXPECT_EQ(spin.text(), "-12");
}

TEST(RadioButtonTest, CheckingFromCodeFiresTheClick) {
    // Both buttons need the same parent, since that is what makes checking one uncheck the other.
    // It is declared first so that it is destroyed last, after the buttons on the stack have left
    // it.
    QWidget group;
    TsuiRadioButton first("first", &group);
    TsuiRadioButton second("second", &group);
    QSignalSpy firstChosen(&first, &TsuiRadioButton::chosen);
    QSignalSpy secondChosen(&second, &TsuiRadioButton::chosen);

    first.setChecked(true);
    EXPECT_EQ(firstChosen.count(), 1);
    first.setChecked(true);  // already checked: no change, no click
    EXPECT_EQ(firstChosen.count(), 1);

    second.setChecked(true);
    EXPECT_EQ(secondChosen.count(), 1);
    EXPECT_FALSE(first.isChecked());
    EXPECT_EQ(firstChosen.count(), 1);  // being unchecked is no click

    // A click both checks the button and counts as a click, yet chosen may fire just once for it:
    // the count goes from 1 to 2, not 3.
    first.click();  // as the user clicks it
    EXPECT_TRUE(first.isChecked());
    EXPECT_EQ(firstChosen.count(), 2);
}

// Switching to another window or opening a popup takes the focus without the user leaving the
// field, so only the Tab and mouse losses count.
TEST(EditTest, ExitFiresWhenFocusMovesToAnotherControl) {
    TsuiEdit edit;
    QSignalSpy exits(&edit, &TsuiEdit::exited);
    LoseFocus(&edit, Qt::ActiveWindowFocusReason);
    LoseFocus(&edit, Qt::PopupFocusReason);
    EXPECT_EQ(exits.count(), 0);
    LoseFocus(&edit, Qt::TabFocusReason);
    LoseFocus(&edit, Qt::MouseFocusReason);
    EXPECT_EQ(exits.count(), 2);
}

// The sheets fill the control but for 3 pixels left, right and below and 25 above for the tabs:
// 1018 - 6 = 1012 wide, 602 - 25 - 3 = 574 high. The left margin moves the tab bar alone, and the
// hidden page is sized as well.
TEST(PageControlTest, PlacesSheetsAndSwitchesPages) {
    TsuiPageControl pages;
    pages.setLeftMargin(10);
    QWidget* pFirst = new QWidget;
    QWidget* pSecond = new QWidget;
    EXPECT_EQ(pages.addPage(pFirst, "First"), 0);
    EXPECT_EQ(pages.addPage(pSecond, "Second"), 1);
    pages.resize(1018, 602);
    // Without this, isVisible() would be false for both pages, whichever is active.
    pages.show();

    EXPECT_EQ(pFirst->geometry(), QRect(3, 25, 1012, 574));
    EXPECT_EQ(pSecond->geometry(), QRect(3, 25, 1012, 574));
    EXPECT_EQ(pages.tabBar()->x(), 10);
    EXPECT_EQ(pages.activePage(), pFirst);

    QSignalSpy changes(&pages, &TsuiPageControl::activePageChanged);
    pages.setActivePage(pSecond);
    EXPECT_EQ(pages.activePage(), pSecond);
    EXPECT_TRUE(pSecond->isVisible());
    EXPECT_FALSE(pFirst->isVisible());
    ASSERT_EQ(changes.count(), 1);

    pages.tabBar()->setCurrentIndex(0);  // as a click on the first tab
    EXPECT_EQ(pages.activePage(), pFirst);
    EXPECT_EQ(pages.pageIndex(pSecond), 1);
    EXPECT_EQ(pages.pageIndex(&pages), -1);
}

// Names and pattern lists alternate between the bars. The name is kept as it is, with any brackets
// of its own, and the patterns follow in brackets of their own, each in lower and upper case
// because file names can differ in case.
TEST(DialogsTest, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(QtNameFilters("Picture Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|Other Image "
                            "Files(*.bmp, *.png, *.gif, *.tiff)|*.bmp;*.png;*.gif;*.tiff"),
              "Picture Files (*.jpg, *.jpeg) (*.jpg *.JPG *.jpeg *.JPEG);;"
              "Other Image Files(*.bmp, *.png, *.gif, *.tiff) "
              "(*.bmp *.BMP *.png *.PNG *.gif *.GIF *.tiff *.TIFF)");
    EXPECT_EQ(QtNameFilters(""), "");
}

// The one picture filter offers the phones' formats and JPEG XL among the other images, in both
// cases.
TEST(DialogsTest, ThePictureFilterOffersPhonesFormats) {
    const QString filters = QtNameFilters(kPictureFilter);
    for (const char* pszPattern :
         {"*.heic *.HEIC", "*.heif *.HEIF", "*.avif *.AVIF", "*.webp *.WEBP", "*.jpg *.JPG",
          "*.tif *.TIF", "*.tiff *.TIFF", "*.tga *.TGA", "*.jxl *.JXL"}) {
        EXPECT_TRUE(filters.contains(pszPattern)) << pszPattern;
    }
    // "*" has no upper case, so it is listed once; the first "(*)" belongs to the name.
    EXPECT_TRUE(filters.endsWith(";;All files (*) (*)")) << filters.toStdString();
}

// The scripted dialogs take the place of AppDialogs() while they live and give it back when
// destroyed, which is why they sit in an inner block. Answers wait by kind: the files queued here
// are still there after three messages.
TEST(DialogsTest, ScriptedAnswersAreUsedInOrderAndRequestsRecorded) {
    Dialogs* pBefore = &AppDialogs();
    {
        ScriptedDialogs scripted;
        EXPECT_EQ(&AppDialogs(), &scripted);
        scripted.QueueMessageAnswer(MsgAnswer::Yes);
        scripted.QueueFiles({"/a.jpg", "/b.jpg"});

        EXPECT_EQ(AppDialogs().Message(nullptr, "Sure?", "Confirmation", MsgIcon::Question,
                                       MsgButtons::YesNoCancel),
                  MsgAnswer::Yes);
        // Unanswered: the last button, a cancelled chooser, a rejected form.
        EXPECT_EQ(AppDialogs().Message(nullptr, "Sure?", "Confirmation", MsgIcon::Question,
                                       MsgButtons::YesNoCancel),
                  MsgAnswer::Cancel);
        EXPECT_EQ(AppDialogs().Message(nullptr, "Done", "Information", MsgIcon::Information,
                                       MsgButtons::YesNo),
                  MsgAnswer::No);
        EXPECT_EQ(AppDialogs().OpenFiles(nullptr, "All|*", true),
                  QStringList({"/a.jpg", "/b.jpg"}));
        EXPECT_TRUE(AppDialogs().ChooseFolder(nullptr, "Pick").isEmpty());
        QDialog form;
        form.setObjectName("fmSomething");
        EXPECT_EQ(AppDialogs().ShowModal(form), QDialog::Rejected);

        const auto& requests = scripted.Requests();
        // Stops the test on a wrong count, as the lines below index the list. Requests stand in
        // the order of the calls: three messages, the files, the folder, the form.
        ASSERT_EQ(requests.size(), 6u);
        EXPECT_EQ(requests[0].szText, "Sure?");
        EXPECT_EQ(requests[0].szCaption, "Confirmation");
        EXPECT_EQ(requests[0].icon, MsgIcon::Question);
        EXPECT_EQ(requests[3].szFilter, "All|*");
        EXPECT_TRUE(requests[3].bMultiSelect);
        EXPECT_EQ(requests[4].szCaption, "Pick");
        EXPECT_EQ(requests[5].szFormName, "fmSomething");
        EXPECT_EQ(scripted.RequestsOf(DialogRequest::Kind::Message).size(), 3u);
    }
    EXPECT_EQ(&AppDialogs(), pBefore);
}

// Every image, whatever its format, gives a surface of 32-bit pixels over its own memory: what
// is written through the surface shows in the image.
TEST(ImageSurfaceTest, SharesThirtyTwoBitPixelsWithTheImage) {
    const std::pair<const char*, QImage::Format> formats[] = {
        {"RGB32", QImage::Format_RGB32},
        {"ARGB32", QImage::Format_ARGB32},
        {"RGB888", QImage::Format_RGB888},
        {"Grayscale8", QImage::Format_Grayscale8},
    };
    for (const auto& [pszName, format] : formats) {
        QImage image(5, 3, format);
        image.fill(Qt::white);
        // Converts the image itself where its format differs, so the surface points into the
        // image's own pixels and is of use only while the image lives.
        NbDC dc = SurfaceOf(image);
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << pszName;
        EXPECT_EQ(dc.nBitsPixel, 32) << pszName;
        EXPECT_EQ(dc.nWidth, 5) << pszName;
        EXPECT_EQ(dc.nHeight, 3) << pszName;
        EXPECT_GE(dc.nStride, 4 * 5) << pszName;
        // One stride down is row 1, so pRow[2] is the pixel at (2, 1). The stride may exceed 5 * 4
        // = 20 bytes, so rows are reached by it and not by the width.
        auto* pRow = reinterpret_cast<uint32_t*>(dc.pBits + dc.nStride);
        pRow[2] = 0x00123456;  // blue 0x56, green 0x34, red 0x12
        // RGB32 ignores the top byte and pixel() reports it as opaque, hence 0xFF where 0x00 was
        // written. The white neighbour shows that the write covered one pixel of four bytes.
        EXPECT_EQ(image.pixel(2, 1), 0xFF123456u) << pszName;
        EXPECT_EQ(image.pixel(3, 1), 0xFFFFFFFFu) << pszName;
    }
}

}  // namespace
