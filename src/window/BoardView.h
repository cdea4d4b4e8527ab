#pragma once
// The board's widgets: one push button per cell, placed in the main window, and the blinking
// selection marker. It shows what the game's Board holds (the main window calls Refresh as the
// game announces changed cells) and reports the player's clicks and keys by cell index; it
// decides nothing itself.
#include <QObject>
#include <QPoint>
#include <QString>
#include <vector>

#include "game/Board.h"

class QTimer;
class QWidget;

namespace sv {

class isButton;
class Panel3D;
class XP_ProgressBar;

class BoardView : public QObject {
    Q_OBJECT
public:
    BoardView(QWidget* window, const Board& board);

    // Removes every cell and builds Board::CellCount() new ones at their places, advancing
    // `progress` (shown meanwhile) once per cell and once per row.
    void Build(XP_ProgressBar* progress);
    // The cell widget, 1..CellCount; 0 is the hidden template every cell copies.
    isButton* Cell(int index) const { return cells_[index]; }
    int CellCount() const { return static_cast<int>(cells_.size()) - 1; }
    // Shows the board's text and colour of cell `index`.
    void Refresh(int index);

    // The selection marker, an 8 x 8 square on the selected cell's top-left corner.
    Panel3D* Marker() const { return marker_; }
    void MoveMarker(int index);
    void SetMarkerVisible(bool visible);
    // Swaps the marker between orange and black (every 500 ms).
    void Blink();
    // Marks the selected cell (0: none) and tints the cells of its row, column and block, so
    // the player sees at a glance where they are and which cells a symbol there must not repeat.
    // With equal symbols lit, the cells and the notes holding the selected cell's symbol are
    // lit too.
    void ShowSelection(int index);
    // Equal symbols lit or not (the player's option).
    void SetLitEqualSymbols(bool on);
    // The text of a cell's tool tip before its notes, where they are too small to be read.
    void SetNotesTip(const QString& prefix) { notesTip_ = prefix; }

    // What the empty cells show as notes while a hint's step is drawn: per cell (1..CellCount,
    // slot 0 unused) the candidates at that point of the chain, those the step removes (drawn
    // wrong) and the symbol it places (drawn lit).
    struct StepNotes {
        std::vector<NoteMask> candidates, removed, placed;
    };
    // Shows `notes` in place of the player's notes; nullptr gives the player's back.
    void ShowStepNotes(const StepNotes* notes);

signals:
    void CellClick(int index);
    void CellKeyPress(int index, QChar key);
    void CellKeyDown(int index, int key);
    void CellMouseUp(int index, Qt::MouseButton button, QPoint globalPos);

private:
    void SizeCellTemplate();
    // Text and colour of cell `index`, as the board holds them.
    void ShowText(int index);
    // Face, frame and notes of cell `index` for the selection shown.
    void ShowCell(int index);
    // The symbol the selection lights; 0 for none.
    char LitSymbol() const;
    isButton* MakeCell(int index);

    QWidget* window_;
    const Board& board_;
    std::vector<isButton*> cells_; // [0] is the template
    Panel3D* marker_ = nullptr;
    int shownSelection_ = 0;
    bool litEqualSymbols_ = true;
    QString notesTip_;
    StepNotes stepNotes_;
    bool showStepNotes_ = false;
    bool markerOrange_ = true;
};

} // namespace sv
