// sv-cli create --level L [--size 9|16] [--book FILE] [--auto-create]: hands out one puzzle
// exactly as the game's "Créer" does, from the book or freshly generated.
#include <ostream>

#include "cli/CreatorCommands.h"
#include "cli/CreatorCommandSupport.h"
#include "cli/Json.h"
#include "files/FileLocations.h"

namespace sv::cli {

int RunCreate(CommandContext& context) {
    PuzzleRequest request;
    bool autoCreate = false;
    Options options("create");
    request.AddTo(options).Flag("--auto-create", autoCreate);
    if (!options.Read(context)) return 2;
    CreatorSession session(context.seed, request.blockSize);
    Creator& creator = *session.creator;
    creator.InitCreator(ExecutableFolder());
    if (!request.book.empty()) creator.BookPath = request.book;
    if (!CheckBook("create", creator.BookPath, *context.err)) return 1;
    creator.AutoCreate = autoCreate;

    const BookHold hold(creator); // one reading of the book for the command
    const std::string puzzle = creator.CreatePuzzle(request.level);
    if (puzzle.empty()) {
        const auto& messages = session.seam.messages;
        *context.out << JsonObject().Add("error", messages.empty() ? "" : messages.back()).Str()
                     << '\n';
        return 1;
    }
    *context.out << JsonObject().Add("puzzle", puzzle).Str() << '\n';
    ReportFailedSaves("create", creator.BookPath, creator.FailedSaves, creator.LastSaveFailure,
                      *context.err);
    return creator.FailedSaves == 0 ? 0 : 1;
}

} // namespace sv::cli
