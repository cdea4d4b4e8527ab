// The page as the print job draws it, through a recorder: an A4 sheet with 0.5 cm margins (a
// 20 x 28.7 cm printable area) with one, two and four grids a page, 16x16 grids, captions and
// footers.
#include <gtest/gtest.h>

#include "creator/SeedSolutions.h"
#include "language/UiText.h"
#include "printing/PageLayout.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"
#include "RecordingPrinter.h"

namespace sv {
namespace {

using test::DrawnLine;
using test::DrawnText;
using test::RecordedPage;
using test::RecordingPrinter;

// The reference figures carry four decimals of a centimetre, so positions are compared within 1e-4
// cm.
constexpr double kCm = 1e-4; // the reference figures' precision
// 15 characters; the footer test's width arithmetic depends on that length.
constexpr const char* kAddress = "www.example.org";

// A grid's top-left corner on the page, in centimetres.
struct Origin {
    double top, left;
};

// The reference A4 layout: exact values and the figures rounded to four decimals.
struct ReferenceLayout {
    int perPage;
    // The cell as the layout must compute it (to 1e-12); cell below is the same figure rounded.
    double exactCell;
    double cell;   // rounded to four decimals
    // Nine cells: 9 × 17/9 = 17 cm for one grid a page.
    double side;   // G
    // Each entry is 20 times its cell in cm, e.g. 20 × 1.8889 = 37.78 points.
    double points; // symbol size
    std::vector<Origin> origins;
};

// One grid fills 17 of the 20 cm width and is centred: top = 28.7/2 − 8.5 = 5.85. Two grids share
// the height, with tops 13.35 cm apart. Four grids form a 2x2, with lefts 8.5 cm apart and tops
// 13.35 cm apart.
const std::vector<ReferenceLayout> kA4Layouts = {
    {1, 17.0 / 9, 1.8889, 17.0, 37.78, {{5.85, 2.0}}},
    {2, 0.85 * 13.35 / 9, 1.2608, 11.3475, 25.22, {{2.0012, 4.8262}, {15.3512, 4.8262}}},
    {4,
     0.85 * 8.5 / 9,
     0.8028,
     7.225,
     16.06,
     {{4.0625, 2.6375}, {4.0625, 11.1375}, {17.4125, 2.6375}, {17.4125, 11.1375}}},
};

class PrintJobTest : public ::testing::Test {
protected:
    // Default texts, so captions such as "Niveau : Très dur" are the ones drawn.
    void SetUp() override { SetDefaultUiTexts(); }
    PrintJob job{kAddress};
    RecordingPrinter printer;
    SilentFeedback feedback;
};

// The lines of grid g on a page: ten vertical then ten horizontal per 9x9 grid.
std::vector<DrawnLine> GridLines(const RecordedPage& page, int g, int n) {
    const auto first = page.lines.begin() + g * 2 * (n + 1);
    return {first, first + 2 * (n + 1)};
}

TEST_F(PrintJobTest, A4LayoutForEveryGridsPerPage) {
    for (const ReferenceLayout& reference : kA4Layouts) {
        SCOPED_TRACE(reference.perPage);
        // 20 x 28.7 cm is the printable area of A4 less 0.5 cm on each side.
        const PageLayout layout = ComputePageLayout(20.0, 28.7, 9, reference.perPage);
        EXPECT_NEAR(layout.cellSize, reference.exactCell, 1e-12);
        EXPECT_NEAR(layout.cellSize, reference.cell, kCm);
        EXPECT_NEAR(layout.gridSide, reference.side, kCm);
        ASSERT_EQ(layout.grids, static_cast<int>(reference.origins.size()));
        for (int g = 0; g < layout.grids; ++g) {
            EXPECT_NEAR(layout.top[g], reference.origins[g].top, kCm) << "grid " << g;
            EXPECT_NEAR(layout.left[g], reference.origins[g].left, kCm) << "grid " << g;
        }
    }
}

TEST_F(PrintJobTest, A4PageAsDrawn) {
    const std::string solution(kSeedSolutions9[0]);
    for (const ReferenceLayout& reference : kA4Layouts) {
        SCOPED_TRACE(reference.perPage);
        RecordingPrinter page;
        job.PerPage = static_cast<int16_t>(reference.perPage);
        // The same solution fills every grid on the page, so each grid's 81 texts are compared
        // with it.
        job.PrintCurrentPuzzle(page, solution, 3, feedback);
        ASSERT_EQ(page.pages.size(), 1u);
        const RecordedPage& p = page.pages[0];
        const double c = reference.exactCell;
        const double g = 9 * c;
        ASSERT_EQ(p.lines.size(), reference.origins.size() * 20);
        // Symbols, then the two footer lines.
        ASSERT_EQ(p.texts.size(), reference.origins.size() * 81 + 2);
        for (size_t grid = 0; grid < reference.origins.size(); ++grid) {
            const double top = reference.origins[grid].top;
            const double left = reference.origins[grid].left;
            const std::vector<DrawnLine> lines = GridLines(p, static_cast<int>(grid), 9);
            int thick = 0;
            for (int j = 0; j <= 9; ++j) {
                const DrawnLine& v = lines[j];
                const DrawnLine& h = lines[10 + j];
                EXPECT_NEAR(v.x1, left + j * c, kCm);
                EXPECT_NEAR(v.x2, left + j * c, kCm);
                EXPECT_NEAR(v.y1, top, kCm);
                EXPECT_NEAR(v.y2, top + g, kCm);
                EXPECT_NEAR(h.y1, top + j * c, kCm);
                EXPECT_NEAR(h.y2, top + j * c, kCm);
                EXPECT_NEAR(h.x1, left, kCm);
                EXPECT_NEAR(h.x2, left + g, kCm);
                // Every third line is 8 wide and the rest 1: j = 0, 3, 6, 9 gives four thick lines
                // each way.
                EXPECT_EQ(v.width, j % 3 == 0 ? 8 : 1);
                EXPECT_EQ(h.width, v.width);
                thick += v.width == 8;
            }
            EXPECT_EQ(thick, 4); // and 6 thin, each way
            for (int cell = 0; cell < 81; ++cell) {
                const DrawnText& t = p.texts[grid * 81 + cell];
                const int r = cell / 9;
                const int col = cell % 9;
                EXPECT_EQ(t.text, solution.substr(cell, 1));
                EXPECT_NEAR(t.points, reference.points, 0.005);
                EXPECT_TRUE(t.bold);
                // The recorder sizes one character from its point size, so each symbol is centred
                // in its cell by half its width and height.
                const double w = t.points * RecordingPrinter::kCharWidthPerPoint;
                const double h = t.points * RecordingPrinter::kLineHeightPerPoint;
                EXPECT_NEAR(t.x, left + col * c + c / 2 - w / 2, kCm);
                EXPECT_NEAR(t.y, top + r * c + c / 2 - h / 2, kCm);
            }
        }
    }
}

TEST_F(PrintJobTest, FooterLinesCentredToTheCentimetreAtTheFootOfThePage) {
    job.PrintCurrentPuzzle(printer, std::string(81, '0'), 3, feedback);
    const std::vector<DrawnText>& texts = printer.pages[0].texts;
    ASSERT_EQ(texts.size(), 2u);
    // "Page 1/1": 8 characters at 8 points are 1.6 cm wide and 0.32 cm high; 20 - 1.6 = 18.4
    // rounds to 18, halved: x = 9. The address, 15 characters (3 cm): 17 halved drops to 8.
    EXPECT_EQ(texts[0].text, "Page 1/1");
    EXPECT_DOUBLE_EQ(texts[0].points, 8.0);
    EXPECT_FALSE(texts[0].bold);
    EXPECT_NEAR(texts[0].x, 9.0, 1e-12);
    // The page number sits two text heights above the printable bottom, 28.7 − 0.64 = 28.06, and
    // the address one height above.
    EXPECT_NEAR(texts[0].y, 28.7 - 2 * 0.32, kCm);
    EXPECT_EQ(texts[1].text, kAddress);
    EXPECT_NEAR(texts[1].x, 8.0, 1e-12);
    EXPECT_NEAR(texts[1].y, 28.7 - 0.32, kCm);
}

TEST_F(PrintJobTest, LevelCaptionOneCaptionHeightUnderEachGrid) {
    job.ShowLevel = true;
    job.PerPage = 2;
    job.PageLevels = "5";
    // An all-zero board draws no symbols, so the texts are only captions and footer.
    job.PrintCurrentPuzzle(printer, std::string(81, '0'), 3, feedback);
    const std::vector<DrawnText>& texts = printer.pages[0].texts;
    ASSERT_EQ(texts.size(), 4u); // two captions, two footer lines
    const ReferenceLayout& reference = kA4Layouts[1];
    const double c = reference.exactCell;
    for (int g = 0; g < 2; ++g) {
        const DrawnText& caption = texts[g];
        EXPECT_EQ(caption.text, "Niveau : Très dur");
        // Captions are 20c/2.5 = 8c points; with two grids a page, c ≈ 1.2608 gives about 10.09
        // points.
        EXPECT_NEAR(caption.points, 20 * c / 2.5, 1e-9);
        EXPECT_TRUE(caption.bold);
        const double w =
            caption.text.size() * caption.points * RecordingPrinter::kCharWidthPerPoint;
        const double h = caption.points * RecordingPrinter::kLineHeightPerPoint;
        EXPECT_NEAR(caption.x, reference.origins[g].left + 9 * c / 2 - w / 2, kCm);
        // Centred under the grid, with its top one caption height below the grid's bottom edge.
        EXPECT_NEAR(caption.y, reference.origins[g].top + 9 * c + h, kCm);
    }
}

TEST_F(PrintJobTest, SixteenBySixteenGrid) {
    std::string grid(kSeedSolutions16[0]);
    // Blanking the second cell leaves 255 symbols, so texts[1] is cell 2's symbol, at column 2.
    grid[1] = '0';
    for (int perPage : {1, 2}) {
        SCOPED_TRACE(perPage);
        RecordingPrinter page;
        job.PerPage = static_cast<int16_t>(perPage);
        job.PrintCurrentPuzzle(page, grid, 4, feedback);
        const RecordedPage& p = page.pages[0];
        const PageLayout layout = ComputePageLayout(20.0, 28.7, 16, perPage);
        const double c = perPage == 1 ? 17.0 / 16 : 0.85 * 13.35 / 16;
        EXPECT_NEAR(layout.cellSize, c, 1e-12);
        // With one grid the top is 5.85 as for 9x9, and the left formula gives 10.5 − 8 × 17/16 =
        // 2.0.
        EXPECT_NEAR(layout.top[0], perPage == 1 ? 5.85 : 26.7 / 4 + 1 - 8 * c, kCm);
        EXPECT_NEAR(layout.left[0], 8.5 + 2 - 8 * c, kCm);
        // 17 vertical and 17 horizontal lines a grid.
        ASSERT_EQ(p.lines.size(), static_cast<size_t>(perPage) * 34);
        const std::vector<DrawnLine> lines = GridLines(p, 0, 16);
        int thick = 0, thin = 0;
        for (int j = 0; j <= 16; ++j) {
            EXPECT_EQ(lines[j].width, j % 4 == 0 ? 8 : 1);
            EXPECT_EQ(lines[17 + j].width, lines[j].width);
            EXPECT_NEAR(lines[j].x1, layout.left[0] + j * c, kCm);
            (lines[j].width == 8 ? thick : thin)++;
        }
        // Thick every fourth line: 0, 4, 8, 12 and 16, with 12 thin between.
        EXPECT_EQ(thick, 5);
        EXPECT_EQ(thin, 12);
        // 255 symbols a grid (one cell empty), letters as they are, then the footer.
        ASSERT_EQ(p.texts.size(), static_cast<size_t>(perPage) * 255 + 2);
        EXPECT_EQ(p.texts[0].text, grid.substr(0, 1));
        EXPECT_EQ(p.texts[1].text, grid.substr(2, 1));
        EXPECT_NEAR(p.texts[1].x,
                    layout.left[0] + 2 * c + c / 2 -
                        p.texts[1].points * RecordingPrinter::kCharWidthPerPoint / 2,
                    kCm);
        std::string drawn;
        for (int i = 0; i < 255; ++i) drawn += p.texts[i].text;
        // Symbols past 9 are drawn as the letters in the grid.
        for (char letter : std::string("ABCDEFG"))
            EXPECT_NE(drawn.find(letter), std::string::npos) << letter;
    }
}

TEST_F(PrintJobTest, EveryPageHasBothFooterLinesAndNoEmptyPageFollows) {
    job.PageCount = 3;
    job.PerPage = 2;
    job.ShowLevel = true;
    // Only the first three digits are used, one per page, so page p's captions show level p.
    job.PageLevels = "01234"; // longer than the job: the extra digits are not used
    job.PrintCurrentPuzzle(printer, std::string(kSeedSolutions9[1]), 3, feedback);
    EXPECT_EQ(printer.prepared, 1);
    // Three pages need two page breaks: one prepare, no new page after the last, one end.
    EXPECT_EQ(printer.newPages, 2);
    EXPECT_EQ(printer.endDocs, 1);
    ASSERT_EQ(printer.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const std::vector<DrawnText>& texts = printer.pages[p].texts;
        // Each grid draws 81 symbols and a caption, so two grids give 164 texts plus the two
        // footer lines.
        ASSERT_EQ(texts.size(), 2u * 82 + 2);
        EXPECT_EQ(texts[texts.size() - 2].text, "Page " + std::to_string(p + 1) + "/3");
        EXPECT_EQ(texts.back().text, kAddress);
        EXPECT_EQ(texts[0].text, LevelCaption(p));
        EXPECT_EQ(printer.pages[p].lines.size(), 40u);
    }
}

TEST_F(PrintJobTest, NoPageNothingPrinted) {
    for (int16_t pages : {0, -3}) {
        RecordingPrinter untouched;
        job.PageCount = pages;
        job.PrintCurrentPuzzle(untouched, std::string(kSeedSolutions9[0]), 3, feedback);
        // Zero or negative page counts make no recorder call at all, not even the prepare.
        EXPECT_EQ(untouched.calls, 0) << pages;
    }
}

TEST_F(PrintJobTest, WithoutShowLevelNothingUnderTheGridAndShortPuzzlesDrawWhatTheyHave) {
    job.ShowLevel = false;
    // A two-character puzzle draws just those two symbols before the footer.
    job.PrintCurrentPuzzle(printer, "12", 3, feedback);
    const std::vector<DrawnText>& texts = printer.pages[0].texts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[1].text, "2");
    EXPECT_EQ(texts[2].text, "Page 1/1");
}

TEST_F(PrintJobTest, InitPrintJobGoesBackToOnePlainPage) {
    job.PageCount = 12;
    job.PerPage = 4;
    job.ShowLevel = true;
    job.PageLevels = "0123";
    job.InitPrintJob();
    EXPECT_EQ(job.PageCount, 1);
    EXPECT_EQ(job.PerPage, 1);
    EXPECT_FALSE(job.ShowLevel);
    EXPECT_EQ(job.PageLevels, "");
}

TEST(ReadDisplayedGrid, EmptyCellsReadZeroAndSymbolsAsShown) {
    const std::vector<std::string> cells = {"", "A", "7", "", "G"};
    const std::string grid = ReadDisplayedGrid(
        static_cast<int>(cells.size()), [&](int i) { return cells[static_cast<size_t>(i - 1)]; });
    EXPECT_EQ(grid, "0A70G");
}

} // namespace
} // namespace sv
