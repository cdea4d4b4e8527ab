/*
 * Saves, removes and loads the kept game's file, using the format's writer and reader and the
 * shared file helpers. A load that finds no file reports Absent. A file that reads and parses
 * without a problem is Loaded. Anything else is Refused, and the file is renamed aside so that it
 * is not read again but stays for inspection.
 */
#include "keptgame/KeptGameFile.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace sv {

namespace {

// After this many taken names the file stays where it is and SetAside returns an empty name.
constexpr int kMaxSetAsideNames = 100;

bool NameTaken(const std::string& path) {
    struct stat st {};
    // lstat, so a symbolic link counts as a taken name even when its target is missing.
    return lstat(path.c_str(), &st) == 0;
}

// Moves the file to a free name beside it; "" when it could not be moved.
std::string SetAside(const std::string& path) {
    const std::string base = path + ".illisible";
    for (int n = 1; n <= kMaxSetAsideNames; ++n) {
        const std::string name = n == 1 ? base : base + '-' + std::to_string(n);
        if (NameTaken(name)) continue;
        return std::rename(path.c_str(), name.c_str()) == 0 ? name : std::string();
    }
    return {};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A path without a slash lies in the current folder, so "." is made instead.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

FileOutcome SaveKeptGame(const std::string& path, const KeptGame& game) {
    MakeDirectories(FolderOf(path));
    return ReplaceFileContent(path, WriteKeptGame(game));
}

void RemoveKeptGame(const std::string& path) {
    // Unlinks only when the path names a regular file.
    if (CheckRegularFile(path).ok()) unlink(path.c_str());
}

KeptGameLoad LoadKeptGame(const std::string& path) {
    KeptGameLoad load;
    const FileRead file = ReadRegularFile(path);
    // A missing file is Absent and is left alone; every other failure, read or parse, falls
    // through to Refused below.
    if (file.status == FileStatus::Missing) return load;
    if (file.ok()) {
        KeptGameRead read = ReadKeptGame(file.content);
        if (read.problem == KeptGameProblem::None) {
            load.status = KeptGameLoad::Status::Loaded;
            load.game = std::move(read.game);
            return load;
        }
    }
    load.status = KeptGameLoad::Status::Refused;
    load.setAsideTo = SetAside(path);
    return load;
}

} // namespace sv
