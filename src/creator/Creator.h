#pragma once
// The puzzle creator: level tables, grading, the generator and the supply of puzzles from the
// puzzle book. It drives the one shared grid model and talks to the window only through the
// seam. Book file access lives in PuzzleBook.h, the book's letter code in Encoding.h.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "creator/LevelTables.h"
#include "creator/Random.h"
#include "files/FileSystem.h"

namespace sv {

class PuzzlePrefetch;
class Sudoku;
class WindowSeam;

// The level and 1-based book index of the last puzzle drawn from the book; index 0 after a
// generated puzzle, so the next draw for that level never counts as a repeat.
struct BookDraw {
    int16_t level = 0;
    int16_t index = 0;
    bool operator==(const BookDraw&) const = default;
};

// How GradePuzzle grades: how many scrambled copies it solves, and whether it shows its status
// text meanwhile. The numbers are the ones `sv-cli grade --mode` takes.
enum class GradingMode : int {
    TenTrialsWithStatus = 0, // saving into the book: "Vérification de niveau" while it runs
    OneTrial = 1,            // the generator, after every clue removal
    TenTrials = 2,           // the final check of a generated puzzle, printing
};

// The figures behind one grading: rounded average effort A, rounded average pattern score B,
// and K = A * B / 100.
// What became of one puzzle handed to SaveToBook.
enum class BookSaveOutcome { Saved, AlreadyInBook, Failed };
struct BookSave {
    BookSaveOutcome outcome = BookSaveOutcome::Saved;
    FileOutcome file; // why a failed save failed
};

struct GradeDetails {
    int level = 0;
    int64_t effort = 0;
    int64_t pattern = 0;
    double score = 0.0;
};

class Creator {
public:
    Creator(Sudoku& model, WindowSeam& seam, RandomSource& random);

    std::array<std::string, kLevelCount> LevelKeys;   // "Easy" .. "Hardest"
    std::array<std::string, kLevelCount> LevelLabels; // UiText 14..20
    bool AutoCreate = false;
    BookDraw LastDraw;
    std::string BookPath;

    // How much work was done, for `sv-cli generate --stats` and the benchmarks.
    int64_t GradingCount = 0;  // GradePuzzle calls
    int64_t GenerateCount = 0; // GeneratePuzzle calls

    // Saves into the book that failed in this run, and why the last one did (sv-cli reports
    // them; the game tells the player once, see CreatePuzzle).
    int FailedSaves = 0;
    FileOutcome LastSaveFailure;

    void InitLevelLabels();
    // Fills the level keys, sets BookPath ("Sudoku.par" beside the program, or the player's own
    // copy when the program's folder is read-only, see FileLocations::KeptFile) and switches
    // AutoCreate off.
    void InitCreator(const std::string& programDir);

    int GradePuzzle(const std::string& puzzle, GradingMode mode);
    GradeDetails GradePuzzleDetails(const std::string& puzzle, GradingMode mode);
    std::string ScramblePuzzle(const std::string& puzzle);

    std::string GeneratePuzzle(int level);
    // Generates until a ten-trial grading agrees with the level, as the supply does before it
    // hands a new puzzle out.
    std::string GenerateCheckedPuzzle(int level);
    // "" after saying why when no puzzle of that level can be had. A generated puzzle that
    // cannot be saved into the book is handed out all the same; the first time in a run, the
    // player is told that new puzzles cannot be kept, and why.
    std::string CreatePuzzle(int level);
    // Stores the puzzle under its graded level unless it is already there; leaves the caller's
    // string encoded. The book is read afresh under its lock before the puzzle is added, so
    // puzzles other programs save meanwhile are kept. Shows nothing when the save fails.
    BookSave SaveToBook(std::string& puzzle);
    // The second half of SaveToBook, for a puzzle whose level a grading (mode 0) already found,
    // e.g. on another thread: stores it under that level unless it is there.
    BookSave StoreInBook(std::string& puzzle, int gradedLevel);
    bool PuzzleInBook(const std::string& encoded, int level);

    // The book section of a level at the current grid size, e.g. "3Easy".
    std::string SectionName(int level) const;

    // While a prefetch is set (a print job), a puzzle CreatePuzzle generates comes from its
    // threads, made ahead, instead of being made on this one; nullptr goes back to this one.
    void UsePrefetch(PuzzlePrefetch* prefetch) { prefetch_ = prefetch; }
    // The entries of a level's book section, without any message (0 for a book or section
    // that cannot be read).
    int SectionCount(int level);

    // While the book is held, puzzles are drawn from one reading of it instead of a reading per
    // puzzle (a print job, one sv-cli command); a puzzle this creator saves into the book renews
    // that reading. A book that cannot be read is read (and reported) at each draw as usual.
    void HoldBook();
    void ReleaseBook();

    Sudoku& Model() { return model_; }
    RandomSource& Random() { return random_; }

private:
    void TellSaveFailureOnce(const FileOutcome& failure);
    const std::vector<std::string>* HeldBook();

    Sudoku& model_;
    WindowSeam& seam_;
    RandomSource& random_;
    bool saveFailureTold_ = false;
    bool bookHeld_ = false;
    PuzzlePrefetch* prefetch_ = nullptr;
    std::string scrambled_; // each grading trial's copy, kept to reuse its buffer
    std::optional<std::vector<std::string>> heldLines_; // the held reading, once made
};

// Holds the creator's book for as long as it lives (Creator::HoldBook).
class BookHold {
public:
    explicit BookHold(Creator& creator) : creator_(creator) { creator_.HoldBook(); }
    ~BookHold() { creator_.ReleaseBook(); }
    BookHold(const BookHold&) = delete;
    BookHold& operator=(const BookHold&) = delete;

private:
    Creator& creator_;
};

} // namespace sv
