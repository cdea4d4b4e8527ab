#pragma once
// The small symbols an empty cell shows (the player's notes), each at a fixed place of a
// side x side grid inside the cell, so a symbol is found where the eye expects it.
#include <QString>
#include <QtGlobal>

namespace sv {

struct CellMarks {
    // 3 or 4 places a side; 0 draws nothing.
    int side = 0;
    // Symbol k sits at place k, row by row.
    QString symbols;
    // Bit k: symbols[k] is drawn, drawn as wrong (its units already show it), drawn lit (the
    // symbol of the selected cell).
    quint16 shown = 0;
    quint16 wrong = 0;
    quint16 lit = 0;
    bool operator==(const CellMarks&) const = default;
};

} // namespace sv
