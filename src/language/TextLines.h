#pragma once
// The one rule for where a line of a text file ends, shared by every reader and writer of the
// program's text files (puzzle book, language file, score files, puzzle files): CR LF, a lone
// LF and a lone CR each end a line. Files come from Windows, from Unix and from old Mac
// editors; two readers that split differently would disagree about what a file holds.
#include <string_view>
#include <vector>

namespace sv {

// One line: its text, and the line end that closed it ("\r\n", "\n", "\r", or "" for a last
// line without one). Both view into the text that was split.
struct TextLine {
    std::string_view text;
    std::string_view end;
};

// The lines of text in order. Text ending in a line end has no empty line after it; empty text
// has no lines. Joining every text and end gives the input back byte for byte.
std::vector<TextLine> SplitLines(std::string_view text);

// The lines' texts alone.
std::vector<std::string_view> SplitLineTexts(std::string_view text);

} // namespace sv
