#pragma once
// A Printer that keeps every call, with a printable area set by the test and text extents
// from a simple rule (each character 0.025 cm wide per point, lines 0.04 cm high per point),
// so every position the print job computes can be checked by hand.
#include <string>
#include <vector>

#include "printing/Printer.h"

namespace sv::test {

struct DrawnLine {
    double x1, y1, x2, y2;
    int width; // device pixels
};

struct DrawnText {
    double x, y;
    std::string text;
    double points;
    bool bold;
};

// What one printed page holds.
struct RecordedPage {
    std::vector<DrawnLine> lines;
    std::vector<DrawnText> texts;
};

class RecordingPrinter : public Printer {
public:
    static constexpr double kCharWidthPerPoint = 0.025;
    static constexpr double kLineHeightPerPoint = 0.04;

    RecordingPrinter(double width = 20.0, double height = 28.7) : width_(width), height_(height) {}

    std::vector<RecordedPage> pages{1};
    int prepared = 0;
    int newPages = 0;
    int endDocs = 0;
    // Any call at all, so "nothing printed" can be told from an empty page.
    int calls = 0;

    void PreparePrinter() override {
        ++calls;
        ++prepared;
    }
    double PrintableWidth() const override { return width_; }
    double PrintableHeight() const override { return height_; }
    void SetLineWidth(int devicePixels) override {
        ++calls;
        lineWidth_ = devicePixels;
    }
    void DrawLine(double x1, double y1, double x2, double y2) override {
        ++calls;
        pages.back().lines.push_back({x1, y1, x2, y2, lineWidth_});
    }
    void SetFontSize(double points) override {
        ++calls;
        points_ = points;
    }
    double FontSize() const override { return points_; }
    void SetFontBold(bool bold) override {
        ++calls;
        bold_ = bold;
    }
    double TextWidth(const std::string& text) const override {
        return static_cast<double>(text.size()) * points_ * kCharWidthPerPoint;
    }
    double TextHeight(const std::string&) const override { return points_ * kLineHeightPerPoint; }
    void DrawText(double x, double y, const std::string& text) override {
        ++calls;
        pages.back().texts.push_back({x, y, text, points_, bold_});
    }
    void NewPage() override {
        ++calls;
        ++newPages;
        pages.emplace_back();
    }
    void EndDoc() override {
        ++calls;
        ++endDocs;
    }

private:
    double width_;
    double height_;
    int lineWidth_ = 1;
    double points_ = 10.0;
    bool bold_ = false;
};

} // namespace sv::test
