#include "batch/BatchResult.h"

#include <cstdlib>

#include "catalogue/PicRows.h"
#include "text/UiText.h"

namespace {

std::string KilobyteText(int64_t nKilobytes) {
    return FormatText(UiText("Core", "%1 KB"), {std::to_string(nKilobytes)});
}

std::string FileNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// A text and its note after a colon: "Converted: 612 KB, over ...", "a.jpg: too large".
std::string WithNote(const std::string& text, const std::string& note) {
    //: A text and a note on it, as in "a.jpg: the file is missing".
    return FormatText(UiText("Core", "%1: %2"), {text, note});
}

// A heading, then one "source: text" line per note.
template <class Text>
std::string NoteLines(const std::string& heading, const std::vector<BatchNote>& notes, Text text) {
    if (notes.empty()) return {};
    std::string lines = heading;
    for (const BatchNote& note : notes) lines += "\n" + WithNote(note.source, text(note.result));
    return lines;
}

std::string ConvertedText(const RowResult& result) {
    std::string text =
        result.outcome == RowOutcome::ConvertedAs
            ? FormatText(UiText("Core", "Converted as %1"), {FileNameOf(result.output)})
            : UiText("Core", "Converted");
    //: A result cell's text for a copy made without decoding the picture.
    if (result.bLossless) text = FormatText(UiText("Core", "%1 (lossless)"), {text});
    if (result.IsOverLimit()) text = WithNote(text, OverLimitText(result));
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
    return FormatText(
        UiText("Core", "%1, over the %2 asked"),
        {KilobyteText((result.nCopyBytes + 1023) / 1024), KilobyteText(result.nLimitBytes / 1024)});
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
            return FormatText(UiText("Core", "Failed: %1"),
                              {UiText("Core", FailureText(result.failure))});
        case RowOutcome::Skipped:
            return FormatText(UiText("Core", "Skipped: a copy of %1"), {FileNameOf(result.copyOf)});
        case RowOutcome::SkippedExisting:
            return UiText("Core", "Skipped: a file of that name exists");
        case RowOutcome::Stopped:
            break;
    }
    return UiText("Core", "Stopped");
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
    if (nBytes < kMiB) return KilobyteText((nBytes + 512) / 1024);
    const bool bGiB = nBytes >= kMiB * 1024;
    const int64_t nUnit = bGiB ? kMiB * 1024 : kMiB;
    const int64_t nTenths = (nBytes * 10 + nUnit / 2) / nUnit;
    // Whole and tenths apart, so that a translation writes its own decimal sign.
    return FormatText(bGiB ? UiText("Core", "%1.%2 GB") : UiText("Core", "%1.%2 MB"),
                      {std::to_string(nTenths / 10), std::to_string(nTenths % 10)});
}

std::string BatchSavedMessage(const BatchSummary& summary) {
    const std::optional<int> nPercent = SavedPercent(summary.nSourceBytes, summary.nCopyBytes);
    if (!nPercent) return {};
    const std::string pattern =
        *nPercent >= 0 ? UiText("Core", "The copies take %1, %2 % less than the originals.")
                       : UiText("Core", "The copies take %1, %2 % more than the originals.");
    return FormatText(pattern,
                      {ByteSizeText(summary.nCopyBytes), std::to_string(std::abs(*nPercent))});
}

namespace {

// pszOne's text below 2 pictures, pszMore's from 2 on, the count in place of %1. Every language
// shipped tells two forms at most, apart at the same count or where the pictures are few.
std::string CountText(int nCount, const char* pszOne, const char* pszMore) {
    return FormatText(UiText("Core", nCount >= 2 ? pszMore : pszOne), {std::to_string(nCount)});
}

// A line of the closing message; nothing for none.
std::string CountLine(int nCount, const char* pszOne, const char* pszMore) {
    if (nCount <= 0) return {};
    return "\n" + CountText(nCount, pszOne, pszMore);
}

}  // namespace

std::string BatchDoneMessage(int nConverted) {
    return CountText(nConverted, CORE_TEXT_NOOP("Core", "%1 picture converted successfully."),
                     CORE_TEXT_NOOP("Core", "%1 pictures converted successfully."));
}

BatchMessage BatchClosingMessage(const BatchSummary& summary) {
    const int nFailed = static_cast<int>(summary.failed.size());
    BatchMessage message{BatchDoneMessage(summary.nConverted), nFailed > 0, {}};
    const std::string saved = BatchSavedMessage(summary);
    if (!saved.empty()) message.text += "\n" + saved;
    message.text += CountLine(nFailed, CORE_TEXT_NOOP("Core", "%1 picture could not be converted."),
                              CORE_TEXT_NOOP("Core", "%1 pictures could not be converted."));
    message.text += CountLine(
        summary.nStopped,
        CORE_TEXT_NOOP("Core", "%1 picture was not converted because the run was stopped."),
        CORE_TEXT_NOOP("Core", "%1 pictures were not converted because the run was stopped."));
    message.text += CountLine(
        summary.nExisting,
        CORE_TEXT_NOOP("Core", "%1 picture was skipped because a file of that name exists."),
        CORE_TEXT_NOOP("Core", "%1 pictures were skipped because a file of that name exists."));
    const std::string failed = NoteLines(
        UiText("Core", "Not converted:"), summary.failed,
        [](const RowResult& result) { return UiText("Core", FailureText(result.failure)); });
    const std::string renamed =
        NoteLines(UiText("Core", "Written under another name:"), summary.renamed,
                  [](const RowResult& result) { return result.output; });
    const std::string overLimit =
        NoteLines(UiText("Core", "Over the file size asked:"), summary.overLimit, OverLimitText);
    for (const std::string* pPart : {&failed, &renamed, &overLimit}) {
        if (!message.details.empty() && !pPart->empty()) message.details += "\n\n";
        message.details += *pPart;
    }
    return message;
}
