#pragma once
// What every borderless window of the program does alike: whole-window transparency, the
// stay-on-top choice, dragging by its title panel, and handing a file or address to the desktop.
// The player's stored choices are applied by settings/WindowPreferences.h on top of these.
#include <QString>
#include <QUrl>

class QWidget;
class QPoint;

namespace sv {

// Opacity (0..255) for a stored "Transparence" level: 0 -> 255, 1 -> 191, 2 -> 127, 3 -> 64.
// Any other level (never written by the program) means fully opaque.
int TransparencyAlpha(int level);
// The layer switch: a layered window takes `alpha` (0..255) as its opacity, a plain one is
// opaque. Silently nothing where the desktop has no window opacity.
void SetWindowAlpha(QWidget* window, bool layered, int alpha);
// Sets the window's opacity for `level` (layered even at level 0, fully opaque then).
void ApplyTransparency(QWidget* window, int level);

// The stay-on-top switch; stateless, one instance serves every window.
class clsOnTop {
public:
    void MakeTopMost(QWidget* window) const;
    void MakeNormal(QWidget* window) const;
};

// Keeps the window above all others (onTop) or makes it an ordinary window again. A shown window
// stays shown; nothing happens when the state is already right.
void RendreVisible(QWidget* window, bool onTop);

// Starts moving `window` with the mouse, as if its title bar had been grabbed. Uses the window
// manager's interactive move; returns false when that is not available (then the drag handle
// below moves the window itself).
bool StartWindowDrag(QWidget* window);
// Makes `handle` (a title panel `MeHaut`) drag its top-level window on a press of any mouse
// button; falls back to moving the window by hand where the window manager cannot.
void MakeDragHandle(QWidget* handle);

// The address a target stands for: a web address as is, anything else as a local file.
QUrl DocumentUrl(const QString& target);
// Opens the target with the desktop's default handler. False when the desktop has nothing that
// could open it (no browser for an address); the caller tells the player.
bool OpenDocument(const QString& target, QWidget* owner = nullptr);

// A secondary window's place centred over the main window (halves rounded toward zero), and
// the main window's icon. Nothing happens without a main window.
void PlaceOverMainWindow(QWidget* window, QWidget* mainWindow);

} // namespace sv
