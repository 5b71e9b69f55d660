/*
 * Turns a command line into a LaunchRequest and carries it between processes as a length line
 * followed by NUL-ended fields. EncodeLaunchRequest writes that form; LaunchMessageReader gathers
 * it piece by piece and gives out a request only after DecodeRequest has checked the whole body.
 * OnePageError is applied at both ends, so typed arguments and received messages obey the same
 * limit.
 */
#include "window/LaunchRequest.h"

namespace {

constexpr char kOneOption[] = "--one";
// A request's bytes open with a mark and the page; each path then ends with a NUL, the one byte
// no path holds.
constexpr char kMark[] = "vistrel-open-1";
constexpr char kBatchWord[] = "batch";
constexpr char kOneWord[] = "one";
// Digits enough for kMaxLaunchMessage.
constexpr size_t kLengthDigits = 9;

// The path must not be empty, as front() is called on it; ParseLaunchArguments turns empty
// arguments away first. The join is plain text, so "." and ".." stay in the path.
std::string Absolute(const std::string& path, const std::string& szWorkingFolder) {
    if (path.front() == '/' || szWorkingFolder.empty()) return path;
    if (szWorkingFolder.back() == '/') return szWorkingFolder + path;
    return szWorkingFolder + '/' + path;
}

// The one-picture page takes one file at most (none: the page alone, as the desktop's action
// "Convert One Picture" asks for it without a file).
std::string OnePageError(const LaunchRequest& request) {
    if (request.page != LaunchPage::OnePicture) return {};
    if (request.paths.size() > 1) return "--one takes one picture file";
    return {};
}

// The batch page with "/a.png" gives 14 + 1 + 5 + 1 + 6 + 1 = 28 bytes, which EncodeLaunchRequest
// sends after the line "28".
std::string RequestBytes(const LaunchRequest& request) {
    std::string bytes = kMark;
    bytes += '\0';
    bytes += request.page == LaunchPage::OnePicture ? kOneWord : kBatchWord;
    bytes += '\0';
    for (const std::string& path : request.paths) {
        bytes += path;
        bytes += '\0';
    }
    return bytes;
}

// The bytes must end with a NUL, as DecodeRequest checks: without one, find gives npos, nEnd + 1
// wraps to 0 and the loop starts over.
std::vector<std::string> NulEndedFields(const std::string& bytes) {
    std::vector<std::string> fields;
    for (size_t nStart = 0; nStart < bytes.size();) {
        const size_t nEnd = bytes.find('\0', nStart);
        fields.push_back(bytes.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return fields;
}

// Only what a start sends: the mark, a page, absolute paths, at most one for the one page.
std::optional<LaunchRequest> DecodeRequest(const std::string& bytes) {
    if (bytes.empty() || bytes.back() != '\0') return std::nullopt;
    const std::vector<std::string> fields = NulEndedFields(bytes);
    // Two fields are enough, since a request may have no paths; the size test also guards the
    // reads of fields[0] and fields[1].
    if (fields.size() < 2 || fields[0] != kMark) return std::nullopt;
    LaunchRequest request;
    if (fields[1] == kOneWord) {
        request.page = LaunchPage::OnePicture;
    } else if (fields[1] != kBatchWord) {
        return std::nullopt;
    }
    request.paths.assign(fields.begin() + 2, fields.end());
    for (const std::string& path : request.paths) {
        if (path.empty() || path.front() != '/') return std::nullopt;
    }
    if (!OnePageError(request).empty()) return std::nullopt;
    return request;
}

// The length line's number: decimal digits alone, at most kMaxLaunchMessage.
std::optional<size_t> ParseLength(const std::string& text) {
    // Nine digits at most keep the sum below 1,000,000,000, so it cannot overflow before it is
    // compared with the limit of 67,108,864.
    if (text.empty() || text.size() > kLengthDigits) return std::nullopt;
    size_t nLength = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        nLength = nLength * 10 + static_cast<size_t>(c - '0');
    }
    if (nLength > kMaxLaunchMessage) return std::nullopt;
    return nLength;
}

}  // namespace

LaunchArguments ParseLaunchArguments(const std::vector<std::string>& args,
                                     const std::string& szWorkingFolder) {
    LaunchArguments parsed;
    bool bOptionsEnded = false;
    for (const std::string& arg : args) {
        if (arg.empty()) {
            parsed.error = "an empty argument names no file";
            return parsed;
        }
        // A lone "-" is taken as a path, and so is everything after "--": "-- --one" names a file
        // called "--one".
        if (bOptionsEnded || arg[0] != '-' || arg == "-") {
            parsed.request.paths.push_back(Absolute(arg, szWorkingFolder));
        } else if (arg == "--") {
            bOptionsEnded = true;
        } else if (arg == kOneOption) {
            parsed.request.page = LaunchPage::OnePicture;
        } else if (arg == "--help" || arg == "-h") {
            parsed.bHelp = true;
        } else if (arg == "--version") {
            parsed.bVersion = true;
        } else {
            parsed.error = "unknown option " + arg;
            return parsed;
        }
    }
    // Checked after the loop because --one may stand before or after the files.
    parsed.error = OnePageError(parsed.request);
    return parsed;
}

std::string EncodeLaunchRequest(const LaunchRequest& request) {
    const std::string body = RequestBytes(request);
    return std::to_string(body.size()) + '\n' + body;
}

LaunchMessageReader::State LaunchMessageReader::Feed(const char* pBytes, size_t nSize) {
    if (m_state != State::NeedMore) return m_state;
    m_bytes.append(pBytes, nSize);
    if (!m_nLength) {
        const size_t nLineEnd = m_bytes.find('\n');
        if (nLineEnd == std::string::npos) {
            // Ten bytes without a line end are already more than the longest length allowed, so
            // the reader gives up instead of gathering bytes without bound.
            if (m_bytes.size() > kLengthDigits) m_state = State::Bad;
            return m_state;
        }
        m_nLength = ParseLength(m_bytes.substr(0, nLineEnd));
        if (!m_nLength) return m_state = State::Bad;
        // What remains may already be the start of the body, or all of it, when one piece held
        // both.
        m_bytes.erase(0, nLineEnd + 1);
    }
    // A reader takes one message: bytes beyond the stated length make it bad.
    if (m_bytes.size() > *m_nLength) return m_state = State::Bad;
    if (m_bytes.size() < *m_nLength) return m_state;
    return Finish();
}

// m_request is set only on success, so after Bad it still holds the default request.
LaunchMessageReader::State LaunchMessageReader::Finish() {
    const std::optional<LaunchRequest> request = DecodeRequest(m_bytes);
    if (!request) return m_state = State::Bad;
    m_request = *request;
    return m_state = State::Done;
}
