#pragma once
// The main window's status strip `SB` as long work uses it: a text shown and painted at once,
// hidden again at the end, with pending paint work let through in between. The game's rules
// (FrmSolverSeam) and printing (StatusStripFeedback) both paint it through these.
#include <QString>

namespace sv {

class Panel3D;

// Sets the strip's text, shows it and paints it now. A strip that already shows the text is left
// as it is, so work that repeats its text page after page does not repaint it each time.
void ShowStatusText(Panel3D& strip, const QString& text);
// Empties the strip and hides it.
void HideStatusText(Panel3D& strip);
// Paints what is pending, but keeps the player's clicks and keys for after the long work: they
// would otherwise run game commands in the middle of a solve or a print.
void PaintPendingWork();

} // namespace sv
