// Conseiller with detailed hints: the chain of steps behind the hint is shown on the board,
// step by step, while the game asks whether to place the symbol; progressive hints give the
// same help in three presses.
#include <QString>
#include <string>

#include "game/Game.h"
#include "language/UiText.h"
#include "solver/StepSentence.h"

namespace sv {

namespace {

// "Regardez la ligne 9": the house the last step reasons about, or, for a step that names
// none (a naked single, a forcing trial), the hinted cell's row.
std::string LookAtText(const ChainStep& last, int gridSize) {
    const House house = last.houses.empty()
                            ? House{HouseKind::Row, (last.places.cell - 1) / gridSize}
                            : last.houses.front();
    return UiString(Text::LookAt) + " " + HousePhrase(house);
}

} // namespace

int Game::GiveDetailedHint() {
    const std::string grid = board_.GridString();
    HintChain chain;
    // The solver looks for the hint and says what it must (no hint, a mistake on the board);
    // its question is the game's to ask, with the steps in hand.
    quietQuestion_ = true;
    model_.GetHint(chain);
    quietQuestion_ = false;
    ui_.HideStatus();
    if (model_.LastHintOutcome() != HintOutcome::Declined || chain.steps.empty()) return 0;
    const CellSymbol hint = chain.steps.back().places;
    if (hint.cell < 1 || hint.cell > board_.CellCount()) return 0;

    bool place = false;
    if (hintStyle_ == HintStyle::Progressive) {
        // Each press on an unchanged board goes one stage further; any change starts again.
        progressiveStage_ = grid == progressiveGrid_ ? progressiveStage_ + 1 : 1;
        progressiveGrid_ = grid;
        if (progressiveStage_ == 1) {
            Tell(LookAtText(chain.steps.back(), board_.GridSize()), MessageIcon::Information);
            return 0;
        }
        place = progressiveStage_ >= 3 || AskAboutSteps(std::move(chain));
    } else {
        place = AskAboutSteps(std::move(chain));
    }
    if (!place) return 0;
    progressiveStage_ = 0;
    progressiveGrid_.clear();
    board_.SetText(hint.cell, std::string(1, hint.symbol));
    SetSelection(hint.cell);
    return hint.cell;
}

bool Game::AskAboutSteps(HintChain chain) {
    hintSteps_ = std::move(chain);
    const int count = static_cast<int>(hintSteps_.steps.size());
    const QString title = QString::fromUtf8(kProgramTitle);
    const std::string question = UiString(Text::PlaceThisSymbol) + " ?";
    int step = count - 1;
    HintAnswer answer = HintAnswer::Cancel;
    for (;;) {
        ShowHintStep(step);
        std::string text;
        if (count > 1)
            text = QString::fromStdString(UiString(Text::StepOf))
                       .arg(step + 1)
                       .arg(count)
                       .toStdString() +
                   "\r\n";
        text += StepSentence(hintSteps_.steps[step], board_.GridSize()) + "\r\n\r\n";
        // The hint itself stays in sight while the player walks back through its reasons.
        if (step < count - 1) text += model_.HintText() + "\r\n";
        text += question;
        answer = ui_.AskAboutHint(QString::fromStdString(text), title, step > 0);
        if (answer != HintAnswer::Why || step == 0) break;
        --step;
    }
    hintSteps_ = {};
    ShowHintStep(-1);
    return answer == HintAnswer::Place;
}

void Game::ShowHintStep(int step) {
    hintStepShown_ = step;
    emit HintStepChanged(step);
}

} // namespace sv
