// Help and "&Content ..." open the local manual with the desktop's opener when it is there, and
// the online help page when it is not.
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "RecordingOpener.h"
#include "TestFiles.h"
#include "WinUtil.h"
#include "WindowFixture.h"

namespace fs = std::filesystem;

namespace {

TEST_F(WindowTest, HelpOpensTheLocalManualThroughXdgOpenElseTheHelpPage) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    w.SetShellOpener(OpenWithShell);
    TempFolder manual;
    WriteText(manual / "index.html", "<!DOCTYPE html>\n");
    const std::string missing = manual / "missing";
    const std::string szHelpPage = w.Addresses().szHelpPage;
    const std::function<void()> help = [&] { w.btnHelp->click(); };
    const std::function<void()> content = [&] { w.mnuHelpContent->trigger(); };
    struct Case {
        const char* pszName;
        std::function<void()> fnCommand;
        std::vector<std::string> folders;
        std::string expected;
    };
    const Case cases[] = {
        {"Help, manual there", help, {missing, manual.Path()}, manual / "index.html"},
        {"Content, manual there", content, {manual.Path()}, manual / "index.html"},
        {"Help, manual absent", help, {missing}, szHelpPage},
        {"Content, no folders", content, {}, szHelpPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const RecordingOpener opener;
        w.SetManualFolders(c.folders);
        c.fnCommand();
        ASSERT_TRUE(opener.WaitForCall());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // room for a second call
        EXPECT_EQ(opener.Calls(), std::vector<std::vector<std::string>>{{c.expected}});
    }
}

// The program run from the build finds the copy the build made beside bin/.
TEST_F(WindowTest, HelpFindsTheManualTheBuildCopied) {
    OpenWindow();
    const fs::path built =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vistrel/manual";
    ASSERT_TRUE(fs::is_regular_file(built / "index.html")) << built;
    m_pWindow->btnHelp->click();
    EXPECT_EQ(m_opened, std::vector<std::string>{(built / "index.html").string()});
}

}  // namespace
