#pragma once
// Kept games to write and read back: a 9x9 game with notes, a hint-free history and an accented
// caption, and a 16x16 one whose notes use every symbol.
#include <string>

#include "keptgame/KeptGame.h"

namespace sv::test {

inline const std::string kKeptPuzzle9 =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// The puzzle's givens red, every other cell empty and `colour`.
inline KeptBoard DealtBoard(const std::string& puzzle, KeptColour colour = KeptColour::Black) {
    KeptBoard board;
    for (char c : puzzle)
        board.push_back(c == '0' ? KeptCell{0, colour, 0} : KeptCell{c, KeptColour::Red, 0});
    return board;
}

inline KeptGame KeptGame9() {
    KeptGame g;
    g.blockSize = 3;
    g.puzzle = kKeptPuzzle9;
    g.level = 4;
    g.levelChosen = true;
    g.scoreLevel = 4;
    g.caption = "Niveau : Très dur";
    g.playedMs = 754'321;
    g.selection = 2;
    const KeptBoard dealt = DealtBoard(g.puzzle);
    KeptBoard one = dealt;
    one[0].symbol = '4';
    KeptBoard two = one;
    two[1].notes = 0b1'0000'0101; // 1, 3 and 9
    g.history = {dealt, one, two};
    g.position = 1;
    g.board = one;
    return g;
}

inline KeptGame KeptGame16() {
    KeptGame g;
    g.blockSize = 4;
    g.puzzle = std::string(256, '0');
    g.puzzle[0] = 'G';
    g.puzzle[255] = 'A';
    g.level = 0;
    g.levelChosen = false;
    g.scoreLevel = 3;
    g.caption = "";
    g.playedMs = 0;
    g.selection = 256;
    g.board = DealtBoard(g.puzzle, KeptColour::Blue);
    g.board[1].notes = 0xFFFF;
    g.board[2].symbol = 'F';
    return g;
}

} // namespace sv::test
