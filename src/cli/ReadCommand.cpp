// sv-cli read [--size 9|16] FILE...: reads puzzle files exactly as the game's Charger does and
// prints what the board would show, one line per puzzle of a collection, so players and
// scripts can check and convert their files.
#include <ostream>

#include "cli/FileCommands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "language/UiText.h"
#include "puzzlefile/PuzzleCollection.h"

namespace sv::cli {

int RunRead(CommandContext& context) {
    int blockSize = 3;
    std::vector<std::string> files;
    if (!Options("read").GridSize(blockSize).Operands("FILE", files).Read(context)) return 2;
    int status = 0;
    for (const std::string& file : files) {
        PuzzleCollection read = ReadPuzzles(file);
        // A good collection of the other size is refused, as the game's board refuses it.
        if (read.ok() && read.puzzles.front().blockSize != blockSize)
            read.error = PuzzleFileError::OtherGridSize;
        if (!read.ok()) {
            // The text the player would see in the game's box; the reason goes to standard error.
            *context.out << JsonObject().Add("error", UiString(Text::BadFile)).Str() << '\n';
            *context.err << "sv-cli read: " << Printable(file) << ": "
                         << DescribeRefusal(read, blockSize) << '\n';
            status = 1;
            continue;
        }
        for (const Puzzle& puzzle : read.puzzles) {
            JsonObject line;
            line.Add("grid", puzzle.grid);
            if (puzzle.levelLine)
                line.Add("level", *puzzle.levelLine);
            else
                line.AddNull("level");
            // What the player is told before playing it: clashing givens, no or several
            // solutions.
            if (const std::string& problem = CheckMessage(puzzle.check); !problem.empty())
                line.Add("problem", problem);
            *context.out << line.Str() << '\n';
        }
    }
    return status;
}

} // namespace sv::cli
