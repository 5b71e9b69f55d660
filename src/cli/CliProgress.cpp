/*
 * Prints the progress of a run to the stream it is given. Result counts each finished picture,
 * hands a failed one to Failure and redraws the bar in bar style; Finish comes last, with the
 * summary. m_bBarShown tells whether a bar stands on the current line, so that failures and the
 * summary erase it before they print.
 */
#include "CliProgress.h"

#include <cmath>

namespace {

constexpr int kBarWidth = 30;

bool IsConverted(RowOutcome outcome) {
    return outcome == RowOutcome::Converted || outcome == RowOutcome::ConvertedAs;
}

}  // namespace

std::string SummaryLine(const BatchSummary& summary, int nNotFound) {
    const size_t nFailed = summary.failed.size() + static_cast<size_t>(nNotFound);
    return std::to_string(summary.nConverted) + " converted, " +
           std::to_string(summary.renamed.size()) + " renamed, " + std::to_string(nFailed) +
           " failed";
}

// With 17 of 58 pictures done in 5 seconds the rate is 3.4, and the 41 left take about 12 seconds,
// shown as 0:12. The early return keeps both divisions away from zero.
std::string RateText(int nDone, int nTotal, double dSeconds) {
    if (nDone <= 0 || dSeconds <= 0) return {};
    const double dRate = nDone / dSeconds;
    const long nLeft = std::lround((nTotal - nDone) / dRate);
    char szText[64];
    std::snprintf(szText, sizeof szText, "%.1f pictures/s, %ld:%02ld left", dRate, nLeft / 60,
                  nLeft % 60);
    return szText;
}

CliProgress::CliProgress(std::FILE* pOut, ProgressStyle style, int nTotal)
    : m_pOut(pOut), m_style(style), m_nTotal(nTotal), m_start(std::chrono::steady_clock::now()) {}

void CliProgress::Failure(const std::string& source, const std::string& reason) {
    ClearBar();
    std::fprintf(m_pOut, "%s: %s: %s\n", kProgramName, source.c_str(), reason.c_str());
}

void CliProgress::Result(const std::string& source, const RowResult& result) {
    // Stopped pictures are neither counted as done nor printed.
    if (result.outcome == RowOutcome::Stopped) return;
    ++m_nDone;
    if (result.outcome == RowOutcome::Failed) {
        Failure(source, FailureText(result.failure));
    } else if (m_style == ProgressStyle::Lines && IsConverted(result.outcome)) {
        std::fprintf(m_pOut, "%s -> %s\n", source.c_str(), result.output.c_str());
    }
    if (m_style == ProgressStyle::Bar) DrawBar();
    std::fflush(m_pOut);
}

void CliProgress::Finish(const BatchSummary& summary, int nNotFound) {
    ClearBar();
    if (m_style != ProgressStyle::FailuresOnly) {
        std::fprintf(m_pOut, "%s: %s\n", kProgramName, SummaryLine(summary, nNotFound).c_str());
    }
    std::fflush(m_pOut);
}

void CliProgress::DrawBar() {
    // Multiplying first, in 64 bits, keeps the fraction without overflow: 7 of 20 gives 210 / 20 =
    // 10 marks. The count must not pass the total, since kBarWidth - nFilled is a string length.
    const int nFilled =
        m_nTotal > 0 ? static_cast<int>(int64_t{m_nDone} * kBarWidth / m_nTotal) : 0;
    const double dSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    std::fprintf(m_pOut, "\r[%s%s] %d/%d  %s\033[K", std::string(nFilled, '#').c_str(),
                 std::string(kBarWidth - nFilled, ' ').c_str(), m_nDone, m_nTotal,
                 RateText(m_nDone, m_nTotal, dSeconds).c_str());
    m_bBarShown = true;
}

void CliProgress::ClearBar() {
    if (!m_bBarShown) return;
    std::fputs("\r\033[K", m_pOut);
    m_bBarShown = false;
}
