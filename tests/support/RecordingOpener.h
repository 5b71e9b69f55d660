// A stand-in xdg-open, first on PATH while the object lives, that records the arguments it is
// started with (NUL-separated) into a file of its own in Folder(), after noting whether
// descriptor $PROBE_FD reached it (by a file "xdg-open.leaked"). A test that waits for the record
// sees whether and how the opener was started.
#pragma once

#include <string>
#include <vector>

#include "TestFiles.h"

class RecordingOpener {
public:
    RecordingOpener();
    ~RecordingOpener();
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // The folder holding the stand-in and its records, without a trailing '/'.
    const std::string& Folder() const { return m_folder.Path(); }
    // The argument lists recorded so far.
    std::vector<std::vector<std::string>> Calls() const;
    // Waits, at most ten seconds, for the first recorded call.
    bool WaitForCall() const;

private:
    TempFolder m_folder;
    std::string m_savedPath;
};
