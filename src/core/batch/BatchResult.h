// What a batch run tells the user: each row's result, and the closing message.
#pragma once

#include <cstdint>
#include <optional>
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
    // For a converted row: the sizes of its copy and its source in bytes (-1 when unknown), and
    // the file-size limit the copy was asked to keep (0 for none).
    int64_t nCopyBytes = -1;
    int64_t nSourceBytes = -1;
    int64_t nLimitBytes = 0;
    bool bLossless = false;  // the copy is the picture's coded data turned upright, not re-encoded
    // How long the picture's conversion took, the lossless copy or its attempt included; 0 for a
    // row that had no conversion.
    int64_t nMilliseconds = 0;

    // A converted copy larger than its limit: even the lowest quality did not fit.
    bool IsOverLimit() const;
};

// The text of a row's "Result" cell: "Converted", "Converted as a_small-2.jpg" (the output's
// file name), either followed by " (lossless)" for a copy made without decoding, or by
// ": 612 KB, over the 500 KB asked" for a copy over its limit,
// "Failed: the file is missing", "Stopped", "Skipped: a copy of a.jpg" (the original's file
// name), "Skipped: a file of that name exists".
std::string ResultText(const RowResult& result);

// "612 KB, over the 500 KB asked": the note of a copy over its limit (IsOverLimit).
std::string OverLimitText(const RowResult& result);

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
    int nLossless = 0;               // converted by the lossless transform
    // The converted rows whose copy and source sizes are both known: their sizes added up.
    int64_t nCopyBytes = 0;
    int64_t nSourceBytes = 0;
    std::vector<BatchNote>
        overLimit{};    // converted, larger than the file-size limit, in list order
    int nExisting = 0;  // not converted because a file holds the copy's name
};

// The row's "New Size" cell, the copy's size in whole KB as the "File Size" cell shows the
// source's, and its "Saved" cell, "38 %" (negative, "-12 %", when the copy is larger); both
// empty for a row without a converted copy of known size.
std::string NewSizeText(const RowResult& result);
std::string SavedText(const RowResult& result);

// How much smaller the copies are than their originals, in whole percent rounded to the nearest
// (halves away from zero), negative when larger; nothing without originals' bytes.
std::optional<int> SavedPercent(int64_t nSourceBytes, int64_t nCopyBytes);

// "612 KB", "3.4 MB", "1.2 GB": a size for people, in units of 1024.
std::string ByteSizeText(int64_t nBytes);

// "The copies take 3.4 MB, 62 % less than the originals." ("more" when larger); empty when no
// converted copy has known sizes.
std::string BatchSavedMessage(const BatchSummary& summary);

// "1 picture converted successfully.", "2 pictures converted successfully.", ...
std::string BatchDoneMessage(int nConverted);

struct BatchMessage {
    std::string text;
    bool bWarning;        // the warning icon; else the information icon
    std::string details;  // the message box's details; empty for none
};

// BatchDoneMessage, then BatchSavedMessage's line when it has one, then "%d pictures could not be
// converted." when any failed and "%d pictures were not converted because the run was stopped."
// when it was stopped before some (singular below 2, as the first line), and "%d pictures were
// skipped because a file of that name exists." ("1 picture was ...") when the existing-files
// choice skipped some. The warning icon when any failed, else the information icon: a stop or a
// skip is the user's own doing. The details list the pictures that failed with their reasons,
// then those written under another name, then those whose copies are over the file-size limit
// ("612 KB, over the 500 KB asked").
BatchMessage BatchClosingMessage(const BatchSummary& summary);
