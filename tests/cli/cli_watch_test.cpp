// vistrel-convert --watch run as a service runs it: pictures dropped into a folder while it
// watches, its JSON log read, and a signal to end it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "CliProgramFixture.h"
#include "TestFiles.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t nCount = 0;
    for (size_t n = text.find(part); n != std::string::npos; n = text.find(part, n + 1)) ++nCount;
    return nCount;
}

// The log's objects, one a line.
std::vector<QJsonObject> LogObjects(const std::string& log) {
    std::vector<QJsonObject> objects;
    for (const QByteArray& line : QByteArray::fromStdString(log).split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonDocument document = QJsonDocument::fromJson(line);
        EXPECT_TRUE(document.isObject()) << line.toStdString();
        objects.push_back(document.object());
    }
    return objects;
}

std::string Text(const QJsonObject& object, const char* pszKey) {
    return object.value(pszKey).toString().toStdString();
}

}  // namespace

class CliWatchTest : public CliProgramTest {
protected:
    // Starts a watch, its output files in a folder of its own, and waits until it watches.
    ProgramRun StartWatch(std::vector<std::string> args) {
        args.insert(args.begin(), {"--settings", m_settings, "--watch", "--settle", "100"});
        const std::string folder = m_tmp / ("watch" + std::to_string(++m_nWatches));
        fs::create_directory(folder);
        const ProgramRun run = StartProgram(m_program, args, {}, folder);
        EXPECT_TRUE(WaitFor([&] {
            return ReadText(run.errPath).find("watching") != std::string::npos;
        })) << ReadText(run.errPath);
        return run;
    }
    // Waits until standard output holds nCount times the text.
    static bool WaitForOutput(const ProgramRun& run, const std::string& text, size_t nCount = 1) {
        return WaitFor([&] { return Count(ReadText(run.outPath), text) >= nCount; });
    }

    int m_nWatches = 0;
};

// The output folder lies inside the watched one: its copies are never taken as new pictures.
// A failure is told and the watch goes on; a newer version is converted again; SIGTERM ends the
// watch with status 0 and the JSON log holds one object per picture.
TEST_F(CliWatchTest, ArrivalsAreConvertedOnceIntoAFolderInsideTheWatchedOne) {
    ASSERT_TRUE(MakePicture(In("present.jpg"), 80, 60, 24));
    const std::string web = In("web");
    const ProgramRun run = StartWatch({"-r", "--log-format", "json", "--output-dir", web, In("")});
    ASSERT_TRUE(WaitForOutput(run, "present.jpg\""));
    ASSERT_TRUE(MakePicture(m_tmp / "a.jpg", 90, 60, 24));
    fs::rename(m_tmp / "a.jpg", In("a.jpg"));
    WriteText(In("broken.jpg"), "no picture");
    fs::create_directory(In("later"));
    ASSERT_TRUE(MakePicture(In("later/b.png"), 100, 60, 24));
    ASSERT_TRUE(WaitForOutput(run, "b_small.jpg\""));
    ASSERT_TRUE(WaitForOutput(run, "broken.jpg\""));
    ASSERT_TRUE(MakePicture(In("present.jpg"), 120, 90, 24));  // a newer version
    ASSERT_TRUE(WaitForOutput(run, "present.jpg\"", 2));
    std::this_thread::sleep_for(300ms);  // a copy taken as a picture would show by now
    kill(run.pid, SIGTERM);
    const ProgramResult result = WaitForProgram(run);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    EXPECT_NE(result.err.find("broken.jpg: "), std::string::npos) << result.err;

    std::map<std::string, std::vector<std::string>> results;
    for (const QJsonObject& object : LogObjects(result.out)) {
        results[fs::path(Text(object, "source")).filename()].push_back(Text(object, "result"));
        if (Text(object, "result") == "converted") {
            EXPECT_GT(object.value("bytes_out").toInteger(), 0);
            EXPECT_TRUE(object.contains("milliseconds"));
        } else {
            EXPECT_FALSE(Text(object, "reason").empty());
        }
    }
    const std::map<std::string, std::vector<std::string>> expected{
        {"present.jpg", {"converted", "converted"}},
        {"a.jpg", {"converted"}},
        {"b.png", {"converted"}},
        {"broken.jpg", {"failed"}}};
    EXPECT_EQ(results, expected) << result.out;
    EXPECT_EQ(FolderNames(web),
              (std::vector<std::string>{"a_small.jpg", "b_small.jpg", "present_small.jpg"}));
    EXPECT_EQ(PictureSize(web + "/present_small.jpg"), (std::pair<int32_t, int32_t>{64, 48}));
}

// A second watch over the same folder meets the copies of the first: skipped unless --existing
// says otherwise, and --new-only leaves them alone altogether. SIGINT ends it with status 0.
TEST_F(CliWatchTest, ASecondWatchSkipsEarlierCopiesUnlessToldOtherwise) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    ASSERT_EQ(Run({"--output-dir", Out(""), In("a.jpg")}).nStatus, 0);
    struct Case {
        std::vector<std::string> args;
        const char* pszResult;  // what the watch makes of a.jpg; null: nothing
    };
    const Case kCases[] = {
        {{}, "a.jpg: Skipped: a file of that name exists"},
        {{"--existing", "replace"}, "a_small.jpg\n"},
        {{"--new-only"}, nullptr},
    };
    for (const Case& c : kCases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--output-dir", Out(""), In("")});
        const ProgramRun run = StartWatch(args);
        WriteText(In("c.jpg.part"), "not a picture's name");
        ASSERT_TRUE(MakePicture(In("n.jpg"), 80, 60, 24));
        ASSERT_TRUE(WaitForOutput(run, "n_small.jpg"));
        kill(run.pid, SIGINT);
        const ProgramResult result = WaitForProgram(run);
        EXPECT_EQ(result.nStatus, 0) << result.err;
        if (c.pszResult) {
            EXPECT_NE(result.out.find(c.pszResult), std::string::npos) << result.out;
        } else {
            EXPECT_EQ(result.out.find("a.jpg"), std::string::npos) << result.out;
        }
        EXPECT_EQ(result.out.find(".part"), std::string::npos) << result.out;
        fs::remove(Out("n_small.jpg"));
        fs::remove(In("n.jpg"));
    }
}

TEST_F(CliWatchTest, FoldersItCannotWatchAreUsageErrors) {
    fs::create_directories(In("sub"));
    struct Case {
        std::vector<std::string> args;
        const char* pszProblem;
    };
    const Case kCases[] = {
        {{"--watch", In("")}, "--watch needs an output folder"},
        {{"--watch", "--output-dir", In(""), In("sub")}, "is or holds the watched folder"},
        {{"--watch", "--output-dir", Out(""), In("a.jpg")}, "is no folder"},
        {{"--watch", "--dry-run", "--output-dir", Out(""), In("")}, "do not go together"},
        {{"--watch", "--settle", "soon", "--output-dir", Out(""), In("")}, "--settle needs"},
        {{"--log-format", "xml", In("")}, "--log-format needs text or json"},
    };
    for (const Case& c : kCases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.nStatus, 2) << c.pszProblem;
        EXPECT_NE(result.err.find(c.pszProblem), std::string::npos) << result.err;
    }
}

// A stop while pictures are converted finishes those in progress: every copy whole, no
// temporary beside them, status 0; the pictures not started are left for the next watch.
TEST_F(CliWatchTest, AStopFinishesThePicturesInProgressAndLeavesNoTemporary) {
    constexpr int kPictures = 12;
    const ProgramRun run = StartWatch({"--jobs", "2", "--output-dir", Out(""), In("")});
    for (int n = 0; n < kPictures; ++n) {
        ASSERT_TRUE(MakeNoisePicture(m_tmp / "p.jpg", 1600, 1200));
        fs::rename(m_tmp / "p.jpg", In("p" + std::to_string(10 + n) + ".jpg"));
    }
    ASSERT_TRUE(WaitForOutput(run, " -> "));
    kill(run.pid, SIGTERM);
    const ProgramResult result = WaitForProgram(run);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    const std::vector<std::string> written = FolderNames(Out(""));
    EXPECT_GE(written.size(), 1u);
    EXPECT_LT(written.size(), static_cast<size_t>(kPictures));
    EXPECT_EQ(Count(result.out, " -> "), written.size()) << result.out;
    for (const std::string& name : written) {
        EXPECT_EQ(PictureSize(Out(name)), (std::pair<int32_t, int32_t>{64, 48})) << name;
    }
}

// A version that keeps an older file time, as mv, cp -p and rsync -t leave it, is still a newer
// version: its copy is replaced, whether it was moved in or written in place.
TEST_F(CliWatchTest, AVersionKeepingAnOlderFileTimeReplacesTheCopy) {
    ASSERT_TRUE(MakePicture(In("moved.jpg"), 80, 60, 24));
    ASSERT_TRUE(MakePicture(In("written.jpg"), 80, 60, 24));
    const ProgramRun run = StartWatch({"--mode", "fit", "--output-dir", Out(""), In("")});
    ASSERT_TRUE(WaitForOutput(run, "moved_small.jpg"));
    ASSERT_TRUE(WaitForOutput(run, "written_small.jpg"));
    const auto longAgo = fs::last_write_time(Out("moved_small.jpg")) - std::chrono::hours(24 * 400);
    std::this_thread::sleep_for(50ms);  // the versions' status change in a later tick
    ASSERT_TRUE(MakePicture(m_tmp / "moved.jpg", 120, 60, 24));
    fs::last_write_time(m_tmp / "moved.jpg", longAgo);
    fs::rename(m_tmp / "moved.jpg", In("moved.jpg"));
    ASSERT_TRUE(MakePicture(In("written.jpg"), 120, 60, 24));
    fs::last_write_time(In("written.jpg"), longAgo);
    ASSERT_TRUE(WaitForOutput(run, "moved_small.jpg", 2)) << ReadText(run.outPath);
    ASSERT_TRUE(WaitForOutput(run, "written_small.jpg", 2)) << ReadText(run.outPath);
    kill(run.pid, SIGTERM);
    const ProgramResult result = WaitForProgram(run);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    EXPECT_EQ(result.out.find("Skipped"), std::string::npos) << result.out;
    for (const char* pszCopy : {"moved_small.jpg", "written_small.jpg"})
        EXPECT_EQ(PictureSize(Out(pszCopy)), (std::pair<int32_t, int32_t>{64, 32})) << pszCopy;
}

// Pictures of one name arriving in turn from several folders are a name clash within the watch,
// numbered as in one run: none replaces the copy of another, even when it is newer, while a
// newer version of one replaces its own numbered copy. The log says which copy each got.
TEST_F(CliWatchTest, PicturesOfOneNameArrivingInTurnGetCopiesOfTheirOwn) {
    struct Arrival {
        const char* pszSource;
        int32_t nWidth, nHeight;
        const char* pszResult;
        const char* pszOutput;
    };
    const Arrival kArrivals[] = {
        {"a/x.jpg", 80, 60, "converted", "x_small.jpg"},
        {"b/x.jpg", 120, 60, "renamed", "x_small-2.jpg"},
        {"b/x.jpg", 60, 60, "renamed", "x_small-2.jpg"},  // a newer version
        {"c/x.jpg", 40, 80, "renamed", "x_small-3.jpg"},
    };
    for (const char* pszFolder : {"a", "b", "c"}) fs::create_directory(In(pszFolder));
    const ProgramRun run = StartWatch(
        {"-r", "--log-format", "json", "--mode", "fit", "--output-dir", Out(""), In("")});
    size_t nArrived = 0;
    for (const Arrival& arrival : kArrivals) {
        std::this_thread::sleep_for(50ms);  // each picture's change in a later tick than a copy's
        ASSERT_TRUE(MakePicture(m_tmp / "x.jpg", arrival.nWidth, arrival.nHeight, 24));
        fs::rename(m_tmp / "x.jpg", In(arrival.pszSource));
        ASSERT_TRUE(WaitForOutput(run, "\"source\":", ++nArrived)) << ReadText(run.outPath);
    }
    kill(run.pid, SIGTERM);
    const ProgramResult result = WaitForProgram(run);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    const std::vector<QJsonObject> objects = LogObjects(result.out);
    ASSERT_EQ(objects.size(), std::size(kArrivals)) << result.out;
    for (size_t n = 0; n < objects.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Text(objects[n], "source"), In(kArrivals[n].pszSource));
        EXPECT_EQ(Text(objects[n], "result"), kArrivals[n].pszResult);
        EXPECT_EQ(Text(objects[n], "output"), Out(kArrivals[n].pszOutput));
    }
    EXPECT_EQ(FolderNames(Out("")),
              (std::vector<std::string>{"x_small-2.jpg", "x_small-3.jpg", "x_small.jpg"}));
    EXPECT_EQ(PictureSize(Out("x_small.jpg")), (std::pair<int32_t, int32_t>{64, 48}));
    EXPECT_EQ(PictureSize(Out("x_small-2.jpg")), (std::pair<int32_t, int32_t>{48, 48}));
    EXPECT_EQ(PictureSize(Out("x_small-3.jpg")), (std::pair<int32_t, int32_t>{24, 48}));
}
