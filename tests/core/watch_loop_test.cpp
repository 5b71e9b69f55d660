// The watch over a temporary folder, driven by the test: what it hands over for conversion,
// when, and how often.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "TestFiles.h"
#include "watch/SettleList.h"
#include "watch/WatchLoop.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The sleeps below are fractions or multiples of this, so a change here keeps them on the right
// side of the settle time.
constexpr auto kSettle = 100ms;

// The stream is a temporary, so the file is opened, written and closed again within this one
// statement.
void Append(const std::string& path, size_t nBytes) {
    std::ofstream(path, std::ios::binary | std::ios::app) << std::string(nBytes, 'x');
}

// Runs a watch on a thread of its own and records what it hands over and tells.
class WatchRun {
public:
    // Returns once the watch has told that it is watching, so a test's next write comes after
    // that. If this takes over five seconds the test is marked failed but goes on.
    explicit WatchRun(WatchSettings settings) {
        WatchHooks hooks{[this](const std::vector<std::string>& files) { Record(files); },
                         [this](const WatchNote& note) {
                             const std::lock_guard lock(m_mutex);
                             m_told += WatchNoteLine(note) + "\n";
                         },
                         [this] { return m_bStop.load(); }};
        // Settings and hooks are captured by value, as both are gone when the constructor returns
        // while RunWatch still uses them.
        m_thread = std::thread([settings, hooks] { RunWatch(settings, hooks); });
        EXPECT_TRUE(WaitFor([this] { return Told().find("watching") != std::string::npos; }));
    }
    // The join must come before the members go, since the hooks use them. Tests declare their
    // TempFolder before the WatchRun, so the folder too outlives the thread.
    ~WatchRun() {
        m_bStop = true;
        m_thread.join();
    }

    // Waits until done() holds, at most five seconds; whether it did.
    static bool WaitFor(const std::function<bool()>& done) {
        // done() runs with no lock held, which it needs: the conditions passed in call Told() or
        // SizesTaken(), and these lock the mutex themselves.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    // How often the file was handed over, and its sizes then.
    std::vector<int64_t> SizesTaken(const std::string& path) const {
        const std::lock_guard lock(m_mutex);
        const auto found = m_taken.find(path);
        return found == m_taken.end() ? std::vector<int64_t>{} : found->second;
    }
    // Counts hand-overs, not files: one file taken twice counts as two, and a file no test asked
    // about shows up here.
    size_t Handed() const {
        const std::lock_guard lock(m_mutex);
        size_t nCount = 0;
        for (const auto& [path, sizes] : m_taken) nCount += sizes.size();
        return nCount;
    }
    std::string Told() const {
        const std::lock_guard lock(m_mutex);
        return m_told;
    }
    // Waits for the file to be handed over nTimes in all.
    bool WaitTaken(const std::string& path, size_t nTimes = 1) const {
        // More hand-overs than asked for also satisfy this, so tests that forbid repeats wait a
        // little longer and then compare exactly.
        return WaitFor([&] { return SizesTaken(path).size() >= nTimes; });
    }

private:
    void Record(const std::vector<std::string>& files) {
        const std::lock_guard lock(m_mutex);
        for (const std::string& file : files) {
            std::error_code error;
            // The size at this moment tells which version was handed over. With the error code a
            // vanished file is recorded as -1 instead of throwing on the watch's thread, which
            // would end the program.
            m_taken[file].push_back(static_cast<int64_t>(fs::file_size(file, error)));
        }
    }

    // Guards m_taken and m_told, which the hooks write while the test's thread reads; the stop
    // flag is atomic and needs no lock.
    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<int64_t>> m_taken;
    std::string m_told;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

WatchSettings SettingsFor(const std::string& folder) {
    WatchSettings settings;
    settings.folders = {folder};
    settings.settle = kSettle;
    settings.stopCheck = 20ms;
    return settings;
}

}  // namespace

TEST(SettleList, AFileSettlesOnlyOnceUnchangedForTheSettleTime) {
    TempFolder tmp;
    const std::string file = tmp / "a.jpg";
    // Times are passed in as offsets from here, so this test needs no sleep.
    const auto start = SettleList::Clock::now();
    struct Case {
        const char* pszWhat;
        std::function<void()> between;  // after the note, before the first look
        bool bSettled;
    };
    const Case kCases[] = {
        {"unchanged", [] {}, true},
        {"grown", [&] { Append(file, 10); }, false},
        {"removed", [&] { fs::remove(file); }, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        WriteText(file, "abc");
        SettleList pending(kSettle);
        pending.Note(file, start);
        c.between();
        // This look at 50 ms is where growth is noticed. It restarts the settle time, so the grown
        // file is not ready at 100 ms but is at 150 ms, the last look below.
        EXPECT_TRUE(pending.TakeSettled(start + kSettle / 2).empty());
        // A change seen at the first look starts the settle time again from there.
        const std::vector<std::string> settled = pending.TakeSettled(start + kSettle);
        EXPECT_EQ(settled.size(), c.bSettled ? 1u : 0u);
        if (Exists(file)) {
            EXPECT_EQ(pending.TakeSettled(start + kSettle / 2 + kSettle).size(),
                      c.bSettled ? 0u : 1u);
        }
        EXPECT_EQ(pending.Count(), 0u);
    }
    SettleList empty(kSettle);
    // With nothing pending there is no next check, and noting a file that does not exist adds
    // nothing.
    EXPECT_FALSE(empty.NextCheck(start).has_value());
    empty.Note(tmp / "missing.jpg", start);
    EXPECT_EQ(empty.Count(), 0u);
}

TEST(WatchLoop, PresentPicturesFirstUnlessNewOnlyAndOtherFilesNever) {
    for (const bool bNewOnly : {false, true}) {
        SCOPED_TRACE(bNewOnly);
        TempFolder tmp;
        WriteText(tmp / "old.jpg", "old");
        WriteText(tmp / "notes.txt", "not a picture");
        WatchSettings settings = SettingsFor(tmp.Path());
        settings.bNewOnly = bNewOnly;
        WatchRun run(settings);
        WriteText(tmp / "new.png", "new");
        WriteText(tmp / "more.txt", "not a picture");
        ASSERT_TRUE(run.WaitTaken(tmp / "new.png"));
        // Two more settle times give an unwanted hand-over the chance to show before the counts
        // are compared.
        std::this_thread::sleep_for(kSettle * 2);
        EXPECT_EQ(run.SizesTaken(tmp / "old.jpg").size(), bNewOnly ? 0u : 1u);
        EXPECT_EQ(run.Handed(), bNewOnly ? 1u : 2u);
    }
}

// The five writes take about 165 ms, longer than the settle time, with gaps of about 33 ms,
// shorter than it. A watch that counted from the first write would take a partial file.
TEST(WatchLoop, ASlowWriterIsWaitedForAndADeletedWriteNeverTaken) {
    TempFolder tmp;
    WatchRun run(SettingsFor(tmp.Path()));
    const std::string slow = tmp / "slow.jpg";
    const std::string dropped = tmp / "dropped.jpg";
    // Each chunk opened, written and closed again, as a copy over a network may be.
    for (int n = 0; n < 5; ++n) {
        Append(slow, 1000);
        Append(dropped, 1000);
        std::this_thread::sleep_for(kSettle / 3);
    }
    fs::remove(dropped);
    ASSERT_TRUE(run.WaitTaken(slow));
    std::this_thread::sleep_for(kSettle * 2);
    // One entry of 5000 proves both that the file was complete and that it was taken once.
    EXPECT_EQ(run.SizesTaken(slow), std::vector<int64_t>{5000});
    EXPECT_TRUE(run.SizesTaken(dropped).empty());
}

// A writer that keeps its file open and pauses longer than the settle time.
TEST(WatchLoop, AFileStillOpenForWritingIsHeldBack) {
    TempFolder tmp;
    WatchRun run(SettingsFor(tmp.Path()));
    const std::string path = tmp / "held.jpg";
    {
        std::ofstream file(path, std::ios::binary);
        // The flush puts the first half on disk while the file stays open, so for 300 ms its size
        // does not change and only the open writer can hold it back. The end of the block closes
        // it.
        file << std::string(1000, 'x') << std::flush;
        std::this_thread::sleep_for(kSettle * 3);
        EXPECT_TRUE(run.SizesTaken(path).empty());
        file << std::string(1000, 'x');
    }
    ASSERT_TRUE(run.WaitTaken(path));
    std::this_thread::sleep_for(kSettle * 2);
    EXPECT_EQ(run.SizesTaken(path), std::vector<int64_t>{2000});
}

// The three texts are 5, 18 and 27 bytes long, so the sizes alone tell the versions and their
// order. Each is waited for before the next is written, as two within one settle time could be
// taken as one.
TEST(WatchLoop, MovedInAndReplacedFilesAreTakenEachVersionOnce) {
    TempFolder tmp;
    TempFolder elsewhere;
    fs::create_directory(tmp / "in");
    WatchRun run(SettingsFor(tmp / "in"));
    WriteText(elsewhere / "a.jpg", "first");
    fs::rename(elsewhere / "a.jpg", tmp / "in/a.jpg");
    ASSERT_TRUE(run.WaitTaken(tmp / "in/a.jpg"));
    WriteText(elsewhere / "a.jpg", "the second version");
    fs::rename(elsewhere / "a.jpg", tmp / "in/a.jpg");
    ASSERT_TRUE(run.WaitTaken(tmp / "in/a.jpg", 2));
    WriteText(tmp / "in/a.jpg", "a third, rewritten in place");
    ASSERT_TRUE(run.WaitTaken(tmp / "in/a.jpg", 3));
    std::this_thread::sleep_for(kSettle * 2);
    EXPECT_EQ(run.SizesTaken(tmp / "in/a.jpg"), (std::vector<int64_t>{5, 18, 27}));
}

TEST(WatchLoop, NewSubfoldersAreWatchedAndTheOutputFolderNever) {
    TempFolder tmp;
    fs::create_directories(tmp / "out/tree");
    WatchSettings settings = SettingsFor(tmp.Path());
    settings.bRecursive = true;
    settings.excluded = {tmp / "out"};
    WatchRun run(settings);
    fs::create_directories(tmp / "later/deeper");
    // Written straight after its folders are made, so the file may be there before the watch has
    // noticed them.
    WriteText(tmp / "later/deeper/a.jpg", "a");
    WriteText(tmp / "out/a_small.jpg", "a copy");
    WriteText(tmp / "out/tree/b_small.jpg", "a copy");
    // One excluded subfolder exists before the start and this one appears during the watch;
    // neither may be picked up.
    fs::create_directory(tmp / "out/new");
    WriteText(tmp / "out/new/c_small.jpg", "a copy");
    ASSERT_TRUE(run.WaitTaken(tmp / "later/deeper/a.jpg"));
    std::this_thread::sleep_for(kSettle * 2);
    EXPECT_EQ(run.Handed(), 1u);
}

// Also for a folder named with a slash at its end, as a shell completes it: a file arriving and
// the same file found by the rescan are one path.
TEST(WatchLoop, TooManyFilesAtOnceLeadToARescanThatMissesNoneAndRepeatsNone) {
    for (const char* pszEnd : {"", "/"}) {
        SCOPED_TRACE(pszEnd);
        TempFolder tmp;
        WriteText(tmp / "before.jpg", "taken at the start");
        WatchSettings settings = SettingsFor(tmp.Path() + pszEnd);
        // Six files at once go past this limit of two, which forces the rescan.
        settings.nPendingLimit = 2;
        WatchRun run(settings);
        // Taken before the burst, so that the rescan meets a file already handed over; a repeat
        // would make the total 8 instead of 7.
        ASSERT_TRUE(run.WaitTaken(tmp / "before.jpg"));
        for (int n = 0; n < 6; ++n) WriteText(tmp / ("p" + std::to_string(n) + ".jpg"), "p");
        for (int n = 0; n < 6; ++n)
            EXPECT_TRUE(run.WaitTaken(tmp / ("p" + std::to_string(n) + ".jpg")));
        std::this_thread::sleep_for(kSettle * 2);
        EXPECT_EQ(run.Handed(), 7u);
        EXPECT_NE(run.Told().find("looked through again"), std::string::npos) << run.Told();
    }
}

// Removed, or gone with its parent folder renamed (the watch must not follow it there).
TEST(WatchLoop, AFolderRemovedIsWatchedAgainWhenItComesBack) {
    struct Case {
        const char* pszWhat;
        std::function<void(const std::string& parent)> away;
    };
    const Case kCases[] = {
        {"removed", [](const std::string& parent) { fs::remove_all(parent + "/inbox"); }},
        {"parent renamed", [](const std::string& parent) { fs::rename(parent, parent + "2"); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        TempFolder tmp;
        const std::string folder = tmp / "parent/inbox";
        fs::create_directories(folder);
        WatchRun run(SettingsFor(folder));
        c.away(tmp / "parent");
        // The folder must be seen as gone before it is made again, or the watch might never notice
        // its absence.
        ASSERT_TRUE(
            WatchRun::WaitFor([&] { return run.Told().find("is gone") != std::string::npos; }));
        // Makes the parent again as well, which the renamed case needs.
        fs::create_directories(folder);
        ASSERT_TRUE(
            WatchRun::WaitFor([&] { return run.Told().find("is back") != std::string::npos; }));
        WriteText(folder + "/a.jpg", "a");
        EXPECT_TRUE(run.WaitTaken(folder + "/a.jpg"));
        EXPECT_NE(run.Told().find("\"" + folder + "\" is gone"), std::string::npos) << run.Told();
    }
}
