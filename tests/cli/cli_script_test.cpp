// vistrel-convert as scripts and shared folders use it: two runs into one folder, a job run
// again, failures that are never silent, Linux's path limits, one file named many ways, and
// pictures known by their content.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "../core/PhotoSegments.h"
#include "CliProgramFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr char kUnshare[] = "/usr/bin/unshare";

// A new user and PID namespace, in which the program's process ids mean nothing outside.
const std::vector<std::string> kOtherPidNamespace = {"--user", "--map-root-user", "--pid", "--fork",
                                                     "--mount-proc"};

bool CanUnshare() {
    return std::system(
               "/usr/bin/unshare --user --map-root-user --pid --fork --mount-proc true "
               ">/dev/null 2>&1") == 0;
}

// Makes the saves of programs started from now on use named temporaries, as on a shared file
// system without unnamed files.
class NamedTemporaries {
public:
    NamedTemporaries() { setenv("PIXMILL_NAMED_TEMPORARIES", "1", 1); }
    ~NamedTemporaries() { unsetenv("PIXMILL_NAMED_TEMPORARIES"); }
    NamedTemporaries(const NamedTemporaries&) = delete;
    NamedTemporaries& operator=(const NamedTemporaries&) = delete;
};

void SetAge(const std::string& path, time_t seconds) {
    const time_t then = std::time(nullptr) - seconds;
    const timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

class CliScriptTest : public CliProgramTest {
protected:
    // nCount pictures "<stem>NN.jpg" in the folder `in/<folder>`.
    void MakePictures(const std::string& folder, const std::string& stem, int nCount) {
        fs::create_directories(In(folder));
        for (int n = 0; n < nCount; ++n)
            ASSERT_TRUE(MakePicture(In(folder + "/" + stem + std::to_string(10 + n) + ".jpg"), 640,
                                    480, 24));
    }

    std::vector<std::string> Args(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--settings", m_settings});
        return args;
    }
};

// One run converts into the shared folder while another, in another PID namespace, converts
// into it too; both save through named temporaries. Neither may take the other's temporaries
// for a dead process's leftovers. A foreign temporary a day old is a leftover, a fresh one not.
// The fresh one carries this process's id, alive here and unseen from the other namespace, so
// that the second run meets a writer it cannot see whether or not the runs overlap.
TEST_F(CliScriptTest, TwoRunsInTwoPidNamespacesIntoOneFolderLoseNothing) {
    if (!CanUnshare()) GTEST_SKIP() << "no user and PID namespaces here";
    constexpr int kEach = 24;
    MakePictures("first", "f", kEach);
    MakePictures("second", "s", kEach);
    const std::string foreign =
        Out(".x.jpg.pixmill-0123456789abcdef-" + std::to_string(getpid()) + "-Ab12Cd");
    const std::string stale = Out(".y.jpg.pixmill-0123456789abcdef-1-Ab12Cd");
    WriteText(foreign, "another machine's save in progress");
    WriteText(stale, "a save killed two days ago");
    SetAge(stale, 2 * 24 * 60 * 60);
    fs::create_directory(m_tmp / "run2");

    const NamedTemporaries named;
    const ProgramRun first =
        StartProgram(m_program, Args({"--jobs", "2", "--output-dir", m_tmp / "out", In("first")}),
                     {}, m_tmp / "run");
    std::vector<std::string> inner = kOtherPidNamespace;
    inner.push_back(m_program);
    for (const std::string& arg :
         Args({"--jobs", "2", "--output-dir", m_tmp / "out", In("second")}))
        inner.push_back(arg);
    const ProgramRun second = StartProgram(kUnshare, inner, {}, m_tmp / "run2");
    const ProgramResult firstResult = WaitForProgram(first);
    const ProgramResult secondResult = WaitForProgram(second);
    EXPECT_EQ(firstResult.nStatus, 0) << firstResult.err;
    EXPECT_EQ(secondResult.nStatus, 0) << secondResult.err;

    std::vector<std::string> expected;
    for (const char* pszStem : {"f", "s"}) {
        for (int n = 0; n < kEach; ++n)
            expected.push_back(pszStem + std::to_string(10 + n) + "_small.jpg");
    }
    expected.insert(expected.begin(), fs::path(foreign).filename().string());
    EXPECT_EQ(FolderNames(m_tmp / "out"), expected);
}

bool CanMountOverProc() {
    return std::system(
               "/usr/bin/unshare --mount sh -c 'mount -t tmpfs none /proc' "
               ">/dev/null 2>&1") == 0;
}

// LeakSanitizer reads /proc when a run ends, and without it fails the run: under it only the
// program's descriptors, which the first way of naming a file goes through, are hidden.
#ifdef __SANITIZE_ADDRESS__
constexpr char kHideProc[] = "mount -t tmpfs none /proc/$$/fd";
#else
constexpr char kHideProc[] = "mount -t tmpfs none /proc";
#endif

// Without /proc a save's unnamed file is given its name another way: the copy still lands, a
// second run replaces it, and no temporary is left. (The program then finds its library through
// LD_LIBRARY_PATH, its own folder being unknown.)
TEST_F(CliScriptTest, WithoutProcSavesStillLand) {
    if (!CanMountOverProc()) GTEST_SKIP() << "no mount namespace here";
    ASSERT_TRUE(MakePicture(In("a.jpg"), 40, 30, 24));
    const std::string script =
        std::string(kHideProc) + " && LD_LIBRARY_PATH=\"${0%/*}\" exec \"$0\" \"$@\"";
    std::vector<std::string> args = {"--mount", "sh", "-c", script, m_program};
    for (const std::string& arg : Args({"--output-dir", m_tmp / "out", In("a.jpg")}))
        args.push_back(arg);
    for (int nRun = 0; nRun < 2; ++nRun) {
        SCOPED_TRACE(nRun);
        const ProgramResult result =
            WaitForProgram(StartProgram(kUnshare, args, {}, m_tmp / "run"));
        EXPECT_EQ(result.nStatus, 0) << result.err;
        EXPECT_EQ(FolderNames(m_tmp / "out"), std::vector<std::string>{"a_small.jpg"});
        EXPECT_EQ(PictureSize(Out("a_small.jpg")), (std::pair<int32_t, int32_t>{64, 48}));
    }
}

// The folder holds the copies of the run before; listed with their sources they are skipped and
// replaced, never converted again.
TEST_F(CliScriptTest, TheSameJobRunThreeTimesGivesTheSameFiles) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    ASSERT_TRUE(MakePicture(In("b.jpg"), 80, 60, 24));
    const std::vector<std::string> expected = {"a.jpg", "a_small.jpg", "b.jpg", "b_small.jpg"};
    for (int nRun = 1; nRun <= 3; ++nRun) {
        SCOPED_TRACE(nRun);
        const ProgramResult result = Run({In("")});
        EXPECT_EQ(result.nStatus, 0) << result.err;
        EXPECT_EQ(FolderNames(m_tmp / "in"), expected);
        if (nRun > 1) {
            EXPECT_NE(result.out.find(In("b_small.jpg") + ": Skipped: a copy of b.jpg\n"),
                      std::string::npos)
                << result.out;
        }
    }
}

// Writes the bytes of a small picture into folder/name through the folder, so that the file's
// own path may pass the system's limit.
void PlacePicture(const std::string& picture, const std::string& folder, const std::string& name) {
    const std::string bytes = ReadText(picture);
    const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dirFd, 0) << folder.size();
    const int fd = openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(static_cast<ssize_t>(bytes.size()), write(fd, bytes.data(), bytes.size()));
    close(fd);
    close(dirFd);
}

// A folder of nLength bytes under base, made of folders of 200 bytes.
std::string DeepFolder(const std::string& base, size_t nLength) {
    std::string folder = base;
    while (folder.size() + 201 < nLength) {
        folder += "/" + std::string(200, 'd');
        fs::create_directory(folder);
    }
    folder += "/" + std::string(nLength - folder.size() - 1, 'e');
    fs::create_directory(folder);
    return folder;
}

// Each case leaves one picture unconverted: never in silence, always with status 1.
TEST_F(CliScriptTest, EveryPictureLeftOutIsAListedFailureWithStatusOne) {
    ASSERT_TRUE(MakePicture(In("good.jpg"), 80, 60, 24));
    const std::string deep = DeepFolder(m_tmp / "in", 4000);
    PlacePicture(In("good.jpg"), deep, std::string(100, 'p') + ".jpg");
    PlacePicture(In("good.jpg"), deep, "short.jpg");
    fs::create_directory(In("locked"));
    ASSERT_TRUE(MakePicture(In("locked/c.jpg"), 80, 60, 24));
    fs::permissions(In("locked"), fs::perms::none);
    const bool bRoot = geteuid() == 0;

    const struct {
        const char* pszCase;
        std::vector<std::string> args;
        std::string input;
        std::string failure;  // on standard error
    } cases[] = {
        {"a folder's picture whose path passes 4095 bytes",
         {"--output-dir", m_tmp / "out", deep},
         "",
         deep + "/" + std::string(100, 'p') + ".jpg: the path is too long\n"},
        {"a folder that cannot be read",
         {"--output-dir", m_tmp / "out", In("locked"), In("good.jpg")},
         "",
         In("locked") + ": the folder cannot be read\n"},
        {"paths ending with NUL read as lines",
         {"--output-dir", m_tmp / "out", "-"},
         In("good.jpg") + '\0' + In("locked/c.jpg") + '\0',
         ": the path holds a NUL byte (paths ending with NUL are read with -0)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        if (bRoot && std::string(c.pszCase).find("cannot be read") != std::string::npos) {
            continue;  // the superuser reads any folder
        }
        const ProgramResult result = Run(c.args, c.input);
        EXPECT_EQ(result.nStatus, 1) << result.err;
        EXPECT_NE(result.err.find(c.failure), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(", 1 failed"), std::string::npos) << result.err;
    }
    fs::permissions(In("locked"), fs::perms::owner_all);

    // With -0 the same input gives both pictures.
    const ProgramResult nul = Run({"-0", "--output-dir", m_tmp / "out", "-"},
                                  In("good.jpg") + '\0' + In("locked/c.jpg") + '\0');
    EXPECT_EQ(nul.nStatus, 0) << nul.err;
    EXPECT_TRUE(Exists(Out("c_small.jpg")));
}

// Linux's limits: a source path and an output folder far past 260 bytes, a source path of
// 4095 bytes, a file name of 255 bytes written, one of 256 refused.
TEST_F(CliScriptTest, PathsUpToLinuxsLimitsWork) {
    const std::string source = DeepFolder(m_tmp / "in", 300) + "/a.jpg";
    ASSERT_TRUE(MakePicture(source, 80, 60, 24));
    const std::string longestSource = DeepFolder(m_tmp / "in", 4095 - 6) + "/b.jpg";
    ASSERT_EQ(longestSource.size(), 4095u);
    PlacePicture(source, fs::path(longestSource).parent_path(), "b.jpg");
    const std::string output = DeepFolder(m_tmp / "out", 600);
    const std::string longest = std::string(255 - std::string("_small.jpg").size(), 'n') + ".jpg";
    const std::string tooLong = std::string(256 - std::string("_small.jpg").size(), 'o') + ".jpg";
    ASSERT_TRUE(MakePicture(In(longest), 80, 60, 24));
    ASSERT_TRUE(MakePicture(In(tooLong), 80, 60, 24));

    const ProgramResult result =
        Run({"--output-dir", output, source, longestSource, In(longest), In(tooLong)});
    EXPECT_EQ(result.nStatus, 1) << result.err;
    EXPECT_EQ(PictureSize(output + "/a_small.jpg"), (std::pair<int32_t, int32_t>{64, 48}));
    EXPECT_EQ(PictureSize(output + "/b_small.jpg"), (std::pair<int32_t, int32_t>{64, 48}));
    const std::string written = output + "/" + longest.substr(0, longest.size() - 4) + "_small.jpg";
    EXPECT_EQ(PictureSize(written), (std::pair<int32_t, int32_t>{64, 48}));
    EXPECT_NE(result.err.find(In(tooLong) + ": the output name is too long\n"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("3 converted, 0 renamed, 1 failed"), std::string::npos) << result.err;
}

// "a.jpg", "./a.jpg", the absolute path, "sub/../a.jpg", the folder, a linked folder and a hard
// link are one file: converted once.
TEST_F(CliScriptTest, OneFileNamedManyWaysIsConvertedOnce) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    fs::create_directory(In("sub"));
    fs::create_directory_symlink(In(""), m_tmp / "linked");
    fs::create_hard_link(In("a.jpg"), m_tmp / "hard.jpg");
    const std::string in = m_tmp / "in";
    const ProgramResult result =
        Run({"--output-dir", m_tmp / "out", In("a.jpg"), in + "/./a.jpg", in + "/sub/../a.jpg", in,
             m_tmp / "linked", m_tmp / "linked/a.jpg", m_tmp / "hard.jpg"});
    EXPECT_EQ(result.nStatus, 0) << result.err;
    EXPECT_EQ(FolderNames(m_tmp / "out"), std::vector<std::string>{"a_small.jpg"});
    EXPECT_NE(result.err.find("1 converted, 0 renamed, 0 failed"), std::string::npos) << result.err;
}

// A picture is read by what it holds: under another format's extension, without one, with
// ".jfif" or a trailing space.
TEST_F(CliScriptTest, PicturesAreKnownByContentWhateverTheirNames) {
    const struct {
        const char* pszMade;  // made in the format its extension names, then renamed
        const char* pszNamed;
        const char* pszOutput;
    } cases[] = {
        {"png.png", "png.jpg", "png_small.jpg"},     {"tif.tif", "tif.jpg", "tif_small.jpg"},
        {"bmp.bmp", "bmp.gif", "bmp_small.jpg"},     {"jpeg.jpg", "jpeg", "jpeg_small.jpg"},
        {"jfif.jpg", "jfif.jfif", "jfif_small.jpg"}, {"space.jpg", "space.jpg ", "space_small.jpg"},
        {"webp.webp", "webp.png", "webp_small.jpg"},
    };
    std::vector<std::string> args = {"--output-dir", m_tmp / "out"};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        ASSERT_TRUE(MakePicture(In(c.pszMade), 80, 60, 24)) << c.pszMade;
        fs::rename(In(c.pszMade), In(c.pszNamed));
        args.push_back(In(c.pszNamed));
        expected.push_back(c.pszOutput);
    }
    const ProgramResult result = Run(args);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(m_tmp / "out"), expected);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t nStart = 0;
    for (size_t nEnd = text.find('\n'); nEnd != std::string::npos; nEnd = text.find('\n', nStart)) {
        lines.push_back(text.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return lines;
}

QJsonObject ParseObject(const std::string& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(line.data(), static_cast<qsizetype>(line.size())), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    EXPECT_TRUE(document.isObject()) << line;
    return document.object();
}

std::string Text(const QJsonObject& object, const char* pszKey) {
    return object.value(pszKey).toString().toStdString();
}

// With --json each picture is one object on standard output, in the order of the results
// (paths that gave none first), then the summary; a name with a line end and quotes survives.
TEST_F(CliScriptTest, JsonGivesOneObjectAPictureAndTheSummary) {
    const std::string odd = In("line\nend \"q\".jpg");
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    ASSERT_TRUE(MakePicture(odd, 80, 60, 24));
    WriteText(In("text.jpg"), "not a picture");
    const ProgramResult result = Run({"--json", "--jobs", "1", "--output-dir", m_tmp / "out",
                                      In("a.jpg"), odd, In("text.jpg"), In("gone.jpg")});
    EXPECT_EQ(result.nStatus, 1) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 5u) << result.out;

    const struct {
        std::string source, output, result, reason;
    } expected[] = {
        {In("gone.jpg"), "", "failed", "the file is missing"},
        {In("a.jpg"), Out("a_small.jpg"), "converted", ""},
        {odd, Out("line\nend \"q\"_small.jpg"), "converted", ""},
        {In("text.jpg"), Out("text_small.jpg"), "failed",
         "not a picture this program reads, or damaged"},
    };
    for (size_t n = 0; n < std::size(expected); ++n) {
        SCOPED_TRACE(lines[n]);
        const QJsonObject object = ParseObject(lines[n]);
        EXPECT_EQ(Text(object, "source"), expected[n].source);
        EXPECT_EQ(Text(object, "output"), expected[n].output);
        EXPECT_EQ(Text(object, "result"), expected[n].result);
        EXPECT_EQ(Text(object, "reason"), expected[n].reason);
        const bool bWritten = expected[n].result == "converted";
        EXPECT_EQ(object.value("bytes_in").toInteger(),
                  Exists(expected[n].source) ? fs::file_size(expected[n].source) : 0u);
        EXPECT_EQ(object.value("bytes_out").toInteger(),
                  bWritten ? fs::file_size(expected[n].output) : 0u);
        EXPECT_GE(object.value("milliseconds").toInteger(), 0);
    }
    const QJsonObject summary = ParseObject(lines[4]).value("summary").toObject();
    EXPECT_EQ(summary.value("converted").toInt(), 2);
    EXPECT_EQ(summary.value("renamed").toInt(), 0);
    EXPECT_EQ(summary.value("failed").toInt(), 2);
    EXPECT_EQ(summary.value("skipped").toInt(), 0);
}

// A "Same size" JPEG copy made by the lossless transform is told apart from one decoded and
// encoded, in its object, in the summary object and at the end of the summary line; its time is
// measured as every other picture's. The result lines stay "SOURCE -> OUTPUT".
TEST_F(CliScriptTest, ALosslessCopyIsToldApartAndTimed) {
    const auto turned = [this](const std::string& name, int32_t nWidth, int32_t nHeight) {
        const std::string plain = In("plain-" + name);
        EXPECT_TRUE(MakePicture(plain, nWidth, nHeight, 24));
        WriteText(In(name), WithSegment(ReadText(plain), kExifMarker, OrientationExif(6)));
        fs::remove(plain);
        return In(name);
    };
    // Whole blocks, and large enough to take some milliseconds; 50 x 40 would need trimming.
    const std::string whole = turned("whole.jpg", 2048, 1536);
    const std::string odd = turned("odd.jpg", 50, 40);
    const ProgramResult json = Run(
        {"--json", "--jobs", "1", "--mode", "same", "--output-dir", m_tmp / "json", whole, odd});
    EXPECT_EQ(json.nStatus, 0) << json.err;
    const std::vector<std::string> lines = Lines(json.out);
    ASSERT_EQ(lines.size(), 3u) << json.out;
    const struct {
        std::string source;
        bool bLossless;
    } expected[] = {{whole, true}, {odd, false}};
    for (size_t n = 0; n < std::size(expected); ++n) {
        SCOPED_TRACE(lines[n]);
        const QJsonObject object = ParseObject(lines[n]);
        EXPECT_EQ(Text(object, "source"), expected[n].source);
        EXPECT_EQ(Text(object, "result"), "converted");
        EXPECT_EQ(object.value("lossless").toBool(!expected[n].bLossless), expected[n].bLossless);
    }
    EXPECT_GE(ParseObject(lines[0]).value("milliseconds").toInteger(), 1);
    const QJsonObject summary = ParseObject(lines[2]).value("summary").toObject();
    EXPECT_EQ(summary.value("converted").toInt(), 2);
    EXPECT_EQ(summary.value("lossless").toInt(-1), 1);

    const ProgramResult text =
        Run({"--jobs", "1", "--mode", "same", "--output-dir", m_tmp / "text", whole, odd});
    EXPECT_EQ(text.out, whole + " -> " + m_tmp / "text/whole_small.jpg" + "\n" + odd + " -> " +
                            m_tmp / "text/odd_small.jpg" + "\n");
    EXPECT_NE(text.err.find("2 converted, 0 renamed, 0 failed, 1 lossless\n"), std::string::npos)
        << text.err;
}

// In text, results go to standard output one line each, a line end in a name escaped; failures
// and the summary to standard error.
TEST_F(CliScriptTest, ResultsOnStandardOutputFailuresOnStandardErrorNamesEscaped) {
    const std::string odd = In("two\nlines.jpg");
    ASSERT_TRUE(MakePicture(odd, 80, 60, 24));
    WriteText(In("text\t.jpg"), "not a picture");
    const ProgramResult result = Run({"--output-dir", m_tmp / "out", odd, In("text\t.jpg")});
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.out, In("two\\nlines.jpg") + " -> " + Out("two\\nlines_small.jpg") + "\n");
    EXPECT_NE(result.err.find("vistrel-convert: " + In("text\\t.jpg") + ": not a picture"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("1 converted, 0 renamed, 1 failed"), std::string::npos);
}

// A dry run reads each picture's headers: it tells the same failures, with the same status, as
// the run on the same damaged folder.
TEST_F(CliScriptTest, ADryRunTellsWhatTheRunWillMeet) {
    ASSERT_TRUE(MakePicture(In("good.jpg"), 80, 60, 24));
    ASSERT_TRUE(MakePicture(In("png.jpg"), 80, 60, 24));
    WriteText(In("text.jpg"), "not a picture");
    WriteText(In("empty.jpg"), "");
    const std::string jpeg = ReadText(In("good.jpg"));
    WriteText(In("headless.jpg"), jpeg.substr(0, 20));
    const std::vector<std::string> paths = {"--json", "--output-dir", m_tmp / "out", In("")};
    std::vector<std::string> dryArgs = paths;
    dryArgs.push_back("--dry-run");
    const ProgramResult dry = Run(dryArgs);
    EXPECT_TRUE(FolderNames(m_tmp / "out").empty());
    const ProgramResult run = Run(paths);
    EXPECT_EQ(dry.nStatus, 1) << dry.err;
    EXPECT_EQ(run.nStatus, 1) << run.err;
    std::map<std::string, std::string> dryResults;
    std::map<std::string, std::string> runResults;
    for (const std::string& line : Lines(dry.out))
        dryResults[Text(ParseObject(line), "source")] = Text(ParseObject(line), "result");
    for (const std::string& line : Lines(run.out)) {
        const QJsonObject object = ParseObject(line);
        if (object.contains("source")) runResults[Text(object, "source")] = Text(object, "result");
    }
    EXPECT_EQ(dryResults, runResults);
    EXPECT_EQ(runResults[In("text.jpg")], "failed");
    EXPECT_EQ(runResults[In("good.jpg")], "converted");
}

// Checks before any picture is read: a folder that is missing is made, with its parents; a dry
// run only says it would be; a settings file's bad value names the file, and its key when the
// value is no number.
TEST_F(CliScriptTest, TheOutputFolderAndTheSettingsAreReadiedFirst) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    const std::string made = m_tmp / "made/deeper";
    const ProgramResult dry = Run({"--dry-run", "--output-dir", made, In("a.jpg")});
    EXPECT_EQ(dry.nStatus, 0) << dry.err;
    EXPECT_EQ(dry.out, In("a.jpg") + " -> " + made + "/a_small.jpg\n");
    EXPECT_NE(dry.err.find("would make the output folder \"" + made + "\""), std::string::npos);
    EXPECT_FALSE(Exists(m_tmp / "made"));

    const ProgramResult result = Run({"--output-dir", made, In("a.jpg")});
    EXPECT_EQ(result.nStatus, 0) << result.err;
    EXPECT_NE(result.err.find("made the output folder \"" + made + "\""), std::string::npos);
    EXPECT_TRUE(Exists(made + "/a_small.jpg"));

    WriteText(m_settings, "[Options]\nWidth=5\nHeight=48\nAppendText=_small\n");
    const ProgramResult bad = Run({In("a.jpg")});
    EXPECT_EQ(bad.nStatus, 2);
    EXPECT_NE(bad.err.find("the settings file \"" + m_settings +
                           "\": The width of new picture is too small."),
              std::string::npos)
        << bad.err;
    EXPECT_EQ(Run({"--width", "64", "--dry-run", In("a.jpg")}).nStatus, 0);

    // A number key holding text would be read as 0 (quality 1, smooth off): named, unless the
    // command line gives the value instead.
    const struct {
        const char* pszLine;
        const char* pszKey;
        const char* pszOption;
    } notNumbers[] = {
        {"Quality=high", "Quality", "--quality=70"},
        {"Smooth=yes", "Smooth", "--smooth"},
        {"SizeMode=fit", "SizeMode", "--mode=fit"},
    };
    for (const auto& c : notNumbers) {
        SCOPED_TRACE(c.pszLine);
        WriteText(m_settings, std::string("[Options]\nWidth=64\nHeight=48\n") + c.pszLine + "\n");
        const ProgramResult refused = Run({"--dry-run", In("a.jpg")});
        EXPECT_EQ(refused.nStatus, 2);
        EXPECT_NE(refused.err.find("the settings file \"" + m_settings + "\": " + c.pszKey +
                                   " is not a whole number"),
                  std::string::npos)
            << refused.err;
        EXPECT_EQ(Run({c.pszOption, "--dry-run", In("a.jpg")}).nStatus, 0);
    }
}

// Standard output that takes nothing (a full disk) ends the run with status 1, also for
// --help and --version.
TEST_F(CliScriptTest, AFailedWriteToStandardOutputIsStatusOne) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    fs::create_directory(m_tmp / "full");
    fs::create_symlink("/dev/full", m_tmp / "full/stdout.txt");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"},
          {"--version"},
          {"--settings", m_settings, "--output-dir", m_tmp / "out", In("a.jpg")}}) {
        SCOPED_TRACE(args.front());
        const ProgramRun run = StartProgram(m_program, args, {}, m_tmp / "full");
        int nStatus = 0;
        ASSERT_EQ(waitpid(run.pid, &nStatus, 0), run.pid);
        EXPECT_TRUE(WIFEXITED(nStatus));
        EXPECT_EQ(WEXITSTATUS(nStatus), 1);
        EXPECT_NE(ReadText(run.errPath).find("standard output cannot be written"),
                  std::string::npos);
    }
}

}  // namespace
