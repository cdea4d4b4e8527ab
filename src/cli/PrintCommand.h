#pragma once
// sv-cli print: a book of new puzzles as a PDF file, with the print dialog's own code. It needs
// Qt's painting, so only the full build has it; the core-only build lists it as missing.
#include <ostream>

#include "cli/Command.h"

namespace sv::cli {

inline constexpr const char* kPrintUsage =
    "--levels DIGITS --pages N --per-page 1|2|4 --out FILE [--show-level] [--random] "
    "[--size 9|16] [--book FILE] [--auto-create]";
inline constexpr const char* kPrintHelp =
    "Print a book of new puzzles into the PDF file FILE (A4, no display needed), as the game's\n"
    "    print dialog does: --levels are the levels to tick (digits 0-6, any order), N pages\n"
    "    (1-500), 1, 2 or 4 grids a page (4 only on 9x9), --random shuffles the levels over\n"
    "    the pages, --show-level prints the level under each grid. Puzzles come from the game's\n"
    "    book (as for create) or --book FILE, generated when --auto-create allows it. Prints\n"
    "    {\"out\": \"...\", \"pages\": N, \"perPage\": P, \"pageLevels\": \"...\"}; exit status 1\n"
    "    when FILE cannot be written (or is no regular file) or a grid went out without a puzzle.";
inline constexpr const char* kPrintMissingHelp =
    "Not in this build: printing needs Qt, and this sv-cli was built with SV_CORE_ONLY.";

int RunPrint(CommandContext& context);

inline int RunPrintUnavailable(CommandContext& context) {
    *context.err << "sv-cli print: " << kPrintMissingHelp << "\n";
    return 2;
}

} // namespace sv::cli
