#pragma once
// A detailed hint's step drawn over the board while the hint's box is up: the houses the step
// reasons about tinted, the cells of its pattern outlined, the hinted cell framed, and over the
// candidates the cells show as notes meanwhile (the board view's step notes), each candidate
// the step removes struck through and the symbol it places ringed. It follows the game's
// HintStepChanged and draws only what the game holds; clicks go through it to the cells.
#include <QWidget>
#include <vector>

#include "game/Board.h"

namespace sv {

class Game;

class HintOverlay : public QWidget {
    Q_OBJECT
public:
    // A transparent child of `window`, hidden until the game shows a step.
    HintOverlay(QWidget* window, const Game& game);

    // Shows step `step` of the game's HintSteps over the board, with `candidates` what the
    // cells may hold just before it (CandidatesBeforeStep), or hides (-1).
    void Follow(int step, std::vector<NoteMask> candidates = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Cell `index`'s square in this widget's coordinates.
    QRectF CellRect(int index) const;

    const Game& game_;
    int step_ = -1;
    std::vector<NoteMask> candidates_;
};

} // namespace sv
