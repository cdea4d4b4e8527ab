#pragma once
// The printer operations the print job needs, in centimetres from the top-left corner of the
// printable area (y grows downwards). The game puts them on a real page with Qt; the tests use
// a recorder that keeps every call. No Qt here.
#include <string>

namespace sv {

class Printer {
public:
    virtual ~Printer() = default;

    // Solid lines, centimetre unit. Called once before anything is drawn.
    virtual void PreparePrinter() = 0;
    // Size of the printable area, in centimetres.
    virtual double PrintableWidth() const = 0;
    virtual double PrintableHeight() const = 0;

    // Width of the lines drawn next, in printer device pixels.
    virtual void SetLineWidth(int devicePixels) = 0;
    // A black straight line.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;

    // The text font: the printer's own face at `points`, bold or not.
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() const = 0;
    virtual void SetFontBold(bool bold) = 0;
    // Extent of `text` in the current font, in centimetres.
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
    // Draws `text` (UTF-8) with its top-left corner at (x, y).
    virtual void DrawText(double x, double y, const std::string& text) = 0;

    // Ends the current page; what is drawn next goes on a new one.
    virtual void NewPage() = 0;
    // Ends the document: the pages are sent (or written).
    virtual void EndDoc() = 0;
};

} // namespace sv
