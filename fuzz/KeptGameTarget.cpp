// The kept game's reader on any bytes: no crash, no hang; an accepted game is whole (a board of
// the grid's cells, its givens red and the puzzle's, notes and symbols within the grid, the
// history's position on one of its states) and writes back to a text that reads as the same
// game.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "keptgame/KeptGameFormat.h"

namespace {

using sv::fuzz::Require;

void CheckBoard(const sv::KeptBoard& board, const sv::KeptGame& game) {
    const int gridSize = game.blockSize * game.blockSize;
    const std::string_view symbols = std::string_view("123456789ABCDEFG").substr(0, gridSize);
    Require(board.size() == static_cast<std::size_t>(gridSize) * gridSize, "a whole board");
    for (std::size_t k = 0; k < board.size(); ++k) {
        const sv::KeptCell& cell = board[k];
        Require(cell.symbol == 0 || symbols.find(cell.symbol) != std::string_view::npos,
                "symbols of the grid");
        Require((cell.notes >> gridSize) == 0, "notes of the grid");
        const char given = k < game.puzzle.size() ? game.puzzle[k] : '.';
        Require((cell.colour == sv::KeptColour::Red) == (given != '0'), "givens are red");
        if (given != '0' && given != '.') Require(cell.symbol == given, "givens kept");
    }
}

} // namespace

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const KeptGameRead read = ReadKeptGame(text);
    if (read.problem != KeptGameProblem::None) return 0;
    const KeptGame& game = read.game;
    Require(game.blockSize == 3 || game.blockSize == 4, "a known size");
    Require(game.puzzle.size() <= static_cast<std::size_t>(game.blockSize) * game.blockSize *
                                      game.blockSize * game.blockSize,
            "the puzzle fits");
    Require(game.caption.find('\n') == std::string::npos, "the caption on one line");
    CheckBoard(game.board, game);
    for (const KeptBoard& state : game.history) CheckBoard(state, game);
    Require(game.history.empty() ? game.position == 0 : game.position < game.history.size(),
            "the position names a state");
    const KeptGameRead again = ReadKeptGame(WriteKeptGame(game));
    Require(again.problem == KeptGameProblem::None && again.game == game, "writes back the same");
    return 0;
}
