#pragma once
// The two print commands of the print menu, as the main window runs them.
#include <string>

#include "printdialog/PrintOutput.h"
#include "printdialog/PrintSession.h"

namespace sv {

// "Ce puzzle": the board shown (`displayedGrid`, a GridString of a grid of `blockSize`) on one
// page with its graded level under it, "Impression du puzzle" in the status strip meanwhile.
// A board without a symbol only says "Il n'y a rien à imprimer".
PrintOutcome PrintThisPuzzle(PrintSession& session, const std::string& displayedGrid,
                             int blockSize);

// "Plus de puzzles": the print dialog, modal through the dialog seam; afterwards the main
// window takes its stay-on-top state again.
void PrintMorePuzzles(PrintSession& session);

// A book of new puzzles with the job as it stands (the print dialog has set it up), owned by
// `owner` for the save dialog and error boxes. Nothing when the job has no page.
PrintOutcome PrintBookNow(PrintSession& session, QWidget* owner);

} // namespace sv
