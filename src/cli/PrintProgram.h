#pragma once
// sv-cli print runs in a program of its own, sv-cli-print, beside sv-cli: the PDF writer needs
// Qt, and loading Qt cost every other command (scripts call sv-cli once per puzzle) some 20 ms
// of start-up. Only `print` pays for it now.
#include "cli/Command.h"

namespace sv::cli {

inline constexpr const char* kPrintProgramName = "sv-cli-print";

// Replaces this process with sv-cli-print from sv-cli's own folder, handing it the seed and the
// command's arguments: `sv-cli-print [--seed N] ARGS...`. Its output, errors and exit status
// are the command's. Returns only when the program cannot be started: 1, after saying why.
int RunPrintProgram(CommandContext& context);

} // namespace sv::cli
