#pragma once
// The player's options that the game itself reads, as one value: the options dialog edits a
// copy and hands it back, start-up reads the stored one, and Game::ApplyOptions applies either.
// The options that only change the window's look (transparency, stay-on-top, background) are
// the window's business and are not here.

namespace sv {

// How Conseiller helps. Plain: the symbol of one cell, placed when the player says yes. Detailed
// ("Indices détaillés"): the same question, with the step that proves it drawn on the board
// and the steps before it one "Pourquoi ?" away. Progressive (its second choice, "Indices
// progressifs"): the detailed hint in three presses of Conseiller on an unchanged board: the
// house to look at, then the detailed box, then the symbol placed.
enum class HintStyle { Plain, Detailed, Progressive };

struct GameOptions {
    // The solver may guess when its techniques run out (Résoudre, Conseiller).
    bool allowGuessing = false;
    // A right click on a cell lists the symbols it may take.
    bool rightClickHelp = false;
    // A level the puzzle book has no puzzle for gets a new one made.
    bool autoCreate = false;
    // 3 for 9x9 boards, 4 for 16x16.
    int blockSize = 3;
    // "Abandonner la partie en cours ?" is asked before a command throws a game away.
    bool askBeforeAbandon = true;
    HintStyle hintStyle = HintStyle::Plain;
    // Placing a symbol strikes it from the notes of its row, column and block.
    bool autoCleanNotes = true;

    bool operator==(const GameOptions&) const = default;
};

} // namespace sv
