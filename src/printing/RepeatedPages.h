#pragma once
// Copies of a printed document where the output cannot make them itself (a PDF file, a printer
// without multiple copies). The document is drawn once, through this printer, onto the real
// one; each page is kept and drawn again for the other copies, so a book of puzzles drawn from
// the puzzle supply repeats the same puzzles rather than drawing new ones.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "printing/Printer.h"

namespace sv {

class RepeatedPages : public Printer {
public:
    // `copies` (at least 1) of everything drawn go to `target`: collated (1 2 3, 1 2 3) or each
    // page repeated in place (1 1, 2 2, 3 3).
    RepeatedPages(Printer& target, int copies, bool collate);

    void PreparePrinter() override;
    double PrintableWidth() const override { return target_.PrintableWidth(); }
    double PrintableHeight() const override { return target_.PrintableHeight(); }
    void SetLineWidth(int devicePixels) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void SetFontSize(double points) override;
    double FontSize() const override { return target_.FontSize(); }
    void SetFontBold(bool bold) override;
    double TextWidth(const std::string& text) const override { return target_.TextWidth(text); }
    double TextHeight(const std::string& text) const override { return target_.TextHeight(text); }
    void DrawText(double x, double y, const std::string& text) override;
    void NewPage() override;
    // Draws the copies still owed, then ends the target's document. Later calls do nothing.
    void EndDoc() override;

private:
    // One drawing call, kept to be made again.
    struct Step {
        enum class Kind { LineWidth, Line, FontSize, Bold, Text };
        Step(Kind k, double a0, double b0 = 0, double c0 = 0, double d0 = 0, std::string t = {})
            : kind(k), a(a0), b(b0), c(c0), d(d0), text(std::move(t)) {}
        Kind kind;
        double a, b, c, d;
        std::string text;
    };
    using Page = std::vector<Step>;

    void Keep(Step step);
    // A page starts with the pen and font the page before left, so it draws alike when repeated.
    void StartPage();
    void Replay(const Page& page);

    Printer& target_;
    int copies_;
    bool collate_;
    bool ended_ = false;
    std::vector<Page> pages_; // collated: every page; else the page being drawn
    std::optional<int> lineWidth_;
    std::optional<double> fontSize_;
    std::optional<bool> bold_;
};

} // namespace sv
