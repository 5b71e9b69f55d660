// The picture list's rows as the workers see them, without Qt.
//
// The window keeps one PicRow per list row, in the list's order. A row shares its catalogue
// record, so a worker holding the row keeps the record alive after the row is removed. The
// check box and the removal are mirrored in atomic flags: the user-interface thread writes
// them, the workers read them, and no worker ever touches the list widget.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue/PicFileMgr.h"
#include "naming/PictureFacts.h"
#include "text/UiText.h"

struct PicRow {
    explicit PicRow(std::shared_ptr<PicFileInfo> pRecord) : pInfo(std::move(pRecord)) {}

    const std::shared_ptr<PicFileInfo> pInfo;  // the catalogue's record, never a copy
    std::atomic<bool> bChecked{true};          // rows are checked when added
    std::atomic<bool> bRemoved{false};         // set once, when the row leaves the list
    std::atomic<bool> bMeasured{false};        // a loader has read both sizes of the picture
    std::atomic<int64_t> nPixels{0};           // width x height once measured, for the workers

    // The picture's facts for name patterns (size, date, camera), read on first use by whichever
    // worker asks and kept with the row; never called on the user-interface thread.
    std::shared_ptr<const PictureFacts> Facts() const;

private:
    mutable std::mutex m_factsMutex;  // held while the facts are read, so they are read once
    mutable std::shared_ptr<const PictureFacts> m_pFacts;
};

using PicRowPtr = std::shared_ptr<PicRow>;
using PicRowSnapshot = std::vector<PicRowPtr>;

// The rows in list order; used on the user-interface thread only.
class PicRowList {
public:
    int Count() const { return static_cast<int>(m_rows.size()); }
    // The row at n, or null when n is out of range.
    PicRowPtr At(int n) const;
    // Position of the row, or -1 when it is not (or no longer) in the list.
    int IndexOf(const PicRow* pRow) const;
    PicRowPtr Append(std::shared_ptr<PicFileInfo> pInfo);
    // Takes the row out of the list and marks it removed, so that workers skip it.
    void RemoveAt(int n);
    // The rows as they stand now, for a worker to walk.
    const PicRowSnapshot& Rows() const { return m_rows; }

private:
    PicRowSnapshot m_rows;
};

// Rows of the snapshot that are checked and not removed, read from the atomic flags.
int CountCheckedRows(const PicRowSnapshot& rows);

// The result cell of a row whose picture could not be measured, before any run.
inline constexpr char kUnreadableRowText[] =
    CORE_TEXT_NOOP("Core", "Cannot read: not a picture this program reads, or damaged");

// The texts of a row's size cells: width and height in decimal, the file size in whole KB.
std::string PixelCellText(int32_t nPixels);
std::string FileSizeCellText(int64_t nFileSize);
