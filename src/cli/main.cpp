// sv-cli: the solver and the puzzle creator for scripts, benchmarks and players.
// Adding a command: one file with its Run function and one line in kCommands.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/CreatorCommands.h"
#include "cli/FileCommands.h"
#include "cli/Json.h"
#include "cli/PrintCommand.h"
#include "cli/PrintProgram.h"
#include "cli/ProgramLanguage.h"

namespace sv::cli {

namespace {

// Each entry pairs a command name with its usage, its help text and its Run function, and
// ReadCommandLine chooses among them. The print entry depends on SV_WITH_PRINTING: with it, print
// is handed over to the separate sv-cli-print program; without it, print only reports that it is
// missing and returns 2.
const Command kCommands[] = {
    {"solve", "[--guessing]",
     "Solve every puzzle line; guessing is off unless --guessing is given. Prints per puzzle\n"
     "    {\"solved\": true|false, \"score\": N, \"trail\": \"...\", \"candidates\": [...]}\n"
     "    with the candidate string of every cell in cell order (length 1: decided).",
     RunSolve},
    {"hint", "[--explain]",
     "Ask for one hint on every board line (empty where the line has 0 or .), answering the\n"
     "    question Yes. Prints {\"hint\": \"0237\"|\"\", \"text\": \"...\", \"noHint\":\n"
     "    \"impossible\"|\"full\"|\"conflict\"|null}; \"conflict\": the board already shows the\n"
     "    deduced symbol in that cell's row, column or block. --explain adds \"steps\": the\n"
     "    steps the hint rests on, in order, from the candidates the board allows, each\n"
     "    {\"technique\": 1-8, \"name\": \"...\", \"houses\": [{\"row\"|\"column\"|\"block\": "
     "N}],\n"
     "    \"pattern\": [cells], \"removes\": [[cell, \"symbol\"], ...], \"places\": [cell,\n"
     "    \"symbol\"]|null} (+ \"branches\": [\"symbol\", ...] for technique 8, one trial\n"
     "    each of its pattern's cell). Cells are numbered 1 to 81/256 row by row, houses\n"
     "    from 1 (blocks row by row); a placement also removes its symbol from the other cells\n"
     "    of its row, column and block. The last step places the hint's symbol.",
     RunHint},
    {"grade", "[--mode 0|1|2]",
     "Grade every puzzle line (mode 0 by default). Prints {\"level\": L, \"effort\": A, "
     "\"pattern\": B, \"K\": K}.",
     RunGrade},
    {"generate", "--level L [--size 9|16] [--count N] [--jobs J] [--book FILE] [--stats]",
     "Generate N new puzzles of level L (no input read) on J threads (default: the machine's\n"
     "    cores); a seed gives the same puzzles in the same order whatever J is. --book saves\n"
     "    each into FILE. Prints {\"puzzle\": \"...\", \"level\": L} (+ \"seconds\", "
     "\"attempts\",\n"
     "    \"gradings\" with --stats).",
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
     "    shipped language file) and exit status 1; standard error says why.",
     RunRead},
    {"convert", "--to txt|ss|suf FILE...",
     "Write every puzzle of the files (read as read does, any size) to standard output: txt\n"
     "    one line each (. for empty), ss framed rows with | between blocks, suf the game's\n"
     "    two-line file (one puzzle only; its level line, or an empty one). Nothing is written\n"
     "    and the exit status is 1 when a file cannot be read.",
     RunConvert},
#ifdef SV_WITH_PRINTING
    {"print", kPrintUsage, kPrintHelp, RunPrintProgram},
#else
    {"print", kPrintUsage, kPrintMissingHelp, RunPrintUnavailable},
#endif
};

} // namespace

// The order matters: the command line is read first, so a usage error returns its status before
// the language file is touched. The language loads only once a command has been chosen, and a bad
// language file ends the run with 1.
int Main(int argc, char** argv) {
    CommandContext context;
    context.in = &std::cin;
    context.out = &std::cout;
    context.err = &std::cerr;
    int status = 0;
    // argv + 1 skips the program's own name, so the vector holds only the words typed after it.
    const auto command = ReadCommandLine(kCommands, std::vector<std::string>(argv + 1, argv + argc),
                                         context, status);
    // When no command is to run, ReadCommandLine has left in status the exit code this process
    // returns.
    if (!command) return status;
    if (!LoadProgramLanguage(std::cerr)) return 1;
    // From here the C++ streams stop sharing C stdio's buffers, so the command's many output lines
    // go through the C++ buffers alone; sv-cli-print's main does the same before RunPrint, and
    // RunPrintProgram flushes both kinds before execv.
    std::ios::sync_with_stdio(false);
    // command points to the chosen entry of kCommands, and its run function's return value becomes
    // the process's exit status.
    return (*command)->run(context);
}

} // namespace sv::cli

// Only forwards to sv::cli::Main, whose return value becomes the exit status.
int main(int argc, char** argv) {
    return sv::cli::Main(argc, argv);
}
