#pragma once
// Why a file was refused, in the player's words from the interface texts: "ce n'est pas un
// fichier ordinaire", "il dépasse 64 Mio", or the system's reason (in the system's language).
#include <cstddef>
#include <string>

#include "files/FileSystem.h"

namespace sv {

std::string FileProblemText(const FileOutcome& outcome, std::size_t maxBytes = kMaxTextFileBytes);

} // namespace sv
