/*
 * Turns sv-cli's argument list into the command to run plus the words left for that command, and
 * prints the help built from the command table. ReadCommandLine walks the arguments once. --help,
 * -h and --seed are taken wherever they appear. The first other word must name a command in the
 * table, and every later word goes into context.args for that command's own Options to read. Every
 * failure returns nullopt with status set, so the caller must check the optional before running
 * anything.
 */
#include "cli/CommandLine.h"

#include <limits>
#include <ostream>

#include "cli/Json.h"
#include "cli/Options.h"

namespace sv::cli {

// Writes the fixed usage text, then one entry per table row in table order (name and usage, then
// the help on an indented line), then the exit statuses; the caller picks the stream.
void PrintHelp(std::span<const Command> commands, std::ostream& out) {
    out << "Usage: sv-cli [--seed N] <command> [options] < puzzles.txt\n\n"
           "Reads one puzzle per line on standard input: 81 characters (9x9) or 256 characters\n"
           "(16x16), row by row, 0 or . for an empty cell, symbols 1-9 (and A-G for 16x16).\n"
           "Blank lines are skipped. A bad line prints {\"error\": \"<reason>\"}; the other lines\n"
           "are still processed and the exit status is then 1. Output is one compact JSON\n"
           "object per line, UTF-8.\n\n"
           "Global options:\n"
           "  --seed N   seed for commands that draw random numbers\n"
           "  --help     this text\n\n"
           "Commands:\n";
    for (const Command& command : commands)
        out << "  " << command.name << ' ' << command.usage << "\n    " << command.help << "\n";
    out << "\nExit status: 0 all went well; 1 some input line was bad, or a file (the language\n"
           "file, the puzzle book) could not be read or written, which standard error says; 2\n"
           "usage error.\n";
}

std::optional<const Command*> ReadCommandLine(std::span<const Command> commands,
                                              const std::vector<std::string>& args,
                                              CommandContext& context, int& status) {
    const Command* command = nullptr;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Checked first at every position, so --help even after the command's name prints the
        // general help with status 0, and a command never receives --help or --seed as its own
        // argument.
        if (arg == "--help" || arg == "-h") {
            PrintHelp(commands, *context.out);
            status = 0;
            return std::nullopt;
        }
        if (arg == "--seed") {
            // A --seed with nothing after it is treated like a bad value: both leave seed empty
            // and end with status 2. ParseSeed refuses "-1" and "18446744073709551616".
            context.seed = i + 1 < args.size() ? ParseSeed(args[i + 1]) : std::nullopt;
            if (!context.seed) {
                *context.err << "sv-cli: --seed needs a whole number from 0 to "
                             << std::numeric_limits<uint64_t>::max() << "\n";
                status = 2;
                return std::nullopt;
            }
            // Skips the value just read so it is not taken for the command's name.
            ++i;
            continue;
        }
        // Only the first non-global word is looked up; later words, even one naming another
        // command, are passed on as arguments. With duplicate names in the table the last match
        // wins, since the loop does not stop.
        if (!command) {
            for (const Command& candidate : commands)
                if (arg == candidate.name) command = &candidate;
            if (!command) {
                *context.err << "sv-cli: unknown command " << Printable(arg)
                             << " (see sv-cli --help)\n";
                status = 2;
                return std::nullopt;
            }
            continue;
        }
        context.args.push_back(arg);
    }
    // No command word at all, e.g. no arguments or only "--seed 5", is a usage error: the help
    // goes to standard error and the status is 2.
    if (!command) {
        PrintHelp(commands, *context.err);
        status = 2;
        return std::nullopt;
    }
    return command;
}

} // namespace sv::cli
