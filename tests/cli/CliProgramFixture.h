// The built vistrel-convert run as a script runs it: from a folder of its own beside the image
// library, with a settings file and pictures the test makes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TestFiles.h"
#include "library/ImageLibRef.h"

class CliProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* pszFolder : {"prog", "in", "out", "run"})
            std::filesystem::create_directory(m_tmp / pszFolder);
        m_program = m_tmp / "prog/vistrel-convert";
        std::filesystem::copy_file(VISTREL_CONVERT, m_program);
        std::filesystem::copy_file(VISTREL_LIBRARY, m_tmp / "prog/libpixmill.so");
        m_settings = m_tmp / "settings.ini";
        WriteText(m_settings, "[Options]\nWidth=64\nHeight=48\nQuality=80\nAppendText=_small\n");
    }

    ProgramResult Run(std::vector<std::string> args, const std::string& input = {}) const {
        args.insert(args.begin(), {"--settings", m_settings});
        return WaitForProgram(StartProgram(m_program, args, input, m_tmp / "run"));
    }

    std::string In(const std::string& name) const { return m_tmp / ("in/" + name); }
    std::string Out(const std::string& name) const { return m_tmp / ("out/" + name); }

    const ImageLibRef m_library;  // for reading the pictures written
    TempFolder m_tmp;
    std::string m_program;
    std::string m_settings;
};
