#pragma once
// The options dialog: grid size, help while solving, right-button help, stay-on-top,
// transparency, background picture or colour, the automatic creation of puzzles and how
// detailed Conseiller's hints are. It starts
// from the game's options and the stored settings and hands back the game's options as the
// player left them (Chosen), which the main window gives the game; it never reaches into the
// game or the main window. OK stores the eight "Options" settings and shows the transparency
// on the dialog; the close button stores nothing. Created fresh at every opening; show it with
// Dialogs::RunModal so tests stay headless.
#include <array>
#include <QColor>
#include <QDialog>

#include "game/GameOptions.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace sv {

class Dialogs;
class isButton;
class Panel3D;
class SettingsStore;

// The game's options as the dialog stored them, for start-up: guessing, the right-button
// help and the cleaning of notes from their settings, the block size from "Griller", the hint
// style from "IndicesDetailles" (a number it never writes reads as plain hints); automatic
// creation is never stored and starts off.
GameOptions StoredGameOptions(const SettingsStore& store);

class FrmOptions : public QDialog {
    Q_OBJECT
public:
    // Loads at once: stay-on-top, centred over `mainWindow` with its icon, the controls from
    // `current` and then from the stored settings (their handlers running), the texts and the
    // transparency.
    FrmOptions(QWidget* mainWindow, const GameOptions& current, SettingsStore& store,
               Dialogs& dialogs);

    // The game's options as the dialog leaves them: the five boxes as ticked (closed without
    // OK too: they count for this run), and the grid size chosen when OK was pressed, else the
    // size it started from.
    GameOptions Chosen() const;
    // OK was pressed.
    bool Accepted() const { return accepted_; }

    // The handlers, as the controls run them.
    void OptGridSize_Click(int index);
    void OptTransp_Click(int index);
    void OptColor_Click(int index);
    // The colour dialog, preset with the swatch's colour; a cancelled dialog keeps it.
    void BCouleur_Click();
    void btnOK_Click();

    // The colour the swatch shows, which OK stores.
    QColor SwatchColour() const { return swatch_; }

    // Controls, named as in the dialog's design.
    Panel3D* MeHaut() const { return MeHaut_; }
    isButton* Quitter() const { return Quitter_; }
    isButton* btnOK() const { return btnOK_; }
    Panel3D* Frame1() const { return Frame1_; }
    QRadioButton* OptGridSize(int i) const { return OptGridSize_[i]; }
    QCheckBox* chkGeussing() const { return chkGeussing_; }
    QCheckBox* chkRightClick() const { return chkRightClick_; }
    QCheckBox* TVisible() const { return TVisible_; }
    Panel3D* Transparence() const { return Transparence_; }
    QRadioButton* OptTransp(int i) const { return OptTransp_[i]; }
    Panel3D* FrmColor() const { return FrmColor_; }
    QRadioButton* OptColor(int i) const { return OptColor_[i]; }
    isButton* BCouleur() const { return BCouleur_; }
    QCheckBox* chkAutoCreate() const { return chkAutoCreate_; }
    QCheckBox* chkAskAbandon() const { return chkAskAbandon_; }
    QCheckBox* chkResumeKept() const { return chkResumeKept_; }
    // "Indices détaillés", and "Indices progressifs", which only counts (and can only be
    // ticked) with it.
    QCheckBox* chkDetailedHints() const { return chkDetailedHints_; }
    QCheckBox* chkProgressiveHints() const { return chkProgressiveHints_; }
    QCheckBox* chkAutoCleanNotes() const { return chkAutoCleanNotes_; }
    QCheckBox* chkLitEqualSymbols() const { return chkLitEqualSymbols_; }

private:
    void BuildControls();
    void ConnectControls();
    void Load();
    void ShowSwatch(const QColor& colour);

    QWidget* mainWindow_;
    GameOptions current_;
    SettingsStore& store_;
    Dialogs& dialogs_;
    bool accepted_ = false;
    // The remembered choices OK stores for "Griller", "Transparence" and "EtatColor".
    int gridSizeIndex_ = 0;
    int transparencyIndex_ = 0;
    int backgroundIndex_ = 0;
    QColor swatch_{Qt::white};

    Panel3D* MeHaut_ = nullptr;
    isButton* Quitter_ = nullptr;
    isButton* btnOK_ = nullptr;
    Panel3D* Frame1_ = nullptr;
    std::array<QRadioButton*, 2> OptGridSize_{};
    QCheckBox* chkGeussing_ = nullptr;
    QCheckBox* chkRightClick_ = nullptr;
    QCheckBox* TVisible_ = nullptr;
    Panel3D* Transparence_ = nullptr;
    std::array<QRadioButton*, 4> OptTransp_{};
    Panel3D* FrmColor_ = nullptr;
    std::array<QRadioButton*, 2> OptColor_{};
    isButton* BCouleur_ = nullptr;
    QCheckBox* chkAutoCreate_ = nullptr;
    QCheckBox* chkAskAbandon_ = nullptr;
    QCheckBox* chkResumeKept_ = nullptr;
    QCheckBox* chkDetailedHints_ = nullptr;
    QCheckBox* chkProgressiveHints_ = nullptr;
    QCheckBox* chkAutoCleanNotes_ = nullptr;
    QCheckBox* chkLitEqualSymbols_ = nullptr;
    QLabel* Image1_ = nullptr;
};

} // namespace sv
