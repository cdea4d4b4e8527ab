#pragma once
// A small INI ("profile") file layer: value lookup by section and key, and writes that touch
// nothing but the one entry. Section and key names match without regard to case, as users who
// edit such files by hand expect. Lines end at CR LF, LF or a lone CR (language/TextLines.h),
// for reading and writing alike. Writes hold the file's lock while they read it afresh and go
// through WriteFileAtomically (files/LockedUpdate.h), so concurrent writers lose nothing and a
// crash or a full disk never leaves a half-written file behind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileSystem.h"

namespace sv {

// The lines of a text file without their line ends. nullopt when the file cannot be read (not
// a regular file, larger than kMaxTextFileBytes, missing, refused); outcome, when given, says
// which.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path,
                                                      FileOutcome* outcome = nullptr);

// The lines of text already read, without their line ends.
std::vector<std::string> TextLinesOf(std::string_view content);

// The value of key in section among lines already read (see ReadTextLines), blanks around it
// removed; nullopt when the section or the key is missing.
std::optional<std::string> ProfileLookup(const std::vector<std::string>& lines,
                                         std::string_view section, std::string_view key);

// Whether the entry can be stored at all: a line break inside a name or value would split the
// entry, an "=" in the key or a "]" in the section would change what it names.
bool ProfileEntryIsStorable(std::string_view section, std::string_view key, std::string_view value);

// The content with the entry written: the value replaced in place, or the key added at the end
// of its section, or the section added at the end of the file. Every other line stays byte for
// byte; new lines end in CR LF. The entry must be storable.
std::string ProfileEdit(std::string_view content, std::string_view section, std::string_view key,
                        std::string_view value);

// ProfileEdit on the file under its lock, creating the file when missing. A refused path or a
// failed write leaves the old file untouched; an entry that cannot be stored fails with EINVAL.
FileOutcome ProfileWrite(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view value);

} // namespace sv
