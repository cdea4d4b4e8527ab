#pragma once
// Every colour the game names, as it keeps and stores them: 32-bit numbers 0x00BBGGRR (red in
// the low byte). A cell's text colour carries its role, so these are rules as much as looks.
namespace sv {

// A locked cell: a given of the puzzle, or any cell of a cleared board.
inline constexpr int kColourRed = 255;
// A player's cell after a reset, a load or a solve, and a cell whose text was refused.
inline constexpr int kColourBlue = 16711680;
// A player's cell in a puzzle just created.
inline constexpr int kColourBlack = 0;
// A given the player is typing in for a puzzle of their own: green, apart from the three above.
inline constexpr int kColourEntry = 32768;
// The selection marker blinks between this orange and black.
inline constexpr int kColourOrange = 33023;

} // namespace sv
