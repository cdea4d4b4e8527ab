/*
 * Passes each drawing call straight to the target and, while more than one copy is wanted, records
 * it so the page can be replayed. Collated output keeps every page until EndDoc and replays them
 * all in order; otherwise each NewPage replays the finished page at once and drops it. StartPage
 * seeds each recorded page with the pen and font state left by the page before, so a replay begins
 * alike.
 */
#include "printing/RepeatedPages.h"

#include <algorithm>

namespace sv {

RepeatedPages::RepeatedPages(Printer& target, int copies, bool collate)
    : target_(target), copies_(std::max(1, copies)), collate_(collate) {
    // Every later Keep appends to pages_.back(), so a page must exist from the start.
    StartPage();
}

void RepeatedPages::PreparePrinter() {
    target_.PreparePrinter();
}

void RepeatedPages::SetLineWidth(int devicePixels) {
    lineWidth_ = devicePixels;
    target_.SetLineWidth(devicePixels);
    Keep({Step::Kind::LineWidth, double(devicePixels)});
}

void RepeatedPages::DrawLine(double x1, double y1, double x2, double y2) {
    target_.DrawLine(x1, y1, x2, y2);
    Keep({Step::Kind::Line, x1, y1, x2, y2});
}

void RepeatedPages::SetFontSize(double points) {
    fontSize_ = points;
    target_.SetFontSize(points);
    Keep({Step::Kind::FontSize, points});
}

void RepeatedPages::SetFontBold(bool bold) {
    bold_ = bold;
    target_.SetFontBold(bold);
    Keep({Step::Kind::Bold, bold ? 1.0 : 0.0});
}

void RepeatedPages::DrawText(double x, double y, const std::string& text) {
    target_.DrawText(x, y, text);
    Keep({Step::Kind::Text, x, y, 0, 0, text});
}

void RepeatedPages::NewPage() {
    // After EndDoc the document is closed, so page breaks are ignored.
    if (ended_) return;
    if (!collate_) {
        // This page's other copies follow it at once.
        for (int copy = 1; copy < copies_; ++copy) {
            target_.NewPage();
            // With 3 copies, page 1 is drawn once live, then twice more, each after its own page
            // break.
            Replay(pages_.back());
        }
        pages_.clear();
    }
    target_.NewPage();
    StartPage();
}

void RepeatedPages::EndDoc() {
    if (ended_) return;
    ended_ = true;
    if (collate_) {
        // With 2 copies and pages 1 to 3: after the live pass, 1 2 3 are replayed once more, each
        // after a page break.
        for (int copy = 1; copy < copies_; ++copy)
            for (const Page& page : pages_) {
                target_.NewPage();
                Replay(page);
            }
    } else {
        for (int copy = 1; copy < copies_; ++copy) {
            target_.NewPage();
            // The last page got no NewPage, so its copies are still owed here.
            Replay(pages_.back());
        }
    }
    pages_.clear();
    target_.EndDoc();
}

void RepeatedPages::Keep(Step step) {
    // A single copy needs no record, and after EndDoc nothing more is kept.
    if (copies_ > 1 && !ended_) pages_.back().push_back(std::move(step));
}

void RepeatedPages::StartPage() {
    pages_.emplace_back();
    // Unset until the first call that sets it; after that it carries the state the previous page
    // left.
    if (lineWidth_) Keep({Step::Kind::LineWidth, double(*lineWidth_)});
    if (fontSize_) Keep({Step::Kind::FontSize, *fontSize_});
    if (bold_) Keep({Step::Kind::Bold, *bold_ ? 1.0 : 0.0});
}

void RepeatedPages::Replay(const Page& page) {
    for (const Step& s : page) {
        switch (s.kind) {
        case Step::Kind::LineWidth:
            target_.SetLineWidth(static_cast<int>(s.a));
            break;
        case Step::Kind::Line:
            target_.DrawLine(s.a, s.b, s.c, s.d);
            break;
        case Step::Kind::FontSize:
            target_.SetFontSize(s.a);
            break;
        case Step::Kind::Bold:
            target_.SetFontBold(s.a != 0);
            break;
        case Step::Kind::Text:
            target_.DrawText(s.a, s.b, s.text);
            break;
        }
    }
}

} // namespace sv
