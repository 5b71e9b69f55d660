/*
 * Puts a small shell script named xdg-open ahead of the real one on PATH and reads back what it
 * was started with. Each start leaves one ".call" file in the temporary folder; Calls() parses
 * these files afresh each time, and WaitForCall() polls Calls() until one appears.
 */
#include "RecordingOpener.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

RecordingOpener::RecordingOpener() {
    const fs::path opener = fs::path(m_folder.Path()) / "xdg-open";
    // The script writes to a ".part" file and renames it, so a reader meets only finished records;
    // the shell's process id keeps simultaneous starts apart.
    std::ofstream(opener)
        << "#!/bin/sh\n"
           "[ -n \"$PROBE_FD\" ] && [ -e /proc/$$/fd/\"$PROBE_FD\" ] && touch \"$0.leaked\"\n"
           "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.$$.part\"\n"
           "mv \"$0.$$.part\" \"$0.$$.call\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    m_savedPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (m_folder.Path() + ":" + m_savedPath).c_str(), 1);
}

RecordingOpener::~RecordingOpener() {
    setenv("PATH", m_savedPath.c_str(), 1);
}

std::vector<std::vector<std::string>> RecordingOpener::Calls() const {
    std::vector<std::vector<std::string>> calls;
    for (const auto& entry : fs::directory_iterator(m_folder.Path())) {
        if (entry.path().extension() != ".call") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> arguments;
        // Every argument ends in a NUL, so an empty argument still yields an entry: "a\0\0" gives
        // "a" and "".
        for (size_t start = 0, end; start < bytes.size(); start = end + 1) {
            end = bytes.find('\0', start);
            if (end == std::string::npos) end = bytes.size();
            arguments.push_back(bytes.substr(start, end - start));
        }
        calls.push_back(arguments);
    }
    return calls;
}

bool RecordingOpener::WaitForCall() const {
    for (int i = 0; i < 1000; ++i) {
        if (!Calls().empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
