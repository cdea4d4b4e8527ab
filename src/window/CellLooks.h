#pragma once
// The faces a board cell takes besides the plain one, named once so the view and the check of
// their contrast agree. Each is light enough for the red, black and blue symbols and the notes
// to read at least as well as on the row-and-column tint the board always had.
#include <QColor>

#include "controls/BgrColor.h"
#include "game/Colours.h"

namespace sv::cell_look {

// The selected cell: a warm face framed in the marker's orange.
inline const QColor kSelectedFace(0xFF, 0xE9, 0xA8);
inline const QColor kSelectedFrame = FromBgr(kColourOrange);
// The cells sharing a row, column or block with it: a light blue.
inline const QColor kUnitTint(0xCC, 0xDF, 0xF7);
// The cells holding the selected cell's symbol: a light green with a green frame, told apart
// from the blue tint by its frame too, not by its hue alone.
inline const QColor kLitFace(0xC4, 0xEE, 0xB0);
inline const QColor kLitFrame(0x28, 0x70, 0x20);

} // namespace sv::cell_look
