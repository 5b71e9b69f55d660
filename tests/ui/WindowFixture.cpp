/*
 * Runs each test with a main window whose settings, dialogs and opened targets all stay within the
 * fixture. A test may write the settings file first, then calls OpenWindow(), and reads the file
 * back after CloseAndDestroy().
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QTest>
#include <fstream>
#include <sstream>

void WindowTest::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    m_pDialogs = std::make_unique<ScriptedDialogs>();
}

void WindowTest::TearDown() {
    // The window goes before the scripted dialogs, so a dialog it asks for while being destroyed
    // still has its script. It must also be gone before m_opened, which its opener callback refers
    // to.
    m_pWindow.reset();
    m_pDialogs.reset();
}

void WindowTest::OpenWindow() {
    m_pWindow = std::make_unique<TfmMain>(SettingsPath());
    m_pWindow->SetShellOpener([this](const char* pszTarget) {
        m_opened.emplace_back(pszTarget);
        return true;
    });
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
}

void WindowTest::CloseAndDestroy() {
    m_pWindow->close();
    m_pWindow.reset();
}

std::string WindowTest::SettingsPath() const {
    return m_folder.filePath("vistrel.ini").toStdString();
}

std::map<std::string, std::string> WindowTest::ReadSettings() const {
    std::map<std::string, std::string> values;
    std::ifstream file(SettingsPath());
    std::string szLine;
    std::string szSection;
    while (std::getline(file, szLine)) {
        if (!szLine.empty() && szLine.back() == '\r') szLine.pop_back();
        if (szLine.size() > 1 && szLine.front() == '[' && szLine.back() == ']') {
            szSection = szLine.substr(1, szLine.size() - 2);
            continue;
        }
        // Only the first '=' splits the line, so a value may contain more of them: "a=b=c" gives
        // key "a" and value "b=c". A repeated key keeps its last value.
        const size_t nEquals = szLine.find('=');
        if (nEquals == std::string::npos) continue;
        values[szSection + "/" + szLine.substr(0, nEquals)] = szLine.substr(nEquals + 1);
    }
    return values;
}

std::vector<std::string> WindowTest::SettingsKeysInOrder() const {
    std::vector<std::string> keys;
    std::ifstream file(SettingsPath());
    std::string szLine;
    while (std::getline(file, szLine)) {
        const size_t nEquals = szLine.find('=');
        if (szLine.empty() || szLine.front() == '[') {
            // Section lines are kept with their brackets, which shows the order of sections along
            // with that of the keys.
            if (!szLine.empty()) keys.push_back(szLine);
            continue;
        }
        if (nEquals != std::string::npos) keys.push_back(szLine.substr(0, nEquals));
    }
    return keys;
}

void WindowTest::WriteSettings(const std::string& szText) const {
    std::ofstream(SettingsPath()) << szText;
}
