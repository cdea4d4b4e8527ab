#pragma once
// The frame the game's dialogs wear instead of the desktop's: a pale face, a blue title strip
// that drags the window, and a red "X" at the strip's right end that closes it (reject).
class QDialog;

namespace sv {

class Panel3D;
class isButton;

struct DialogFrame {
    Panel3D* face = nullptr;
    Panel3D* title = nullptr;  // "MeHaut"
    isButton* close = nullptr; // "Quitter"

    // Stretches the three over the dialog's width and height; a dialog that can be resized
    // calls it again on every resize.
    void Place(int width, int height, int titleHeight) const;
};

// Builds the frame as the dialog's first children, so its controls are drawn above it, and
// places it over the dialog's present size.
DialogFrame AddDialogFrame(QDialog* dialog, int titleHeight);

} // namespace sv
