// Every page and dialog reached by keyboard without doubt: each Alt letter belongs to one control
// (the menu bar's titles included), and every numeric field shows five digits whole, at the
// design size and at 800 x 600.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <map>

#include "BatchPage.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "SpinEdit.h"
#include "WindowFixture.h"
#include "about.h"
#include "option.h"

namespace {

// The text of a control that can carry a mnemonic, or empty.
QString MnemonicText(const QWidget* pWidget) {
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget)) return pButton->text();
    if (const auto* pGroup = qobject_cast<const QGroupBox*>(pWidget)) return pGroup->title();
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
        return pLabel->buddy() ? pLabel->text() : QString();
    return {};
}

// The Alt letters in force in pWindow as it shows now: its visible controls' and its menu
// bar's titles, each with the controls that carry it.
std::map<QString, QStringList> MnemonicsOf(QWidget* pWindow) {
    std::map<QString, QStringList> owners;
    const auto add = [&owners](const QString& szText, const QString& szOwner) {
        const QString szKey = QKeySequence::mnemonic(szText).toString().toUpper();
        if (!szKey.isEmpty()) owners[szKey] << szOwner;
    };
    for (QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
        if (!pWidget->isVisibleTo(pWindow)) continue;
        add(MnemonicText(pWidget), pWidget->objectName());
        if (auto* pTabs = qobject_cast<QTabBar*>(pWidget)) {
            for (int n = 0; n < pTabs->count(); ++n) add(pTabs->tabText(n), pTabs->tabText(n));
        }
        if (auto* pBar = qobject_cast<QMenuBar*>(pWidget)) {
            for (QAction* pMenu : pBar->actions()) add(pMenu->text(), pMenu->text());
        }
    }
    return owners;
}

void ExpectUniqueMnemonics(QWidget* pWindow, const char* pszWhere) {
    const std::map<QString, QStringList> owners = MnemonicsOf(pWindow);
    EXPECT_GE(owners.size(), 2u) << pszWhere;  // the scan found the controls
    for (const auto& [szKey, names] : owners) {
        EXPECT_EQ(names.size(), 1) << pszWhere << ": " << szKey.toStdString() << " is carried by "
                                   << names.join(", ").toStdString();
    }
}

// Five digits whole: the text fits the field's line between its two-pixel margins.
void ExpectFiveDigitsShow(QWidget* pWindow, const char* pszWhere) {
    int nFields = 0;
    for (TsuiSpinEdit* pSpin : pWindow->findChildren<TsuiSpinEdit*>()) {
        if (!pSpin->isVisibleTo(pWindow)) continue;
        ++nFields;
        const QLineEdit* pLine = pSpin->findChild<QLineEdit*>();
        ASSERT_NE(pLine, nullptr);
        const int nText = QFontMetrics(pLine->font()).horizontalAdvance("99999");
        EXPECT_LE(nText + 4, pLine->contentsRect().width())
            << pszWhere << ": " << pSpin->objectName().toStdString();
    }
    EXPECT_GT(nFields, 0) << pszWhere;
}

TEST_F(WindowTest, EachPageAndDialogHasUniqueMnemonicsAndWholeNumbers) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    for (const QSize size : {QSize(1018, 734), QSize(800, 600)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        w.resize(size);
        for (QAction* pView : {w.mnuViewMultiple, w.ConvertOnePicture1}) {
            pView->trigger();
            QApplication::processEvents();
            const std::string where = pView->text().toStdString();
            ExpectUniqueMnemonics(&w, where.c_str());
            ExpectFiveDigitsShow(&w, where.c_str());
        }
    }
    // A run's caption takes the place of "&Convert Now!".
    w.mnuViewMultiple->trigger();
    const QString szIdle = w.tMore->btnConvert->text();
    w.tMore->btnConvert->setText("&Stop");
    ExpectUniqueMnemonics(&w, "a run");
    w.tMore->btnConvert->setText(szIdle);

    TfmOption options(&w);
    options.show();
    QApplication::processEvents();
    ExpectUniqueMnemonics(&options, "options");
    ExpectFiveDigitsShow(&options, "options");
    TfmAbout about(&w);
    about.show();
    QApplication::processEvents();
    const std::map<QString, QStringList> aboutKeys = MnemonicsOf(&about);
    for (const auto& [szKey, names] : aboutKeys) EXPECT_EQ(names.size(), 1) << szKey.toStdString();
}

}  // namespace
