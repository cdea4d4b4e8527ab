#pragma once
// The kept game's file in the player's data folder: written whole and atomically, read back
// once at start-up, and moved aside (never deleted) when it cannot be trusted.
#include <string>

#include "files/FileSystem.h"
#include "keptgame/KeptGameFormat.h"

namespace sv {

// The file's name inside the player's data folder.
inline constexpr const char* kKeptGameFileName = "partie-en-cours.txt";

// Writes `game` to `path` in place of what was there (files/ReplacementFile.h); the folder is
// made first when missing.
FileOutcome SaveKeptGame(const std::string& path, const KeptGame& game);

// No kept game any more: the file is removed. A path that names no regular file is left alone.
void RemoveKeptGame(const std::string& path);

struct KeptGameLoad {
    enum class Status { Absent, Loaded, Refused };
    Status status = Status::Absent;
    KeptGame game;          // when Loaded
    std::string setAsideTo; // when Refused: where the file now is ("" when it could not move)
};

// The kept game at `path`. A file that is not one, or is damaged, cut short, of a later
// version, or no regular file at all, is Refused and moved aside beside itself (its name, then
// ".illisible", then a number when that is taken), so it is told once and still there to look
// at.
KeptGameLoad LoadKeptGame(const std::string& path);

} // namespace sv
