#pragma once
// sv-cli commands on single-puzzle files.
#include "cli/Command.h"

namespace sv::cli {

int RunRead(CommandContext& context);
int RunConvert(CommandContext& context);

} // namespace sv::cli
