#pragma once
// The solver's techniques by number. A technique's number is the kind of the steps it records
// (their points and hint rules), and its trail character ("1".."8") is what the method trail
// stores and the grader weighs, so the numbers never change.
#include "solver/Symbols.h"

namespace sv {

enum class Technique : int {
    None = 0,          // between solves: a finished solve ends here
    Placement = 1,     // SeedGivens; also the kind of every placement's own steps
    HiddenSingles = 2, // FindHiddenSingles
    LinesToBlocks = 3, // ReduceLinesToBlocks
    BlocksToLines = 4, // ReduceBlocksToLines
    HiddenSubsets = 5, // FindHiddenSubsets
    Squares = 6,       // ResolveSquares
    NakedPairs = 7,    // FindNakedPairs
    TrialForcing = 8,  // TryForcingCell
    Guessing = 99,     // a single guess; leaves no mark in the trail
};

inline constexpr int kTechniqueCount = 8;

// The character technique t adds to the method trail: character t of the symbol set, "1".."8".
// None and Guessing add nothing (0).
constexpr char TrailCharacter(Technique t) {
    const int n = static_cast<int>(t);
    return n >= 1 && n <= kTechniqueCount ? kAllSymbols[static_cast<size_t>(n - 1)] : 0;
}

// The technique whose trail character c is; None for any other character.
constexpr Technique TechniqueOfTrailCharacter(char c) {
    for (int n = 1; n <= kTechniqueCount; ++n)
        if (kAllSymbols[static_cast<size_t>(n - 1)] == c) return static_cast<Technique>(n);
    return Technique::None;
}

} // namespace sv
