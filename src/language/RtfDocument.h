#pragma once
// What the RTF reader makes of a help document: paragraphs of styled runs, in plain data, so the
// reader can be tested and fuzzed without Qt and the help window only has to lay it out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sv {

struct RtfColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RtfColour&) const = default;
};

enum class RtfVertical { Normal, Superscript, Subscript };

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    RtfVertical vertical = RtfVertical::Normal;
    int halfPoints = 24;     // font size in half points, as the file gives it (12 pt by default)
    bool fixedPitch = false; // a font the font table marks as fixed-pitch (grids keep columns)
    std::optional<RtfColour> colour;     // nothing: the viewer's own text colour
    std::optional<RtfColour> background; // nothing: no highlight
    bool operator==(const RtfCharFormat&) const = default;
};

// A picture of the document, PNG only, at the size the file asks for (twips; 0 when it does not
// say, and the picture's own size is meant).
struct RtfPicture {
    std::string png;
    int widthTwips = 0;
    int heightTwips = 0;
    bool operator==(const RtfPicture&) const = default;
};

// Text in UTF-8. A line break inside a paragraph is U+2028, a tab is '\t'. Never empty: a
// picture's run holds U+FFFC (the object replacement character) where the picture stands.
struct RtfRun {
    std::string text;
    RtfCharFormat format;
    std::optional<RtfPicture> picture;
};

enum class RtfAlign { Left, Centre, Right, Justify };
enum class RtfList { None, Bullet, Decimal };

// Lengths in twips (1/1440 inch), as in the file.
struct RtfParagraphFormat {
    RtfAlign align = RtfAlign::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    RtfList list = RtfList::None;
    std::vector<int> tabStops;
    bool operator==(const RtfParagraphFormat&) const = default;
};

struct RtfParagraph {
    RtfParagraphFormat format;
    std::vector<RtfRun> runs; // may be empty: a blank line
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    // The input went past one of the reader's limits; what was read up to there is kept.
    bool truncated = false;
};

} // namespace sv
