// What a batch run tells the user: each row's result, and the closing message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "convert/ConvertFailure.h"

// SkippedExisting: not converted because a file holds the copy's name (ExistingFiles' Skip).
enum class RowOutcome { Converted, ConvertedAs, Failed, Stopped, Skipped, SkippedExisting };

struct RowResult {
    // Written as {outcome, failure, output}; copyOf only for Skipped.
    RowResult(RowOutcome outcomeIn = RowOutcome::Stopped,
              ConvertFailure failureIn = ConvertFailure::None, std::string outputIn = {},
              std::string copyOfIn = {})
        : outcome(outcomeIn),
          failure(failureIn),
          output(std::move(outputIn)),
          copyOf(std::move(copyOfIn)) {}

    RowOutcome outcome;
    ConvertFailure failure;  // for Failed
    std::string output;      // the output's path, when one was planned
    std::string copyOf;      // for Skipped: the picture whose earlier copy the row's file is
};

// The text of a row's "Result" cell: "Converted", "Converted as a_small-2.jpg" (the output's
// file name), "Failed: the file is missing", "Stopped", "Skipped: a copy of a.jpg" (the
// original's file name), "Skipped: a file of that name exists".
std::string ResultText(const RowResult& result);

// A picture the closing message names.
struct BatchNote {
    std::string source;
    RowResult result;
};

struct BatchSummary {
    int nConverted = 0;
    std::vector<BatchNote> failed;   // in list order
    std::vector<BatchNote> renamed;  // converted under a numbered name, in list order
    int nSkipped = 0;                // earlier copies of listed pictures
    int nStopped = 0;                // checked rows a stop left unstarted
    int nExisting = 0;               // not converted because a file holds the copy's name
};

// "1 picture converted successfully.", "2 pictures converted successfully.", ...
std::string BatchDoneMessage(int nConverted);

struct BatchMessage {
    std::string text;
    bool bWarning;        // the warning icon; else the information icon
    std::string details;  // the message box's details; empty for none
};

// Every picture converted: BatchDoneMessage as it is, with the information icon. Otherwise that
// line, then "%d pictures could not be converted." when any failed and "%d pictures were not
// converted because the run was stopped." when it was stopped before some (singular below 2,
// as the first line), with the warning icon. Pictures skipped because a file held their name add
// "%d pictures were skipped because a file of that name exists." ("1 picture was ..."), which
// alone keeps the information icon: it is what the user chose. The details list the pictures that
// failed with their reasons, then those written under another name.
BatchMessage BatchClosingMessage(const BatchSummary& summary);
