#pragma once
// Runs one sv-cli command on string streams, as the program would with the default interface
// texts, and keeps what it printed line by line.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "language/UiText.h"

namespace sv::test {

struct CommandRun {
    int status = 0;
    std::vector<std::string> lines; // standard output
    std::string errors;             // standard error
};

inline CommandRun RunCommand(int (*command)(cli::CommandContext&), std::vector<std::string> args,
                             const std::string& input = "",
                             std::optional<uint64_t> seed = std::nullopt) {
    SetDefaultUiTexts();
    std::istringstream in(input);
    std::ostringstream out, err;
    cli::CommandContext context;
    context.args = std::move(args);
    context.seed = seed;
    context.in = &in;
    context.out = &out;
    context.err = &err;
    CommandRun run{command(context), {}, {}};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    run.errors = err.str();
    return run;
}

} // namespace sv::test
