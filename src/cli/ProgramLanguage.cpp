#include "cli/ProgramLanguage.h"

#include <string>

#include "cli/Json.h"
#include "files/FileLocations.h"
#include "files/FileSystem.h"
#include "language/LanguageFile.h"
#include "language/UiText.h"

namespace sv::cli {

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

} // namespace sv::cli
