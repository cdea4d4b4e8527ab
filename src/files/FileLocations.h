#pragma once
// Where the program's files live. The files it ships (language file, puzzle book, help
// document, icon, skins) are read from its own folder, or, for an installed program, from the
// installed data folder next to its own (bin/../share/sudoku-voltane). The files it keeps and
// writes (the player's puzzle book, the score folder) live beside the program too when the
// shipped files are there and that place can be written to; otherwise (an installed program, a
// read-only folder) they live in the player's data folder, so nothing the player makes is lost
// and nothing is ever written among the installed files.
#include <string>
#include <string_view>

namespace sv {

// The per-user folder's own name, after the program's title.
inline constexpr const char* kUserDataFolderName = "Sudoku Voltane";

// The per-user data folder: $XDG_DATA_HOME, else $HOME/.local/share, then "/Sudoku Voltane".
// A relative value counts as unset, as the XDG base-directory rules say; "" when neither gives
// an absolute folder. The arguments are the environment's values (nullptr when unset).
std::string UserDataFolder(const char* xdgDataHome, const char* home);

// The folder of the running program; "." when the system cannot tell.
std::string ExecutableFolder();

// The installed data folder, relative to the program's folder ("../share/sudoku-voltane" unless
// the build chose other install directories).
extern const char* const kInstalledDataFolder;

// The folder the shipped files are read from: the program's own folder when they are there (the
// build folder, or a copy of the program folder anywhere); else the installed data folder when
// they are there; else the program's own folder, where their absence is then reported.
std::string ShippedFolder(const std::string& programDir);

class FileLocations {
public:
    struct Roots {
        std::string programDir;  // the program's own folder
        std::string shippedDir;  // where the shipped files are read from
        std::string userDataDir; // the per-user data folder, "" when there is none
    };

    explicit FileLocations(Roots roots);
    // The usual roots: the shipped files in ShippedFolder(programDir), the per-user data folder
    // from this process's environment.
    static FileLocations ForProgram(const std::string& programDir);

    // A file the program ships and only reads.
    std::string ShippedFile(std::string_view name) const;

    // A file the program keeps and writes. Beside the program when the shipped files are there
    // and the folder can be written; otherwise in the per-user data folder, where it is first made
    // as a copy of the shipped file of the same name (when there is one), and never copied over
    // again. The shipped file itself when no per-user copy can be made.
    std::string KeptFile(std::string_view name) const;

    // A folder of files the program writes. Beside the program when the shipped files are there
    // and it can be made and written there; otherwise in the per-user data folder, created there
    // when possible (beside the program when there is no per-user folder at all).
    std::string KeptFolder(std::string_view name) const;

    const Roots& roots() const { return roots_; }

private:
    // True when the shipped files are in the program's own folder: a build folder or a copy of
    // the program the player owns. Only then are kept files written beside the program: an
    // installed program's folders belong to the system, even when root could write to them.
    bool ShippedBesideProgram() const { return roots_.shippedDir == roots_.programDir; }
    static std::string Join(const std::string& dir, std::string_view name);
    Roots roots_;
};

} // namespace sv
