// What vistrel-convert tells while it runs. Results go to standard output: one line
// "SOURCE -> OUTPUT" per picture, or with --json one JSON object per picture and one for the
// summary. Standard error gets the bar (count, pictures per second, time left) on a terminal,
// each failure as "vistrel-convert: SOURCE: REASON" (and so a copy over its file-size limit, with
// the size it took), and at the end one summary line and the line of what the copies take
// (BatchSavedMessage). Names are escaped (EscapedText) so that each result stays one line.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "batch/BatchResult.h"

inline constexpr char kProgramName[] = "vistrel-convert";

// Bar: a bar on standard error; Lines: none; FailuresOnly (--quiet): neither result lines nor
// the summary lines nor notes of copies over their limit, failures only.
enum class ProgressStyle { Bar, Lines, FailuresOnly };

// What a picture's conversion measured.
struct PictureFigures {
    int64_t nBytesIn = 0;
    int64_t nBytesOut = 0;
    int64_t nMilliseconds = 0;
};

class CliProgress {
public:
    // nTotal: the pictures the run will try. With bJson the results are JSON objects.
    CliProgress(std::FILE* pResults, std::FILE* pMessages, ProgressStyle style, int nTotal,
                bool bJson = false);

    // A picture that was never tried (a path that gave none).
    void Failure(const std::string& source, const std::string& reason);
    // A picture's result, in the order they come.
    void Result(const std::string& source, const RowResult& result, const PictureFigures& figures);
    // Ends the bar's line and prints the summary.
    void Finish(const BatchSummary& summary, int nNotFound);

private:
    void PrintFailure(const std::string& source, const std::string& reason);
    void PrintJson(const std::string& source, const RowResult& result, const std::string& reason,
                   const PictureFigures& figures);
    void DrawBar();
    void ClearBar();

    std::FILE* m_pResults;
    std::FILE* m_pMessages;
    ProgressStyle m_style;
    int m_nTotal;
    bool m_bJson;
    int m_nDone = 0;
    bool m_bBarShown = false;
    std::chrono::steady_clock::time_point m_start;
};

// "12 converted, 1 renamed, 2 failed", then ", 3 skipped" when earlier copies were skipped,
// ", 2 not written (a file of that name exists)" when files held their names, ", 4 not started"
// after a stop and ", 5 lossless" when copies were made by the lossless transform: renamed and
// lossless pictures are among those converted.
std::string SummaryLine(const BatchSummary& summary, int nNotFound);
// "3.4 pictures/s, 0:12 left" once something is done, else empty.
std::string RateText(int nDone, int nTotal, double dSeconds);
// The result's one word for --json: "converted", "renamed", "skipped", "failed", "stopped".
const char* ResultWord(RowOutcome outcome);
