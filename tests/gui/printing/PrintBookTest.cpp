// A book of new puzzles: each grid a puzzle of its page's level from the creator, scrambled and
// relabelled; a level without puzzles prints empty grids after the creator's message.
#include <gtest/gtest.h>

#include "creator/Creator.h"
#include "creator/Encoding.h"
#include "host/HeadlessSeam.h"
#include "language/UiText.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"
#include "RecordingPrinter.h"
#include "solver/Sudoku.h"
#include "support/TempDir.h"

namespace sv {
namespace {

// Counts what a book shows the player while it prints.
struct CountingFeedback : PrintFeedback {
    std::vector<std::string> statusShown;
    std::vector<std::pair<int, int>> progress;
    int progressHidden = 0;
    void ShowStatus(const std::string& text) override { statusShown.push_back(text); }
    void HideStatus() override {}
    void ShowProgress(int done, int count) override { progress.emplace_back(done, count); }
    void HideProgress() override { ++progressHidden; }
    void LetEventsThrough() override {}
};

struct MessageSeam : HeadlessSeam {
    std::vector<std::string> messages;
    void ShowMessage(const std::string& text, const std::string& t, MessageIcon i) override {
        HeadlessSeam::ShowMessage(text, t, i);
        messages.push_back(text);
    }
};

// A 9x9 creator, its random source seeded, with its puzzle book in `folder` (no book file yet).
struct BookCreator {
    MessageSeam seam;
    Sudoku model{&seam};
    SeededRandom random;
    Creator creator{model, seam, random};

    BookCreator(uint64_t seed, const std::string& folder) : random(seed) {
        SetDefaultUiTexts();
        model.BlockSize = 3;
        model.SetupGeometry();
        creator.InitLevelLabels();
        creator.InitCreator(folder);
    }
};

TEST(PrintBook, EachGridANewPuzzleOfItsPageLevelAndEmptyGridsWhenThereIsNone) {
    test::TempDir dir;
    BookCreator made(5, dir.Path());
    MessageSeam& seam = made.seam;
    Sudoku& model = made.model;
    Creator& creator = made.creator;
    const std::string puzzle =
        "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
    const int givens = 81 - static_cast<int>(std::count(puzzle.begin(), puzzle.end(), '0'));
    test::WriteFile(creator.BookPath,
                    "[3Easy]\r\n1=" + EncodePuzzle(puzzle, model.SymbolSet()) + "\r\n");

    PrintJob job("www.example.org");
    job.PageCount = 2;
    job.PerPage = 2;
    job.PageLevels = "01"; // level 1 has no puzzle in this book
    test::RecordingPrinter printer;
    CountingFeedback feedback;
    job.PrintBook(printer, creator, feedback);

    ASSERT_EQ(printer.pages.size(), 2u);
    // Page 1: two grids of the one easy puzzle, each scrambled and relabelled on its own.
    const auto& page1 = printer.pages[0].texts;
    ASSERT_EQ(page1.size(), 2u * givens + 2);
    std::string first, second;
    for (int i = 0; i < givens; ++i) {
        first += page1[i].text;
        second += page1[givens + i].text;
    }
    EXPECT_NE(first, second);
    // Page 2: empty grids (lines, no symbols) after the creator said why, once a grid.
    EXPECT_EQ(printer.pages[1].texts.size(), 2u);
    EXPECT_EQ(printer.pages[1].lines.size(), 40u);
    EXPECT_EQ(
        std::count(seam.messages.begin(), seam.messages.end(), UiString(Text::NoPuzzleForLevel)),
        2);
    // The status strip says "Impression du puzzle" for every grid (generating hides it); the
    // bar moves page by page and goes away at the end.
    EXPECT_EQ(feedback.statusShown, std::vector<std::string>(4, UiString(Text::PrintingPuzzle)));
    EXPECT_EQ(feedback.progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(feedback.progressHidden, 1);
}

// A book printed from an empty puzzle book with automatic creation, its new puzzles made on
// other threads: what a seed prints and what it adds to the book.
struct AutoCreatedBook {
    std::vector<std::vector<std::string>> pageTexts;
    std::string book;
};

AutoCreatedBook PrintAutoCreated(uint64_t seed) {
    test::TempDir dir;
    BookCreator made(seed, dir.Path());
    Creator& creator = made.creator;
    creator.AutoCreate = true;

    PrintJob job("www.example.org");
    job.PageCount = 3;
    job.PerPage = 4;
    job.PageLevels = "040";
    test::RecordingPrinter printer;
    CountingFeedback feedback;
    EXPECT_EQ(job.PrintBook(printer, creator, feedback), 0);
    AutoCreatedBook printed;
    for (const auto& page : printer.pages) {
        printed.pageTexts.emplace_back();
        for (const auto& text : page.texts) printed.pageTexts.back().push_back(text.text);
    }
    printed.book = test::ReadFile(creator.BookPath);
    return printed;
}

TEST(PrintBook, AutomaticCreationFillsEveryGridTheSameWayForASeed) {
    const AutoCreatedBook first = PrintAutoCreated(9);
    ASSERT_EQ(first.pageTexts.size(), 3u);
    // Every grid has its givens (17 at least), besides the page's two footer lines.
    for (const auto& page : first.pageTexts) EXPECT_GE(page.size(), 4u * 17 + 2);
    // The new puzzles went into the book, each under the level its grading for the book found.
    EXPECT_NE(first.book.find("[3Easy]"), std::string::npos);

    const AutoCreatedBook again = PrintAutoCreated(9);
    EXPECT_EQ(again.pageTexts, first.pageTexts);
    EXPECT_EQ(again.book, first.book);
}

} // namespace
} // namespace sv
