#pragma once
// A command's output, and a PDF read back as text with pdftotext's layout,
// for the printing tests. A command that cannot start or fails fails the test.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

inline std::string RunCommand(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, read);
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return out;
}

inline std::string ReadPdfText(const std::filesystem::path& pdf)
{
    return RunCommand("pdftotext -layout '" + pdf.string() + "' -");
}
