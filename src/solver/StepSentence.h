#pragma once
// A hint's step in words, from the language table: the technique's name, where it looks
// ("Paire cachée dans la colonne 4") and what it proves, for the window's detailed hint and
// for sv-cli.
#include <string>

#include "solver/HintChain.h"
#include "solver/Technique.h"

namespace sv {

// "Singleton nu", "Singleton caché", ... for techniques 1 to 8; "" for any other number.
const std::string& TechniqueName(Technique technique);

// A house as a hint's words name it: "la ligne 9", "la colonne 4", "le bloc 1".
std::string HousePhrase(const House& house);

// The name and the houses: "Singleton nu", "Paire cachée dans la colonne 4", "Réduction
// ligne-bloc dans la ligne 2 et le bloc 1". A hidden subset is named by its size.
std::string StepTitle(const ChainStep& step);

// One sentence: the title, then what the step proves. "Paire cachée dans la colonne 4 :
// Ligne 2 Colonne 4 ne peut pas être 5, Ligne 7 Colonne 4 ne peut pas être 5" or "Singleton
// nu : Ligne 3 Colonne 5 devrait être 7".
std::string StepSentence(const ChainStep& step, int gridSize);

} // namespace sv
