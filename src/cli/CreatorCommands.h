#pragma once
// sv-cli commands of the puzzle creator: grade, generate, create, and the level list.
#include "cli/Command.h"

namespace sv::cli {

int RunGrade(CommandContext& context);
int RunGenerate(CommandContext& context);
int RunCreate(CommandContext& context);
int RunLevels(CommandContext& context);

} // namespace sv::cli
