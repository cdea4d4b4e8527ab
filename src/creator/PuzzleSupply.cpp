#include <algorithm>
#include <optional>
#include <vector>

#include "creator/Creator.h"
#include "creator/Encoding.h"
#include "creator/LevelTables.h"
#include "creator/ProfileFile.h"
#include "creator/PuzzleBook.h"
#include "creator/PuzzlePrefetch.h"
#include "files/FileLocations.h"
#include "host/WindowSeam.h"
#include "language/FileProblemText.h"
#include "language/UiText.h"
#include "solver/Sudoku.h"

namespace sv {

Creator::Creator(Sudoku& model, WindowSeam& seam, RandomSource& random)
    : model_(model), seam_(seam), random_(random) {
    for (int i = 0; i < kLevelCount; ++i) LevelKeys[i] = std::string(kLevelKeys[i]);
}

void Creator::InitCreator(const std::string& programDir) {
    for (int i = 0; i < kLevelCount; ++i) LevelKeys[i] = std::string(kLevelKeys[i]);
    BookPath = FileLocations::ForProgram(programDir).KeptFile(kBookFileName);
    AutoCreate = false;
}

std::string Creator::SectionName(int level) const {
    return std::to_string(model_.BlockSize == 4 ? 4 : 3) + LevelKeys[level];
}

std::string Creator::CreatePuzzle(int level) {
    if (level < 0 || level >= kLevelCount) return "";
    const std::string section = SectionName(level);
    // The book is read once per deal: counting, finding the key and reading its value all work
    // on the same lines (a book of some thousand puzzles takes a millisecond to read).
    const std::vector<std::string>* book = HeldBook();
    std::optional<std::vector<std::string>> readNow;
    if (!book) {
        readNow = ReadBookLines(seam_, BookPath);
        if (readNow) book = &*readNow;
    }
    const int count = book ? NumKeys(seam_, *book, section) : 0;
    std::string s;
    bool generate = false;
    if (count != 0) {
        const int c = DrawPosition(random_, count);
        const BookDraw draw{static_cast<int16_t>(level), static_cast<int16_t>(c)};
        if (AutoCreate && LastDraw == draw) {
            generate = true; // the same entry twice in a row: make a new one instead
        } else {
            LastDraw = draw;
            s = ReadIniString(*book, section, GetKey(seam_, *book, section, c - 1));
        }
    } else if (!AutoCreate) {
        seam_.ShowMessage(UiString(Text::NoPuzzleForLevel), kProgramTitle,
                          MessageIcon::Information);
        return "";
    } else {
        generate = true;
    }

    if (generate) {
        std::optional<BulkPuzzle> made;
        if (prefetch_) {
            // Made ahead as a rule; the strip says so only when the wait is long enough to see.
            bool told = false;
            made = prefetch_->Take(level, [&] {
                if (!told) seam_.ShowStatus(UiString(Text::CreatingPuzzle));
                told = true;
                seam_.PumpMessages();
            });
            if (told) seam_.HideStatus();
        }
        BookSave saved;
        if (made) {
            s = std::move(made->puzzle);
            saved = StoreInBook(s, made->bookLevel);
        } else {
            s = GenerateCheckedPuzzle(level);
            saved = SaveToBook(s);
        }
        if (saved.outcome == BookSaveOutcome::Failed) TellSaveFailureOnce(saved.file);
        s = EncodePuzzle(s, model_.SymbolSet());
        LastDraw = {static_cast<int16_t>(level), 0};
    }
    // A book line that is not a puzzle of this size (hand-edited, damaged: the wrong length, a
    // letter no symbol stands for, a stray byte) would deal a broken board; say there is no
    // puzzle instead.
    if (!IsEncodedPuzzle(s, model_.GridSize())) {
        seam_.ShowMessage(UiString(Text::NoPuzzleForLevel), kProgramTitle,
                          MessageIcon::Information);
        return "";
    }

    const int n = model_.GridSize();
    std::vector<int> perm;
    perm.reserve(n);
    for (int p = 0; p < n; ++p) {
        int d = 0;
        do {
            d = DrawPosition(random_, n);
        } while (std::find(perm.begin(), perm.end(), d) != perm.end());
        perm.push_back(d);
    }
    return DecodePuzzle(std::move(s), perm, model_.SymbolSet());
}

std::string Creator::GenerateCheckedPuzzle(int level) {
    std::string s;
    do {
        s = GeneratePuzzle(level);
    } while (GradePuzzle(s, GradingMode::TenTrials) != level);
    return s;
}

BookSave Creator::SaveToBook(std::string& puzzle) {
    return StoreInBook(puzzle, GradePuzzle(puzzle, GradingMode::TenTrialsWithStatus));
}

BookSave Creator::StoreInBook(std::string& puzzle, int level) {
    const std::string section = SectionName(level);
    NumKeys(seam_, BookPath, section); // says so when the book or the section is missing
    puzzle = EncodePuzzle(puzzle, model_.SymbolSet());
    if (PuzzleInBook(puzzle, level)) return {BookSaveOutcome::AlreadyInBook, {}};
    // What was read so far may be outdated by another program saving into the same book: the
    // addition reads it again under the book's lock.
    FileOutcome outcome;
    switch (AddToSection(BookPath, section, puzzle, outcome)) {
    case BookAddition::Added:
        heldLines_.reset(); // the held reading lacks the new puzzle
        return {BookSaveOutcome::Saved, {}};
    case BookAddition::AlreadyThere:
        return {BookSaveOutcome::AlreadyInBook, {}};
    case BookAddition::Failed:
        break;
    }
    ++FailedSaves;
    LastSaveFailure = outcome;
    return {BookSaveOutcome::Failed, outcome};
}

void Creator::HoldBook() {
    bookHeld_ = true;
    heldLines_.reset();
}

void Creator::ReleaseBook() {
    bookHeld_ = false;
    heldLines_.reset();
}

const std::vector<std::string>* Creator::HeldBook() {
    if (!bookHeld_) return nullptr;
    if (!heldLines_) heldLines_ = ReadTextLines(BookPath);
    return heldLines_ ? &*heldLines_ : nullptr;
}

void Creator::TellSaveFailureOnce(const FileOutcome& failure) {
    if (saveFailureTold_) return;
    saveFailureTold_ = true;
    seam_.ShowMessage(UiString(Text::BookNotKept) + " " + BookPath + " : " +
                          FileProblemText(failure) + ".",
                      kProgramTitle, MessageIcon::Exclamation);
}

int Creator::SectionCount(int level) {
    if (level < 0 || level >= kLevelCount) return 0;
    if (const std::vector<std::string>* book = HeldBook())
        return CountKeys(*book, SectionName(level));
    const std::optional<std::vector<std::string>> lines = ReadTextLines(BookPath);
    return lines ? CountKeys(*lines, SectionName(level)) : 0;
}

bool Creator::PuzzleInBook(const std::string& encoded, int level) {
    const std::string section = SectionName(level);
    const int count = NumKeys(seam_, BookPath, section);
    return count > 0 && SectionHoldsValue(BookPath, section, count, encoded);
}

} // namespace sv
