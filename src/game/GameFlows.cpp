// The player's commands from start to end: the order in which each one stops, zeroes and starts
// the clock, deals or refills the board, stores the level and sets what may be played. The
// single steps are in GameCommands.cpp and GamePuzzleFiles.cpp; the window adds only what it
// shows (focus, marker, layout).
#include "creator/LevelTables.h"
#include "game/Game.h"

namespace sv {

void Game::StartUp(const GameOptions& stored, int level) {
    ApplyFlags(stored);
    model_.BlockSize = stored.blockSize;
    RebuildBoard();
    NewPuzzle(level >= 0 && level < kLevelCount ? level : 0);
}

bool Game::NewPuzzle(int level) {
    // The level menu is only a question: closed without a choice, the game in progress goes on
    // exactly as it was, its time included.
    if (level < 0) return false;
    StopClock();
    ShowZero();
    if (DealPuzzle(level)) {
        ChooseLevel(level);
        SetPlayable(true);
        levels_.StoreLevel(level);
    }
    StartClock();
    SetSelection(0);
    return true;
}

void Game::Restart() {
    StopClock();
    ShowZero();
    ResetBoard();
    SetSelection(0);
    StartClock();
}

void Game::EmptyBoard() {
    ClearField();
    SetPlayable(false);
    SetSelection(0);
    StopClock();
    ShowZero();
    MarkGameStart();
}

void Game::ShowSolution() {
    Restart();
    Solve(); // stops the clock before the solver starts
    SetSelection(0);
    ShowZero();
    StopClock();
}

std::string Game::LoadPuzzle(const std::function<std::string()>& choosePath) {
    ShowZero();
    StopClock();
    const std::string path = choosePath();
    if (!path.empty()) {
        LoadPuzzleFile(path); // a refused file has been reported and leaves the board empty
        SetPlayable(true);
        SetSelection(0);
    }
    // The clock starts again from zero even when the dialog was cancelled.
    StartClock();
    return path;
}

void Game::LoadPuzzle(const std::string& path) {
    LoadPuzzle([&path] { return path; });
}

void Game::RebuildBoard() {
    StopClock();
    SetupBoard();
    SetSelection(0);
    ShowZero();
    StartClock();
    SetPlayable(false);
}

GameOptions Game::Options() const {
    return {model_.AllowGuessing, rightClickHelp_, creator_.AutoCreate, model_.BlockSize};
}

bool Game::ApplyOptions(const GameOptions& options) {
    ApplyFlags(options);
    if (options.blockSize == model_.BlockSize) return false;
    model_.BlockSize = options.blockSize;
    RebuildBoard();
    NewPuzzle(currentLevel_);
    return true;
}

void Game::ApplyFlags(const GameOptions& options) {
    model_.AllowGuessing = options.allowGuessing;
    rightClickHelp_ = options.rightClickHelp;
    creator_.AutoCreate = options.autoCreate;
}

} // namespace sv
