// Help and "&Content ..." open the local manual with the desktop's opener when it is there, and
// the online help page, if the program has one, when it is not.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "ImageBox.h"
#include "RecordingOpener.h"
#include "TestFiles.h"
#include "WinUtil.h"
#include "WindowFixture.h"

namespace fs = std::filesystem;

namespace {

// A program that has pages on the web; by default it has none (below).
const ShellAddresses kPages{"https://vistrel.test/", "https://vistrel.test/help/"};

TEST_F(WindowTest, HelpOpensTheLocalManualThroughXdgOpenElseTheHelpPage) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    w.SetShellOpener(OpenWithShell);
    TempFolder manual;
    WriteText(manual / "index.html", "<!DOCTYPE html>\n");
    const std::string missing = manual / "missing";
    w.SetAddresses(kPages);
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

// Without a program to open it, Help says where the manual is; the web page stands in for a
// manual that is not there.
TEST_F(WindowTest, HelpWithoutAnOpenerShowsWhereTheManualIs) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    TempFolder manual;
    WriteText(manual / "index.html", "<!DOCTYPE html>\n");
    std::vector<std::string> asked;
    w.SetShellOpener([&asked](const char* pszTarget) {
        asked.emplace_back(pszTarget);
        return false;
    });
    w.SetAddresses(kPages);
    const std::string szHelpPage = w.Addresses().szHelpPage;
    for (const auto& [folders, target] :
         {std::pair{std::vector<std::string>{manual.Path()}, manual / "index.html"},
          std::pair{std::vector<std::string>{}, szHelpPage}}) {
        SCOPED_TRACE(target);
        m_pDialogs->ClearRequests();
        asked.clear();
        w.SetManualFolders(folders);
        w.btnHelp->click();
        EXPECT_EQ(asked, std::vector<std::string>{target});
        const auto messages = m_pDialogs->RequestsOf(DialogRequest::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].szText,
                  QString("No program to open the manual was found. Open it in a web browser:\n") +
                      QString::fromStdString(target));
        EXPECT_EQ(messages[0].pOwner, &w);
    }
    // With an opener, no message.
    w.SetShellOpener([](const char*) { return true; });
    m_pDialogs->ClearRequests();
    w.btnHelp->click();
    EXPECT_TRUE(m_pDialogs->Requests().empty());
}

// Without pages on the web, the manual stands in for them; without it too, Help says so and
// opens nothing.
TEST_F(WindowTest, WithoutWebPagesEveryHelpCommandOpensTheManualOrSaysItIsMissing) {
    OpenWindow();
    TfmMain& w = *m_pWindow;
    ASSERT_TRUE(w.Addresses().szWebPage.empty());
    ASSERT_TRUE(w.Addresses().szHelpPage.empty());
    TempFolder manual;
    WriteText(manual / "index.html", "<!DOCTYPE html>\n");
    const std::function<void()> commands[] = {
        [&] { w.btnHelp->click(); },
        [&] { w.mnuHelpContent->trigger(); },
        [&] { w.mnuHelpWeb->trigger(); },
        [&] { QTest::mouseClick(w.imgLogo, Qt::LeftButton); },
    };
    for (const std::function<void()>& fnCommand : commands) {
        m_opened.clear();
        m_pDialogs->ClearRequests();
        w.SetManualFolders({manual.Path()});
        fnCommand();
        EXPECT_EQ(m_opened, std::vector<std::string>{manual / "index.html"});
        EXPECT_TRUE(m_pDialogs->Requests().empty());

        m_opened.clear();
        w.SetManualFolders({});
        fnCommand();
        EXPECT_TRUE(m_opened.empty());
        const auto messages = m_pDialogs->RequestsOf(DialogRequest::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].szText, "The manual is not installed.");
        EXPECT_EQ(messages[0].szCaption, "Help");
    }
}

}  // namespace
