#pragma once
// sv-cli's command line: the global options, the command's name and its help, read against a
// table of commands. main.cpp holds the program's table; the fuzz target runs the same reading.
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace sv::cli {

// Reads args (without the program's name) into context: --seed, --help, the command's name and
// the command's own arguments. Returns the command to run, or nullopt with the exit status in
// `status` after printing the help (0) or saying what was wrong (2).
std::optional<const Command*> ReadCommandLine(std::span<const Command> commands,
                                              const std::vector<std::string>& args,
                                              CommandContext& context, int& status);

void PrintHelp(std::span<const Command> commands, std::ostream& out);

} // namespace sv::cli
