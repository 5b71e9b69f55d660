// A main window on the offscreen platform, with its settings file in a folder of its own, its
// dialogs answered by script and its shell opener recording what it was asked to open.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedDialogs.h"
#include "fmMain.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (loading the settings file as it stands) and shows it.
    void OpenWindow();
    // Closes and destroys the window, which saves the settings.
    void CloseAndDestroy();

    std::string SettingsPath() const;
    // The settings file's "section/key" -> value pairs, and its keys in file order.
    std::map<std::string, std::string> ReadSettings() const;
    std::vector<std::string> SettingsKeysInOrder() const;
    void WriteSettings(const std::string& szText) const;

    QTemporaryDir m_folder;
    std::unique_ptr<ScriptedDialogs> m_pDialogs;
    std::unique_ptr<TfmMain> m_pWindow;
    std::vector<std::string> m_opened;
};
