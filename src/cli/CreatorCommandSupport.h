#pragma once
// What the creator commands share: the options that ask for a puzzle, a seam that remembers the
// messages, and one model, random source and creator set up for a grid size.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "creator/Creator.h"
#include "host/HeadlessSeam.h"
#include "solver/Sudoku.h"

namespace sv::cli {

// Keeps every message the core shows, so a command can print the one that explains a failure.
class RecordingSeam : public HeadlessSeam {
public:
    std::vector<std::string> messages;
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        HeadlessSeam::ShowMessage(text, title, icon);
        messages.push_back(text);
    }
};

// What generate and create are asked for: a level, the grid size and the book to use.
struct PuzzleRequest {
    int level = 0;
    int blockSize = 3;
    std::string book;
    // Adds --level (required), --size and --book to `options`.
    Options& AddTo(Options& options);
};

// The puzzle book must be a regular file (links followed) of sane size, or not exist yet: a
// folder, a pipe, a device or a huge file is refused before anything reads it. False after
// saying why on err ("sv-cli <command>: cannot use the puzzle book ...").
bool CheckBook(const std::string& command, const std::string& book, std::ostream& err);

// Says on err that saves into the book failed, with the system's reason: one line per failed
// save when count is 1, one line for all of them otherwise.
void ReportFailedSaves(const std::string& command, const std::string& book, int count,
                       const FileOutcome& reason, std::ostream& err);

struct CreatorSession {
    // Random numbers from `seed`, or from the clock when there is none; a model of blockSize.
    explicit CreatorSession(const std::optional<uint64_t>& seed, int blockSize = 3);
    void SetBlockSize(int blockSize);

    RecordingSeam seam;
    Sudoku model;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Creator> creator;
};

} // namespace sv::cli
