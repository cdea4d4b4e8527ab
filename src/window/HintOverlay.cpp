#include "window/HintOverlay.h"

#include <algorithm>
#include <QPainter>
#include <QPainterPath>

#include "game/Game.h"
#include "game/HintStepCandidates.h"
#include "solver/CellUnits.h"
#include "window/BoardGeometry.h"

namespace sv {

namespace {

// Light enough to leave the symbols readable, and apart from the selection's blue tint.
const QColor kHouseTint(0x6B, 0xC2, 0x7A, 70);
const QColor kPatternOutline(0x1F, 0x5F, 0xC8);
const QColor kHintFrame(0xE6, 0x7E, 0x00);
const QColor kCandidate(0x50, 0x55, 0x60);
const QColor kRemoved(0xD0, 0x20, 0x20);
const QColor kPlaced(0x12, 0x8A, 0x3A);
// Hides a 16x16 cell's dots under its written-out candidates.
const QColor kBacking(0xFF, 0xFF, 0xF4, 235);

bool InHouse(const House& house, int cell, int blockSize) {
    const CellUnits units = UnitsOfCell(cell - 1, blockSize);
    const int at = house.kind == HouseKind::Row      ? units.row
                   : house.kind == HouseKind::Column ? units.column
                                                     : units.block;
    return at == house.index;
}

} // namespace

HintOverlay::HintOverlay(QWidget* window, const Game& game) : QWidget(window), game_(game) {
    setObjectName(QStringLiteral("HintOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

QRectF HintOverlay::CellRect(int index) const {
    const CellPlace place = CellPlaceOf(game_.board().BlockSize(), index);
    return QRectF(place.left - x(), place.top - y(), place.size, place.size);
}

void HintOverlay::Follow(int step, std::vector<NoteMask> candidates) {
    step_ = step;
    candidates_ = std::move(candidates);
    const int count = static_cast<int>(game_.HintSteps().steps.size());
    if (step < 0 || step >= count) {
        hide();
        return;
    }
    // Over the whole board, whatever its size.
    const int blockSize = game_.board().BlockSize();
    const CellPlace first = CellPlaceOf(blockSize, 1);
    const CellPlace last = CellPlaceOf(blockSize, game_.board().CellCount());
    setGeometry(first.left, first.top, last.left + last.size - first.left,
                last.top + last.size - first.top);
    raise();
    show();
    update();
}

void HintOverlay::paintEvent(QPaintEvent*) {
    const HintChain& chain = game_.HintSteps();
    if (step_ < 0 || step_ >= static_cast<int>(chain.steps.size()) ||
        candidates_.size() != static_cast<size_t>(game_.board().CellCount() + 1))
        return;
    const ChainStep& step = chain.steps[step_];
    const Board& board = game_.board();
    const int blockSize = board.BlockSize();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(Qt::NoPen);
    p.setBrush(kHouseTint);
    for (int cell = 1; cell <= board.CellCount(); ++cell)
        for (const House& house : step.houses)
            if (InHouse(house, cell, blockSize)) {
                p.drawRoundedRect(CellRect(cell), 4, 4);
                break;
            }

    // The cells show the candidates at this point of the chain as their notes (the board view
    // does), removed ones in the wrong notes' red, the placed one lit. Over them: a stroke
    // through each removed candidate and a ring round the placed one. Where the notes are
    // dots (16x16), the touched cells get their candidates written out over a light backing.
    const std::string& symbols = board.SymbolSet();
    QFont font = this->font();
    font.setBold(false);
    font.setPixelSize(7);
    p.setFont(font);
    for (const int cell : CellsTouched(step)) {
        if (cell < 1 || cell > board.CellCount() || !board.Text(cell).empty()) continue;
        // The places the cell's own notes are drawn at (its content, 2 pixels in).
        const QRectF square = CellRect(cell).adjusted(2, 2, -2, -2);
        const bool readable = CellRect(cell).width() / blockSize >= 9;
        if (!readable) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBacking);
            p.drawRoundedRect(square, 3, 3);
        }
        const qreal side = square.width() / blockSize;
        for (int k = 0; k < static_cast<int>(symbols.size()); ++k) {
            if (!(candidates_[cell] & (1u << k))) continue;
            const char symbol = symbols[static_cast<size_t>(k)];
            const QRectF place(square.left() + (k % blockSize) * side,
                               square.top() + (k / blockSize) * side, side, side);
            const bool removed =
                std::any_of(step.removes.begin(), step.removes.end(), [&](const CellSymbol& r) {
                    return r.cell == cell && r.symbol == symbol;
                });
            const bool placed = step.places.cell == cell && step.places.symbol == symbol;
            if (!readable) {
                p.setPen(removed ? kRemoved : placed ? kPlaced : kCandidate);
                p.drawText(place, Qt::AlignCenter, QString(QLatin1Char(symbol)));
            }
            if (removed) {
                p.setPen(QPen(kRemoved, 1.2));
                p.drawLine(place.bottomLeft() + QPointF(1, -1), place.topRight() + QPointF(-1, 1));
            }
            if (placed) {
                p.setPen(QPen(kPlaced, 1.2));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(place.adjusted(0.5, 0.5, -0.5, -0.5));
            }
        }
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kPatternOutline, 2, Qt::DashLine));
    for (const int cell : step.pattern)
        p.drawRoundedRect(CellRect(cell).adjusted(2, 2, -2, -2), 4, 4);
    const int hinted = chain.steps.back().places.cell;
    if (hinted >= 1 && hinted <= board.CellCount()) {
        p.setPen(QPen(kHintFrame, 3));
        p.drawRoundedRect(CellRect(hinted).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
}

} // namespace sv
