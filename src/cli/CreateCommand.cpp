// sv-cli create --level L [--size 9|16] [--book FILE] [--auto-create]: hands out one puzzle
// exactly as the game's "Créer" does, from the book or freshly generated.
#include <ostream>

#include "cli/CreatorCommands.h"
#include "cli/CreatorCommandSupport.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "creator/LevelTables.h"
#include "files/FileLocations.h"

namespace sv::cli {

int RunCreate(CommandContext& context) {
    int level = 0;
    int blockSize = 3;
    std::string book;
    bool autoCreate = false;
    if (!Options("create")
             .Number("--level", 0, kLevelCount - 1, level)
             .Required()
             .GridSize(blockSize)
             .Text("--book", book)
             .Flag("--auto-create", autoCreate)
             .Read(context))
        return 2;
    CreatorSession session(context.seed);
    session.SetBlockSize(blockSize);
    Creator& creator = *session.creator;
    creator.InitCreator(ExecutableFolder());
    if (!book.empty()) creator.BookPath = book;
    creator.AutoCreate = autoCreate;

    const std::string puzzle = creator.CreatePuzzle(level);
    if (puzzle.empty()) {
        const auto& messages = session.seam.messages;
        *context.out << JsonObject().Add("error", messages.empty() ? "" : messages.back()).Str()
                     << '\n';
        return 1;
    }
    *context.out << JsonObject().Add("puzzle", puzzle).Str() << '\n';
    return 0;
}

} // namespace sv::cli
