#pragma once
// A small reader for the Rich Text Format the help document is written in. Qt reads no RTF, and
// the help needs only a little of it:
// - groups, \par, \pard, \line, \tab, \page (a paragraph end), \plain;
// - \b \i \ul \ulnone \strike \super \sub \nosupersub, \fsN, \fN (fixed pitch when the font
//   table says \fmodern or \fprq1), \cfN \cbN \highlightN from \colortbl;
// - \ql \qc \qr \qj, \liN \riN \fiN \sbN \saN, \txN;
// - \'hh in Windows-1252 (raw bytes above 0x7F too), \uN with \ucN fallback skipping,
//   \\ \{ \} \~ \- \_ and the named punctuation (\emdash, \ldblquote, \bullet, ...);
// - bulleted and numbered paragraphs from {\*\pn ...} (\pnlvlblt, \pnlvlbody), and \lsN taken
//   as a bullet (list tables are not read).
// - pictures: {\pict\pngblip\picwgoalN\pichgoalN hex...}, each a run of its own; a picture of
//   any other kind (metafiles, JPEG, bitmaps) is skipped, as is one past kMaxPictureBytes.
// Destinations it does not show are skipped whole: \fonttbl (read only for fixed pitch),
// \colortbl (read), \stylesheet, \info, headers and footers, \pntext, \listtext, every
// \*\... it does not know (\*\shppict with the picture in it too), and \binN data.
//
// Any byte sequence is read without a crash, in time linear in its length and with memory
// bounded by the limits below: unbalanced braces, a cut-off file, a control word with a huge
// number and nesting without end included.
#include <cstddef>
#include <string_view>

#include "language/RtfDocument.h"

namespace sv {

struct RtfLimits {
    static constexpr int kMaxDepth = 256;                  // deeper groups share their state
    static constexpr std::size_t kMaxTextBytes = 8 << 20;  // UTF-8 bytes of text in all
    static constexpr std::size_t kMaxRuns = 1 << 19;       // styled runs in all
    static constexpr std::size_t kMaxParagraphs = 1 << 18; // paragraphs in all
    static constexpr std::size_t kMaxTabStops = 32;        // per paragraph
    static constexpr int kMaxTwips = 31680;                // 22 inches: indents, spacing, tabs
    static constexpr int kMinHalfPoints = 4;               // font sizes are kept in 2..200 pt
    static constexpr int kMaxHalfPoints = 400;
    static constexpr std::size_t kMaxPictureBytes = 1 << 20;  // one picture's PNG data
    static constexpr std::size_t kMaxPictureTotal = 16 << 20; // every picture's together
};

// True when the bytes begin with "{\rtf" (after an optional UTF-8 byte-order mark and blanks).
bool LooksLikeRtf(std::string_view bytes);

// The document the bytes describe. Reading stops at the brace that closes the outermost group,
// at the end of the bytes, or at a limit (then `truncated` is set).
RtfDocument ReadRtf(std::string_view bytes);

} // namespace sv
