/*
 * Decides where the program's files are read and written: the per-user folder comes from the
 * environment, the program's folder from /proc/self/exe, and the shipped folder from where
 * "default.lng" is found. FileLocations combines these three roots. KeptFile and KeptFolder prefer
 * the program's folder, and fall back to the per-user folder. KeptFile seeds a per-user copy from
 * the shipped file under the kept file's lock.
 */
#include "files/FileLocations.h"

#include <cstdlib>
#include <filesystem>

#include "files/FileSystem.h"
#include "files/LockedUpdate.h"

namespace sv {

// Only absolute values count. With xdgDataHome unset and home "/home/a", the result is
// "/home/a/.local/share/Sudoku Voltane".
std::string UserDataFolder(const char* xdgDataHome, const char* home) {
    std::string dataHome;
    if (xdgDataHome && xdgDataHome[0] == '/')
        dataHome = xdgDataHome;
    else if (home && home[0] == '/')
        dataHome = std::string(home) + "/.local/share";
    else
        return "";
    return dataHome + "/" + kUserDataFolderName;
}

std::string ExecutableFolder() {
    std::error_code error;
    // /proc/self/exe links to the running program's file, so its parent is the program's folder;
    // on any error the answer is ".".
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return ".";
    return self.parent_path().string();
}

const char* const kInstalledDataFolder = SV_INSTALLED_DATA_FOLDER;

std::string ShippedFolder(const std::string& programDir) {
    // Every start reads the language file first: where it is, the shipped files are.
    constexpr const char* kMarker = "/default.lng";
    if (FileExists(programDir + kMarker)) return programDir;
    const std::string installed =
        (std::filesystem::path(programDir) / kInstalledDataFolder).lexically_normal().string();
    if (FileExists(installed + kMarker)) return installed;
    return programDir;
}

FileLocations::FileLocations(Roots roots) : roots_(std::move(roots)) {}

FileLocations FileLocations::ForProgram(const std::string& programDir) {
    return FileLocations({programDir, ShippedFolder(programDir),
                          UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))});
}

std::string FileLocations::Join(const std::string& dir, std::string_view name) {
    return dir + "/" + std::string(name);
}

std::string FileLocations::ShippedFile(std::string_view name) const {
    return Join(roots_.shippedDir, name);
}

std::string FileLocations::KeptFile(std::string_view name) const {
    if (ShippedBesideProgram() && DirectoryIsWritable(roots_.programDir))
        return Join(roots_.programDir, name);
    const std::string shipped = ShippedFile(name);
    if (roots_.userDataDir.empty()) return shipped;
    const std::string kept = Join(roots_.userDataDir, name);
    // An existing per-user file is used as it stands and is never seeded again.
    if (FileExists(kept)) return kept;
    if (!MakeDirectories(roots_.userDataDir)) return shipped;
    if (FileExists(shipped)) {
        const auto content = ReadWholeFile(shipped);
        if (!content) return shipped;
        // Under the kept file's lock, like every other writer of it: two first starts at once
        // seed it once, and a puzzle saved meanwhile by another program is never copied over.
        const FileOutcome seeded = UpdateFileLocked(
            kept, [&](const std::optional<std::string>& current) -> std::optional<std::string> {
                // A kept file that already has content is left untouched; only a missing or empty
                // one receives the shipped text.
                if (current && !current->empty()) return std::nullopt;
                return *content;
            });
        // If seeding fails, the shipped file is returned, so reading still works.
        if (!seeded.ok()) return shipped;
    }
    // Without a shipped file the program's first write creates the kept one.
    return kept;
}

std::string FileLocations::KeptFolder(std::string_view name) const {
    const std::string beside = Join(roots_.programDir, name);
    // The && short-circuits, so the folder beside the program is only created when the shipped
    // files are there.
    if (ShippedBesideProgram() && MakeDirectories(beside) && DirectoryIsWritable(beside))
        return beside;
    if (roots_.userDataDir.empty()) return beside;
    const std::string kept = Join(roots_.userDataDir, name);
    // MakeDirectories' result is not checked; the per-user path is returned either way.
    MakeDirectories(kept);
    return kept;
}

} // namespace sv
