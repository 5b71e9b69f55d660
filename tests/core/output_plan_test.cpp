// The batch run's output names: clashes numbered in list order, listed pictures never written
// over, whatever spelling or link leads to them, unless they are earlier copies of listed
// pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "batch/BatchSize.h"
#include "naming/ExistingFiles.h"
#include "naming/OutputPlan.h"

namespace {

// Paths in a case are relative to the test's folder; "" as an expected output means that no
// name could be made.
struct PlanCase {
    const char* pszCase;
    std::vector<PlanRow> rows;  // every source is created as a file unless its name has "gone"
    const char* pszOutputPath;  // relative; null for beside the source
    const char* pszAppend;
    std::vector<std::string> expected;  // one per row
    std::vector<bool> renamed;
    std::function<void(const TempFolder&)> prepare = nullptr;
    std::vector<std::string> copyOf = {};  // per row when any is a copy: the original, or ""
};

// When no output path is given, the zeroed settings keep it empty, which means beside the source.
ConvertSettings Settings(const TempFolder& folder, const PlanCase& c) {
    ConvertSettings s{};
    std::snprintf(s.AppendText, sizeof s.AppendText, "%s", c.pszAppend);
    if (c.pszOutputPath)
        std::snprintf(s.OutputPath, sizeof s.OutputPath, "%s", (folder / c.pszOutputPath).c_str());
    return s;
}

// Puts each source under the test's folder and keeps the list order and the check marks, on which
// the numbering depends.
std::vector<PlanRow> InFolder(const TempFolder& folder, const std::vector<PlanRow>& rows) {
    std::vector<PlanRow> placed;
    for (const PlanRow& row : rows) placed.push_back({folder / row.source, row.bChecked});
    return placed;
}

// The result of mkdir is ignored, so a folder that is already there does no harm: the test makes
// d1 and d2 for every case, and one case asks for them again.
void MakeFolders(const TempFolder& folder, const std::vector<const char*>& names) {
    for (const char* pszName : names) mkdir((folder / pszName).c_str(), 0755);
}

const PlanCase kCases[] = {
    {"three types of one stem",
     {{"a.png", true}, {"a.jpg", true}, {"a.bmp", true}},
     nullptr,
     "_small",
     {"a_small.jpg", "a_small-2.jpg", "a_small-3.jpg"},
     {false, true, true}},
    {"one name in two folders, one output folder",
     {{"d1/IMG_0001.jpg", true}, {"d2/IMG_0001.jpg", true}},
     "out",
     "_small",
     {"out/IMG_0001_small.jpg", "out/IMG_0001_small-2.jpg"},
     {false, true},
     [](const TempFolder& f) {
         MakeFolders(f, {"d1", "d2", "out"});
     }},
    {"a listed earlier copy is skipped and replaced",
     {{"b.jpg", true}, {"b_small.jpg", true}},
     nullptr,
     "_small",
     {"b_small.jpg", ""},
     {false, false},
     nullptr,
     {"", "b.jpg"}},
    {"an unchecked earlier copy too",
     {{"b.jpg", true}, {"b_small.jpg", false}},
     nullptr,
     "_small",
     {"b_small.jpg", ""},
     {false, false},
     nullptr,
     {"", "b.jpg"}},
    {"earlier copies under numbered names, listed before their originals",
     {{"a_small-2.jpg", true}, {"a_small.jpg", true}, {"a.jpg", true}, {"a.png", true}},
     nullptr,
     "_small",
     {"", "", "a_small.jpg", "a_small-2.jpg"},
     {false, false, false, true},
     nullptr,
     {"a.png", "a.jpg", "", ""}},
    {"a name like a copy's that no plan reaches is a picture",
     {{"b.jpg", true}, {"b_small-7.jpg", true}, {"b_small-02.jpg", true}},
     nullptr,
     "_small",
     {"b_small.jpg", "b_small-7_small.jpg", "b_small-02_small.jpg"},
     {false, false, false}},
    {"a copy's name in another folder is a picture",
     {{"b.jpg", true}, {"d1/b_small.jpg", true}},
     nullptr,
     "_small",
     {"b_small.jpg", "d1/b_small_small.jpg"},
     {false, false}},
    {"without an append text no file is taken for a copy",
     {{"e.png", true}, {"e.jpg", true}},
     nullptr,
     "",
     {"e-2.jpg", "e-3.jpg"},
     {true, true}},
    {"unchecked rows are named after all checked ones",
     {{"a.png", false}, {"a.jpg", true}},
     nullptr,
     "_small",
     {"a_small-2.jpg", "a_small.jpg"},
     {true, false}},
    {"an existing file that is not listed is replaced",
     {{"c.jpg", true}},
     nullptr,
     "_small",
     {"c_small.jpg"},
     {false},
     [](const TempFolder& f) { WriteText(f / "c_small.jpg", "an earlier run's output"); }},
    {"an empty append text never names the source",
     {{"x.jpg", true}},
     nullptr,
     "",
     {"x-2.jpg"},
     {true}},
    {"the source folder written with a dot", {{"x.jpg", true}}, ".", "", {"./x-2.jpg"}, {true}},
    {"the source folder reached through ..",
     {{"x.jpg", true}},
     "sub/..",
     "",
     {"sub/../x-2.jpg"},
     {true},
     [](const TempFolder& f) { MakeFolders(f, {"sub"}); }},
    {"the source folder reached through a symbolic link",
     {{"x.jpg", true}},
     "link",
     "",
     {"link/x-2.jpg"},
     {true},
     [](const TempFolder& f) { symlink(f.Path().c_str(), (f / "link").c_str()); }},
    {"an output name that links to a listed picture",
     {{"p.jpg", true}, {"q.jpg", false}},
     "out",
     "_small",
     {"out/p_small-2.jpg", "out/q_small.jpg"},
     {true, false},
     [](const TempFolder& f) {
         MakeFolders(f, {"out"});
         // The wanted name out/p_small.jpg leads to the listed q.jpg, so writing to it would
         // overwrite that picture although the two paths differ as text.
         symlink((f / "q.jpg").c_str(), (f / "out/p_small.jpg").c_str());
     }},
    {"a hard link to a listed picture",
     {{"p.jpg", true}, {"q.jpg", false}},
     "out",
     "_small",
     {"out/p_small-2.jpg", "out/q_small.jpg"},
     {true, false},
     [](const TempFolder& f) {
         MakeFolders(f, {"out"});
         // A hard link has no target path to resolve, so comparing resolved paths would miss it.
         // Only the identity of the file, such as its device and inode numbers, shows that both
         // names are q.jpg.
         link((f / "q.jpg").c_str(), (f / "out/p_small.jpg").c_str());
     }},
    {"a folder in the way",
     {{"f.jpg", true}},
     nullptr,
     "_small",
     {"f_small-2.jpg"},
     {true},
     [](const TempFolder& f) { MakeFolders(f, {"f_small.jpg"}); }},
    {"a missing listed picture still takes its name",
     {{"gone.jpg", true}, {"sub/gone.jpg", true}},
     "sub",
     "",
     {"sub/gone-2.jpg", "sub/gone-3.jpg"},
     {true, true},
     [](const TempFolder& f) { MakeFolders(f, {"sub"}); }},
    {"a missing output folder",
     {{"m.jpg", true}, {"m.png", true}},
     "none",
     "_small",
     {"none/m_small.jpg", "none/m_small-2.jpg"},
     {false, true}},
    {"an append text with a separator makes no name",
     {{"s.jpg", true}},
     nullptr,
     "/x",
     {""},
     {false}},
};

// A case's name for the test's: the letters and digits of its description.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.pszCase; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// GoogleTest calls this to show the case in its messages, in place of a dump of the struct's
// bytes. It is found through the argument's type, so it has to stay in the namespace of PlanCase.
void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.pszCase;
}

class OutputPlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(OutputPlanTest, SettlesEveryNameInListOrder) {
    const PlanCase& c = GetParam();
    TempFolder folder;
    MakeFolders(folder, {"d1", "d2"});
    for (const PlanRow& row : c.rows) {
        if (row.source.find("gone") == std::string::npos) WriteText(folder / row.source, "p");
    }
    if (c.prepare) c.prepare(folder);
    const ConvertSettings settings = Settings(folder, c);
    const OutputPlan plan(InFolder(folder, c.rows), settings);
    ASSERT_EQ(c.rows.size(), plan.Count());
    for (size_t n = 0; n < c.rows.size(); ++n) {
        const std::string expected = c.expected[n].empty() ? "" : folder / c.expected[n];
        EXPECT_EQ(expected, plan.At(n).output) << "row " << n;
        EXPECT_EQ(c.renamed[n], plan.At(n).bRenamed) << "row " << n;
        const std::string copyOf =
            c.copyOf.empty() || c.copyOf[n].empty() ? "" : folder / c.copyOf[n];
        EXPECT_EQ(copyOf, plan.At(n).copyOf) << "row " << n;
        EXPECT_EQ(expected.empty() && copyOf.empty(), plan.At(n).failure != ConvertFailure::None)
            << "row " << n;
    }

    // The same list planned again, after its outputs were written, gets the same names.
    for (size_t n = 0; n < c.rows.size(); ++n) {
        if (!plan.At(n).output.empty()) WriteText(plan.At(n).output, "output");
    }
    const OutputPlan again(InFolder(folder, c.rows), settings);
    for (size_t n = 0; n < c.rows.size(); ++n)
        EXPECT_EQ(plan.At(n).output, again.At(n).output) << "again, row " << n;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputPlanTest, testing::ValuesIn(kCases), CaseName<PlanCase>);

// A job run again on a folder that now holds its copies: every file of the folder listed, the
// copies among them. The files after each run are those after the first.
TEST(OutputPlanRepeatTest, TheSameJobRunThreeTimesGivesTheSameFiles) {
    TempFolder folder;
    for (const char* pszName : {"a.jpg", "a.png", "b.jpg"}) WriteText(folder / pszName, "p");
    ConvertSettings settings{};
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");
    std::vector<std::vector<std::string>> afterEachRun;
    for (int nRun = 0; nRun < 3; ++nRun) {
        std::vector<PlanRow> rows;
        for (const std::string& name : FolderNames(folder.Path()))
            rows.push_back({folder / name, true});
        const OutputPlan plan(rows, settings);
        for (size_t n = 0; n < plan.Count(); ++n) {
            if (!plan.At(n).output.empty()) WriteText(plan.At(n).output, "output");
        }
        afterEachRun.push_back(FolderNames(folder.Path()));
    }
    const std::vector<std::string> expected = {"a.jpg",       "a.png", "a_small-2.jpg",
                                               "a_small.jpg", "b.jpg", "b_small.jpg"};
    for (const std::vector<std::string>& names : afterEachRun) EXPECT_EQ(expected, names);
}

// Linux's limits: 255 bytes a file name, 4095 a path.
TEST(OutputPlanLengthTest, NamesAtTheLimitsAreMadeAndLongerOnesRefused) {
    TempFolder folder;
    const std::string prefix = folder.Path() + "/";
    // A stem that makes "<stem>_s.jpg" exactly 255 bytes.
    const size_t nStem = 255 - std::string("_s.jpg").size();
    const std::string exact = prefix + std::string(nStem, 'e') + ".png";
    const std::string over = prefix + std::string(nStem + 1, 'o') + ".png";
    // Fits alone, but its numbered name ("-2") does not.
    const std::string clash = prefix + std::string(nStem, 'e') + ".bmp";
    ConvertSettings settings{};
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_s");
    const OutputPlan plan({{exact, true}, {over, true}, {clash, true}}, settings);
    EXPECT_EQ(prefix.size() + 255, plan.At(0).output.size());
    EXPECT_EQ(ConvertFailure::None, plan.At(0).failure);
    EXPECT_EQ(ConvertFailure::NameTooLong, plan.At(1).failure);
    EXPECT_EQ("", plan.At(1).output);
    EXPECT_EQ(ConvertFailure::NameTooLong, plan.At(2).failure);

    // An output folder whose path makes "<folder>/a_s.jpg" exactly 4095 bytes, and one byte more.
    std::string deep = prefix;
    while (deep.size() + 250 < 4095 - std::string("/a_s.jpg").size())
        deep += std::string(249, 'd') + "/";
    const size_t nLast = 4095 - std::string("/a_s.jpg").size() - deep.size();
    for (const size_t nExtra : {size_t{0}, size_t{1}}) {
        std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s",
                      (deep + std::string(nLast + nExtra, 'f')).c_str());
        const OutputPlan deepPlan({{prefix + "a.jpg", true}}, settings);
        EXPECT_EQ(nExtra == 0 ? size_t{4095} : size_t{0}, deepPlan.At(0).output.size()) << nExtra;
    }
}

// The three answers to a copy's name that a file holds, against real files: two pictures of one
// stem (a clash within the run, numbered in every mode), one whose name an unlisted file holds,
// and one whose earlier copy is listed. Expected per row: the output ("" for none), renamed,
// skipped for an existing file, and the original when the row is a copy.
struct ExistingCase {
    ExistingFilesMode mode;
    std::vector<std::string> outputs;
    std::vector<bool> renamed;
    std::vector<bool> exists;
    std::vector<std::string> copyOf;
};

class OutputPlanExistingTest : public testing::TestWithParam<ExistingCase> {};

TEST_P(OutputPlanExistingTest, ReplacesNumbersOrSkipsAndNeverTakesASource) {
    const ExistingCase& c = GetParam();
    TempFolder folder;
    for (const char* pszName : {"a.jpg", "a.png", "b.jpg", "c.jpg", "c_small.jpg"})
        WriteText(folder / pszName, "picture");
    WriteText(folder / "a_small.jpg", "unlisted");
    WriteText(folder / "b_small.jpg", "unlisted");
    ConvertSettings settings{};
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");
    settings.ExistingFiles = static_cast<int32_t>(c.mode);
    const OutputPlan plan(InFolder(folder, {{"a.jpg", true},
                                            {"a.png", true},
                                            {"b.jpg", true},
                                            {"c.jpg", true},
                                            {"c_small.jpg", true}}),
                          settings);
    ASSERT_EQ(plan.Count(), 5u);
    for (size_t n = 0; n < plan.Count(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(plan.At(n).output, c.outputs[n].empty() ? "" : folder / c.outputs[n]);
        EXPECT_EQ(plan.At(n).bRenamed, c.renamed[n]);
        EXPECT_EQ(plan.At(n).bExists, c.exists[n]);
        EXPECT_EQ(plan.At(n).copyOf, c.copyOf[n].empty() ? "" : folder / c.copyOf[n]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OutputPlanExistingTest,
    testing::Values(ExistingCase{ExistingFilesMode::Replace,
                                 {"a_small.jpg", "a_small-2.jpg", "b_small.jpg", "c_small.jpg", ""},
                                 {false, true, false, false, false},
                                 {false, false, false, false, false},
                                 {"", "", "", "", "c.jpg"}},
                    ExistingCase{
                        ExistingFilesMode::Number,
                        {"a_small-2.jpg", "a_small-3.jpg", "b_small-2.jpg", "c_small-2.jpg", ""},
                        {true, true, true, true, false},
                        {false, false, false, false, false},
                        {"", "", "", "", "c.jpg"}},
                    ExistingCase{ExistingFilesMode::Skip,
                                 {"a_small.jpg", "a_small-2.jpg", "b_small.jpg", "c_small.jpg", ""},
                                 {false, true, false, false, false},
                                 {true, false, true, true, false},
                                 {"", "", "", "", "c.jpg"}}),
    [](const testing::TestParamInfo<ExistingCase>& info) {
        return std::to_string(static_cast<int>(info.param.mode));
    });

// A job run again on a folder that holds its copies, every file listed: with "Skip the picture"
// nothing is written after the first run; with "Keep both" each run adds one numbered copy of
// each picture and never converts a copy.
TEST(OutputPlanRepeatTest, SkipWritesNothingAgainAndNumberAddsOneCopyARun) {
    for (const ExistingFilesMode mode : {ExistingFilesMode::Skip, ExistingFilesMode::Number}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TempFolder folder;
        for (const char* pszName : {"a.jpg", "b.jpg"}) WriteText(folder / pszName, "p");
        ConvertSettings settings{};
        std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");
        settings.ExistingFiles = static_cast<int32_t>(mode);
        std::vector<size_t> written;
        for (int nRun = 0; nRun < 3; ++nRun) {
            std::vector<PlanRow> rows;
            for (const std::string& name : FolderNames(folder.Path()))
                rows.push_back({folder / name, true});
            const OutputPlan plan(rows, settings);
            size_t nWritten = 0;
            for (size_t n = 0; n < plan.Count(); ++n) {
                if (plan.At(n).output.empty() || plan.At(n).bExists) continue;
                EXPECT_FALSE(Exists(plan.At(n).output)) << plan.At(n).output;
                WriteText(plan.At(n).output, "output");
                ++nWritten;
            }
            written.push_back(nWritten);
        }
        const std::vector<size_t> expected = mode == ExistingFilesMode::Skip
                                                 ? std::vector<size_t>{2, 0, 0}
                                                 : std::vector<size_t>{2, 2, 2};
        EXPECT_EQ(written, expected);
        EXPECT_EQ(FolderNames(folder.Path()).size(), 2 + expected[0] + expected[1] + expected[2]);
    }
}

// The folder tree under the output folder: rows are {source, root folder ("" when added by
// itself)}; expected outputs are relative to the test's folder.
struct TreeCase {
    const char* pszCase;
    std::vector<std::pair<std::string, std::string>> rows;
    bool bKeepTree;
    const char* pszOutputPath;  // relative; null for beside the source
    std::vector<std::string> expected;
};

const TreeCase kTreeCases[] = {
    {"nested folders keep their places",
     {{"in/a.jpg", "in"}, {"in/2024/b.jpg", "in"}, {"in/2024/may/c.jpg", "in"}},
     true,
     "out",
     {"out/a_small.jpg", "out/2024/b_small.jpg", "out/2024/may/c_small.jpg"}},
    {"two added folders with the same relative path clash and are numbered",
     {{"in/2024/b.jpg", "in"}, {"other/2024/b.jpg", "other"}, {"in/2024/b.png", "in"}},
     true,
     "out",
     {"out/2024/b_small.jpg", "out/2024/b_small-2.jpg", "out/2024/b_small-3.jpg"}},
    {"pictures added one by one go to the output folder itself",
     {{"in/2024/b.jpg", ""}, {"in/a.jpg", "in"}},
     true,
     "out",
     {"out/b_small.jpg", "out/a_small.jpg"}},
    {"a root given with its slash",
     {{"in/2024/b.jpg", "in/"}},
     true,
     "out",
     {"out/2024/b_small.jpg"}},
    {"without the setting every copy goes to the output folder",
     {{"in/2024/b.jpg", "in"}, {"other/2024/b.jpg", "other"}},
     false,
     "out",
     {"out/b_small.jpg", "out/b_small-2.jpg"}},
    {"without an output folder the copies stay beside their sources",
     {{"in/2024/b.jpg", "in"}, {"in/a.jpg", "in"}},
     true,
     nullptr,
     {"in/2024/b_small.jpg", "in/a_small.jpg"}},
};

class OutputPlanTreeTest : public testing::TestWithParam<TreeCase> {};

TEST_P(OutputPlanTreeTest, AnAddedFoldersTreeIsKeptUnderTheOutputFolder) {
    const TreeCase& c = GetParam();
    TempFolder folder;
    std::vector<PlanRow> rows;
    for (const auto& [source, root] : c.rows) {
        std::filesystem::create_directories(std::filesystem::path(folder / source).parent_path());
        WriteText(folder / source, "p");
        const std::string rootPath = root.empty() ? "" : folder / root;
        const size_t nRoot =
            rootPath.empty() ? 0 : rootPath.size() + (rootPath.back() == '/' ? 0 : 1);
        rows.push_back({folder / source, true, nRoot});
    }
    ConvertSettings settings{};
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");
    if (c.pszOutputPath)
        std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s",
                      (folder / c.pszOutputPath).c_str());
    settings.KeepFolderTree = c.bKeepTree;
    const OutputPlan plan(rows, settings);
    ASSERT_EQ(plan.Count(), c.expected.size());
    for (size_t n = 0; n < plan.Count(); ++n)
        EXPECT_EQ(plan.At(n).output, folder / c.expected[n]) << "row " << n;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputPlanTreeTest, testing::ValuesIn(kTreeCases),
                         CaseName<TreeCase>);

// Patterns through the planner: rows are {source, checked, root ("" when added by itself), year
// the photo was taken}; every picture is 4000 x 3000 and taken with a "Pixel 7". Outputs are
// relative to the test's folder; "" for none.
struct PatternRow {
    const char* pszSource;
    bool bChecked;
    const char* pszRoot;
    int32_t nYear;
};

struct PatternPlanCase {
    const char* pszCase;
    const char* pszPattern;
    std::vector<PatternRow> rows;
    bool bKeepTree;
    const char* pszOutputPath;  // relative; null for beside the source
    std::vector<std::string> expected;
    std::vector<bool> renamed;
};

const PatternPlanCase kPatternCases[] = {
    {"dated folders within the kept tree",
     "{date:%Y}/{name}_{n:4}",
     {{"in/a.jpg", true, "in", 2021}, {"in/sub/b.jpg", true, "in", 2022}},
     true,
     "out",
     {"out/2021/a_0001.jpg", "out/sub/2022/b_0002.jpg"},
     {false, false}},
    {"names that clash after expansion are numbered",
     "{date:%Y}",
     {{"in/a.jpg", true, "", 2021}, {"in/b.jpg", true, "", 2021}, {"in/c.jpg", true, "", 2020}},
     false,
     "out",
     {"out/2021.jpg", "out/2021-2.jpg", "out/2020.jpg"},
     {false, true, false}},
    {"the counter runs through the checked rows first",
     "{n:2}",
     {{"in/a.jpg", false, "", 2021}, {"in/b.jpg", true, "", 2021}, {"in/c.jpg", true, "", 2021}},
     false,
     "out",
     {"out/03.jpg", "out/01.jpg", "out/02.jpg"},
     {false, false, false}},
    {"subfolders beside the source without an output folder",
     "{date:%Y}/{name}{append}",
     {{"in/a.jpg", true, "in", 2021}},
     true,
     nullptr,
     {"in/2021/a_small.jpg"},
     {false}},
    {"the copy's size and the camera",
     "{camera} {width}x{height}",
     {{"in/a.jpg", true, "", 2021}},
     false,
     "out",
     {"out/Pixel 7 640x480.jpg"},
     {false}},
    {"a listed picture named like another's copy is a picture, not a copy",
     "{name}_x",
     {{"in/a.jpg", true, "", 2021}, {"in/a_x.jpg", true, "", 2021}},
     false,
     nullptr,
     {"in/a_x-2.jpg", "in/a_x_x.jpg"},
     {true, false}},
    {"a pattern a settings file spoilt makes no name",
     "{nme}",
     {{"in/a.jpg", true, "", 2021}},
     false,
     "out",
     {""},
     {false}},
};

class OutputPlanPatternTest : public testing::TestWithParam<PatternPlanCase> {};

TEST_P(OutputPlanPatternTest, ThePatternNamesEveryRow) {
    const PatternPlanCase& c = GetParam();
    TempFolder folder;
    std::vector<PlanRow> rows;
    for (const PatternRow& row : c.rows) {
        const std::string source = folder / row.pszSource;
        std::filesystem::create_directories(std::filesystem::path(source).parent_path());
        WriteText(source, "p");
        const std::string root = *row.pszRoot ? folder / row.pszRoot : "";
        auto pFacts = std::make_shared<const PictureFacts>(
            PictureFacts{4000, 3000, {row.nYear, 5, 6, 7, 8, 9}, "Pixel 7"});
        rows.push_back({source, row.bChecked, root.empty() ? 0 : root.size() + 1, pFacts});
    }
    ConvertSettings settings{};
    settings.Width = 640;
    settings.Height = 480;
    settings.SizeMode = static_cast<int32_t>(BatchSizeMode::Fit);
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");
    std::snprintf(settings.NameTemplate, sizeof settings.NameTemplate, "%s", c.pszPattern);
    if (c.pszOutputPath)
        std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s",
                      (folder / c.pszOutputPath).c_str());
    settings.KeepFolderTree = c.bKeepTree;
    const OutputPlan plan(rows, settings);
    ASSERT_EQ(plan.Count(), c.expected.size());
    for (size_t n = 0; n < plan.Count(); ++n) {
        EXPECT_EQ(plan.At(n).output, c.expected[n].empty() ? "" : folder / c.expected[n])
            << "row " << n;
        EXPECT_EQ(plan.At(n).bRenamed, c.renamed[n]) << "row " << n;
        EXPECT_EQ(plan.At(n).copyOf, "") << "row " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputPlanPatternTest, testing::ValuesIn(kPatternCases),
                         CaseName<PatternPlanCase>);

// The run makes the folders below the output folder that a copy's name needs, and nothing
// outside it.
TEST(CopyFoldersTest, FoldersBelowTheOutputFolderAreMadeAsNeeded) {
    TempFolder folder;
    ConvertSettings settings{};
    std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s/", (folder / "out").c_str());
    mkdir((folder / "out").c_str(), 0755);
    EXPECT_TRUE(MakeCopyFolders(folder / "out/2024/may/a.jpg", folder / "in/a.jpg", settings));
    EXPECT_FALSE(Exists(folder / "out/2024/may/a.jpg"));
    struct stat info {};
    ASSERT_EQ(stat((folder / "out/2024/may").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_TRUE(MakeCopyFolders(folder / "out/2024/may/b.jpg", folder / "in/b.jpg",
                                settings));  // made already
    EXPECT_TRUE(MakeCopyFolders(folder / "elsewhere/x/a.jpg", folder / "in/a.jpg", settings));
    EXPECT_FALSE(Exists(folder / "elsewhere"));
    EXPECT_TRUE(MakeCopyFolders(folder / "outside/a.jpg", folder / "in/a.jpg",
                                settings));  // "out" is only a prefix
    EXPECT_FALSE(Exists(folder / "outside"));
    WriteText(folder / "out/file", "a file where a folder is needed");
    EXPECT_FALSE(MakeCopyFolders(folder / "out/file/deeper/a.jpg", folder / "in/a.jpg", settings));
}

}  // namespace
