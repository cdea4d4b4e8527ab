#pragma once
// The player's look choices from the settings store, applied to a window: transparency and
// stay-on-top are read at the moment they are applied (nothing is cached), so a window opened
// after the options changed follows them.
class QWidget;

namespace sv {

class SettingsStore;

// Transparency of "Options"/"Transparence".
void ApplyTransparency(QWidget* window, const SettingsStore& store);
// Stay-on-top from "Options"/"Visible" (default 1, non-zero = on top).
void RendreVisible(QWidget* window, const SettingsStore& store);

// What every secondary window does on opening: stay-on-top and transparency from the store, the
// main window's icon, and a place centred over the main window.
void PrepareOverMainWindow(QWidget* window, QWidget* mainWindow, const SettingsStore& store);

} // namespace sv
