// Copies made by drawing each page again: the order of the pages for collated and uncollated
// copies, and each repeated page drawn with the pen and font its first drawing had.
#include <gtest/gtest.h>

#include "printing/RepeatedPages.h"
#include "RecordingPrinter.h"

namespace sv {
namespace {

// Two pages: page 1 in bold 14 pt with a 3-pixel line, page 2 changes nothing before drawing,
// so a repeated page 2 must be given page 1's pen and font back.
void DrawTwoPages(Printer& p) {
    p.PreparePrinter();
    p.SetFontBold(true);
    p.SetFontSize(14);
    p.SetLineWidth(3);
    p.DrawText(1, 1, "un");
    p.DrawLine(0, 0, 2, 2);
    p.NewPage();
    p.DrawText(2, 2, "deux");
    p.SetFontBold(false);
    p.DrawText(3, 3, "fin");
    p.EndDoc();
}

std::vector<std::string> PageTexts(const test::RecordingPrinter& r) {
    std::vector<std::string> out;
    for (const auto& page : r.pages) {
        std::string texts;
        for (const auto& t : page.texts)
            texts += t.text + (t.bold ? "/b" : "") + "/" + std::to_string(int(t.points)) + " ";
        for (const auto& l : page.lines) texts += "line/" + std::to_string(l.width) + " ";
        out.push_back(texts);
    }
    return out;
}

TEST(RepeatedPages, CopiesComeInTheOrderAskedWithTheirOwnPenAndFont) {
    const std::string one = "un/b/14 line/3 ";
    const std::string two = "deux/b/14 fin/14 ";
    struct Case {
        int copies;
        bool collate;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {1, true, {one, two}},
        {3, true, {one, two, one, two, one, two}},
        {2, false, {one, one, two, two}},
    };
    for (const Case& c : cases) {
        test::RecordingPrinter target;
        RepeatedPages copies(target, c.copies, c.collate);
        DrawTwoPages(copies);
        copies.EndDoc(); // a second end changes nothing
        EXPECT_EQ(PageTexts(target), c.pages) << c.copies << " collate " << c.collate;
        EXPECT_EQ(target.prepared, 1);
        EXPECT_EQ(target.endDocs, 1);
        EXPECT_EQ(target.newPages, int(c.pages.size()) - 1);
    }
}

} // namespace
} // namespace sv
