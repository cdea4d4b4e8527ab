// sv-cli's command line end to end, through the same reading as the program (ReadCommandLine,
// then each command's own options), with `read` on real files. The input is the argument list,
// one argument per line, then a NUL byte and the content of the puzzle files the arguments may
// name. Every argument that is no option names a file in a scratch folder, which also holds a
// folder, a named pipe, a link loop, a link to the file and an empty file: nothing outside it
// is read, and nothing is ever written. The exit status must be 0, 1 or 2; `read` must print
// a line per puzzle (a collection gives several), the message of the game for each refused file
// with its reason on standard error, and only UTF-8 without line ends inside a line.
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CreatorCommands.h"
#include "cli/FileCommands.h"
#include "files/FileSystem.h"
#include "FuzzTarget.h"
#include "language/TextEncoding.h"
#include "language/TextLines.h"
#include "language/UiText.h"

namespace {

namespace fs = std::filesystem;

// No command here writes a file or reads standard input.
const sv::cli::Command kCommands[] = {
    {"read", "[--size 9|16] FILE...", "Read each puzzle file.", sv::cli::RunRead},
    {"levels", "", "List the levels.", sv::cli::RunLevels},
};

// The scratch folder and its fixed entries; removed when the process ends.
class Scratch {
public:
    static const Scratch& Get() {
        static const Scratch scratch;
        return scratch;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string Name(std::string_view arg) const {
        std::string name(arg);
        for (char& c : name)
            if (c == '/' || c == '\0') c = '_';
        return path_ + "/" + (name.empty() ? std::string("_") : name);
    }
    const std::string& Path() const { return path_; }

private:
    Scratch() {
        std::string pattern = (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : "/tmp") +
                              "/sv-fuzz-cli-XXXXXX";
        path_ = ::mkdtemp(pattern.data());
        fs::create_directory(path_ + "/dir");
        ::mkfifo((path_ + "/pipe").c_str(), 0600);
        fs::create_symlink("loop", path_ + "/loop");
        fs::create_symlink("grille.suf", path_ + "/link.suf");
        sv::WriteFileAtomically(path_ + "/empty.suf", "");
    }
    std::string path_;
};

std::vector<std::string_view> LinesOf(const std::string& text) {
    return sv::SplitLineTexts(text);
}

} // namespace

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    static const bool textsReady = (SetDefaultUiTexts(), true);
    (void)textsReady;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    const std::string_view argText = bytes.substr(0, nul);
    const std::string_view content =
        nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);
    if (argText.size() > 4096) return 0;

    const Scratch& scratch = Scratch::Get();
    Require(WriteFileAtomically(scratch.Path() + "/grille.suf", content), "the file is set up");
    Require(WriteFileAtomically(scratch.Path() + "/grille.txt", content), "the file is set up");

    std::vector<std::string> args;
    for (const std::string_view arg : SplitLineTexts(argText))
        args.push_back(arg.starts_with('-') ? std::string(arg) : scratch.Name(arg));

    std::istringstream in;
    std::ostringstream out, err;
    cli::CommandContext context;
    context.in = &in;
    context.out = &out;
    context.err = &err;
    int status = -1;
    const auto command = cli::ReadCommandLine(kCommands, args, context, status);
    if (command) status = (*command)->run(context);
    Require(status >= 0 && status <= 2, "the exit status is 0, 1 or 2");
    Require(IsValidUtf8(out.str()), "standard output is UTF-8");
    Require(status != 2 || !err.str().empty(), "a usage error says why");

    if (!command || std::string((*command)->name) != "read" || status == 2) return 0;
    const std::vector<std::string_view> lines = LinesOf(out.str());
    const std::vector<std::string_view> reasons = LinesOf(err.str());
    size_t refused = 0;
    for (const std::string_view line : lines) {
        Require(line.starts_with("{\"grid\": \"") || line == "{\"error\": \"Fichier erronné\"}",
                "each line is a grid or the game's message");
        if (line.starts_with("{\"error\"")) ++refused;
    }
    Require(reasons.size() == refused, "each refused file has its reason");
    for (const std::string_view reason : reasons)
        Require(reason.starts_with("sv-cli read: ") && reason.find(": ", 13) != std::string::npos,
                "a reason names the file");
    Require((status == 1) == (refused > 0), "the status says whether a file was refused");
    return 0;
}
