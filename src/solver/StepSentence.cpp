/*
 * Builds the words of a hint's step from the language table. TechniqueName and HousePhrase supply
 * the pieces, StepTitle joins the technique's name with the houses it looks at, and StepSentence
 * adds what the step proves: either the symbol a cell gets, or the symbols each listed cell loses.
 */
#include "solver/StepSentence.h"

#include "language/UiText.h"

namespace sv {

namespace {

// TechniqueName returns a reference, so any number outside 1..kTechniqueCount needs this lasting
// string.
const std::string kNoName;

// "Ligne 3 Colonne 5", as the hint's own sentence names a cell.
std::string CellPhrase(int cell, int gridSize) {
    // Cells are 1-based: cell 23 of a 9-wide grid gives row 22/9+1 = 3 and column 22%9+1 = 5.
    const int row = (cell - 1) / gridSize + 1, column = (cell - 1) % gridSize + 1;
    return UiString(Text::Row) + " " + std::to_string(row) + " " + UiString(Text::Column) + " " +
           std::to_string(column);
}

} // namespace

std::string HousePhrase(const House& house) {
    const Text words = house.kind == HouseKind::Row      ? Text::TheRow
                       : house.kind == HouseKind::Column ? Text::TheColumn
                                                         : Text::TheBlock;
    return UiString(words) + " " + std::to_string(house.index + 1);
}

const std::string& TechniqueName(Technique technique) {
    const int n = static_cast<int>(technique);
    if (n < 1 || n > kTechniqueCount) return kNoName;
    // Technique n reads the n-th Text entry from NakedSingle, so those names must stay consecutive
    // in technique order.
    return UiString(static_cast<Text>(static_cast<int>(Text::NakedSingle) + n - 1));
}

std::string StepTitle(const ChainStep& step) {
    std::string title = TechniqueName(step.technique);
    // Three symbols give HiddenPair + 1, the entry after HiddenPair.
    if (step.technique == Technique::HiddenSubsets && step.symbols.size() >= 2 &&
        step.symbols.size() <= 4)
        title = UiString(static_cast<Text>(static_cast<int>(Text::HiddenPair) +
                                           static_cast<int>(step.symbols.size()) - 2));
    // "dans A", "dans A et B", "dans A, B et C".
    for (size_t i = 0; i < step.houses.size(); ++i) {
        if (i == 0)
            title += " " + UiString(Text::In) + " ";
        else if (i + 1 == step.houses.size())
            title += " " + UiString(Text::And) + " ";
        else
            title += ", ";
        title += HousePhrase(step.houses[i]);
    }
    return title;
}

std::string StepSentence(const ChainStep& step, int gridSize) {
    std::string sentence = StepTitle(step) + " : ";
    // A placing step states only its placement; any removals it also holds are not named.
    if (step.places.cell != 0)
        return sentence + CellPhrase(step.places.cell, gridSize) + " " + UiString(Text::ShouldBe) +
               " " + step.places.symbol;
    for (size_t i = 0; i < step.removes.size(); ++i) {
        if (i > 0) sentence += ", ";
        sentence += CellPhrase(step.removes[i].cell, gridSize) + " " + UiString(Text::CannotBe) +
                    " " + step.removes[i].symbol;
    }
    return sentence;
}

} // namespace sv
