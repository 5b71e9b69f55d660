/*
 * Turns the outcomes of a run into result lines or JSON objects on one stream, and failures,
 * notes, a bar and the closing summary on another. Failure and Result each count one picture in
 * m_nDone, from which DrawBar works out the bar and RateText the time left. Both streams may be
 * the same terminal, so the bar is erased before other text is printed to it, and m_bBarShown
 * remembers whether there is one to erase. Finish comes last, after the pictures have been told.
 */
#include "CliProgress.h"

#include <cmath>

#include "CliText.h"

namespace {

constexpr int kBarWidth = 30;

bool IsConverted(RowOutcome outcome) {
    return outcome == RowOutcome::Converted || outcome == RowOutcome::ConvertedAs;
}

bool IsSkipped(RowOutcome outcome) {
    return outcome == RowOutcome::Skipped || outcome == RowOutcome::SkippedExisting;
}

// ", 3 skipped" for 3, nothing for none.
std::string CountIfAny(int nCount, const char* pszWhat) {
    return nCount > 0 ? ", " + std::to_string(nCount) + " " + pszWhat : "";
}

}  // namespace

std::string SummaryLine(const BatchSummary& summary, int nNotFound) {
    // Paths that gave no picture are not in the summary, so their number is added to its failures.
    const size_t nFailed = summary.failed.size() + static_cast<size_t>(nNotFound);
    return std::to_string(summary.nConverted) + " converted, " +
           std::to_string(summary.renamed.size()) + " renamed, " + std::to_string(nFailed) +
           " failed" + CountIfAny(summary.nSkipped, "skipped") +
           CountIfAny(summary.nExisting, "not written (a file of that name exists)") +
           CountIfAny(summary.nStopped, "not started") + CountIfAny(summary.nLossless, "lossless");
}

// The time left assumes the average rate so far: 10 of 30 pictures in 4 seconds is 2.5 a second,
// so the other 20 take 8 seconds, shown as "0:08". The first test keeps both divisions from
// dividing by zero.
std::string RateText(int nDone, int nTotal, double dSeconds) {
    if (nDone <= 0 || dSeconds <= 0) return {};
    const double dRate = nDone / dSeconds;
    const long nLeft = std::lround((nTotal - nDone) / dRate);
    char szText[64];
    std::snprintf(szText, sizeof szText, "%.1f pictures/s, %ld:%02ld left", dRate, nLeft / 60,
                  nLeft % 60);
    return szText;
}

const char* ResultWord(RowOutcome outcome) {
    switch (outcome) {
        case RowOutcome::Converted:
            return "converted";
        case RowOutcome::ConvertedAs:
            return "renamed";
        case RowOutcome::Skipped:
        case RowOutcome::SkippedExisting:
            return "skipped";
        case RowOutcome::Failed:
            return "failed";
        case RowOutcome::Stopped:
            break;
    }
    return "stopped";
}

CliProgress::CliProgress(std::FILE* pResults, std::FILE* pMessages, ProgressStyle style, int nTotal,
                         bool bJson)
    : m_pResults(pResults),
      m_pMessages(pMessages),
      m_style(style),
      m_nTotal(nTotal),
      m_bJson(bJson),
      m_start(std::chrono::steady_clock::now()) {}

void CliProgress::Failure(const std::string& source, const std::string& reason) {
    ++m_nDone;  // counted in the total: the bar still reaches its end
    PrintFailure(source, reason);
    // PrintJson takes the reason as text and does not read the ConvertFailure, so Other serves for
    // any path.
    if (m_bJson) PrintJson(source, {RowOutcome::Failed, ConvertFailure::Other, {}}, reason, {});
}

void CliProgress::PrintFailure(const std::string& source, const std::string& reason) {
    ClearBar();
    std::fprintf(m_pMessages, "%s: %s: %s\n", kProgramName, EscapedText(source).c_str(),
                 reason.c_str());
}

void CliProgress::Result(const std::string& source, const RowResult& result,
                         const PictureFigures& figures) {
    // A picture the stop kept from being done is not counted, so the bar stays at those finished;
    // Finish gives their number from the summary.
    if (result.outcome == RowOutcome::Stopped) return;
    ++m_nDone;
    // A skipped picture's reason is its ResultText without the leading "Skipped: ", as the JSON
    // object has the word in its result field. The text must be at least as long as that prefix,
    // or substr throws.
    const std::string reason = result.outcome == RowOutcome::Failed ? FailureText(result.failure)
                               : IsSkipped(result.outcome)
                                   ? ResultText(result).substr(std::string("Skipped: ").size())
                                   : std::string();
    if (result.outcome == RowOutcome::Failed) PrintFailure(source, reason);
    // Such a picture was still converted: the note goes to the messages, and its result is printed
    // as well, with JSON too.
    if (m_style != ProgressStyle::FailuresOnly && result.IsOverLimit())
        PrintFailure(source, OverLimitText(result));
    if (m_bJson) {
        PrintJson(source, result, reason, figures);
    } else if (m_style != ProgressStyle::FailuresOnly && IsConverted(result.outcome)) {
        ClearBar();
        std::fprintf(m_pResults, "%s -> %s\n", EscapedText(source).c_str(),
                     EscapedText(result.output).c_str());
    } else if (m_style != ProgressStyle::FailuresOnly && IsSkipped(result.outcome)) {
        ClearBar();
        std::fprintf(m_pResults, "%s: %s\n", EscapedText(source).c_str(),
                     ResultText(result).c_str());
    }
    // Flushed before the bar is drawn, so that on a shared terminal the result does not land after
    // the bar, and a program reading a pipe gets each result as it comes.
    std::fflush(m_pResults);
    if (m_style == ProgressStyle::Bar) DrawBar();
    std::fflush(m_pMessages);
}

void CliProgress::PrintJson(const std::string& source, const RowResult& result,
                            const std::string& reason, const PictureFigures& figures) {
    std::fprintf(
        m_pResults,
        "{\"source\":%s,\"output\":%s,\"result\":\"%s\",\"reason\":%s,\"bytes_in\":%lld,"
        "\"bytes_out\":%lld,\"milliseconds\":%lld,\"lossless\":%s}\n",
        JsonString(source).c_str(), JsonString(result.output).c_str(), ResultWord(result.outcome),
        JsonString(reason).c_str(), static_cast<long long>(figures.nBytesIn),
        static_cast<long long>(figures.nBytesOut), static_cast<long long>(figures.nMilliseconds),
        result.bLossless ? "true" : "false");
}

void CliProgress::Finish(const BatchSummary& summary, int nNotFound) {
    ClearBar();
    // The JSON summary is a result, so it is printed in the quiet style too.
    if (m_bJson) {
        std::fprintf(m_pResults,
                     "{\"summary\":{\"converted\":%d,\"renamed\":%zu,\"failed\":%zu,"
                     "\"skipped\":%d,\"existing\":%d,\"lossless\":%d,\"not_started\":%d}}\n",
                     summary.nConverted, summary.renamed.size(),
                     summary.failed.size() + static_cast<size_t>(nNotFound), summary.nSkipped,
                     summary.nExisting, summary.nLossless, summary.nStopped);
    }
    if (m_style != ProgressStyle::FailuresOnly) {
        std::fprintf(m_pMessages, "%s: %s\n", kProgramName,
                     SummaryLine(summary, nNotFound).c_str());
        const std::string saved = BatchSavedMessage(summary);
        if (!saved.empty()) std::fprintf(m_pMessages, "%s: %s\n", kProgramName, saved.c_str());
    }
    std::fflush(m_pResults);
    std::fflush(m_pMessages);
}

void CliProgress::DrawBar() {
    // Multiplied in 64 bits, then rounded down: 7 of 20 pictures fill 7 * 30 / 20 = 10 places.
    // m_nDone must not pass m_nTotal, or the count of blanks below turns negative.
    const int nFilled =
        m_nTotal > 0 ? static_cast<int>(int64_t{m_nDone} * kBarWidth / m_nTotal) : 0;
    const double dSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    // The text begins with a carriage return to overwrite the last bar, erases what a longer one
    // left behind, and has no line end; anything printed next must call ClearBar first.
    std::fprintf(m_pMessages, "\r[%s%s] %d/%d  %s\033[K", std::string(nFilled, '#').c_str(),
                 std::string(kBarWidth - nFilled, ' ').c_str(), m_nDone, m_nTotal,
                 RateText(m_nDone, m_nTotal, dSeconds).c_str());
    m_bBarShown = true;
}

void CliProgress::ClearBar() {
    // Without a bar no escape sequence is written, which keeps redirected messages plain.
    if (!m_bBarShown) return;
    std::fputs("\r\033[K", m_pMessages);
    m_bBarShown = false;
}
