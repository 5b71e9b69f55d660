/*
 * Keeps a tab bar and a list of sheets in step: the index of a tab is the index of its sheet. A
 * change of tab, by the user or by setActivePage(), arrives through the bar's currentChanged
 * signal at showPage(), which shows one sheet, hides the others and reports the new one. Geometry
 * is set by hand and recomputed whenever a sheet, the margin or the control's size changes.
 */
#include "PageControl.h"

#include <QFrame>
#include <QTabBar>

TsuiPageControl::TsuiPageControl(QWidget* pParent)
    : QWidget(pParent), m_pTabs(new QTabBar(this)), m_pPane(new QFrame(this)) {
    m_pPane->setObjectName("pane");
    m_pTabs->setDrawBase(false);
    m_pTabs->setExpanding(false);
    connect(m_pTabs, &QTabBar::currentChanged, this, &TsuiPageControl::showPage);
}

int TsuiPageControl::addPage(QWidget* pPage, const QString& szCaption) {
    pPage->setParent(this);
    // Must come before addTab(): the first tab becomes current at once, and the signal runs
    // showPage(), which already needs the sheet in the list.
    m_pages.push_back(pPage);
    const int nIndex = m_pTabs->addTab(szCaption);
    pPage->setVisible(nIndex == m_pTabs->currentIndex());
    placeChildren();
    return nIndex;
}

void TsuiPageControl::setActivePage(QWidget* pPage) {
    const int nIndex = pageIndex(pPage);
    // A widget that is not a sheet is ignored, as pageIndex() gives -1 for it.
    if (nIndex >= 0) m_pTabs->setCurrentIndex(nIndex);
}

QWidget* TsuiPageControl::activePage() const {
    const int nIndex = m_pTabs->currentIndex();
    // Without tabs the current index is -1, so the result is null.
    if (nIndex < 0 || nIndex >= int(m_pages.size())) return nullptr;
    return m_pages[size_t(nIndex)];
}

int TsuiPageControl::pageIndex(QWidget* pPage) const {
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == pPage) return int(i);
    }
    return -1;
}

void TsuiPageControl::setLeftMargin(int nMargin) {
    m_nLeftMargin = nMargin;
    placeChildren();
}

void TsuiPageControl::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    placeChildren();
}

void TsuiPageControl::showPage(int nIndex) {
    for (size_t i = 0; i < m_pages.size(); ++i) m_pages[i]->setVisible(int(i) == nIndex);
    emit activePageChanged(activePage());
}

// A control of 400 x 300 gives sheets of 394 x 272 at (3, 25) and a pane of 400 x 276 at (0, 24).
// The pane starts one pixel above the lower end of the tabs, and the stacking at the end lets the
// tabs cover that edge while the sheets stay in front of the pane.
void TsuiPageControl::placeChildren() {
    const int nTabWidth = m_pTabs->sizeHint().width();
    m_pTabs->setGeometry(m_nLeftMargin, 0, nTabWidth, kTabHeight);
    m_pPane->setGeometry(0, kTabHeight - 1, width(), height() - kTabHeight + 1);
    for (QWidget* pPage : m_pages) {
        pPage->setGeometry(3, kTabHeight, width() - 6, height() - kTabHeight - 3);
    }
    m_pPane->lower();
    m_pTabs->raise();
}
