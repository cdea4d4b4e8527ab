// The one line splitter every text file reader and writer shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/TextLines.h"

namespace sv {
namespace {

// The lines as "text|end" pairs, line ends spelled out.
std::vector<std::string> Described(std::string_view text) {
    // Each line end is spelled out one byte at a time, so "a\r\n" becomes "a|CRLF". A last line
    // with no end gives "a|".
    std::vector<std::string> out;
    for (const TextLine& line : SplitLines(text)) {
        std::string end;
        for (char c : line.end) end += c == '\r' ? "CR" : "LF";
        out.push_back(std::string(line.text) + "|" + end);
    }
    return out;
}

// CR then LF is one end, and LF then CR is two, with an empty line between them. Empty input gives
// no lines, and a final line end adds no empty line after it.
TEST(SplitLines, CrLfLfAndALoneCrEachEndALine) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"no line end", "a", {"a|"}},
        {"CR LF", "a\r\nb\r\n", {"a|CRLF", "b|CRLF"}},
        {"LF", "a\nb", {"a|LF", "b|"}},
        {"lone CR", "[3Easy]\r1=x", {"[3Easy]|CR", "1=x|"}},
        {"lone CR at the very end", "a\r", {"a|CR"}},
        {"CR CR LF", "a\r\r\n", {"a|CR", "|CRLF"}},
        {"LF CR is two ends", "a\n\rb", {"a|LF", "|CR", "b|"}},
        {"blank lines kept", "\r\n\n", {"|CRLF", "|LF"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Described(c.text), c.lines) << c.name;
}

// Lines plus their ends must give back every byte. SplitLineTexts keeps only the texts: x (CRLF),
// "" (CR), y (LF), "" (LF), "" (CR), "" (CRLF), z.
TEST(SplitLines, JoiningTheLinesGivesTheTextBack) {
    const std::string text = "x\r\n\ry\n\n\r\r\nz";
    std::string joined;
    for (const TextLine& line : SplitLines(text))
        joined += std::string(line.text) + std::string(line.end);
    EXPECT_EQ(joined, text);
    EXPECT_EQ(SplitLineTexts(text), (std::vector<std::string_view>{"x", "", "y", "", "", "", "z"}));
}

} // namespace
} // namespace sv
