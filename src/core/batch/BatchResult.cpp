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

}  // namespace

std::string ResultText(const RowResult& result) {
    switch (result.outcome) {
        case RowOutcome::Converted:
            return "Converted";
        case RowOutcome::ConvertedAs:
            return "Converted as " + result.output.substr(result.output.rfind('/') + 1);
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
    if (summary.nExisting > 0) {
        message.text += "\n" + std::to_string(summary.nExisting) + Pictures(summary.nExisting) +
                        (summary.nExisting >= 2 ? " were" : " was") +
                        " skipped because a file of that name exists.";
    }
    const std::string failed =
        NoteLines("Not converted:", summary.failed,
                  [](const RowResult& result) { return std::string(FailureText(result.failure)); });
    const std::string renamed = NoteLines("Written under another name:", summary.renamed,
                                          [](const RowResult& result) { return result.output; });
    message.details = failed + (failed.empty() || renamed.empty() ? "" : "\n\n") + renamed;
    return message;
}
