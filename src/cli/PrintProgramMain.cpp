// sv-cli-print: the `print` command of sv-cli in a program of its own, so that only printing
// loads Qt. sv-cli runs it as `sv-cli-print [--seed N] ARGS...`, ARGS being the command's
// arguments with sv-cli's global options already taken out.
#include <iostream>
#include <string_view>

#include "cli/Command.h"
#include "cli/Options.h"
#include "cli/PrintCommand.h"
#include "cli/ProgramLanguage.h"

int main(int argc, char** argv) {
    using namespace sv::cli;
    CommandContext context;
    context.in = &std::cin;
    context.out = &std::cout;
    context.err = &std::cerr;
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--seed") {
        context.seed = ParseSeed(argv[2]);
        if (!context.seed) {
            std::cerr << "sv-cli print: --seed needs a whole number\n";
            return 2;
        }
        first = 3;
    }
    context.args.assign(argv + first, argv + argc);
    if (!LoadProgramLanguage(std::cerr)) return 1;
    std::ios::sync_with_stdio(false);
    return RunPrint(context);
}
