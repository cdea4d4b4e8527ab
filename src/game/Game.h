#pragma once
// One game as the player plays it: the board, the grid model the solver works on, the puzzle
// creator, the level, the clock, whether the board may be played, the selected cell and the
// right-button help. The game's rules live here so they can be checked without a window, and so
// does the order of the steps of each player command (when the clock stops, shows zero or
// starts, when the level is stored, when a score is written): every change to a game goes
// through one of the methods below. The main window shows this state and turns the player's
// clicks and keys into calls. Every change is announced by a signal, and the window follows.
#include <functional>
#include <map>
#include <optional>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "creator/Creator.h"
#include "game/Board.h"
#include "game/GameHistory.h"
#include "game/GameOptions.h"
#include "game/GameRecords.h"
#include "game/GameUi.h"
#include "host/WindowSeam.h"
#include "keptgame/KeptGame.h"
#include "solver/HintChain.h"
#include "solver/Sudoku.h"

namespace sv {

class Clock;
class RandomSource;
struct Puzzle;

class Game : public QObject {
    Q_OBJECT
public:
    // `ui` shows the status strip and the boxes the rules raise, `clock` times the game,
    // `random` feeds the creator, `levels` keeps the level of each puzzle dealt through the
    // level menu and `scores` takes each finished game's time. Nothing is read or built yet:
    // see StartUp.
    Game(GameUi& ui, Clock& clock, RandomSource& random, LevelStore& levels, ScoreRecorder& scores);

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    // The grid model the solver, the hints and the creator refill; its BlockSize is the size
    // the next SetupBoard builds, its AllowGuessing the player's option.
    Sudoku& model() { return model_; }
    const Sudoku& model() const { return model_; }
    Creator& creator() { return creator_; }
    const Creator& creator() const { return creator_; }

    // ---- The player's commands, each with its whole flow
    // Start-up, once the level tables and the puzzle book are read: the stored options applied,
    // the board built for their size (RebuildBoard), then NewPuzzle of the stored `level`; a
    // level out of range (a settings file edited by hand) means the first.
    // A kept game, when given and sound, is restored (RestoreKeptGame) instead of the new puzzle.
    void StartUp(const GameOptions& stored, int level, const KeptGame* kept = nullptr);
    // Créer and the level menu: the clock stops at "00:00"; a puzzle of `level` is dealt, the
    // caption names the level, CurrentLevel becomes it and is stored, and the board is
    // playable; then the clock starts from now and nothing is selected. When the book has no
    // puzzle of that level (the creator has said why) the board stays empty and locked, the
    // level and the buttons as they were, and the clock stays stopped at "00:00": there is
    // nothing to time. A level below 0 (the level menu closed without a choice), or No to
    // ConfirmAbandon, changes nothing at all, and returns false.
    bool NewPuzzle(int level);
    // The level Créer deals: CurrentLevel while the caption names a level; -1 when it names
    // none (a file without a level line), and the player is to be asked.
    int LevelToCreate() const { return levelChosen_ ? currentLevel_ : -1; }
    // Before a command throws away a game in progress (Créer, a level, Charger, Résoudre, another
    // grid size): true to go on. The player is asked "Abandonner la partie en cours ?" when the
    // option is on and they have put at least one symbol or note on the board; No keeps the game
    // exactly as it was.
    bool ConfirmAbandon();
    // A game is in progress while it is being played (the board playable, the clock running,
    // paused or not) and some cell the player may type into holds a symbol or a note.
    bool GameInProgress() const;
    // Réinitialiser: the clock stops at "00:00", the puzzle goes back to how it was dealt
    // (ResetBoard), nothing is selected and the clock starts from now.
    void Restart();
    // Vider la grille: every cell empty and locked, the board not playable, nothing selected,
    // the clock stopped at "00:00".
    void EmptyBoard();
    // Résoudre: Restart (the player's entries go first), then the solver's answer (Solve);
    // nothing selected, the clock stopped at "00:00". A solved board scores nothing. False
    // (nothing done) when the player would rather keep the game in progress (ConfirmAbandon).
    bool ShowSolution();
    // Charger: `choosePath` asks for a file while the game goes on. A file chosen is the moment
    // the game in progress would go (ConfirmAbandon: No changes nothing and returns no path);
    // a file that is loaded (LoadPuzzleFile) starts a new game (StartArrivedGame). A cancelled
    // dialog (an empty path) or a refused file changes nothing, the clock included: the time
    // played so far still counts. Returns the path chosen.
    std::string LoadPuzzle(const std::function<std::string()>& choosePath);
    // The same with the file already chosen (empty: cancelled).
    void LoadPuzzle(const std::string& path);
    // The game of a puzzle that has just arrived (file, clipboard, the player's own entry): the
    // board playable, nothing selected, the clock from zero; it runs unless the board is
    // already complete, since such a board has nothing left to play.
    void StartArrivedGame();
    // The board built again for the grid model's BlockSize (SetupBoard): nothing selected, the
    // clock stopped at zero (nothing to play yet), the board not playable until a puzzle is
    // dealt.
    void RebuildBoard();
    // The options in force, as the options dialog starts from.
    GameOptions Options() const;
    // The options dialog's result: the flags take effect; a new block size rebuilds the board
    // once and deals a puzzle of CurrentLevel (NewPuzzle), unless the player keeps the game in
    // progress (ConfirmAbandon): the size then stays. True when the board was rebuilt.
    bool ApplyOptions(const GameOptions& options);

    // ---- Dealing and refilling the board, the single steps of the commands above
    // The grid model's geometry for its BlockSize and a board of that size, every cell empty
    // and locked. Announced by BoardRebuilt.
    void SetupBoard();
    // The grid model emptied; every cell empty and locked.
    void ClearField();
    // The board cleared, then a new puzzle of `level`, scrambled once more, dealt onto it:
    // givens red and locked, the other cells empty and black; InitialGrid is that puzzle and
    // the grid model holds it. False when the creator had none (it has said why): the board
    // stays empty and locked and nothing else changes.
    bool DealPuzzle(int level);
    // The puzzle back as it was dealt: InitialGrid's symbols red and locked, its "0" cells
    // empty and blue; cells past its end stay empty and locked. The grid model holds it.
    void ResetBoard();
    // The solver's answer shown on the board: the clock stops (a solved board scores
    // nothing), the grid model is refilled from the board (empty cells turn blue) and solved;
    // a failure on a board with an empty cell is explained. Every cell the solver decided then
    // shows its symbol.
    void Solve();
    // One hint: cells holding a non-symbol are emptied and turned blue, the grid model is
    // refilled from the board, and the solver asks before placing one symbol. Returns the cell
    // filled, which becomes the selection, or 0. A board with no empty cell gets "La grille est
    // déjà complète" and nothing else. With detailed hints (HintStyle) the game asks instead,
    // through AskAboutHint, while the board shows the steps behind the hint (see HintSteps);
    // progressive hints first name the house to look at, then ask, then place.
    int GiveHint();

    // ---- The detailed hint on show
    // The chain of steps behind the hint whose box is up; empty otherwise.
    const HintChain& HintSteps() const { return hintSteps_; }
    // The step of HintSteps the board shows: the last one first, then, at each "Pourquoi ?",
    // the one before; -1 while no detailed hint is asked about.
    int HintStepShown() const { return hintStepShown_; }

    // ---- Puzzles from outside
    // Charger's rule for a chosen file: the file is read as a board of this size and its grid
    // checked (AcceptArrivingGrid) before anything changes; then DealArrivingGrid. A file that
    // cannot be read gives "Fichier erronné" with the critical icon; like a grid the check
    // refuses, it leaves the game exactly as it was. An empty path (the open dialog cancelled)
    // changes nothing. True when a grid was loaded.
    bool LoadPuzzleFile(const std::string& path);
    // The check every arriving grid passes before it is dealt: givens that break a rule, or a
    // grid without a solution, are refused with a message saying which (false); a grid with
    // several solutions is accepted after a warning.
    bool AcceptArrivingGrid(const std::string& grid);
    // A checked grid dealt: its symbols red and locked, its empty cells blue and open;
    // InitialGrid becomes it. `levelLine` (a ".suf" file's) becomes the caption as it is, and
    // its level the one a finished game scores under (CurrentLevel stays). A grid whose line
    // names none of the levels, or that has none, is graded: the caption names the level found
    // and the score goes there.
    void DealArrivingGrid(const std::string& grid, const std::optional<std::string>& levelLine);
    // Sauvegarder's rule: the board written to `path`, safely, in the layout its name asks for
    // (PuzzleSaveFormatOfName): a ".suf" file with the level caption, one line, or framed rows;
    // nothing of the game changes. False with the system's reason when it could not be written.
    bool SavePuzzleFile(const std::string& path, std::string& failureReason) const;
    // Where the puzzle last played from each collection file is kept; none: nothing is kept.
    void SetCollectionMemory(CollectionMemory* memory) { collections_ = memory; }

    // ---- The clipboard
    // Ctrl+V: `text` read as a puzzle file's content is (any layout; several puzzles are offered
    // to choose from, as a collection file's), checked and dealt as Charger deals a file, after
    // ConfirmAbandon. Text with no grid of this board's size gives "Le presse-papiers ne
    // contient aucune grille de cette taille" and changes nothing. True when a puzzle was dealt.
    bool PastePuzzle(const std::string& text);
    // Ctrl+C: the board as one line, "." for an empty cell; `givensOnly`: the red cells only.
    std::string BoardLine(bool givensOnly) const;

    // ---- The player's own puzzle
    // "Saisir une grille": the clock stops at "00:00", the board empties and every cell opens
    // for the givens, which show in their own colour and pass the usual check; the buttons of a
    // game in play are off meanwhile, and the level caption says "Saisir une grille". Any other
    // puzzle dealt ends the entry. No to ConfirmAbandon changes nothing and returns false.
    // Undo and redo wait until the entry is played: the last game's moves are not the entry's.
    bool BeginEntry();
    bool Entering() const { return entering_; }
    // "Jouer": the typed grid is checked. No solution or several: the player is told which and
    // asked whether to play it anyway; No goes back to the entry (false). Then it is graded and
    // dealt like a puzzle from a file; a puzzle of one solution may be added to the puzzle book
    // under its level (the player is asked); the game starts.
    bool PlayEntry();

    // ---- The player's hand on the board
    // A symbol may be typed: givens are being entered, or the board is playable, the clock runs
    // and the game is not paused.
    bool TypingAllowed() const { return entering_ || (playable_ && clockRuns_ && !paused_); }
    // Puts the symbol a typed key stands for into cell `index`; false (nothing changed) when
    // this grid size ignores the key or the cell is locked.
    bool TypeSymbol(int index, char typed);
    // The check after a symbol was typed into cell `index`: a non-symbol is emptied and the
    // cell turned blue; a symbol its row, column or block already shows is refused with a
    // message and emptied. False after that refusal (the focus then stays on the cell).
    bool CheckCellEntry(int index);
    // Delete: empties cell `index` unless it is locked.
    void DeleteSymbol(int index);
    // The right-button help opened on cell `index`: PopupCell is that cell; returns the
    // symbols it may take, after saying so when there is none.
    std::string OpenCellHelp(int index);
    // Entry k (1-based in SymbolSet) of PopupCell's help chosen: the cell empties when the
    // entry carried the check mark, else takes that symbol. False when the cell is locked or
    // k names no symbol.
    bool ChooseCellSymbol(int k, bool wasChecked);
    // The end-of-game test: GridComplete is whether every cell holds a symbol. A complete
    // board while the clock runs ends the game: the clock text is brought up to this moment
    // and the clock stops, the time is recorded as ScoreLevel's score, the board is locked
    // (Finished), then GameOver announces it.
    void CheckGameOver();
    bool GridComplete() const { return gridComplete_; }
    // The game was won: until the next puzzle (or Réinitialiser) nothing on the board changes,
    // neither by Delete nor by the right-button help nor by a hint.
    bool Finished() const { return finished_; }
    // Whether a right click on cell `index` opens its help: the option is on, the board is
    // played, the game is not over and the cell is not a given.
    bool CellHelpOffered(int index) const;

    // ---- The level
    // The level of the last puzzle created through the level menu.
    int CurrentLevel() const { return currentLevel_; }
    // The level the caption names: the one a finished game scores under, and the scores window
    // shows. CurrentLevel until a puzzle from outside brings (or is graded to) another.
    int ScoreLevel() const { return scoreLevel_; }
    // The scores window's title for ScoreLevel: the caption when it names that level (a file's
    // own line), else the level's name after the prefix.
    QString ScoreCaption() const;
    // The puzzle as it was created (or loaded); Reset returns to it.
    const std::string& InitialGrid() const { return initialGrid_; }
    // What the level caption puts before a level's name ("Niveau : ").
    void SetLevelPrefix(const QString& prefix) { levelPrefix_ = prefix; }
    // The level menu's choice: the caption names the level and CurrentLevel becomes it.
    void ChooseLevel(int level);
    // A loaded puzzle file's level line becomes the caption as it is; CurrentLevel stays.
    void SetLevelLine(const QString& line);
    const QString& LevelCaption() const { return levelCaption_; }
    // Whether the caption names a level the player or the puzzle's file chose, so "Créer" can
    // make another puzzle of it. A file's line names one when something other than blanks
    // follows its first ":" (or, without a ":", when it is not blank). A level found by grading
    // is no choice: Créer then asks.
    bool LevelChosen() const { return levelChosen_; }
    // The level (0..6) whose name a level line carries after its first ":", or -1.
    int LevelNamedBy(const QString& line) const;

    // ---- Whether the board may be played (typing, hints, solving, saving, printing)
    bool Playable() const { return playable_; }
    void SetPlayable(bool on);

    // ---- The clock
    // The clock runs from now.
    void StartClock();
    // The clock stops; its text stays.
    void StopClock();
    // The clock shows "00:00" (running or not).
    void ShowZero();
    // The moment the clock counts from becomes now, running or not.
    void MarkGameStart();
    // While the clock runs: its text becomes the time since it started, less the time it was
    // paused.
    void Tick();
    bool ClockRuns() const { return clockRuns_; }
    // The player has put the game away (window hidden or minimised): time stands still until
    // ResumeClock, whether the clock runs or not, and counts on from where it stopped. Start,
    // stop and ShowZero keep their meaning meanwhile; a clock started while paused counts from
    // zero once resumed. Pausing twice, or resuming a clock that is not paused, does nothing.
    void PauseClock();
    void ResumeClock();
    bool ClockPaused() const { return pausedSinceMs_.has_value(); }
    // The player's pause: while a game is being played (the board playable, the clock running)
    // the clock stands still and the window veils the board; called again, the game goes on.
    // It adds to the wait while the window is put away: time runs only when neither holds it.
    // Nothing can be typed, deleted, chosen or hinted meanwhile; starting or stopping the clock
    // (a new deal, Réinitialiser, Résoudre, the end of a game) ends it. False when there is no
    // game to pause.
    bool TogglePause();
    bool Paused() const { return paused_; }
    // The time played so far: what the clock would show now, in milliseconds; 0 when it is
    // stopped.
    qint64 PlayedMs() const;
    // "mm:ss", the time shown and the time a finished game scores.
    const QString& ClockText() const { return clockText_; }
    // Something takes the game's place on screen for the time `away` runs (the help): the clock
    // waits meanwhile, as when the window is minimised, unless it was put away already.
    void WhileAway(const std::function<void()>& away);

    // ---- Selection and the right-button help
    // The selected cell, 0 for none.
    int Selection() const { return selection_; }
    void SetSelection(int index);
    // The right-button help is offered (the player's option).
    bool RightClickHelp() const { return rightClickHelp_; }
    void SetRightClickHelp(bool on) { rightClickHelp_ = on; }
    // The cell whose right-button help was opened last.
    int PopupCell() const { return popupCell_; }

    // ---- The undo history of the game in progress (see GameHistory)
    const GameHistory& History() const { return history_; }
    // Every change the player made or asked for to the board is one step: a typed symbol
    // (with what its check and the notes' cleaning did), Delete, a choice in the right-button
    // help, a hint, a note, Remplir/Effacer les notes, Réinitialiser and Vider la grille.
    // Dealing, loading, solving and rebuilding start a new history. Undo and Redo walk it:
    // the board shows the state before (after) the step, the selection stays, the clock runs
    // on. Réinitialiser and Vider la grille zero the clock; undone, they give back the time
    // they took (so an undo is no way to a better score), and Vider la grille's board becomes
    // playable again. A finished or paused game stays as it is: both refuse then. False when
    // nothing was undone (redone).
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !finished_ && !paused_ && !entering_ && history_.CanUndo(); }
    bool CanRedo() const { return !finished_ && !paused_ && !entering_ && history_.CanRedo(); }

    // ---- Notes (pencil marks)
    // In notes mode a typed symbol toggles a note instead of being placed.
    bool NotesMode() const { return notesMode_; }
    void SetNotesMode(bool on);
    // The note of the symbol a typed key stands for, added to or removed from the empty cell
    // `index`. Notes read the symbols only and may contradict them (Board::WrongNotes).
    // False (nothing changed) when typing is not allowed, the key is no symbol, the cell is
    // locked or holds a symbol.
    bool ToggleNote(int index, char typed);
    // Remplir les notes: every open empty cell notes the symbols its row, column and block
    // leave it. Effacer les notes: every note gone. False when nothing changed.
    bool FillNotes();
    bool ClearNotes();

    // ---- The game in progress kept between runs (see GameKeeper)
    // The game as it is kept: the puzzle as dealt, level and caption, every cell, the time
    // played, the selection and the undo history.
    KeptGame Kept() const;
    // A kept game brought back, as a file read at start-up hands it: the board (built again for
    // its size when that differs), the puzzle, level and caption, the history and the selected
    // cell; the clock runs on from the time played, paused, so the player finds the board
    // veiled and the time where they left it. False, nothing changed, for a game that does not
    // fit together (a level out of range, a board of another size than its own).
    bool RestoreKeptGame(const KeptGame& kept);

signals:
    void CellChanged(int index);
    // The board has another number of cells (and every cell is empty and locked).
    void BoardRebuilt();
    void PlayableChanged(bool playable);
    // The clock (re)started from now.
    void ClockStarted();
    void ClockStopped();
    void ClockTextChanged(const QString& text);
    void LevelCaptionChanged(const QString& caption);
    void SelectionChanged(int index);
    // Another step of a detailed hint is shown (HintStepShown), or none any more (-1).
    void HintStepChanged(int step);
    // The last symbol completed the board: the clock has stopped and the time is recorded.
    void GameOver();
    // The player's own puzzle is being typed in (BeginEntry), or no longer.
    void EnteringChanged(bool entering);
    // The player's pause began or ended.
    void PausedChanged(bool paused);
    // A step was recorded, undone or redone, or a new history started.
    void HistoryChanged();
    void NotesModeChanged(bool on);

private:
    // What the solver and the creator see of the window: status and boxes go to the game's
    // ui, the board and the clock questions are answered by the game itself.
    class Seam : public WindowSeam {
    public:
        explicit Seam(Game& game) : game_(game) {}
        void ShowStatus(const std::string& text) override;
        void HideStatus() override;
        void PumpMessages() override;
        void ShowMessage(const std::string& text, const std::string& title,
                         MessageIcon icon) override;
        bool AskYesNo(const std::string& text, const std::string& title) override;
        bool BoardHasEmptyCell() override;
        void StopClock() override;

        // While one command runs, a message it raised already is not shown again: the creator
        // reads the book several times for one puzzle, and would say three times that a
        // section is missing.
        void BeginCommand();
        void EndCommand();

    private:
        Game& game_;
        bool inCommand_ = false;
        std::vector<std::string> shownInCommand_;
    };
    // Seam::BeginCommand for as long as it lives.
    class OneCommand {
    public:
        explicit OneCommand(Seam& seam) : seam_(seam) { seam_.BeginCommand(); }
        ~OneCommand() { seam_.EndCommand(); }
        OneCommand(const OneCommand&) = delete;
        OneCommand& operator=(const OneCommand&) = delete;

    private:
        Seam& seam_;
    };

    // The options' flags (guessing, right-button help, automatic creation, hint style) take
    // effect.
    void ApplyFlags(const GameOptions& options);
    // GiveHint for the detailed and progressive styles, once the grid model holds the board.
    int GiveDetailedHint();
    // The detailed hint's box, from the chain's last step back as far as the player asks "Pourquoi
    // ?"; true when the player chose "Placer".
    bool AskAboutSteps(HintChain chain);
    void ShowHintStep(int step);
    // `grid` on a cleared board: its symbols red and locked, its "0" cells empty and
    // `emptyColour`.
    void PutGivens(const std::string& grid, int emptyColour);
    void SetLevelCaption(const QString& caption, bool chosen);
    void SetClockText(const QString& text);
    void SetEntering(bool on);
    void SetPaused(bool on);
    // Time stands still while the window is put away or the player paused, and only then.
    void HoldClock();
    // A box titled with the program title, for the messages the rules raise.
    void Tell(const std::string& text, MessageIcon icon);
    // The puzzle of a collection file the player chooses (kNoPuzzleChosen when none), the
    // choice remembered for that file.
    int ChooseFromCollection(const std::string& path, const std::vector<Puzzle>& puzzles);

    // The one place a player's change to the board becomes a step of the history; false when
    // the board is as the last step left it (a refused symbol is no step).
    bool RecordStep();
    // A new game: its history holds only the board as it is now.
    void StartHistory();
    // A symbol placed in cell `index`: struck from its units' notes when the option is on.
    void CleanNotesAround(int index);
    // The time the clock counts now, pauses left out.
    qint64 ElapsedMs() const;
    // The moment the clock reads as now: while put away, the moment it was paused.
    qint64 ClockNowMs() const;

    GameUi& ui_;
    Clock& clock_;
    LevelStore& levels_;
    ScoreRecorder& scores_;
    Seam seam_;
    Sudoku model_;
    Creator creator_;
    Board board_;
    GameHistory history_;
    // Réinitialiser and Vider la grille zero the clock: the time they took, by the history
    // position of their step, so undoing them gives it back.
    struct ClockWipe {
        qint64 playedMs = 0;
        bool boardEmptied = false; // Vider la grille: the clock stopped and the board locked
    };
    std::map<std::size_t, ClockWipe> clockWipes_;
    bool notesMode_ = false;
    bool autoCleanNotes_ = true;

    int currentLevel_ = 0;
    int scoreLevel_ = 0;
    std::string initialGrid_;
    QString levelPrefix_;
    QString levelCaption_;
    bool levelChosen_ = false;
    bool playable_ = false;
    qint64 gameStartMs_ = 0;
    // The moment the clock was paused; none while it is not.
    std::optional<qint64> pausedSinceMs_;
    bool clockRuns_ = false;
    // The window is hidden or minimised (PauseClock); the player paused (TogglePause).
    bool putAway_ = false;
    bool paused_ = false;
    bool askBeforeAbandon_ = true;
    QString clockText_ = QStringLiteral("00:00");
    int selection_ = 0;
    bool rightClickHelp_ = false;
    int popupCell_ = 0;
    bool gridComplete_ = false;
    bool finished_ = false;
    bool entering_ = false;
    CollectionMemory* collections_ = nullptr;

    HintStyle hintStyle_ = HintStyle::Plain;
    // While set, the solver's own hint question is answered No without being asked: the game
    // asks about the hint itself, once it has the chain of steps.
    bool quietQuestion_ = false;
    HintChain hintSteps_;
    int hintStepShown_ = -1;
    // Progressive hints: how far the hint of board `progressiveGrid_` has gone (1: its house
    // named, 2: asked about).
    int progressiveStage_ = 0;
    std::string progressiveGrid_;
};

} // namespace sv
