#pragma once
// What the creator commands share: the options that ask for a puzzle, a seam that remembers the
// messages, and one model, random source and creator set up for a grid size.
#include <memory>
#include <optional>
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
