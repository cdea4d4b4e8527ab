#pragma once
// What the game's rules need from whoever shows the game: the status strip, a moment to paint
// it, and the message and question boxes the rules raise. The main window implements it with
// its status strip and the dialog seam; tests record the calls.
#include <QString>
#include <QStringList>

#include "host/WindowSeam.h"

namespace sv {

// The buttons of a detailed hint's box: "Pourquoi ?" (the step before), "Placer" (the symbol
// goes in) and "Annuler" (nothing is placed; Escape and the box's close button too).
enum class HintAnswer { Why, Place, Cancel };

class GameUi {
public:
    virtual ~GameUi() = default;

    // Status strip: set its text, show it and draw it at once.
    virtual void ShowStatus(const QString& text) = 0;
    // Status strip: empty and hide it.
    virtual void HideStatus() = 0;
    // Handle pending paint work once, so the status strip is drawn during long work.
    virtual void PumpMessages() = 0;
    // Modal box with an OK button, titled `title`.
    virtual void ShowMessage(const QString& text, const QString& title, MessageIcon icon) = 0;
    // Modal Yes/No question; true for Yes.
    virtual bool AskYesNo(const QString& text, const QString& title) = 0;

    // What ChoosePuzzle answers besides a puzzle's number.
    static constexpr int kNoPuzzleChosen = -1;
    static constexpr int kRandomPuzzle = -2;
    // The chooser of a file of several puzzles: `entries` lists them in order, `next` (0-based)
    // is offered as the one after the last played. Returns the 0-based number chosen,
    // kRandomPuzzle or kNoPuzzleChosen. Without a chooser, the offered one.
    virtual int ChoosePuzzle(const QStringList& entries, int next) {
        (void)entries;
        return next;
    }
    // Modal box of a detailed hint, titled `title`, while the board shows the step `text`
    // explains. Without `canGoBack` (the first step of the chain) there is no "Pourquoi ?".
    virtual HintAnswer AskAboutHint(const QString& text, const QString& title, bool canGoBack) = 0;
};

} // namespace sv
