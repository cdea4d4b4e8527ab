// sv-cli convert --to txt|ss|suf FILE...: every puzzle of the files, read as sv-cli read reads
// them, written to standard output in one of the formats Sauvegarder writes. Nothing is written
// unless every file could be read, so a script never gets half a collection.
#include <ostream>

#include "cli/FileCommands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "language/UiText.h"
#include "puzzlefile/PuzzleCollection.h"
#include "puzzlefile/PuzzleTextWriter.h"

namespace sv::cli {

int RunConvert(CommandContext& context) {
    std::string formatName;
    std::vector<std::string> files;
    if (!Options("convert")
             .Choice("--to", {"txt", "ss", "suf"}, formatName)
             .Required()
             .Operands("FILE", files)
             .Read(context))
        return 2;
    const PuzzleSaveFormat format = *PuzzleSaveFormatNamed(formatName);
    std::vector<Puzzle> puzzles;
    for (const std::string& file : files) {
        PuzzleCollection read = ReadPuzzles(file, PuzzleChecks::Skip);
        if (!read.ok()) {
            *context.err << "sv-cli convert: " << Printable(file) << ": " << UiString(Text::BadFile)
                         << "\n";
            return 1;
        }
        for (Puzzle& puzzle : read.puzzles) puzzles.push_back(std::move(puzzle));
    }
    if (format == PuzzleSaveFormat::Suf && puzzles.size() != 1) {
        *context.err << "sv-cli convert: a .suf file holds one puzzle, the files hold "
                     << puzzles.size() << "\n";
        return 1;
    }
    *context.out << PuzzlesFileBytes(format, puzzles);
    return 0;
}

} // namespace sv::cli
