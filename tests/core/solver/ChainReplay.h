#pragma once
// An independent replay of a hint's chain. It knows nothing of the solver: it starts from the
// board's plain candidates (kept as strings), checks each step's claim where the step stands
// in the chain, applies the step, and checks that no removal or placement contradicts the
// puzzle's solution.
#include <string>

#include "solver/HintChain.h"

namespace svtest {

// "" when the chain replays: every claim holds, nothing of `solution` is removed, every step
// removes or places something, and the last step places `hint` ("0237": cell 23 gets 7).
// Otherwise the first fault, naming the step. `solution` may be "" (no check against it).
std::string ReplayChain(const std::string& board, const sv::HintChain& chain,
                        const std::string& solution, const std::string& hint);

} // namespace svtest
