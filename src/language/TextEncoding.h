#pragma once
// Text files written by hand or by older copies of the program come in either of two
// encodings: UTF-8, or the Windows code page 1252 that Western European systems used. A file
// that is valid UTF-8 is read as UTF-8; anything else as Windows-1252 (every byte is a
// character there, so nothing is ever refused).
#include <optional>
#include <string>
#include <string_view>

namespace sv {

bool IsValidUtf8(std::string_view bytes);

// The bytes with every one that is not part of a valid UTF-8 sequence replaced by U+FFFD, for
// output that must be UTF-8 whatever it quotes (a file name, a damaged file's text).
std::string ReplaceInvalidUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(const std::string& bytes);

// UTF-8 text as Windows-1252 bytes; nullopt when the text is not valid UTF-8 or holds a
// character that Windows-1252 lacks. The inverse of Windows1252ToUtf8.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// A file's bytes as UTF-8 text: a leading byte-order mark is dropped, bytes that are valid
// UTF-8 are kept as they are, anything else is read as Windows-1252.
std::string DecodeUtf8OrWindows1252(std::string bytes);

} // namespace sv
