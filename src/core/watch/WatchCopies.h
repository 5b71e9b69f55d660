// The copies a watch named in its session, each with the picture it is of. A name one picture's
// copy took is a clash for any other picture, as two pictures of one name within a run are
// (OutputPlan's heldByOther), while the picture itself may replace it with a newer version.
// Names from before the watch started are nobody's. Pictures and copies are told by the files
// their paths reach, so that two spellings of one folder are one. The command line's watch and
// the window's keep one each; safe to use from any thread.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "naming/OutputPlan.h"

class WatchCopies {
public:
    // Whether a picture other than source took name in this session.
    bool HeldByOther(const std::string& name, const std::string& source) const;
    // From now on name is source's copy.
    void Claim(const std::string& name, const std::string& source);
    // HeldByOther for a plan; valid while this lives.
    HeldNameFn HeldFn() const;

private:
    mutable std::mutex m_mutex;                              // guards m_sources
    std::unordered_map<std::string, std::string> m_sources;  // by the copy
};
