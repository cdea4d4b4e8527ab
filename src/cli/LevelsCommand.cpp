// sv-cli levels: the seven levels in order, with the key that names their book sections and
// the name the player sees, so scripts never spell the keys out themselves.
#include <ostream>

#include "cli/CreatorCommands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "creator/LevelTables.h"
#include "language/UiText.h"

namespace sv::cli {

int RunLevels(CommandContext& context) {
    if (!Options("levels").Read(context)) return 2;
    for (int level = 0; level < kLevelCount; ++level)
        *context.out << JsonObject()
                            .Add("level", static_cast<long long>(level))
                            .Add("key", kLevelKeys[level])
                            .Add("label", UiString(LevelText(level)))
                            .Str()
                     << '\n';
    return 0;
}

} // namespace sv::cli
