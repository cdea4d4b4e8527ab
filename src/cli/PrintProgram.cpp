/*
 * Builds the argument list for sv-cli-print from the seed and the command's arguments, flushes
 * every output buffer, and replaces the process with that program through execv; control comes
 * back only when execv fails.
 */
#include "cli/PrintProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/Json.h"
#include "files/FileLocations.h"

namespace sv::cli {

int RunPrintProgram(CommandContext& context) {
    const std::string program = ExecutableFolder() + "/" + kPrintProgramName;
    std::vector<std::string> words{program};
    if (context.seed) {
        words.emplace_back("--seed");
        words.push_back(std::to_string(*context.seed));
    }
    words.insert(words.end(), context.args.begin(), context.args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Nothing may be left in a buffer that the new program image would drop.
    context.out->flush();
    context.err->flush();
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    // errno is read at once, before the stream writes below can change it.
    const int error = errno;
    *context.err << "sv-cli print: cannot run " << Printable(program) << ": "
                 << std::strerror(error) << "\n";
    return 1;
}

} // namespace sv::cli
