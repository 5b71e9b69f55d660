/*
 * Checks how command-line arguments become a LaunchRequest, how that request travels as bytes, and
 * which socket path a user and display get. Arguments are parsed against a given working folder
 * into a page and absolute paths, or into an error text. EncodeLaunchRequest writes a decimal
 * length line followed by NUL-ended fields, and a LaunchMessageReader takes those bytes in pieces,
 * going from NeedMore to Done or Bad. The request is read once the state is Done, while Bad is
 * final. Tables drive the parser, refusal and socket tests, so a new case there is a new row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/InstanceName.h"
#include "window/LaunchRequest.h"

namespace {

using Strings = std::vector<std::string>;

struct ArgumentsCase {
    const char* pszName;
    Strings args;
    LaunchPage page;
    Strings paths;
    bool bHelp;
    bool bVersion;
    const char* pszError;  // empty for none
};

class LaunchArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

// The working folder is passed in, so the expected paths do not depend on where the tests run.
TEST_P(LaunchArgumentsTest, GiveThePageThePathsMadeAbsoluteOrTheProblem) {
    const ArgumentsCase& c = GetParam();
    const LaunchArguments parsed = ParseLaunchArguments(c.args, "/home/u/Pictures");
    EXPECT_EQ(parsed.error, c.pszError);
    // After an error the rest of the row is not compared: the kOne and {} in OneWithTwoFiles are
    // never checked.
    if (!parsed.error.empty()) return;
    EXPECT_EQ(parsed.request.page, c.page);
    EXPECT_EQ(parsed.request.paths, c.paths);
    EXPECT_EQ(parsed.bHelp, c.bHelp);
    EXPECT_EQ(parsed.bVersion, c.bVersion);
}

constexpr auto kBatch = LaunchPage::Batch;
constexpr auto kOne = LaunchPage::OnePicture;

// Relative paths are joined to the working folder but not tidied, so "./c.gif" keeps its "./". A
// lone "-" counts as a file name, and "--" is dropped itself while turning what follows into
// files, even "--one". The place of --one among the arguments does not matter; without a file it
// is accepted with no paths, with two it is an error. Help leaves the paths in the request.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchArgumentsTest,
    testing::Values(
        ArgumentsCase{"None", {}, kBatch, {}, false, false, ""},
        ArgumentsCase{"FilesAndFolders",
                      {"/abs/a.jpg", "b.png", "sub/dir", "./c.gif", "-"},
                      kBatch,
                      {"/abs/a.jpg", "/home/u/Pictures/b.png", "/home/u/Pictures/sub/dir",
                       "/home/u/Pictures/./c.gif", "/home/u/Pictures/-"},
                      false,
                      false,
                      ""},
        ArgumentsCase{
            "One", {"--one", "a.jpg"}, kOne, {"/home/u/Pictures/a.jpg"}, false, false, ""},
        ArgumentsCase{"OneAfterItsFile",
                      {"a.jpg", "--one"},
                      kOne,
                      {"/home/u/Pictures/a.jpg"},
                      false,
                      false,
                      ""},
        ArgumentsCase{"DashesEndTheOptions",
                      {"--", "--one", "-x"},
                      kBatch,
                      {"/home/u/Pictures/--one", "/home/u/Pictures/-x"},
                      false,
                      false,
                      ""},
        ArgumentsCase{"Help", {"--help"}, kBatch, {}, true, false, ""},
        ArgumentsCase{
            "ShortHelp", {"-h", "a.jpg"}, kBatch, {"/home/u/Pictures/a.jpg"}, true, false, ""},
        ArgumentsCase{"Version", {"--version"}, kBatch, {}, false, true, ""},
        ArgumentsCase{"OneWithoutAFile", {"--one"}, kOne, {}, false, false, ""},
        ArgumentsCase{"OneWithTwoFiles",
                      {"--one", "a.jpg", "b.jpg"},
                      kOne,
                      {},
                      false,
                      false,
                      "--one takes one picture file"},
        ArgumentsCase{
            "UnknownOption", {"a.jpg", "--two"}, kBatch, {}, false, false, "unknown option --two"},
        ArgumentsCase{
            "EmptyArgument", {""}, kBatch, {}, false, false, "an empty argument names no file"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) {
        // GoogleTest makes this part of the test's name, so a row's name must be unique and hold
        // just letters, digits and underscores.
        return std::string(info.param.pszName);
    });

TEST(LaunchArgumentsTest, AWorkingFolderWithATrailingSlashGivesOneSlash) {
    EXPECT_EQ(ParseLaunchArguments({"a.jpg"}, "/").request.paths, Strings{"/a.jpg"});
}

// Goes by the string's size, not by a terminator, because messages hold NUL bytes between their
// fields.
LaunchMessageReader::State FeedAll(LaunchMessageReader& reader, const std::string& bytes) {
    return reader.Feed(bytes.data(), bytes.size());
}

TEST(LaunchMessageTest, ARequestComesBackWholeInPiecesOfAnySize) {
    // The second request has a line end and non-ASCII bytes in a path: the line end that closes
    // the length line must not be confused with one inside a path.
    const LaunchRequest requests[] = {
        {LaunchPage::Batch, {}},
        {LaunchPage::Batch, {"/a b.jpg", "/line\nend/\xC3\xA9t\xC3\xA9.png", "/x/y"}},
        {LaunchPage::OnePicture, {"/p.heic"}},
        {LaunchPage::OnePicture, {}},
    };
    for (const LaunchRequest& request : requests) {
        const std::string message = EncodeLaunchRequest(request);
        // Pieces of one byte split even the length line, three bytes cut across fields, and the
        // last size hands over the whole message at once.
        for (const size_t nPiece : {size_t{1}, size_t{3}, message.size()}) {
            SCOPED_TRACE(nPiece);
            LaunchMessageReader reader;
            LaunchMessageReader::State state = LaunchMessageReader::State::NeedMore;
            for (size_t n = 0; n < message.size(); n += nPiece) {
                // Checked before each piece, so a reader that reports Done while bytes are still
                // to come fails here.
                EXPECT_EQ(state, LaunchMessageReader::State::NeedMore);
                state = reader.Feed(message.data() + n, std::min(nPiece, message.size() - n));
            }
            ASSERT_EQ(state, LaunchMessageReader::State::Done);
            EXPECT_EQ(reader.Request(), request);
        }
    }
}

TEST(LaunchMessageTest, TheLengthLineCountsTheBytesAfterIt) {
    const std::string message = EncodeLaunchRequest({LaunchPage::OnePicture, {"/a"}});
    // The explicit 25 keeps the NULs, at the first of which the literal would otherwise end. The
    // mark takes 14 + 1 bytes, "one" 3 + 1 and "/a" 2 + 1, together 22; the length line "22\n"
    // adds the other 3 and does not count itself.
    EXPECT_EQ(message, std::string("22\nvistrel-open-1\0one\0/a\0", 25));
}

struct BadMessageCase {
    const char* pszName;
    std::string bytes;
};

class BadMessageTest : public testing::TestWithParam<BadMessageCase> {};

TEST_P(BadMessageTest, IsRefusedAndStaysRefused) {
    LaunchMessageReader reader;
    EXPECT_EQ(FeedAll(reader, GetParam().bytes), LaunchMessageReader::State::Bad);
    const std::string good = EncodeLaunchRequest({});
    // A valid message after the bad one must not revive the reader; a new message needs a new
    // reader.
    EXPECT_EQ(FeedAll(reader, good), LaunchMessageReader::State::Bad);
}

// Gives a body its correct length line, so that a refusal is due to the body's content and not to
// the framing.
std::string Framed(const std::string& body) {
    return std::to_string(body.size()) + "\n" + body;
}

using namespace std::string_literals;

// The first five rows break the framing; LongerThanAllowed is refused on its length line alone,
// before any body arrives, and LengthLineNeverEnds after ten digits without a line end. The rest
// have a correct length and a wrong body. Their literals need the s suffix: without it the text
// would end at its first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMessageTest,
    testing::Values(BadMessageCase{"NoDigits", "x\n"}, BadMessageCase{"SignedLength", "-1\n"},
                    BadMessageCase{"LongerThanAllowed",
                                   std::to_string(kMaxLaunchMessage + 1) + "\n"},
                    BadMessageCase{"LengthLineNeverEnds", "1234567890"},
                    BadMessageCase{"MoreThanTheLength", "2\nabc"},
                    BadMessageCase{"WrongMark", Framed("vistrel-open-2\0batch\0"s)},
                    BadMessageCase{"UnknownPage", Framed("vistrel-open-1\0many\0"s)},
                    BadMessageCase{"NoPage", Framed("vistrel-open-1\0"s)},
                    BadMessageCase{"RelativePath", Framed("vistrel-open-1\0batch\0a.jpg\0"s)},
                    BadMessageCase{"EmptyPath", Framed("vistrel-open-1\0batch\0\0"s)},
                    BadMessageCase{"LastPathUnended", Framed("vistrel-open-1\0batch\0/a"s)},
                    BadMessageCase{"OnePageWithTwo", Framed("vistrel-open-1\0one\0/a\0/b\0"s)}),
    [](const testing::TestParamInfo<BadMessageCase>& info) {
        return std::string(info.param.pszName);
    });

struct SocketCase {
    const char* pszName;
    uid_t uid;
    const char* pszRuntime;
    const char* pszDisplay;
    const char* pszPath;
};

class InstanceSocketTest : public testing::TestWithParam<SocketCase> {};

// The user's number appears in the name just when the socket falls back to /tmp, which users
// share; an empty or relative runtime folder leads there. In the display, ":", "/" and spaces
// become "_" while "." and "-" stay, so "host:10.0/x y" gives "host_10.0_x_y" and cannot add a
// folder to the path. An empty display gives "nodisplay".
TEST_P(InstanceSocketTest, IsOnePerUserAndDisplay) {
    const SocketCase& c = GetParam();
    EXPECT_EQ(InstanceSocketPath(c.uid, c.pszRuntime, c.pszDisplay), c.pszPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceSocketTest,
    testing::Values(SocketCase{"RuntimeFolder", 1000, "/run/user/1000", ":0",
                               "/run/user/1000/vistrel-_0.socket"},
                    SocketCase{"RuntimeFolderWithSlash", 1000, "/run/user/1000/", "wayland-0",
                               "/run/user/1000/vistrel-wayland-0.socket"},
                    SocketCase{"OddDisplayBytes", 1000, "/r", "host:10.0/x y",
                               "/r/vistrel-host_10.0_x_y.socket"},
                    SocketCase{"NoRuntimeFolder", 1000, "", ":1", "/tmp/vistrel-1000-_1.socket"},
                    SocketCase{"RelativeRuntimeFolder", 0, "run", ":1", "/tmp/vistrel-0-_1.socket"},
                    SocketCase{"NoDisplay", 7, "", "", "/tmp/vistrel-7-nodisplay.socket"}),
    [](const testing::TestParamInfo<SocketCase>& info) { return std::string(info.param.pszName); });

}  // namespace
