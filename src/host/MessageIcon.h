#pragma once
// The icon of a message box: the core names it, the window (or a test double) shows it.

namespace sv {

// NoIcon: a plain notice with only its OK button.
enum class MessageIcon { Information, Critical, Exclamation, Question, NoIcon };

} // namespace sv
