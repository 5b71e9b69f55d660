#include "batch/BatchResult.h"

#include <cstdlib>

#include "catalogue/PicRows.h"

namespace {

const char* Pictures(int nCount) {
    return nCount >= 2 ? " pictures" : " picture";
}

// A heading, then one "source: text" line per note.
template <class Text>
std::string NoteLines(const char* pszHeading, const std::vector<BatchNote>& notes, Text text) {
    if (notes.empty()) return {};
    std::string lines = pszHeading;
    for (const BatchNote& note : notes) lines += "\n" + note.source + ": " + text(note.result);
    return lines;
}

std::string ConvertedText(const RowResult& result) {
    std::string text = "Converted";
    if (result.outcome == RowOutcome::ConvertedAs)
        text += " as " + result.output.substr(result.output.rfind('/') + 1);
    if (result.bLossless) text += " (lossless)";
    if (result.IsOverLimit()) text += ": " + OverLimitText(result);
    return text;
}

bool IsConvertedOutcome(RowOutcome outcome) {
    return outcome == RowOutcome::Converted || outcome == RowOutcome::ConvertedAs;
}

bool HasKnownSizes(const RowResult& result) {
    return IsConvertedOutcome(result.outcome) && result.nCopyBytes >= 0 && result.nSourceBytes >= 0;
}

}  // namespace

// Sizes in whole KB of 1024 bytes; a copy's size is rounded up, so that one a byte over its limit
// does not read as the limit itself.
std::string OverLimitText(const RowResult& result) {
    return std::to_string((result.nCopyBytes + 1023) / 1024) + " KB, over the " +
           std::to_string(result.nLimitBytes / 1024) + " KB asked";
}

bool RowResult::IsOverLimit() const {
    return IsConvertedOutcome(outcome) && nLimitBytes > 0 && nCopyBytes > nLimitBytes;
}

std::string ResultText(const RowResult& result) {
    switch (result.outcome) {
        case RowOutcome::Converted:
        case RowOutcome::ConvertedAs:
            return ConvertedText(result);
        case RowOutcome::Failed:
            return std::string("Failed: ") + FailureText(result.failure);
        case RowOutcome::Skipped:
            return "Skipped: a copy of " + result.copyOf.substr(result.copyOf.rfind('/') + 1);
        case RowOutcome::SkippedExisting:
            return "Skipped: a file of that name exists";
        case RowOutcome::Stopped:
            break;
    }
    return "Stopped";
}

std::string NewSizeText(const RowResult& result) {
    return HasKnownSizes(result) ? FileSizeCellText(result.nCopyBytes) : std::string();
}

std::string SavedText(const RowResult& result) {
    if (!HasKnownSizes(result)) return {};
    const std::optional<int> nPercent = SavedPercent(result.nSourceBytes, result.nCopyBytes);
    return nPercent ? std::to_string(*nPercent) + " %" : std::string();
}

std::optional<int> SavedPercent(int64_t nSourceBytes, int64_t nCopyBytes) {
    if (nSourceBytes <= 0 || nCopyBytes < 0) return std::nullopt;
    const int64_t nSaved = nSourceBytes - nCopyBytes;
    const int64_t nHalf = nSaved >= 0 ? nSourceBytes / 2 : -(nSourceBytes / 2);
    // Bytes of files on one disk: 200 times their sum stays far below 2^63.
    return static_cast<int>((nSaved * 200 + 2 * nHalf) / (2 * nSourceBytes));
}

std::string ByteSizeText(int64_t nBytes) {
    constexpr int64_t kMiB = int64_t{1} << 20;
    if (nBytes < kMiB) return std::to_string((nBytes + 512) / 1024) + " KB";
    const bool bGiB = nBytes >= kMiB * 1024;
    const int64_t nUnit = bGiB ? kMiB * 1024 : kMiB;
    const int64_t nTenths = (nBytes * 10 + nUnit / 2) / nUnit;
    return std::to_string(nTenths / 10) + "." + std::to_string(nTenths % 10) +
           (bGiB ? " GB" : " MB");
}

std::string BatchSavedMessage(const BatchSummary& summary) {
    const std::optional<int> nPercent = SavedPercent(summary.nSourceBytes, summary.nCopyBytes);
    if (!nPercent) return {};
    return "The copies take " + ByteSizeText(summary.nCopyBytes) + ", " +
           std::to_string(std::abs(*nPercent)) + " % " + (*nPercent >= 0 ? "less" : "more") +
           " than the originals.";
}

std::string BatchDoneMessage(int nConverted) {
    return std::to_string(nConverted) + Pictures(nConverted) + " converted successfully.";
}

namespace {

// "\n2 pictures were <what>" ("1 picture was ..."); nothing for none.
std::string CountLine(int nCount, const char* pszWhat) {
    if (nCount <= 0) return {};
    return "\n" + std::to_string(nCount) + Pictures(nCount) + (nCount >= 2 ? " were " : " was ") +
           pszWhat;
}

}  // namespace

BatchMessage BatchClosingMessage(const BatchSummary& summary) {
    const int nFailed = static_cast<int>(summary.failed.size());
    BatchMessage message{BatchDoneMessage(summary.nConverted), nFailed > 0, {}};
    const std::string saved = BatchSavedMessage(summary);
    if (!saved.empty()) message.text += "\n" + saved;
    if (nFailed > 0) {
        message.text +=
            "\n" + std::to_string(nFailed) + Pictures(nFailed) + " could not be converted.";
    }
    message.text += CountLine(summary.nStopped, "not converted because the run was stopped.");
    message.text += CountLine(summary.nExisting, "skipped because a file of that name exists.");
    const std::string failed =
        NoteLines("Not converted:", summary.failed,
                  [](const RowResult& result) { return std::string(FailureText(result.failure)); });
    const std::string renamed = NoteLines("Written under another name:", summary.renamed,
                                          [](const RowResult& result) { return result.output; });
    const std::string overLimit =
        NoteLines("Over the file size asked:", summary.overLimit, OverLimitText);
    for (const std::string* pPart : {&failed, &renamed, &overLimit}) {
        if (!message.details.empty() && !pPart->empty()) message.details += "\n\n";
        message.details += *pPart;
    }
    return message;
}
