// The language file on any bytes, against a second reader written apart from it: both must
// agree on every text and on whether (and why) the file is refused. A refused file leaves the
// table as it was; every text is UTF-8 without line ends or surrounding blanks.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "language/LanguageFile.h"
#include "language/TextEncoding.h"
#include "language/UiText.h"

namespace {

using sv::LanguageError;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The rules read plainly: line ends normalised to LF first, keys read digit by digit.
LanguageError ReferenceRead(std::string text, std::array<std::string, sv::kUiTextCount>& texts) {
    std::string lf;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lf += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lf += text[i];
        }
    }
    std::vector<std::string> lines;
    std::string current;
    for (char c : lf) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);

    for (const std::string& line : lines) {
        if (Trim(line).empty()) continue;
        const size_t separator = line.find("#:#");
        if (separator == std::string::npos) return LanguageError::MissingSeparator;
        const std::string_view key = Trim(std::string_view(line).substr(0, separator));
        const std::string_view value = Trim(std::string_view(line).substr(separator + 3));
        if (value.empty()) continue;
        // A minus sign makes a number too, one below the first text.
        const bool negative = key.starts_with('-');
        const std::string_view digits = negative ? key.substr(1) : key;
        if (digits.empty()) return LanguageError::KeyNotANumber;
        long long number = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return LanguageError::KeyNotANumber;
            number = number > 1000 ? number : number * 10 + (c - '0');
        }
        if (negative || number < 1 || number > sv::kUiTextCount)
            return LanguageError::IndexOutOfRange;
        texts[static_cast<size_t>(number - 1)] = std::string(value);
    }
    return LanguageError::None;
}

} // namespace

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SetDefaultUiTexts();
    const auto defaults = UiText;

    const LanguageLoadResult result = ApplyLanguageText(bytes, "default.lng");
    auto expected = defaults;
    const LanguageError reference =
        ReferenceRead(DecodeUtf8OrWindows1252(std::string(bytes)), expected);
    Require(result.error == reference, "both readers refuse alike");
    if (!result.ok()) {
        Require(UiText == defaults, "a refused file changes nothing");
        Require(IsValidUtf8(result.Message()), "error messages are UTF-8");
        return 0;
    }
    Require(UiText == expected, "both readers read the same texts");
    for (size_t i = 0; i < UiText.size(); ++i) {
        const std::string& text = UiText[i];
        Require(IsValidUtf8(text), "texts are UTF-8");
        if (text == defaults[i]) continue; // a few defaults end in a blank
        Require(text.find_first_of("\r\n") == std::string::npos, "no line end inside a text");
        Require(Trim(text).size() == text.size() && !text.empty(), "texts read are trimmed");
    }
    return 0;
}
