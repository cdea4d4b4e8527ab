// The rules of puzzles that arrive from outside (Charger, and whatever else hands the game a
// grid) and of Sauvegarder: the check before anything changes, what a dealt grid does to the
// board, the level caption, the score's level and InitialGrid, and what a save writes. The file
// formats are the puzzle-file library's; the dialogs are the window's.
#include "game/Game.h"
#include "language/UiText.h"
#include "puzzlefile/PuzzleCheck.h"
#include "puzzlefile/PuzzleFile.h"

namespace sv {

bool Game::LoadPuzzleFile(const std::string& path) {
    if (path.empty()) return false;
    // Read and check first: a refused file must not cost the player the game in progress.
    const PuzzleFileRead read = ReadPuzzleFile(path, board_.BlockSize());
    if (!read.ok()) {
        Tell(UiString(Text::BadFile), MessageIcon::Critical);
        return false;
    }
    if (!AcceptArrivingGrid(read.grid)) return false;
    DealArrivingGrid(read.grid, read.levelLine);
    return true;
}

bool Game::AcceptArrivingGrid(const std::string& grid) {
    const PuzzleCheck check = CheckPuzzle(grid, board_.BlockSize());
    switch (check) {
    case PuzzleCheck::ClashingGivens:
    case PuzzleCheck::NoSolution:
        Tell(CheckMessage(check), MessageIcon::Critical);
        return false;
    case PuzzleCheck::SeveralSolutions:
        Tell(CheckMessage(check), MessageIcon::Exclamation);
        return true;
    case PuzzleCheck::Unchecked:
    case PuzzleCheck::Sound:
        break;
    }
    return true;
}

void Game::DealArrivingGrid(const std::string& grid, const std::optional<std::string>& levelLine) {
    ClearField();
    initialGrid_ = grid;
    PutGivens(grid, kColourBlue);
    const QString line = levelLine ? QString::fromStdString(*levelLine) : QString();
    const int named = LevelNamedBy(line);
    if (named >= 0) {
        SetLevelLine(line);
        scoreLevel_ = named;
    } else {
        // A grid without a level of ours (a text grid, a line of another wording): the level
        // its grading finds, so the caption, a save and the score all name the same level.
        scoreLevel_ = creator_.GradePuzzle(grid, GradingMode::TenTrialsWithStatus);
        SetLevelCaption(levelPrefix_ + QString::fromStdString(creator_.LevelLabels[scoreLevel_]),
                        false);
    }
    // Grading solved scrambled copies in the grid model: it holds this puzzle again.
    model_.FillFromGridString(grid);
}

bool Game::SavePuzzleFile(const std::string& path, std::string& failureReason) const {
    return WritePuzzleFile(path, board_.GridString(), levelCaption_.toStdString(), failureReason);
}

} // namespace sv
