// A watch's session of copies: pictures of one name arriving in turn get numbered copies of
// their own, as within one run, whatever the existing-files policy; a newer version replaces its
// own copy; copies from before the watch follow the policy and the newer-version rule. The
// watch's run on a batch worker, with a conversion that writes the source's path into the copy.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "batch/PostQueue.h"
#include "naming/ExistingFiles.h"
#include "watch/WatchCopies.h"
#include "watch/WatchRunJob.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Writes the source's path into the copy, so that the copy tells which picture it is of.
ConvertFailure WriteSourcePath(const char* pszSource, const char* pszOutput,
                               const ConvertSettings&) {
    WriteText(pszOutput, pszSource);
    return ConvertFailure::None;
}

std::string OutputOf(const TempFolder& folder, const std::string& name) {
    return folder / ("out/" + name);
}

// A watch's session into folder/out, with the test's thread as the user-interface thread.
class WatchSession {
public:
    WatchSession(const TempFolder& folder, ExistingFilesMode mode) : m_folder(folder) {
        std::snprintf(m_settings.AppendText, sizeof m_settings.AppendText, "_small");
        std::snprintf(m_settings.OutputPath, sizeof m_settings.OutputPath, "%s",
                      (folder / "out").c_str());
        m_settings.OutputFormat = SaveFormat::Jpeg;
        m_settings.ExistingFiles = static_cast<int32_t>(mode);
    }

    // The picture folder/source arrives; its result.
    std::optional<RowResult> Arrive(const std::string& source) {
        auto pInfo = std::make_shared<PicFileInfo>();
        std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "%s",
                      (m_folder / source).c_str());
        PicRowList rows;
        rows.Append(pInfo);
        std::optional<RowResult> result;
        bool bFinished = false;
        WatchRunReport report{[&](const PicRowPtr&, const RowResult& given) { result = given; },
                              [&] { bFinished = true; }};
        EXPECT_TRUE(
            m_worker.Restart(MakeWatchRunJob(rows.Rows(), m_settings, std::move(report),
                                             WriteSourcePath, {2, int64_t{1} << 40}, m_copies)));
        EXPECT_TRUE(m_ui.RunUntil([&] { return bFinished; }));
        return result;
    }

private:
    const TempFolder& m_folder;
    ConvertSettings m_settings{};
    PostQueue m_ui;
    WorkerThread m_worker{kBatchRestartWait, m_ui.Poster()};
    std::shared_ptr<WatchCopies> m_copies = std::make_shared<WatchCopies>();
};

// A picture's version written now, marked newer than every copy written so far: its time set
// past them, as file times tick too coarsely for a test's pace.
void WriteVersion(const TempFolder& folder, const std::string& source, int nVersion) {
    const std::string path = folder / source;
    WriteText(path, "picture");
    fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::hours(nVersion));
}

struct Arrival {
    const char* pszSource;  // relative to the test's folder
    bool bNewVersion;       // written anew before it arrives
    RowOutcome outcome;
    const char* pszOutput;  // relative to the output folder
};

struct Copy {
    const char* pszName;  // in the output folder
    const char* pszOf;    // the source whose path it holds, or "before": from before the watch
};

struct SessionCase {
    const char* pszCase;
    ExistingFilesMode mode;
    std::vector<Copy> before;  // copies there before the watch, older than every picture
    std::vector<Arrival> arrivals;
    std::vector<Copy> after;
    bool bPicturesOlder = false;  // the pictures are written before the copies from before
};

constexpr RowOutcome kConverted = RowOutcome::Converted;
constexpr RowOutcome kNumbered = RowOutcome::ConvertedAs;

const SessionCase kSessionCases[] = {
    {"another picture's copy stays: each gets the next free number",
     ExistingFilesMode::Skip,
     {},
     {{"in/a/x.png", true, kConverted, "x_small.jpg"},
      {"in/b/x.png", true, kNumbered, "x_small-2.jpg"},
      {"in/c/x.png", true, kNumbered, "x_small-3.jpg"}},
     {{"x_small-2.jpg", "in/b/x.png"},
      {"x_small-3.jpg", "in/c/x.png"},
      {"x_small.jpg", "in/a/x.png"}}},
    {"a newer version replaces its own copy, also a numbered one",
     ExistingFilesMode::Skip,
     {},
     {{"in/a/x.png", true, kConverted, "x_small.jpg"},
      {"in/b/x.png", true, kNumbered, "x_small-2.jpg"},
      {"in/b/x.png", true, kNumbered, "x_small-2.jpg"},
      {"in/a/x.png", true, kConverted, "x_small.jpg"}},
     {{"x_small-2.jpg", "in/b/x.png"}, {"x_small.jpg", "in/a/x.png"}}},
    {"replacing copies replaces only a picture's own",
     ExistingFilesMode::Replace,
     {},
     {{"in/a/x.png", true, kConverted, "x_small.jpg"},
      {"in/b/x.png", true, kNumbered, "x_small-2.jpg"},
      {"in/a/x.png", true, kConverted, "x_small.jpg"}},
     {{"x_small-2.jpg", "in/b/x.png"}, {"x_small.jpg", "in/a/x.png"}}},
    {"a copy from before the watch is replaced by a newer picture, which holds it then",
     ExistingFilesMode::Skip,
     {{"x_small.jpg", "before"}},
     {{"in/a/x.png", true, kConverted, "x_small.jpg"},
      {"in/b/x.png", true, kNumbered, "x_small-2.jpg"}},
     {{"x_small-2.jpg", "in/b/x.png"}, {"x_small.jpg", "in/a/x.png"}}},
    {"a copy from before the watch newer than its picture stays, and is that picture's",
     ExistingFilesMode::Skip,
     {{"x_small.jpg", "before"}},
     {{"in/a/x.png", false, RowOutcome::SkippedExisting, "x_small.jpg"},
      {"in/b/x.png", true, kNumbered, "x_small-2.jpg"}},
     {{"x_small-2.jpg", "in/b/x.png"}, {"x_small.jpg", "before"}},
     true},
};

TEST(WatchCopiesTest, PicturesOfOneNameArrivingInTurnGetCopiesOfTheirOwn) {
    for (const SessionCase& c : kSessionCases) {
        SCOPED_TRACE(c.pszCase);
        TempFolder folder;
        for (const char* pszFolder : {"in", "in/a", "in/b", "in/c", "out"})
            mkdir((folder / pszFolder).c_str(), 0755);
        if (c.bPicturesOlder) {
            for (const Arrival& arrival : c.arrivals) WriteVersion(folder, arrival.pszSource, -1);
            std::this_thread::sleep_for(20ms);  // the copies' status change in a later tick
        }
        for (const Copy& copy : c.before) WriteText(OutputOf(folder, copy.pszName), copy.pszOf);
        WatchSession session(folder, c.mode);
        int nVersion = 0;
        for (const Arrival& arrival : c.arrivals) {
            SCOPED_TRACE(arrival.pszSource);
            if (arrival.bNewVersion) WriteVersion(folder, arrival.pszSource, ++nVersion);
            const std::optional<RowResult> result = session.Arrive(arrival.pszSource);
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->outcome, arrival.outcome) << ResultText(*result);
            EXPECT_EQ(result->output, OutputOf(folder, arrival.pszOutput));
        }
        std::vector<std::string> names;
        for (const Copy& copy : c.after) {
            names.push_back(copy.pszName);
            const std::string of =
                std::string(copy.pszOf) == "before" ? "before" : folder / copy.pszOf;
            EXPECT_EQ(ReadText(OutputOf(folder, copy.pszName)), of) << copy.pszName;
        }
        EXPECT_EQ(FolderNames(folder / "out"), names);
    }
}

// A copy and a picture are told by the files their paths reach, not by the paths' spelling.
TEST(WatchCopiesTest, ANameIsHeldForEveryPictureButTheOneItIsOf) {
    TempFolder folder;
    for (const char* pszFolder : {"in", "in/a", "out"}) mkdir((folder / pszFolder).c_str(), 0755);
    fs::create_directory_symlink(folder / "out", folder / "linked");
    WatchCopies copies;
    copies.Claim(folder / "out/x_small.jpg", folder / "in/a/x.png");
    struct Case {
        const char* pszName;
        const char* pszSource;
        bool bHeld;
    };
    const Case kCases[] = {
        {"out/x_small.jpg", "in/b/x.png", true},       {"out/./x_small.jpg", "in/b/x.png", true},
        {"linked/x_small.jpg", "in/b/x.png", true},    {"out/x_small.jpg", "in/a/x.png", false},
        {"out/x_small.jpg", "in/a/../a/x.png", false}, {"linked/x_small.jpg", "in/a/x.png", false},
        {"out/x_small-2.jpg", "in/b/x.png", false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(copies.HeldByOther(folder / c.pszName, folder / c.pszSource), c.bHeld)
            << c.pszName << " for " << c.pszSource;
    }
}

}  // namespace
