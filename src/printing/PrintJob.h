#pragma once
// The print job: how many pages, how many grids a page, whether each grid carries its level's
// name, and the level of each page. It lays grids out on the page and draws them with thick
// block lines, centred symbols and a two-line footer. No Qt here: it draws through Printer.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sv {

class Creator;
class Printer;
class PrintFeedback;

class PrintJob {
public:
    // `footerAddress`: the web address printed at the foot of every page.
    explicit PrintJob(std::string footerAddress);

    int16_t PageCount = 1; // nothing prints when 0 or less
    int16_t PerPage = 1;   // grids per page: 1, 2 or 4
    bool ShowLevel = false;
    // One level digit per page, page 1 first; digits past PageCount are not used.
    std::string PageLevels;

    // One page of one grid, no caption, no page levels.
    void InitPrintJob();

    // Prints the job with `displayedGrid` (the board shown, a GridString of a grid of
    // `blockSize`) in every place.
    void PrintCurrentPuzzle(Printer& printer, const std::string& displayedGrid, int blockSize,
                            PrintFeedback& feedback) const;
    // Prints the job with a new puzzle of the page's level in every place: the creator's
    // CreatePuzzle, scrambled; an empty grid when the creator has none (it says why itself).
    // The book is read once for the whole job. Returns how many grids went out empty.
    int PrintBook(Printer& printer, Creator& creator, PrintFeedback& feedback) const;

    // One grid of `blockSize` blocks with its top-left corner at (top, left) cm and cells of
    // `cellSize` cm: lines (thick every blockSize cells), the level caption when ShowLevel, and
    // the puzzle's symbols ("0" and missing characters draw nothing).
    void DrawGrid(Printer& printer, int blockSize, double top, double left, double cellSize,
                  std::string_view puzzle, int level) const;

private:
    using PuzzleSource = std::function<std::string(int level)>;
    void PrintPages(Printer& printer, int blockSize, const PuzzleSource& nextPuzzle,
                    PrintFeedback& feedback) const;
    void DrawFooterLine(Printer& printer, const std::string& text, int linesAboveBottom) const;

    std::string footerAddress_;
};

// The board as a GridString: for each cell 1..cellCount its text, or "0" when it is empty.
// Givens and the player's entries alike.
std::string ReadDisplayedGrid(int cellCount, const std::function<std::string(int)>& cellText);

// The level caption printed under a grid: "Niveau : Facile".
std::string LevelCaption(int level);

} // namespace sv
