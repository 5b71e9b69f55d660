#include "batch/BatchResult.h"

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

// Sizes in whole KB of 1024 bytes; a copy's size is rounded up, so that one a byte over its limit
// does not read as the limit itself.
std::string OverLimitText(const RowResult& result) {
    return std::to_string((result.nCopyBytes + 1023) / 1024) + " KB, over the " +
           std::to_string(result.nLimitBytes / 1024) + " KB asked";
}

std::string ConvertedText(const RowResult& result) {
    std::string text = "Converted";
    if (result.outcome == RowOutcome::ConvertedAs)
        text += " as " + result.output.substr(result.output.rfind('/') + 1);
    if (result.IsOverLimit()) text += ": " + OverLimitText(result);
    return text;
}

}  // namespace

bool RowResult::IsOverLimit() const {
    const bool bConverted = outcome == RowOutcome::Converted || outcome == RowOutcome::ConvertedAs;
    return bConverted && nLimitBytes > 0 && nCopyBytes > nLimitBytes;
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
        case RowOutcome::Stopped:
            break;
    }
    return "Stopped";
}

std::string BatchDoneMessage(int nConverted) {
    return std::to_string(nConverted) + Pictures(nConverted) + " converted successfully.";
}

BatchMessage BatchClosingMessage(const BatchSummary& summary) {
    const int nFailed = static_cast<int>(summary.failed.size());
    const int nStopped = summary.nStopped;
    BatchMessage message{BatchDoneMessage(summary.nConverted), nFailed > 0, {}};
    if (nFailed > 0) {
        message.text +=
            "\n" + std::to_string(nFailed) + Pictures(nFailed) + " could not be converted.";
    }
    if (nStopped > 0) {
        message.text += "\n" + std::to_string(nStopped) + Pictures(nStopped) +
                        (nStopped >= 2 ? " were" : " was") +
                        " not converted because the run was stopped.";
    }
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
