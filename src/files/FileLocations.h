#pragma once
// Where the program's files live. The files it ships (language file, puzzle book, help
// document, icon, skins) are read from its own folder. The files it keeps and writes (the
// player's puzzle book, the score folder) live beside the program too when that place can be
// written to; an installed program's folder usually cannot, and then they live in the player's
// data folder, so nothing the player makes is lost.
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

class FileLocations {
public:
    struct Roots {
        std::string programDir;  // the program's own folder
        std::string shippedDir;  // where the shipped files are read from
        std::string userDataDir; // the per-user data folder, "" when there is none
    };

    explicit FileLocations(Roots roots);
    // The usual roots: the shipped files beside the program, the per-user data folder from this
    // process's environment.
    static FileLocations ForProgram(const std::string& programDir);

    // A file the program ships and only reads.
    std::string ShippedFile(std::string_view name) const;

    // A file the program keeps and writes. Beside the program when its folder can be written;
    // otherwise in the per-user data folder, where it is first made as a copy of the shipped file
    // of the same name (when there is one), and never copied over again. The shipped file itself
    // when no per-user copy can be made.
    std::string KeptFile(std::string_view name) const;

    // A folder of files the program writes. Beside the program when it can be made and written
    // there; otherwise in the per-user data folder, created there when possible (beside the
    // program when there is no per-user folder at all).
    std::string KeptFolder(std::string_view name) const;

    const Roots& roots() const { return roots_; }

private:
    static std::string Join(const std::string& dir, std::string_view name);
    Roots roots_;
};

} // namespace sv
