#include "language/LanguageFile.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

#include "files/FileLocations.h"
#include "language/TextEncoding.h"
#include "language/TrimBlanks.h"
#include "language/UiText.h"

namespace sv {
namespace {

constexpr std::string_view kSeparator = "#:#";

LanguageLoadResult Failure(LanguageError error, const std::string& path, int lineNumber,
                           const std::string& what) {
    std::string description = what + " (" + path;
    if (lineNumber > 0) description += ", ligne " + std::to_string(lineNumber);
    description += ")";
    return {error, description};
}

} // namespace

std::string LanguageLoadResult::Message() const {
    return "Erreur " + std::to_string(number()) + " : " + description;
}

LanguageLoadResult LoadLanguageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure(LanguageError::CannotOpen, path, 0, "Fichier de langue illisible");
    std::ostringstream raw;
    raw << in.rdbuf();
    const std::string content = DecodeUtf8OrWindows1252(raw.str());

    // Apply to a copy so a bad line leaves the table untouched.
    auto texts = UiText;
    std::istringstream lines(content);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view view = line;
        if (TrimBlanks(view).empty()) continue;
        const auto separator = view.find(kSeparator);
        if (separator == std::string_view::npos)
            return Failure(LanguageError::MissingSeparator, path, lineNumber,
                           "Séparateur \"#:#\" absent");
        const std::string_view key = TrimBlanks(view.substr(0, separator));
        const std::string_view text = TrimBlanks(view.substr(separator + kSeparator.size()));
        if (text.empty()) continue;
        int number = 0;
        const auto [end, status] = std::from_chars(key.data(), key.data() + key.size(), number);
        const bool digitsOnly = !key.empty() && end == key.data() + key.size();
        if (digitsOnly && status == std::errc::result_out_of_range)
            number = 0; // far too large: out of range, not "no number"
        else if (!digitsOnly || status != std::errc())
            return Failure(LanguageError::KeyNotANumber, path, lineNumber,
                           "Numéro de texte non numérique");
        const int index = number - 1;
        if (index < 0 || index >= kUiTextCount)
            return Failure(LanguageError::IndexOutOfRange, path, lineNumber,
                           "Numéro de texte hors limites (1 à 101)");
        texts[index] = std::string(text);
    }
    UiText = texts;
    return {};
}

LanguageLoadResult InitUiTexts(const std::string& programDir) {
    SetDefaultUiTexts();
    return LoadLanguageFile(FileLocations::ForProgram(programDir).ShippedFile(kLanguageFileName));
}

} // namespace sv
