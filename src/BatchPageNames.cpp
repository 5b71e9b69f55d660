// The "Convert Multiple Pictures" page's "New Name" column: planned on a worker from the list and
// the settings as the page shows them, whenever either changes.
#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>

#include "BatchPage.h"
#include "Edit.h"
#include "SpinEdit.h"
#include "naming/NewNames.h"
#include "settings/MoreOptions.h"
#include "settings/TextNumber.h"

// Many changes in one go (Select All on a long list) ask once.
void BatchPage::UpdateNewNames() {
    if (m_bNamesDue || !m_pNamePlanner) return;
    m_bNamesDue = true;
    PostToPage([this] {
        m_bNamesDue = false;
        PlanNewNames();
    });
}

void BatchPage::PlanNewNames() {
    if (!m_pNamePlanner) return;
    m_pNamePlanner->Submit(
        [this, rows = m_rows.Rows(), settings = NamingSettings()]() -> std::function<void()> {
            std::vector<std::string> names = ::PlanNewNames(rows, settings);
            return [this, rows, names = std::move(names)] { ShowNewNames(rows, names); };
        });
}

// A list changed since the plan was made is planned again anyway; its names are not shown.
void BatchPage::ShowNewNames(const PicRowSnapshot& rows, const std::vector<std::string>& names) {
    if (rows != m_rows.Rows()) return;
    for (size_t n = 0; n < rows.size(); ++n) {
        QTreeWidgetItem* pItem = lvPic->topLevelItem(static_cast<int>(n));
        const QString szName = QString::fromStdString(names[n]);
        if (pItem && pItem->text(kColNewName) != szName) pItem->setText(kColNewName, szName);
    }
}

// The width and height count once they pass the run's check; the append text is cut as stored.
ConvertSettings BatchPage::NamingSettings() const {
    ConvertSettings settings = SnapshotConvertSettings();
    const QByteArray text = edtText->text().toUtf8();
    const size_t nText = std::min<size_t>(text.size(), sizeof settings.AppendText - 1);
    std::memcpy(settings.AppendText, text.constData(), nText);
    settings.AppendText[nText] = '\0';
    const int32_t nWidth = LeadingNumber(edtWidth->text().toUtf8().constData());
    const int32_t nHeight = LeadingNumber(edtHeight->text().toUtf8().constData());
    if (nWidth > kMinimumSizeExclusive) settings.Width = nWidth;
    if (nHeight > kMinimumSizeExclusive) settings.Height = nHeight;
    settings.SizeMode = cmbSizeMode->currentIndex();
    settings.NoEnlarge = chkNoEnlarge->isChecked();
    return settings;
}
