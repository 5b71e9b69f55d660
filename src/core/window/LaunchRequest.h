// What a start of the window was asked to open: `vistrel [FILE|FOLDER]...` adds pictures and
// folders to the batch list, `vistrel --one FILE` opens one picture on the one-picture page. A
// second start hands its request to the window already running (InstanceChannel.h), so the
// paths are made absolute against the starting process's working folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class LaunchPage { Batch, OnePicture };

struct LaunchRequest {
    LaunchPage page = LaunchPage::Batch;
    std::vector<std::string> paths;  // absolute; at most one for the one-picture page

    bool operator==(const LaunchRequest&) const = default;
};

struct LaunchArguments {
    LaunchRequest request;
    bool bHelp = false;     // --help: print the usage and end
    bool bVersion = false;  // --version: print the version and end
    std::string error;      // a usage error, empty when the arguments are good
};

inline constexpr char kLaunchUsage[] =
    "Usage: vistrel [FILE|FOLDER]...\n"
    "       vistrel --one [FILE]\n"
    "Pictures and folders given are added to the list of the Convert Multiple Pictures page;\n"
    "--one opens one picture on the Convert One Picture page, or the page alone without one.\n"
    "When a window is already open, it takes them.\n";

// The arguments after the program's name (Qt's own options already taken out), relative paths
// made absolute against szWorkingFolder. "--" ends the options.
LaunchArguments ParseLaunchArguments(const std::vector<std::string>& args,
                                     const std::string& szWorkingFolder);

// The request as the message one start sends another: its length in decimal and a line end,
// then the request's bytes.
std::string EncodeLaunchRequest(const LaunchRequest& request);

// Takes a message as it arrives, in pieces of any size.
class LaunchMessageReader {
public:
    enum class State { NeedMore, Done, Bad };

    // The state once the bytes are added; after Done or Bad, further bytes change nothing.
    State Feed(const char* pBytes, size_t nSize);
    // The request, once Done.
    const LaunchRequest& Request() const { return m_request; }

private:
    State Finish();

    State m_state = State::NeedMore;
    std::string m_bytes;
    std::optional<size_t> m_nLength;  // once the length line has arrived
    LaunchRequest m_request;
};

// A message longer than this is refused: far more than any file manager passes.
inline constexpr size_t kMaxLaunchMessage = size_t{64} << 20;
