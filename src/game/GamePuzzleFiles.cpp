// The rules of Charger and Sauvegarder on the game: what a loaded grid does to the board, the
// level caption and InitialGrid, and what a save writes. The file format is the puzzle-file
// library's; the dialogs are the window's.
#include "game/Game.h"
#include "language/UiText.h"
#include "puzzlefile/PuzzleFile.h"

namespace sv {

bool Game::LoadPuzzleFile(const std::string& path) {
    if (path.empty()) return false;
    ClearField();
    const PuzzleFileRead read = ReadPuzzleFile(path, board_.BlockSize());
    if (!read.ok()) {
        // Nothing of a refused file is kept: Reset still goes back to the last good puzzle.
        Tell(UiString(Text::BadFile), MessageIcon::Critical);
        return false;
    }
    initialGrid_ = read.grid;
    if (read.levelLine) SetLevelLine(QString::fromStdString(*read.levelLine));
    PutGivens(read.grid, kColourBlue);
    return true;
}

bool Game::SavePuzzleFile(const std::string& path, std::string& failureReason) const {
    return WritePuzzleFile(path, board_.GridString(), levelCaption_.toStdString(), failureReason);
}

} // namespace sv
