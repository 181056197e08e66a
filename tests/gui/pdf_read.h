#pragma once
// A command's output, and a PDF read back, for the printing tests: as text
// with pdftotext's layout, or as words with their boxes and pages. A command
// that cannot start or fails fails the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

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

// A rectangle of a PDF page in points, from the page's top left corner.
struct PdfBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A word of a PDF as printed, on its page (from 1) in its box.
struct PdfWord {
    int page = 0;
    PdfBox box;
    std::string text;
};

// Every word of every page, in pdftotext's reading order.
inline std::vector<PdfWord> ReadPdfWords(const std::filesystem::path& pdf)
{
    const std::string xml = RunCommand("pdftotext -bbox '" + pdf.string() + "' -");
    // pdftotext writes a word's text as XML.
    const auto decoded = [](std::string text) {
        static const std::pair<const char*, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
        for (const auto& [entity, character] : kEntities)
            for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at)
                text.replace(at, std::char_traits<char>::length(entity), 1, character);
        return text;
    };
    std::vector<PdfWord> words;
    int page = 0;
    const std::regex token(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), token); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].length() == 0) {
            ++page;
            continue;
        }
        words.push_back({page, {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])},
                         decoded((*it)[5])});
    }
    return words;
}

// The words of a printed line: of one page, their tops on the same point.
using PdfLine = std::vector<PdfWord>;

// The lines of a PDF, page by page from the top, each left to right.
inline std::vector<PdfLine> ReadPdfLines(const std::filesystem::path& pdf)
{
    std::map<std::pair<int, long>, PdfLine> lines;
    for (PdfWord& word : ReadPdfWords(pdf))
        lines[{word.page, std::lround(word.box.top)}].push_back(std::move(word));
    std::vector<PdfLine> out;
    for (auto& [where, line] : lines) {
        std::sort(line.begin(), line.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left < b.box.left; });
        out.push_back(std::move(line));
    }
    return out;
}

// A line's words as one text, a space between each two.
inline std::string PdfLineText(const PdfLine& line)
{
    std::string text;
    for (const PdfWord& word : line)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}
