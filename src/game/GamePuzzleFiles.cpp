// The rules of puzzles that arrive from outside (Charger, and whatever else hands the game a
// grid) and of Sauvegarder: the check before anything changes, what a dealt grid does to the
// board, the level caption, the score's level and InitialGrid, and what a save writes. The file
// formats are the puzzle-file library's; the dialogs are the window's.
#include "creator/Random.h"
#include "game/Game.h"
#include "language/UiText.h"
#include "puzzlefile/PuzzleCheck.h"
#include "puzzlefile/PuzzleCollection.h"
#include "puzzlefile/PuzzleFile.h"
#include "puzzlefile/PuzzleTextWriter.h"

namespace sv {

bool Game::LoadPuzzleFile(const std::string& path) {
    if (path.empty()) return false;
    // Read and check first: a refused file must not cost the player the game in progress.
    const PuzzleFileRead read = ReadPuzzleFile(path, board_.BlockSize());
    if (!read.ok()) {
        Tell(UiString(Text::BadFile), MessageIcon::Critical);
        return false;
    }
    // A file of several puzzles (a collection) lets the player choose one.
    Puzzle puzzle{board_.BlockSize(), read.grid, read.levelLine, PuzzleCheck::Unchecked};
    int chosen = -1;
    if (!IsPuzzleFileName(path)) {
        const PuzzleCollection all = ReadPuzzles(path, PuzzleChecks::Skip);
        if (all.ok() && all.puzzles.size() > 1) {
            chosen = ChooseFromCollection(path, all.puzzles);
            if (chosen < 0) return false; // the chooser was closed: nothing changes
            puzzle = all.puzzles[static_cast<size_t>(chosen)];
        }
    }
    if (!AcceptArrivingGrid(puzzle.grid)) return false;
    DealArrivingGrid(puzzle.grid, puzzle.levelLine);
    if (chosen >= 0 && collections_) collections_->StoreLastPlayed(path, chosen);
    return true;
}

int Game::ChooseFromCollection(const std::string& path, const std::vector<Puzzle>& puzzles) {
    const int count = static_cast<int>(puzzles.size());
    QStringList entries;
    for (int k = 0; k < count; ++k) {
        QString entry = QString::fromStdString(UiString(Text::PuzzleNumber)) + QLatin1Char(' ') +
                        QString::number(k + 1);
        // A level the file gives is shown; grading them all would keep a large file waiting.
        const Puzzle& p = puzzles[static_cast<size_t>(k)];
        if (p.levelLine) {
            const int level = LevelNamedBy(QString::fromStdString(*p.levelLine));
            if (level >= 0)
                entry +=
                    QStringLiteral(" - ") + QString::fromStdString(creator_.LevelLabels[level]);
        }
        entries << entry;
    }
    const int last = collections_ && !path.empty() ? collections_->LastPlayed(path) : -1;
    const int next = last >= 0 && last + 1 < count ? last + 1 : 0;
    int chosen = ui_.ChoosePuzzle(entries, next);
    if (chosen == GameUi::kRandomPuzzle) chosen = DrawPosition(creator_.Random(), count) - 1;
    return chosen >= 0 && chosen < count ? chosen : -1;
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
    const Puzzle puzzle{board_.BlockSize(), board_.GridString(), levelCaption_.toStdString(),
                        PuzzleCheck::Unchecked};
    return WritePuzzlesFile(path, PuzzleSaveFormatOfName(path), {puzzle}, failureReason);
}

bool Game::PastePuzzle(const std::string& text) {
    PuzzleCollection pasted = ParsePuzzles(text, false);
    // A puzzle file of ours copied whole from an editor: its level line goes with it.
    if (!pasted.ok()) pasted = ParsePuzzles(text, true);
    std::vector<Puzzle> fitting; // the puzzles of this board's size
    if (pasted.ok())
        for (const Puzzle& p : pasted.puzzles)
            if (p.blockSize == board_.BlockSize()) fitting.push_back(p);
    if (fitting.empty()) {
        Tell(UiString(Text::PasteNoGrid), MessageIcon::Critical);
        return false;
    }
    if (!ConfirmAbandon()) return false;
    // Several puzzles copied at once (a page of a collection): the player chooses, as from a
    // collection file, with nothing remembered since there is no file.
    size_t chosen = 0;
    if (fitting.size() > 1) {
        const int choice = ChooseFromCollection(std::string(), fitting);
        if (choice < 0) return false;
        chosen = static_cast<size_t>(choice);
    }
    const Puzzle& puzzle = fitting[chosen];
    if (!AcceptArrivingGrid(puzzle.grid)) return false;
    DealArrivingGrid(puzzle.grid, puzzle.levelLine);
    StartArrivedGame();
    return true;
}

std::string Game::BoardLine(bool givensOnly) const {
    std::string grid = board_.GridString();
    if (givensOnly)
        for (int k = 1; k <= board_.CellCount(); ++k)
            if (!board_.IsLocked(k)) grid[static_cast<size_t>(k - 1)] = '0';
    return PuzzleLine(grid);
}

} // namespace sv
