// Puzzle files read by content (lines, rows, sections; XML when the bytes look like it), and
// as ".suf" files, through ParsePuzzles as the game and sv-cli read them.
#include "PuzzleCollectionChecks.h"

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool suf : {false, true}) {
        const PuzzleCollection read = ParsePuzzles(bytes, suf);
        Require((read.layout == PuzzleLayout::Suf) == suf, "only a .suf name makes a .suf file");
        RequireSoundCollection(read, size);
    }
    return 0;
}
