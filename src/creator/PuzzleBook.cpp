/*
 * Gives the puzzle book access to its INI file through the profile layer, and reports unreadable
 * files and missing sections through the window seam. Most readers come in pairs: one works on
 * lines already read, the other reads the file first and gives an empty string, zero or false when
 * it cannot. Header lines are found here only as the exact text "[section]", without trimming or
 * case folding, and keys are counted by position as lines that contain "=". AddToSection checks
 * and writes under the file lock in one step, storing a value under a free numeric key only when
 * it is not already present.
 */
#include "creator/PuzzleBook.h"

#include <cerrno>

#include "creator/ProfileFile.h"
#include "files/LockedUpdate.h"
#include "host/WindowSeam.h"
#include "language/FileProblemText.h"
#include "language/UiText.h"

namespace sv {
namespace {

// The reader's buffer holds 256 characters, exactly one encoded 16x16 puzzle.
constexpr size_t kValueLimit = 256;

void ReportMissingFile(WindowSeam& seam, const std::string& file) {
    // The message is the file name followed by the not-found text.
    seam.ShowMessage(file + " " + UiString(Text::NotFound), UiString(Text::FileNotFound),
                     MessageIcon::Critical);
}

// A missing book keeps its old message; a path that is no usable book says why.
void ReportUnreadableFile(WindowSeam& seam, const std::string& file, const FileOutcome& outcome) {
    // A missing file gets the plain not-found message; any other failure shows the file problem
    // text under the program title.
    if (outcome.status == FileStatus::Missing) {
        ReportMissingFile(seam, file);
        return;
    }
    seam.ShowMessage(file + " : " + FileProblemText(outcome), kProgramTitle, MessageIcon::Critical);
}

void ReportMissingSection(WindowSeam& seam, const std::string& section, const char* caller) {
    seam.ShowMessage("Section, " + section + ", " + UiString(Text::NotFound) + "  ~(" + caller +
                         ")\r\n" + UiString(Text::BadInput),
                     UiString(Text::SectionNotFound), MessageIcon::Information);
}

// Index of the section's header line, or -1.
int HeaderIndex(const std::vector<std::string>& lines, const std::string& section) {
    // Matched as exact text: "[ Easy ]" or "[easy]" is not "[Easy]".
    const std::string header = "[" + section + "]";
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == header) return static_cast<int>(i);
    return -1;
}

// Whether the section is there; says so when it is not.
bool HasSection(WindowSeam& seam, const std::vector<std::string>& lines, const std::string& section,
                const char* caller) {
    if (HeaderIndex(lines, section) >= 0) return true;
    ReportMissingSection(seam, section, caller);
    return false;
}

} // namespace

std::optional<std::vector<std::string>> ReadBookLines(WindowSeam& seam, const std::string& file) {
    FileOutcome outcome;
    auto lines = ReadTextLines(file, &outcome);
    if (!lines) ReportUnreadableFile(seam, file, outcome);
    return lines;
}

bool IsKeyLine(std::string_view line) {
    return line.find('=') != std::string_view::npos;
}

bool IsSectionLine(std::string_view line) {
    return !line.empty() && line.front() == '[' && line.back() == ']';
}

std::string ReadIniString(const std::vector<std::string>& lines, const std::string& section,
                          const std::string& key) {
    auto value = ProfileLookup(lines, section, key);
    if (!value) return "";
    // Values are cut to 256 characters, the length of one encoded 16x16 grid (16 * 16).
    if (value->size() > kValueLimit) value->resize(kValueLimit);
    return *value;
}

std::string ReadIniString(WindowSeam& seam, const std::string& file, const std::string& section,
                          const std::string& key) {
    auto lines = ReadBookLines(seam, file);
    return lines ? ReadIniString(*lines, section, key) : "";
}

int WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    // 1 on success and 0 on any failure; the error detail is dropped.
    return ProfileWrite(file, section, key, value).ok() ? 1 : 0;
}

bool SectionExists(WindowSeam& seam, const std::string& file, const std::string& section) {
    auto lines = ReadBookLines(seam, file);
    return lines && HeaderIndex(*lines, section) >= 0;
}

int CountKeys(const std::vector<std::string>& lines, const std::string& section) {
    const int header = HeaderIndex(lines, section);
    if (header < 0) return 0;
    int count = 0;
    // Example: "[Easy]", "1=Hx", "2=xH", "[Mild]" gives 2; counting stops at the next line that
    // starts with "[" and ends with "]".
    for (size_t i = static_cast<size_t>(header) + 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsKeyLine(line)) ++count;
        if (IsSectionLine(line) || i + 1 == lines.size()) break;
    }
    return count;
}

int NumKeys(WindowSeam& seam, const std::vector<std::string>& lines, const std::string& section) {
    return HasSection(seam, lines, section, "NumKeys") ? CountKeys(lines, section) : 0;
}

int NumKeys(WindowSeam& seam, const std::string& file, const std::string& section) {
    auto lines = ReadBookLines(seam, file);
    return lines ? NumKeys(seam, *lines, section) : 0;
}

std::string GetKey(WindowSeam& seam, const std::vector<std::string>& lines,
                   const std::string& section, int index) {
    if (!HasSection(seam, lines, section, "GetKey")) return "";
    int number = 0;
    // index is 0-based over lines holding "=" after the header: index 0 gives the key of the first
    // such line.
    for (size_t i = static_cast<size_t>(HeaderIndex(lines, section)) + 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!IsKeyLine(line)) continue;
        // The key is returned as written before the "=", blanks included.
        if (number == index) return line.substr(0, line.find('='));
        ++number;
    }
    return "";
}

std::string GetKey(WindowSeam& seam, const std::string& file, const std::string& section,
                   int index) {
    auto lines = ReadBookLines(seam, file);
    return lines ? GetKey(seam, *lines, section, index) : "";
}

bool LinesHoldValue(const std::vector<std::string>& lines, const std::string& section, int count,
                    const std::string& value) {
    const int header = HeaderIndex(lines, section);
    if (header < 0) return false;
    int number = 0;
    // Only the first count key lines after the header are checked, each value fetched by its key
    // name through ProfileLookup.
    for (size_t i = static_cast<size_t>(header) + 1; i < lines.size() && number < count; ++i) {
        const std::string& line = lines[i];
        if (!IsKeyLine(line)) continue;
        ++number;
        auto found = ProfileLookup(lines, section, line.substr(0, line.find('=')));
        // Cut to the same 256-character limit as ReadIniString, so the comparison sees what a
        // reader of the book would get.
        if (found && found->size() > kValueLimit) found->resize(kValueLimit);
        if (found && *found == value) return true;
    }
    return false;
}

bool SectionHoldsValue(const std::string& file, const std::string& section, int count,
                       const std::string& value) {
    // Reads without the seam, so an unreadable file shows no message and simply holds nothing.
    auto lines = ReadTextLines(file);
    return lines && LinesHoldValue(*lines, section, count, value);
}

BookAddition AddToSection(const std::string& file, const std::string& section,
                          const std::string& value, FileOutcome& outcome) {
    // The check uses key "1" because a numeric key never holds "=" or a line break, so only the
    // section and value can fail.
    if (!ProfileEntryIsStorable(section, "1", value)) {
        outcome = {FileStatus::Failed, EINVAL};
        return BookAddition::Failed;
    }
    bool alreadyThere = false;
    // The lambda runs with the file locked: it counts keys and checks for the value in the content
    // read at that moment, so an entry added by a concurrent writer is seen.
    outcome = UpdateFileLocked(
        file, [&](const std::optional<std::string>& content) -> std::optional<std::string> {
            const std::string current = content.value_or("");
            const std::vector<std::string> lines = TextLinesOf(current);
            const int count = CountKeys(lines, section);
            alreadyThere = LinesHoldValue(lines, section, count, value);
            // When the value is present, the lambda gives no new content and alreadyThere records
            // why.
            if (alreadyThere) return std::nullopt;
            // count + 1 is taken when the keys have a gap (say "1", "2", "4"): writing there would
            // replace a stored puzzle, so take the first number from count + 1 upward that is free.
            int key = count + 1;
            while (ProfileLookup(lines, section, std::to_string(key))) ++key;
            // ProfileEdit appends the new key after the section's last non-blank line, or adds the
            // section when it is missing.
            return ProfileEdit(current, section, std::to_string(key), value);
        });
    // A failed update reports Failed even when the value was found already there.
    if (!outcome.ok()) return BookAddition::Failed;
    return alreadyThere ? BookAddition::AlreadyThere : BookAddition::Added;
}

} // namespace sv
