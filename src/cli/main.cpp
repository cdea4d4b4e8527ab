// sv-cli: the solver and the puzzle creator for scripts, benchmarks and players.
// Adding a command: one file with its Run function and one line in kCommands.
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>

#include "cli/Command.h"
#include "cli/CreatorCommands.h"
#include "cli/FileCommands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "cli/PrintCommand.h"
#include "files/FileLocations.h"
#include "files/FileSystem.h"
#include "language/LanguageFile.h"
#include "language/UiText.h"

namespace sv::cli {

namespace {

const Command kCommands[] = {
    {"solve", "[--guessing]",
     "Solve every puzzle line; guessing is off unless --guessing is given. Prints per puzzle\n"
     "    {\"solved\": true|false, \"score\": N, \"trail\": \"...\", \"candidates\": [...]}\n"
     "    with the candidate string of every cell in cell order (length 1: decided).",
     RunSolve},
    {"hint", "",
     "Ask for one hint on every board line (empty where the line has 0 or .), answering the\n"
     "    question Yes. Prints {\"hint\": \"0237\"|\"\", \"text\": \"...\", \"noHint\":\n"
     "    \"impossible\"|\"full\"|\"conflict\"|null}; \"conflict\": the board already shows the\n"
     "    deduced symbol in that cell's row, column or block.",
     RunHint},
    {"grade", "[--mode 0|1|2]",
     "Grade every puzzle line (mode 0 by default). Prints {\"level\": L, \"effort\": A, "
     "\"pattern\": B, \"K\": K}.",
     RunGrade},
    {"generate", "--level L [--size 9|16] [--count N] [--book FILE] [--stats]",
     "Generate N new puzzles of level L (no input read); --book saves each into FILE. Prints "
     "{\"puzzle\": \"...\", \"level\": L} (+ \"seconds\", \"attempts\", \"gradings\" with "
     "--stats).",
     RunGenerate},
    {"create", "--level L [--size 9|16] [--book FILE] [--auto-create]",
     "Hand out one puzzle of level L from the book (default: the game's, Sudoku.par beside sv-cli "
     "or, installed, the player's copy), generating when allowed. Prints {\"puzzle\": \"...\"} or "
     "{\"error\": \"...\"} with exit status 1.",
     RunCreate},
    {"levels", "",
     "List the seven levels in order (no input read). Prints {\"level\": L, \"key\": \"Easy\", "
     "\"label\": \"Facile\"}: the key names the book's sections, the label is shown to players.",
     RunLevels},
    {"read", "[--size 9|16] FILE...",
     "Read each puzzle file as the game's Charger does, as a 9x9 board unless --size 16: a\n"
     "    \".suf\" file, or any file by its content: lines of 81/256 cells (0 . * _ or - for an\n"
     "    empty cell, a comment after the grid or on \"#\" lines), 9/16 rows with or without\n"
     "    blanks, \"|\" and rules between blocks, a \"[Puzzle]\" section, or XML <game "
     "data=\"...\"/>\n"
     "    elements. Prints per puzzle (a file of several prints a line for each)\n"
     "    {\"grid\": \"...\", \"level\": \"...\"|null} (null but for \".suf\"), with \"problem\":\n"
     "    \"...\" when the givens clash or it has no or several solutions (the game's text); or\n"
     "    per file {\"error\": \"...\"} with the game's message (\"Fichier erroné\" with the\n"
     "    shipped language file) and exit status 1.",
     RunRead},
    {"convert", "--to txt|ss|suf FILE...",
     "Write every puzzle of the files (read as read does, any size) to standard output: txt\n"
     "    one line each (. for empty), ss framed rows with | between blocks, suf the game's\n"
     "    two-line file (one puzzle only; its level line, or an empty one). Nothing is written\n"
     "    and the exit status is 1 when a file cannot be read.",
     RunConvert},
#ifdef SV_WITH_PRINTING
    {"print", kPrintUsage, kPrintHelp, RunPrint},
#else
    {"print", kPrintUsage, kPrintMissingHelp, RunPrintUnavailable},
#endif
};

// The interface texts for this run: the defaults, then the language file among the shipped files
// (beside sv-cli, or the installed data folder) when there is one. A bad file is reported with its
// number and description; the run then ends.
bool LoadProgramLanguage(std::ostream& err) {
    const std::string dir = ExecutableFolder();
    // Only a file that is not there at all leaves the defaults: a folder or a pipe by that name
    // is a language file that cannot be read, and says so.
    if (CheckRegularFile(FileLocations::ForProgram(dir).ShippedFile(kLanguageFileName)).status ==
        FileStatus::Missing) {
        SetDefaultUiTexts();
        return true;
    }
    const auto result = InitUiTexts(dir);
    if (result.ok()) return true;
    err << "sv-cli: " << Printable(result.Message()) << "\n";
    return false;
}

void PrintHelp(std::ostream& out) {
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
    for (const Command& command : kCommands)
        out << "  " << command.name << ' ' << command.usage << "\n    " << command.help << "\n";
    out << "\nExit status: 0 all went well; 1 some input line was bad, or a file (the language\n"
           "file, the puzzle book) could not be read or written, which standard error says; 2\n"
           "usage error.\n";
}

} // namespace

int Main(int argc, char** argv) {
    CommandContext context;
    context.in = &std::cin;
    context.out = &std::cout;
    context.err = &std::cerr;
    const Command* command = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp(std::cout);
            return 0;
        }
        if (arg == "--seed") {
            context.seed = i + 1 < argc ? ParseSeed(argv[i + 1]) : std::nullopt;
            if (!context.seed) {
                std::cerr << "sv-cli: --seed needs a whole number from 0 to "
                          << std::numeric_limits<uint64_t>::max() << "\n";
                return 2;
            }
            ++i;
            continue;
        }
        if (!command) {
            for (const Command& candidate : kCommands)
                if (arg == candidate.name) command = &candidate;
            if (!command) {
                std::cerr << "sv-cli: unknown command " << Printable(arg)
                          << " (see sv-cli --help)\n";
                return 2;
            }
            continue;
        }
        context.args.push_back(arg);
    }
    if (!command) {
        PrintHelp(std::cerr);
        return 2;
    }
    if (!LoadProgramLanguage(std::cerr)) return 1;
    std::ios::sync_with_stdio(false);
    return command->run(context);
}

} // namespace sv::cli

int main(int argc, char** argv) {
    return sv::cli::Main(argc, argv);
}
