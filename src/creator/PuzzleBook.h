#pragma once
// The puzzle book routines. Every routine takes the file path explicitly (the program always
// passes BookPath) and reports a missing file or section through the seam, then returns its
// empty result so the caller can go on. A path that is there but is no usable book (a folder,
// a pipe, a device, a file larger than kMaxTextFileBytes, a file that cannot be read) is
// reported the same way, with the reason, and never read.
//
// NumKeys, GetKey and SectionExists read the file line by line and compare whole lines exactly
// (case-sensitive, no trimming): the book is written by the program itself, so its own header
// lines are always exact. ReadIniString and WriteIniString go through the profile layer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileSystem.h"

namespace sv {

class WindowSeam;

// The book's name, beside the program or in the player's data folder (files/FileLocations.h).
inline constexpr const char* kBookFileName = "Sudoku.par";

// "" when the entry is missing. A value of 256 characters (a 16x16 puzzle) reads back whole.
std::string ReadIniString(WindowSeam& seam, const std::string& file, const std::string& section,
                          const std::string& key);
// Writes or replaces the entry, creating the file or section when missing. 1 on success, 0 when
// the file could not be written (the old book is then left as it was).
int WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);
int NumKeys(WindowSeam& seam, const std::string& file, const std::string& section);
// The key of the index-th key line after the section header (from 0); the count runs on past
// the next header. "" when there is none.
std::string GetKey(WindowSeam& seam, const std::string& file, const std::string& section,
                   int index);
bool SectionExists(WindowSeam& seam, const std::string& file, const std::string& section);

// Whether one of the section's count entries (found as GetKey numbers them, each looked up as
// ReadIniString does) equals value exactly. One read of the file instead of two per entry, so
// checking a new puzzle stays quick as the book grows.
bool SectionHoldsValue(const std::string& file, const std::string& section, int count,
                       const std::string& value);

// The book's lines, or nullopt after saying why the file cannot be read (as the routines above
// do), for a caller that looks up many entries in one reading.
std::optional<std::vector<std::string>> ReadBookLines(WindowSeam& seam, const std::string& file);

// NumKeys, GetKey and ReadIniString on lines already read (ReadBookLines), with the same
// messages for a missing section.
int NumKeys(WindowSeam& seam, const std::vector<std::string>& lines, const std::string& section);
std::string GetKey(WindowSeam& seam, const std::vector<std::string>& lines,
                   const std::string& section, int index);
std::string ReadIniString(const std::vector<std::string>& lines, const std::string& section,
                          const std::string& key);

// NumKeys and SectionHoldsValue on lines already read, without any message.
int CountKeys(const std::vector<std::string>& lines, const std::string& section);
bool LinesHoldValue(const std::vector<std::string>& lines, const std::string& section, int count,
                    const std::string& value);

// What became of adding a value to the book.
enum class BookAddition { Added, AlreadyThere, Failed };

// Adds value to the section under the first free key from (number of key lines) + 1 upward,
// unless the section holds it already. The book is read afresh under its lock and written
// before the lock is let go, so entries that other programs add meanwhile are neither lost nor
// given the same key. Nothing is shown; outcome says why a failure failed.
BookAddition AddToSection(const std::string& file, const std::string& section,
                          const std::string& value, FileOutcome& outcome);

bool IsKeyLine(std::string_view line);
bool IsSectionLine(std::string_view line);

} // namespace sv
