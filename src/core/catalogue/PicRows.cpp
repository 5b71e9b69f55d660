/*
 * Keeps the picture list's rows in order and formats their size cells. Rows are handed out as
 * shared pointers, so one taken off the list lives on in a copy of the rows made earlier, where
 * its bRemoved flag tells CountCheckedRows to pass over it.
 */
#include "catalogue/PicRows.h"

#include <algorithm>

#include "text/UiText.h"

std::shared_ptr<const PictureFacts> PicRow::Facts() const {
    const std::lock_guard lock(m_factsMutex);
    if (!m_pFacts)
        m_pFacts = std::make_shared<const PictureFacts>(ReadPictureFacts(pInfo->szFileName));
    return m_pFacts;
}

PicRowPtr PicRowList::At(int n) const {
    if (n < 0 || n >= Count()) return nullptr;
    return m_rows[static_cast<size_t>(n)];
}

int PicRowList::IndexOf(const PicRow* pRow) const {
    auto it = std::find_if(m_rows.begin(), m_rows.end(),
                           [pRow](const PicRowPtr& row) { return row.get() == pRow; });
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

PicRowPtr PicRowList::Append(std::shared_ptr<PicFileInfo> pInfo) {
    auto row = std::make_shared<PicRow>(std::move(pInfo));
    m_rows.push_back(row);
    return row;
}

void PicRowList::RemoveAt(int n) {
    if (n < 0 || n >= Count()) return;
    // Marked before the erase, after which position n names the next row or none.
    m_rows[static_cast<size_t>(n)]->bRemoved = true;
    m_rows.erase(m_rows.begin() + n);
}

int CountCheckedRows(const PicRowSnapshot& rows) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const PicRowPtr& row) {
        return row->bChecked && !row->bRemoved;
    }));
}

std::string PixelCellText(int32_t nPixels) {
    return std::to_string(nPixels);
}

std::string FileSizeCellText(int64_t nFileSize) {
    // The division drops the remainder: 1023 bytes show as 0 KB, 2047 as 1 KB.
    return FormatText(UiText("Core", "%1 KB"), {std::to_string(nFileSize / 1024)});
}
