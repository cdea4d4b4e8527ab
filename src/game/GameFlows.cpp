// The player's commands from start to end: the order in which each one stops, zeroes and starts
// the clock, deals or refills the board, stores the level and sets what may be played. The
// single steps are in GameCommands.cpp and GamePuzzleFiles.cpp; the window adds only what it
// shows (focus, marker, layout).
#include "creator/LevelTables.h"
#include "game/Game.h"
#include "language/UiText.h"

namespace sv {

void Game::StartUp(const GameOptions& stored, int level, const KeptGame* kept) {
    ApplyFlags(stored);
    model_.BlockSize = kept ? kept->blockSize : stored.blockSize;
    RebuildBoard();
    if (kept && RestoreKeptGame(*kept)) return;
    NewPuzzle(level >= 0 && level < kLevelCount ? level : 0);
}

bool Game::NewPuzzle(int level) {
    // The level menu is only a question: closed without a choice, the game in progress goes on
    // exactly as it was, its time included.
    if (level < 0) return false;
    if (!ConfirmAbandon()) return false;
    const OneCommand command(seam_);
    StopClock();
    ShowZero();
    if (DealPuzzle(level)) {
        ChooseLevel(level);
        SetPlayable(true);
        levels_.StoreLevel(level);
        finished_ = false;
        StartClock();
    }
    // Without a puzzle the clock stays at zero: there is nothing to time.
    StartHistory();
    SetSelection(0);
    return true;
}

void Game::Restart() {
    const qint64 played = ElapsedMs();
    const bool wasFinished = finished_;
    StopClock();
    ShowZero();
    ResetBoard();
    SetSelection(0);
    finished_ = false;
    StartClock();
    // After a finished game the puzzle is played anew: the finished one is not brought back.
    if (wasFinished)
        StartHistory();
    else if (RecordStep())
        clockWipes_[history_.Position()] = {played, false};
}

void Game::EmptyBoard() {
    const qint64 played = ElapsedMs();
    ClearField();
    SetPlayable(false);
    SetSelection(0);
    StopClock();
    ShowZero();
    MarkGameStart();
    if (finished_)
        StartHistory();
    else if (RecordStep())
        clockWipes_[history_.Position()] = {played, true};
}

bool Game::ShowSolution() {
    if (!ConfirmAbandon()) return false;
    Restart();
    Solve(); // stops the clock before the solver starts
    SetSelection(0);
    ShowZero();
    StopClock();
    StartHistory(); // a solved board is no game to go back into
    return true;
}

std::string Game::LoadPuzzle(const std::function<std::string()>& choosePath) {
    // The game in progress goes on while the player looks for a file: only a puzzle actually
    // loaded ends it, so a cancelled dialog or a refused file costs no time and no entry.
    const std::string path = choosePath();
    // A file chosen is the moment the game in progress would go: the player may still keep it.
    if (path.empty() || !ConfirmAbandon()) return {};
    if (LoadPuzzleFile(path)) StartArrivedGame();
    return path;
}

void Game::StartArrivedGame() {
    StopClock();
    ShowZero();
    SetPlayable(true);
    SetSelection(0);
    finished_ = false;
    StartHistory();
    if (!board_.IsComplete()) StartClock();
}

void Game::LoadPuzzle(const std::string& path) {
    LoadPuzzle([&path] { return path; });
}

void Game::RebuildBoard() {
    StopClock();
    SetupBoard();
    SetSelection(0);
    ShowZero();
    MarkGameStart();
    SetPlayable(false);
    StartHistory();
}

GameOptions Game::Options() const {
    return {model_.AllowGuessing, rightClickHelp_, creator_.AutoCreate, model_.BlockSize,
            askBeforeAbandon_,    hintStyle_,      autoCleanNotes_};
}

bool Game::ApplyOptions(const GameOptions& options) {
    ApplyFlags(options);
    if (options.blockSize == model_.BlockSize) return false;
    if (!ConfirmAbandon()) return false;
    model_.BlockSize = options.blockSize;
    RebuildBoard();
    NewPuzzle(currentLevel_);
    return true;
}

void Game::ApplyFlags(const GameOptions& options) {
    model_.AllowGuessing = options.allowGuessing;
    rightClickHelp_ = options.rightClickHelp;
    creator_.AutoCreate = options.autoCreate;
    askBeforeAbandon_ = options.askBeforeAbandon;
    hintStyle_ = options.hintStyle;
    autoCleanNotes_ = options.autoCleanNotes;
}

bool Game::GameInProgress() const {
    if (!playable_ || !clockRuns_) return false;
    for (int k = 1; k <= board_.CellCount(); ++k)
        if (!board_.IsLocked(k) && (!board_.Text(k).empty() || board_.Notes(k) != 0)) return true;
    return false;
}

bool Game::ConfirmAbandon() {
    if (!askBeforeAbandon_ || !GameInProgress()) return true;
    return ui_.AskYesNo(QString::fromStdString(UiString(Text::AbandonGame)),
                        QString::fromUtf8(kProgramTitle));
}

} // namespace sv
