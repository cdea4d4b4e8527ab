#pragma once
// The interface texts of an sv-cli run, shared by sv-cli and the printing program it hands
// `print` over to, so both read the same language file and report a bad one alike.
#include <ostream>

namespace sv::cli {

// The defaults, then the language file among the shipped files (beside the program, or the
// installed data folder) when there is one. False after reporting a bad file on err with its
// number and description; the run then ends.
bool LoadProgramLanguage(std::ostream& err);

} // namespace sv::cli
