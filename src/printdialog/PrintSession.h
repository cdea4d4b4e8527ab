#pragma once
// What printing needs from the game, handed in explicitly: the print job (it outlives each
// print, so the book dialog reopens with the last choices), the creator (new puzzles, grading,
// the random source), where the pages go, the status strip and progress bar, the modal boxes,
// the settings store and the main window that owns the boxes.
class QWidget;

namespace sv {

class Creator;
class Dialogs;
class PrintFeedback;
class PrintJob;
class PrintOutput;
class SettingsStore;

struct PrintSession {
    PrintJob& job;
    Creator& creator;
    PrintOutput& output;
    PrintFeedback& feedback;
    Dialogs& dialogs;
    SettingsStore& settings;
    QWidget* mainWindow = nullptr;
};

} // namespace sv
