#pragma once
// The kept game's text (docs/formats/kept-game.md): one "key value" line each, in a fixed
// order, between a first line that names the file and a last line "end", so that a file cut
// short is told from a whole one. Nothing read is trusted: every figure is bounded, every cell
// checked against the grid's symbols and the puzzle's givens, before a game is handed back.
#include <string>
#include <string_view>

#include "keptgame/KeptGame.h"

namespace sv {

// The format's version this program writes and reads.
inline constexpr int kKeptGameVersion = 1;

enum class KeptGameProblem {
    None,
    Foreign, // not a kept game at all
    Newer,   // a kept game of a later version of the format
    Damaged, // a kept game, but damaged or cut short
};

struct KeptGameRead {
    KeptGameProblem problem = KeptGameProblem::None;
    KeptGame game; // meaningful only without a problem
};

// The text of `game` (line ends "\n"). A caption's line ends become spaces.
std::string WriteKeptGame(const KeptGame& game);

KeptGameRead ReadKeptGame(std::string_view text);

} // namespace sv
