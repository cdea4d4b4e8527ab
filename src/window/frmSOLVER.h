#pragma once
// The main window: the view and controller of one Game. It shows the board, the clock and
// player box, the level label and the status strip, and follows the game's announcements; its
// handlers turn the player's clicks and keys into calls on the game, in the order the game
// relies on. Creating it runs the whole start-up, from the interface texts to the first
// playable puzzle.
#include <memory>
#include <optional>
#include <QWidget>

#include "game/Game.h"
#include "printdialog/PrintOutput.h"
#include "printdialog/PrintSession.h"
#include "printing/PrintJob.h"
#include "window/FrmSolverSeam.h"
#include "window/GameRecordStores.h"
#include "window/ProgramSeams.h"

class QAction;
class QLineEdit;
class QMenu;
class QTimer;

namespace sv {

class BoardView;
class HintOverlay;
class CTasknook;
class GameKeeper;
class frmPop;
class isButton;
class Panel3D;
class PauseVeil;
class Skins;
class XP_ProgressBar;
class StatusStripFeedback;

class frmSOLVER : public QWidget {
    Q_OBJECT
public:
    explicit frmSOLVER(ProgramSeams& services, QWidget* parent = nullptr);
    ~frmSOLVER() override;

    // True when another copy of the game was already running: nothing was built, and that copy
    // was asked to bring its window back.
    bool Refused() const { return refused_; }
    // The window is hidden in the notification area (as start-up leaves it when the game was
    // last left there): whoever shows the window after start-up leaves it hidden then.
    bool InTasknook() const;
    // An error that stopped start-up before a board was built (e.g. an unreadable language
    // file), already shown to the player; empty when start-up went through.
    const QString& StartupError() const { return startupError_; }

    // The game this window shows; the other windows are handed it rather than this window.
    Game& game() { return game_; }
    const Game& game() const { return game_; }

    // Builds the board again for the grid model's BlockSize (Game::RebuildBoard): new cells, no
    // selection, the clock from zero, the game buttons off.
    void RepaintGrid();

    // The keyboard focus to the first cell the player can type into (not locked), after a
    // puzzle is dealt, loaded or reset; nothing moves when every cell is locked.
    void FocusFirstTypableCell();

    // Pause (the Pause key, Ctrl+P, a click on the veil, the board's popup menu): the game
    // pauses or goes on, and the board is veiled meanwhile.
    void TogglePause();
    PauseVeil* Veil() const { return veil_; }

    // The game in progress written to its file at once (quit, logout, SIGTERM).
    void KeepGameNow();

    // The puzzle files' filter for the save dialog; the open dialog adds text grids and all
    // files after it.
    const QString& FileFilter() const { return fileFilter_; }
    QString OpenFileFilter() const;
    // The save dialog's filters: puzzle files, then lines and framed rows (the format written
    // follows the name's extension, which the dialog gives from the filter chosen).
    QString SaveFileFilter() const;
    // The board's entries: paste, copy, the player's own puzzle. They follow the symbols in a
    // cell's right-button menu, and their keys work on the whole window.
    QMenu* BoardMenu() const { return boardMenu_; }

    // The view, named as the player sees it; tests drive and inspect it.
    frmPop& pop() { return *pop_; }
    isButton* Cell(int index) const;
    // A detailed hint's step drawn over the board (hidden while no hint box is up).
    HintOverlay* HintDrawing() const { return hintOverlay_; }
    QWidget* Curseur() const;
    Panel3D* SB() const { return SB_; }
    Panel3D* lTemps() const { return lTemps_; }
    QLineEdit* NomJoueur() const { return NomJoueur_; }
    isButton* LevLabel() const { return LevLabel_; }
    XP_ProgressBar* BP() const { return BP_; }
    isButton* BtnCreate() const { return BtnCreate_; }
    isButton* btnLoad() const { return btnLoad_; }
    isButton* BtnSave() const { return BtnSave_; }
    isButton* btnOptions() const { return btnOptions_; }
    isButton* btnPrint() const { return btnPrint_; }
    isButton* mnuHelp() const { return mnuHelp_; }
    isButton* btnReset() const { return btnReset_; }
    isButton* btnHint() const { return btnHint_; }
    isButton* cmdSOLVE() const { return cmdSOLVE_; }
    isButton* cmdCLEAR() const { return cmdCLEAR_; }
    isButton* STasknook() const { return STasknook_; }
    isButton* Quitter() const { return Quitter_; }
    isButton* Minimiser() const { return Minimiser_; }
    isButton* BtnUrl() const { return BtnUrl_; }
    // Beside the board: the notes mode's sign, and on 16x16 the selected cell's notes drawn
    // large (its cells are too small for them).
    Panel3D* NotesSign() const { return NotesSign_; }
    isButton* NotesZoom() const { return NotesZoom_; }

signals:
    // The player answered Yes to the quit question (from ×, the icon's menu or the window
    // manager's close); main ends the program.
    void QuitRequested();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up and layout.
    void BuildControls();
    void ConnectControls();
    void FollowGame();
    void PlaceWindow();
    void ApplyCaptions();
    void CaptionLevelMenu();
    void AfficherFond();
    void RendreVisible();
    void mnuHelp_Click();
    // "Site de l'auteur" (the button and the icon's menu): the address in the desktop's browser,
    // or in a box when there is none.
    void OpenAuthorSite();
    void GetAllRCPos();
    void BuildCells();

    // Game commands: each runs the game's command, then shows what only the window shows.
    // A puzzle of `level` (none for a level below 0: nothing happens).
    void mnuLev_Click(int level);
    // After a new puzzle: the focus on its first open cell, no marker.
    void ShowNewPuzzle();
    // The kept game of the last run when the player wants it back at start-up; a file that
    // cannot be trusted is told about (once: it is moved aside) and gives none.
    std::optional<KeptGame> TakeKeptGame();
    // After start-up brought a kept game back: the keyboard and the marker on its cell.
    void ShowKeptGame();
    // After Réinitialiser and Résoudre: the focus and the hidden marker on the first open cell.
    void ShowRestartedPuzzle();
    // A level from the level menu: dealt at once, or the answer to AskLevel.
    void LevelMenuChoice(int level);
    // Pops up the level menu at the mouse; the level chosen, or -1 when it was closed without a
    // choice.
    int AskLevel();
    void BtnCreate_Click();
    void LevLabel_Click();
    void btnReset_Click();
    void cmdCLEAR_Click();
    void cmdSOLVE_Click();
    void btnHint_Click();
    void mnuPrintThis_Click();
    void mnuPrintBook_Click();
    void ShowPlayable(bool on);
    // The veil over the board while the game is paused; the keyboard back on the board after.
    void ShowPaused(bool paused);
    // A detailed hint's step (-1: none): the cells' notes show the candidates at that point of
    // the chain, and the overlay marks the houses, the pattern and the hinted cell.
    void ShowHintStep(int step);

    // Puzzle files and options.
    void btnLoad_Click();
    void mnuSaveFile_Click();
    void btnOptions_Click();
    // Puzzles in and out by the board's menu and keys (frmSOLVER_Arrivals.cpp).
    void BuildBoardMenu();
    void PastePuzzle();
    void CopyBoard(bool givensOnly);
    void BeginEntry();
    void PlayEntry();
    // After a pasted, loaded or typed puzzle: the view follows, the focus on its first open cell.
    void ShowArrivedPuzzle();
    // Where the file dialogs open: the folder of the last puzzle file loaded or saved in this
    // run, else the documents folder.
    QString PuzzleFolder() const;
    void RememberPuzzleFolder(const QString& path);

    // Cell input.
    void txtCELL_Click(int index);
    void txtCELL_KeyPress(int index, QChar key);
    void txtCELL_KeyDown(int index, int key);
    void txtCELL_MouseUp(int index, Qt::MouseButton button, const QPoint& globalPos);
    void Popup_Click(int k, bool wasChecked);
    // Delete, Backspace and 0: the marked cell emptied (an empty cell loses its notes).
    void DeleteMarked(int index);

    // Undo, redo and the notes (frmSOLVER_Keys.cpp).
    // The keys of every command, on the whole window.
    void BuildShortcuts();
    // The board's menu at `globalPos`, its entries enabled as the game allows.
    void ShowBoardMenu(const QPoint& globalPos);
    void Undo_Click();
    void Redo_Click();
    void NotesMode_Click();
    void FillNotes_Click();
    void ClearNotes_Click();
    // After an undo or a redo: the keyboard back on the board, the end-of-game test.
    void ShowWalkedBoard();
    // The notes mode's sign and the large notes of the selected cell, as the game has them.
    void ShowNotesBeside();
    void CheckCellEntry(int index);
    void Select(int index, bool showMarker);
    void FocusCell(int index);

    // Clock, player name and end of game.
    void Timer2_Timer();
    void CheckGameOver();
    // "Bravo ..." and the scores window, once the game has ended and recorded the score.
    void EndGame();
    // The name a finished game's score is written under: the name box, committed first.
    QString PlayerName();
    void LoadPlayerName();
    // Editing the name ended (Enter, or the box lost the focus): a name is stored, a blank box
    // gets the last stored name back.
    void CommitPlayerName();
    void ShowScores();

    // The notification-area icon: made, given its picture and tool tip, and the window hidden
    // behind it at once when the game was last left there.
    void SetUpTasknook();
    // The window sent to the notification area (minimised where the desktop has none).
    void STasknook_Click();
    // The window back on screen (from minimised or the notification area), the icon gone, the
    // clock going on; remembered for the next start.
    void TasknookDelete();
    // The notification-area menu, popped up on either button's release over the icon.
    void Tasknook_LButtonUp();
    void Tasknook_RButtonUp();
    // The notification-area menu's help entry: the help over the window's place, the window
    // left as it is.
    void mnuAide_Click();
    // A later start of the game asked for the window: back on screen and in front.
    void BringBack();
    // Quitting through the close button; true when the player said Yes (now or before).
    bool Quitter_Click();
    void PopupAtMouse(QMenu& menu);

    ProgramSeams& services_;
    bool refused_ = false;
    // The player has said Yes to the quit question: the program is ending.
    bool quitting_ = false;
    QString startupError_;
    FrmSolverSeam seam_;
    SettingsLevelStore levelStore_;
    ScoreFileRecorder scoreRecorder_;
    SettingsCollectionMemory collectionMemory_;
    Game game_;
    std::unique_ptr<frmPop> pop_;
    std::unique_ptr<GameKeeper> keeper_;
    CTasknook* tasknook_ = nullptr;
    BoardView* view_ = nullptr;
    PauseVeil* veil_ = nullptr;
    HintOverlay* hintOverlay_ = nullptr;
    Skins* skins_ = nullptr;
    QString fileFilter_;
    QMenu* boardMenu_ = nullptr;
    QAction* playEntry_ = nullptr;
    // While AskLevel waits for the level menu: where the choice goes instead of a new deal.
    int* levelAnswer_ = nullptr;
    QString puzzleFolder_;
    // Printing. The job outlives each print, so the book dialog reopens with the last choices.
    PrintJob printJob_;
    PrintOutput printOutput_;
    std::unique_ptr<StatusStripFeedback> printFeedback_;
    std::unique_ptr<PrintSession> printSession_;

    Panel3D* Entete_ = nullptr;
    Panel3D* MeHaut_ = nullptr;
    isButton* STasknook_ = nullptr;
    isButton* Minimiser_ = nullptr;
    isButton* Quitter_ = nullptr;
    isButton* BtnCreate_ = nullptr;
    isButton* btnLoad_ = nullptr;
    isButton* BtnSave_ = nullptr;
    isButton* btnOptions_ = nullptr;
    isButton* btnPrint_ = nullptr;
    isButton* mnuHelp_ = nullptr;
    isButton* btnReset_ = nullptr;
    isButton* btnHint_ = nullptr;
    isButton* cmdSOLVE_ = nullptr;
    isButton* cmdCLEAR_ = nullptr;
    Panel3D* PScore_ = nullptr;
    Panel3D* lTemps_ = nullptr;
    Panel3D* LScore_ = nullptr;
    QLineEdit* NomJoueur_ = nullptr;
    Panel3D* Cadre_ = nullptr;
    isButton* BtnUrl_ = nullptr;
    isButton* LevLabel_ = nullptr;
    Panel3D* SB_ = nullptr;
    XP_ProgressBar* BP_ = nullptr;
    Panel3D* NotesSign_ = nullptr;
    isButton* NotesZoom_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QTimer* Timer2_ = nullptr;
};

} // namespace sv
