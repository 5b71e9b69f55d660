// A page control: a row of tabs (starting at a left margin) over a stack of tab sheets. The
// sheets keep the design placement: (3, tab height) inside the control, 6 pixels narrower and
// tab height + 3 pixels lower than it.
#pragma once

#include <QWidget>
#include <vector>

class QTabBar;

class TsuiPageControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabHeight = 25;

    explicit TsuiPageControl(QWidget* pParent = nullptr);

    // Adds a tab sheet with its caption; it becomes a child of the control. Returns its index.
    int addPage(QWidget* pPage, const QString& szCaption);
    void setActivePage(QWidget* pPage);
    QWidget* activePage() const;
    int pageIndex(QWidget* pPage) const;
    QTabBar* tabBar() const { return m_pTabs; }
    void setLeftMargin(int nMargin);

signals:
    void activePageChanged(QWidget* pPage);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void showPage(int nIndex);
    void placeChildren();

    QTabBar* m_pTabs;
    QWidget* m_pPane;  // the frame behind the sheets
    std::vector<QWidget*> m_pages;
    int m_nLeftMargin = 0;
};
