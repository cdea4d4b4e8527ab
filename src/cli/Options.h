#pragma once
// The options of one sv-cli command, described once and read from its arguments: flags, whole
// numbers in a range, the grid size and texts. Every command reads its options here, so they
// all answer a bad option alike.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Command.h"

namespace sv::cli {

// The --seed value: decimal digits only, 0 to 18446744073709551615. nullopt for anything else
// (a sign, blanks, letters, a number past the range), which must never be taken silently as
// some other seed.
std::optional<uint64_t> ParseSeed(std::string_view text);

class Options {
public:
    // `command` names the command in messages ("sv-cli generate: ...").
    explicit Options(std::string command);

    // --name alone: value becomes true.
    Options& Flag(std::string name, bool& value);
    // --name N: a whole number from low to high.
    Options& Number(std::string name, int low, int high, int& value);
    // --size 9|16, kept as the block size 3 or 4.
    Options& GridSize(int& blockSize);
    // --name TEXT.
    Options& Text(std::string name, std::string& value);
    // --name WORD, one of `words` exactly.
    Options& Choice(std::string name, std::vector<std::string> words, std::string& value);
    // The option added last must be given.
    Options& Required();
    // Arguments that are not options (and every argument after "--") go to `values`, in order;
    // at least one must be given. `what` names them in messages ("FILE").
    Options& Operands(std::string what, std::vector<std::string>& values);

    // Reads context.args into the values (a repeated option: the last one counts). False after
    // a message on context.err for an unknown option, a missing or bad value, or a required
    // option left out; the command then ends with status 2.
    bool Read(const CommandContext& context) const;

private:
    struct Option {
        std::string name;
        std::string expected; // what the value must be, for messages; "" for a flag
        // Takes the value (ignored for a flag); false when it is not what is expected.
        std::function<bool(const std::string&)> take;
        bool required = false;
    };
    const Option* Find(const std::string& name) const;

    std::string command_;
    std::vector<Option> options_;
    std::string operandName_;
    std::vector<std::string>* operands_ = nullptr;
};

} // namespace sv::cli
