#include "language/TextLines.h"

namespace sv {

namespace {

// The first CR or LF at or after `from`, or npos. A plain scan: find_first_of asks the set of
// two for every character, which made reading the puzzle book a visible part of start-up.
size_t LineEnd(std::string_view text, size_t from) {
    for (size_t i = from; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return std::string_view::npos;
}

} // namespace

std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t stop = LineEnd(text, start);
        if (stop == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        const size_t endLength = text.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(start, stop - start), text.substr(stop, endLength)});
        start = stop + endLength;
    }
    return lines;
}

std::vector<std::string_view> SplitLineTexts(std::string_view text) {
    std::vector<std::string_view> texts;
    for (const TextLine& line : SplitLines(text)) texts.push_back(line.text);
    return texts;
}

} // namespace sv
