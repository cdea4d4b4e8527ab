/*
 * Describes a command's options as a list of named takers, each a closure that checks a value and
 * writes it into the caller's variable. Read then matches the command's arguments against that
 * list. The builder methods only record, so no variable changes until Read runs, and every
 * variable they refer to must still exist then. Read walks the arguments once, taking operands
 * when Operands was called and options with their values. It then checks for missing operands and
 * required options, stopping at the first problem with a single message.
 */
#include "cli/Options.h"

#include "cli/Json.h"

#include <charconv>
#include <cstdlib>
#include <ostream>
#include <set>

namespace sv::cli {
namespace {

// strtol in base 10 skips leading blanks and takes a sign, so " 7" and "+7" pass. The whole text
// must be used. The range is checked on the long before narrowing, so "300" fails 0 to 256, and a
// value too big for long comes back as LONG_MAX and fails too.
bool ParseWholeNumber(const std::string& text, int low, int high, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || parsed < low || parsed > high) return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

// from_chars takes no sign and no blanks and reports a value past uint64_t as out of range; the
// end check refuses trailing text such as "12x".
std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t seed = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || status != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

Options::Options(std::string command) : command_(std::move(command)) {}

Options& Options::Flag(std::string name, bool& value) {
    // The empty expected text is how Read knows the option takes no value.
    options_.push_back({std::move(name), "", [&value](const std::string&) {
                            value = true;
                            return true;
                        }});
    return *this;
}

Options& Options::Number(std::string name, int low, int high, int& value) {
    const std::string expected =
        "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    options_.push_back({std::move(name), expected, [low, high, &value](const std::string& text) {
                            return ParseWholeNumber(text, low, high, value);
                        }});
    return *this;
}

Options& Options::GridSize(int& blockSize) {
    options_.push_back({"--size", "9 or 16", [&blockSize](const std::string& text) {
                            if (text != "9" && text != "16") return false;
                            // Keeps the block size, not the side: 9 gives 3 and 16 gives 4.
                            blockSize = text == "9" ? 3 : 4;
                            return true;
                        }});
    return *this;
}

Options& Options::Text(std::string name, std::string& value) {
    options_.push_back({std::move(name), "a text", [&value](const std::string& text) {
                            value = text;
                            return true;
                        }});
    return *this;
}

Options& Options::Choice(std::string name, std::vector<std::string> words, std::string& value) {
    std::string expected;
    for (size_t i = 0; i < words.size(); ++i)
        expected += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    options_.push_back(
        {std::move(name), expected, [words = std::move(words), &value](const std::string& text) {
             for (const std::string& word : words)
                 if (text == word) {
                     value = text;
                     return true;
                 }
             return false;
         }});
    return *this;
}

Options& Options::Required() {
    // Marks only the option added last; with none added it does nothing.
    if (!options_.empty()) options_.back().required = true;
    return *this;
}

Options& Options::Operands(std::string what, std::vector<std::string>& values) {
    operandName_ = std::move(what);
    operands_ = &values;
    return *this;
}

const Options::Option* Options::Find(const std::string& name) const {
    for (const Option& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

bool Options::Read(const CommandContext& context) const {
    std::ostream& err = *context.err;
    const std::string prefix = "sv-cli " + command_ + ": ";
    std::set<std::string> given;
    const auto& args = context.args;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // Only commands with operands treat "--" as the end of options; for the others "--" is
        // looked up as an option and is unknown.
        if (operands_ && !optionsEnded && args[i] == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" and any word not starting with "-" are operands, so "convert --to txt a.txt
        // -" reads "-" as a FILE.
        if (operands_ && (optionsEnded || !args[i].starts_with("-") || args[i] == "-")) {
            operands_->push_back(args[i]);
            continue;
        }
        const Option* option = Find(args[i]);
        if (!option) {
            err << prefix << "unknown option " << Printable(args[i]) << "\n";
            return false;
        }
        const bool isFlag = option->expected.empty();
        // A value option given as the last argument has nothing to take.
        if (!isFlag && i + 1 >= args.size()) {
            err << prefix << option->name << " needs " << option->expected << "\n";
            return false;
        }
        // ++i consumes the next argument even when it starts with "-", so "--level -1" takes "-1"
        // as the value and then fails on the range.
        const std::string value = isFlag ? std::string() : args[++i];
        if (!option->take(value)) {
            err << prefix << option->name << " takes " << option->expected << ", not "
                << Printable(value) << "\n";
            return false;
        }
        // A set keeps each name once; with a repeated option, each take overwrites, so the last
        // value stays.
        given.insert(option->name);
    }
    if (operands_ && operands_->empty()) {
        err << prefix << "needs at least one " << operandName_ << "\n";
        return false;
    }
    // Required options are checked after the operands, in the order they were added, so only the
    // first missing one is reported.
    for (const Option& option : options_)
        if (option.required && !given.count(option.name)) {
            err << prefix << option.name << " is required (" << option.expected << ")\n";
            return false;
        }
    return true;
}

} // namespace sv::cli
