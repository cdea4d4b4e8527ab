/*
 * Loads the interface texts from a language file. The bytes are decoded, split into lines, and
 * each "number#:#text" line is written into a copy of UiText. The copy replaces UiText only after
 * every line has passed. A failure returns an error number and a French description naming the
 * file and, when one is known, the line.
 */
#include "language/LanguageFile.h"

#include <charconv>
#include <string_view>

#include "files/FileLocations.h"
#include "files/FileSystem.h"
#include "language/FileProblemText.h"
#include "language/TextEncoding.h"
#include "language/TextLines.h"
#include "language/TrimBlanks.h"
#include "language/UiText.h"

namespace sv {
namespace {

constexpr std::string_view kSeparator = "#:#";

// A lineNumber of 0 leaves out the ", ligne N" part; it is used when the whole file is at fault
// and not one line.
LanguageLoadResult Failure(LanguageError error, const std::string& path, int lineNumber,
                           const std::string& what) {
    std::string description = what + " (" + path;
    if (lineNumber > 0) description += ", ligne " + std::to_string(lineNumber);
    description += ")";
    return {error, description};
}

} // namespace

// The number comes from the enum's value, so success would read "Erreur 0" with an empty
// description.
std::string LanguageLoadResult::Message() const {
    return "Erreur " + std::to_string(number()) + " : " + description;
}

LanguageLoadResult LoadLanguageFile(const std::string& path) {
    // Only a regular file is read: a folder or a pipe by that name is as unreadable as a file
    // without permission, and a huge file is not read into memory at all.
    const FileRead read = ReadRegularFile(path);
    if (!read.ok())
        return Failure(LanguageError::CannotOpen, path, 0,
                       "Fichier de langue illisible : " + FileProblemText(read));
    return ApplyLanguageText(read.content, path);
}

LanguageLoadResult ApplyLanguageText(std::string_view bytes, const std::string& path) {
    // Decoding comes first, so the line split and the "#:#" search below work on UTF-8 whatever
    // encoding the file used.
    const std::string content = DecodeUtf8OrWindows1252(std::string(bytes));

    // Apply to a copy so a bad line leaves the table untouched.
    auto texts = UiText;
    int lineNumber = 0;
    for (const std::string_view line : SplitLineTexts(content)) {
        ++lineNumber;
        // A line of blanks is allowed anywhere and does not count as a bad line, but it still
        // advances lineNumber, so reported numbers match the file.
        if (TrimBlanks(line).empty()) continue;
        // Only the first "#:#" splits the line: in "5#:#a#:#b" the text is "a#:#b".
        const auto separator = line.find(kSeparator);
        if (separator == std::string_view::npos)
            return Failure(LanguageError::MissingSeparator, path, lineNumber,
                           "Séparateur \"#:#\" absent");
        const std::string_view key = TrimBlanks(line.substr(0, separator));
        const std::string_view text = TrimBlanks(line.substr(separator + kSeparator.size()));
        // An empty text keeps the text already in place, which is the default when InitUiTexts is
        // the caller.
        if (text.empty()) continue;
        int number = 0;
        // from_chars accepts a leading '-' but not '+' or blanks. So "-3" parses and then fails
        // the range check, while "+3" and "3a" stop before the key's end and are not numbers.
        const auto [end, status] = std::from_chars(key.data(), key.data() + key.size(), number);
        const bool digitsOnly = !key.empty() && end == key.data() + key.size();
        // "99999999999" is all digits but overflows: number becomes 0, index becomes -1, and the
        // line is reported as out of range, not as non-numeric.
        if (digitsOnly && status == std::errc::result_out_of_range)
            number = 0; // far too large: out of range, not "no number"
        else if (!digitsOnly || status != std::errc())
            return Failure(LanguageError::KeyNotANumber, path, lineNumber,
                           "Numéro de texte non numérique");
        // Keys count from 1: "1#:#Oui" fills texts[0], and kUiTextCount is the highest key
        // allowed.
        const int index = number - 1;
        if (index < 0 || index >= kUiTextCount)
            return Failure(LanguageError::IndexOutOfRange, path, lineNumber,
                           "Numéro de texte hors limites (1 à " + std::to_string(kUiTextCount) +
                               ")");
        texts[index] = std::string(text);
    }
    // The single point where UiText changes; every early return above leaves it as it was.
    UiText = texts;
    return {};
}

// Defaults are written first, so numbers the file never mentions keep their default. If the load
// fails, UiText still holds all the defaults.
LanguageLoadResult InitUiTexts(const std::string& programDir) {
    SetDefaultUiTexts();
    return LoadLanguageFile(FileLocations::ForProgram(programDir).ShippedFile(kLanguageFileName));
}

} // namespace sv
