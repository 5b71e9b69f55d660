// What vistrel-convert tells on standard error while it runs: a bar (count, pictures per second,
// time left) on a terminal, otherwise one line per picture; each failure as
// "vistrel-convert: SOURCE: REASON"; at the end one summary line.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "batch/BatchResult.h"

inline constexpr char kProgramName[] = "vistrel-convert";

enum class ProgressStyle { Bar, Lines, FailuresOnly };

class CliProgress {
public:
    // nTotal: the pictures the run will try.
    CliProgress(std::FILE* pOut, ProgressStyle style, int nTotal);

    // A picture that was never tried (a path that names no file).
    void Failure(const std::string& source, const std::string& reason);
    // A picture's result, in the order they come.
    void Result(const std::string& source, const RowResult& result);
    // Ends the bar's line and prints the summary (not with FailuresOnly).
    void Finish(const BatchSummary& summary, int nNotFound);

private:
    void DrawBar();
    void ClearBar();

    std::FILE* m_pOut;
    ProgressStyle m_style;
    int m_nTotal;
    int m_nDone = 0;
    bool m_bBarShown = false;
    std::chrono::steady_clock::time_point m_start;
};

// "12 converted, 1 renamed, 2 failed": renamed pictures are among those converted.
std::string SummaryLine(const BatchSummary& summary, int nNotFound);
// "3.4 pictures/s, 0:12 left" once something is done, else empty.
std::string RateText(int nDone, int nTotal, double dSeconds);
