/*
 * Reads and edits INI-style profile text. Lookups scan for a section header and a key matched
 * without regard to ASCII case; edits split the content into lines that keep their own line ends,
 * so only the written entry changes. Both use the first section with a matching name, and within
 * it the first matching key. ProfileWrite checks the entry first and then hands ProfileEdit to
 * UpdateFileLocked, treating a missing file as empty content.
 */
#include "creator/ProfileFile.h"

#include <cerrno>

#include "files/LockedUpdate.h"
#include "language/TextLines.h"
#include "language/TrimBlanks.h"

namespace sv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only ASCII A-Z are folded (by adding 32); every other byte is compared as it is.
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// One physical line of the file: its text and the exact line end it had, so untouched lines are
// written back byte for byte.
struct RawLine {
    std::string text;
    std::string end;
};

std::vector<RawLine> SplitRawLines(std::string_view content) {
    std::vector<RawLine> lines;
    for (const TextLine& line : SplitLines(content))
        lines.push_back({std::string(line.text), std::string(line.end)});
    return lines;
}

// The section name of a header line, or nullopt for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = TrimBlanks(line);
    // A header must start with "[" and hold a "]"; text after the first "]" is ignored, so "[ Game
    // ] x" names "Game", while "[Game" is no header.
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

std::optional<std::string_view> KeyName(std::string_view line) {
    const auto equals = line.find('=');
    // Any line with "=" is a key line, named by the trimmed text before the first "="; "a = b=c"
    // has key "a".
    if (equals == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(0, equals));
}

// Index of the header of the first section with that name, or -1.
int FindSection(const std::vector<RawLine>& lines, std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto name = HeaderName(lines[i].text);
        if (name && EqualsNoCase(*name, section)) return static_cast<int>(i);
    }
    return -1;
}

// One past the section's last line: the next header or the end of the file.
size_t SectionEnd(const std::vector<RawLine>& lines, size_t header) {
    // Stops at the next line that parses as a header, whatever its name.
    size_t i = header + 1;
    while (i < lines.size() && !HeaderName(lines[i].text)) ++i;
    return i;
}

} // namespace

std::vector<std::string> TextLinesOf(std::string_view content) {
    std::vector<std::string> lines;
    for (const TextLine& line : SplitLines(content)) lines.emplace_back(line.text);
    return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path,
                                                      FileOutcome* outcome) {
    const FileRead read = ReadRegularFile(path);
    if (outcome) *outcome = read;
    if (!read.ok()) return std::nullopt;
    return TextLinesOf(read.content);
}

std::optional<std::string> ProfileLookup(const std::vector<std::string>& lines,
                                         std::string_view section, std::string_view key) {
    auto isHeader = [&](const std::string& line) {
        auto name = HeaderName(line);
        return name && EqualsNoCase(*name, section);
    };
    size_t i = 0;
    while (i < lines.size() && !isHeader(lines[i])) ++i;
    if (i == lines.size()) return std::nullopt;
    for (++i; i < lines.size() && !HeaderName(lines[i]); ++i) {
        auto name = KeyName(lines[i]);
        if (name && EqualsNoCase(*name, key)) {
            std::string_view text = lines[i];
            // The value is everything after the first "=", trimmed, so "a=b=c" gives "b=c".
            return std::string(TrimBlanks(text.substr(text.find('=') + 1)));
        }
    }
    return std::nullopt;
}

bool ProfileEntryIsStorable(std::string_view section, std::string_view key,
                            std::string_view value) {
    for (std::string_view part : {section, key, value})
        if (part.find_first_of("\r\n") != std::string_view::npos) return false;
    // Only the key's "=" and the section's "]" are refused; a value may hold either, since lookup
    // splits at the first "=" and headers end at the first "]".
    return key.find('=') == std::string_view::npos && section.find(']') == std::string_view::npos;
}

std::string ProfileEdit(std::string_view content, std::string_view section, std::string_view key,
                        std::string_view value) {
    std::vector<RawLine> lines = SplitRawLines(content);
    const std::string entry = std::string(key) + "=" + std::string(value);
    const int header = FindSection(lines, section);
    if (header < 0) {
        // A last line with no line end gets CR LF, so the new header starts a line of its own.
        if (!lines.empty() && lines.back().end.empty()) lines.back().end = kLineEnd;
        lines.push_back({"[" + std::string(section) + "]", std::string(kLineEnd)});
        lines.push_back({entry, std::string(kLineEnd)});
    } else {
        const size_t end = SectionEnd(lines, header);
        bool replaced = false;
        // Only the first matching key is replaced; any later duplicate in the section stays as it
        // was.
        for (size_t i = header + 1; i < end && !replaced; ++i) {
            auto name = KeyName(lines[i].text);
            if (name && EqualsNoCase(*name, key)) {
                lines[i].text = entry;
                // A replaced entry on the file's last line gains CR LF; other lines keep the end
                // they had.
                if (lines[i].end.empty()) lines[i].end = kLineEnd;
                replaced = true;
            }
        }
        if (!replaced) {
            // After the section's last non-blank line, so blank separator lines stay between
            // this section and the next.
            size_t insertAt = end;
            // Example: header at 0, then "a=1", "", "[Next]": end is 3, one blank is stepped over,
            // and the entry goes in at 2, after "a=1". insertAt never drops below header + 1, so
            // the line read at insertAt - 1 exists.
            while (insertAt > static_cast<size_t>(header) + 1 &&
                   TrimBlanks(lines[insertAt - 1].text).empty())
                --insertAt;
            // The line before the new entry needs an end, or the two would join into one line.
            if (lines[insertAt - 1].end.empty()) lines[insertAt - 1].end = kLineEnd;
            lines.insert(lines.begin() + insertAt, {entry, std::string(kLineEnd)});
        }
    }
    std::string edited;
    edited.reserve(content.size() + entry.size() + section.size() + 8);
    for (const auto& line : lines) edited += line.text + line.end;
    return edited;
}

FileOutcome ProfileWrite(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view value) {
    // A rejected entry fails before the file is opened or locked.
    if (!ProfileEntryIsStorable(section, key, value)) return {FileStatus::Failed, EINVAL};
    return UpdateFileLocked(path, [&](const std::optional<std::string>& content) {
        // A missing file is edited as empty text, so the section and entry are created.
        return std::optional<std::string>(ProfileEdit(content.value_or(""), section, key, value));
    });
}

} // namespace sv
