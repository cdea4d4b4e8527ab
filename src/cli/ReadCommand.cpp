// sv-cli read [--size 9|16] FILE...: reads puzzle files exactly as the game's Charger does and
// prints what the board would show, so players and scripts can check and convert their files.
#include <ostream>

#include "cli/FileCommands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "language/UiText.h"
#include "puzzlefile/PuzzleFile.h"

namespace sv::cli {

int RunRead(CommandContext& context) {
    int blockSize = 3;
    std::vector<std::string> files;
    if (!Options("read").GridSize(blockSize).Operands("FILE", files).Read(context)) return 2;
    int status = 0;
    for (const std::string& file : files) {
        const PuzzleFileRead read = ReadPuzzleFile(file, blockSize);
        if (!read.ok()) {
            // The text the player would see in the game's box; the reason goes to standard error.
            *context.out << JsonObject().Add("error", UiString(Text::BadFile)).Str() << '\n';
            *context.err << "sv-cli read: " << Printable(file) << ": "
                         << DescribeRefusal(read, blockSize) << '\n';
            status = 1;
            continue;
        }
        JsonObject line;
        line.Add("grid", read.grid);
        if (read.levelLine)
            line.Add("level", *read.levelLine);
        else
            line.AddNull("level");
        *context.out << line.Str() << '\n';
    }
    return status;
}

} // namespace sv::cli
