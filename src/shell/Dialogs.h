#pragma once
// Every modal interaction of the game goes through this seam, so tests can script the answers
// and never wait on a real modal box. QtDialogs shows the real thing.
#include <memory>
#include <optional>
#include <QColor>
#include <QString>
#include <QStringList>

#include "host/MessageIcon.h"

class QDialog;
class QMessageBox;
class QWidget;
class QPrinter;

namespace sv {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Message box with an OK button, titled `title` (normally the program title).
    virtual void Message(QWidget* parent, const QString& text, const QString& title,
                         MessageIcon icon) = 0;
    // Yes/No question with the question icon; true for Yes.
    virtual bool YesNo(QWidget* parent, const QString& text, const QString& title) = 0;
    // The same with another icon (the overwrite question of a save shows the critical icon).
    virtual bool YesNoWithIcon(QWidget* parent, const QString& text, const QString& title,
                               MessageIcon icon) = 0;
    // A question box (question icon) with the push buttons `buttons`, texts with their "&"
    // mnemonics; returns the index of the one pressed. `defaultIndex` is pressed by Enter;
    // Escape and the box's close button give `escapeIndex`.
    virtual int Choose(QWidget* parent, const QString& text, const QString& title,
                       const QStringList& buttons, int defaultIndex, int escapeIndex) = 0;
    // File dialogs; an empty string means the player cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    // A save dialog that asks nothing about an existing file, for callers that ask their own
    // question afterwards (so the player is not asked twice).
    virtual QString SaveFileNameWithoutOverwriteQuestion(QWidget* parent, const QString& title,
                                                         const QString& dir,
                                                         const QString& filter) {
        return SaveFileName(parent, title, dir, filter);
    }
    // Colour dialog; nothing when cancelled.
    virtual std::optional<QColor> Colour(QWidget* parent, const QColor& initial) = 0;
    // Printer setup dialog on `printer`; false when cancelled.
    virtual bool PrintSetup(QWidget* parent, QPrinter* printer) = 0;
    // Runs one of the program's own modal windows (scores, options, help, print) to its end and
    // returns its result (QDialog::Accepted or Rejected).
    virtual int RunModal(QDialog& window) = 0;
};

// A file filter as "Description|*.ext" pairs turned into Qt's "Description (*.ext)" form;
// a filter without "|" is returned as is.
QString QtFileFilter(const QString& filter);

// How much wider than its title's text a box is at least: room for the buttons and the icon a
// window manager puts beside the title (four of a common 24-pixel title bar) and its margins.
inline constexpr int kTitleBarButtonsWidth = 4 * 24 + 16;

// The message box QtDialogs shows: an OK box, or a Yes/No question with Yes as the default.
// It is at least as wide as its title needs on a window manager's title bar: Qt sizes a box
// by its text, so a short text ("Bravo ...") gave a box whose title showed as "Su…e".
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text,
                                            const QString& title, MessageIcon icon, bool yesNo);

// The box QtDialogs::Choose shows: `buttons` left to right, `defaultIndex` pressed by Enter,
// `escapeIndex` by Escape and the close button. ChoiceOf tells which index a finished box's
// pressed button has.
std::unique_ptr<QMessageBox> MakeChoiceBox(QWidget* parent, const QString& text,
                                           const QString& title, const QStringList& buttons,
                                           int defaultIndex, int escapeIndex);
int ChoiceOf(const QMessageBox& box, int escapeIndex);

// The real modal dialogs.
class QtDialogs : public Dialogs {
public:
    void Message(QWidget* parent, const QString& text, const QString& title,
                 MessageIcon icon) override;
    bool YesNo(QWidget* parent, const QString& text, const QString& title) override;
    bool YesNoWithIcon(QWidget* parent, const QString& text, const QString& title,
                       MessageIcon icon) override;
    int Choose(QWidget* parent, const QString& text, const QString& title,
               const QStringList& buttons, int defaultIndex, int escapeIndex) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override;
    QString SaveFileNameWithoutOverwriteQuestion(QWidget* parent, const QString& title,
                                                 const QString& dir,
                                                 const QString& filter) override;
    std::optional<QColor> Colour(QWidget* parent, const QColor& initial) override;
    bool PrintSetup(QWidget* parent, QPrinter* printer) override;
    int RunModal(QDialog& window) override;
};

} // namespace sv
