/*
 * Puts a refused file's reason into the player's words: two statuses get an interface text, and
 * the rest keep the system's English description.
 */
#include "language/FileProblemText.h"

#include "language/UiText.h"

namespace sv {

std::string FileProblemText(const FileOutcome& outcome, std::size_t maxBytes) {
    switch (outcome.status) {
    case FileStatus::NotRegular:
        return UiString(Text::NotARegularFile);
    case FileStatus::TooLarge: {
        std::string text = UiString(Text::FileTooLarge);
        // maxBytes >> 20 gives whole mebibytes, rounded down: 67108864 gives "64". Only the first
        // "%1" is replaced.
        if (const auto at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, std::to_string(maxBytes >> 20));
        return text;
    }
    default:
        return DescribeInEnglish(outcome, maxBytes);
    }
}

} // namespace sv
