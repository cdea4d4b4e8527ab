#include "language/RtfReader.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "language/TextEncoding.h"

namespace sv {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
// What \line becomes, as the RtfRun contract asks for a line break inside a paragraph.
constexpr char32_t kLineSeparator = 0x2028;
// Control words longer than this are no word the reader knows; they are still consumed whole.
constexpr std::size_t kMaxWordLength = 32;
// Digits past this value no longer change a parameter, so a thousand-digit number cannot
// overflow; the value is then clamped like any other out-of-range parameter.
constexpr long long kParameterCeiling = 10'000'000'000LL;
// Kept as long long so std::clamp in ControlWord compares long long values. The lower bound is
// -kIntMax, so a parameter never reaches INT_MIN.
constexpr long long kIntMax = INT_MAX;
// Colour table entries past this count are dropped, so \cf and \cb with a higher index show the
// viewer's colour.
constexpr std::size_t kMaxColours = 4096;
// Font numbers past this count are not recorded as fixed-pitch.
constexpr std::size_t kMaxFixedFonts = 4096;

// What the text of a group is for.
enum class Destination {
    Text,               // shown
    Skip,               // never shown, words inside change nothing
    FontTable,          // read for the fixed-pitch fonts
    ColourTable,        // read for \cf, \cb, \highlight
    ParagraphNumbering, // {\*\pn ...}: bullet or number for the paragraph
    Picture,            // {\pict ...}: hex digits of the picture's data
};

// Everything a group saves and its closing brace restores.
struct GroupState {
    Destination destination = Destination::Text;
    // Both formats are saved with the group, so "{\b bold}" ends bold at its closing brace.
    RtfCharFormat chr;
    RtfParagraphFormat para;
    int fallbackLength = 1; // \ucN: characters to skip after each \uN
};

// Several RTF words share one Word: \page, \sect and \row end a paragraph like \par, and \cell
// acts as a tab.
enum class Word {
    Unknown,
    Par,
    Pard,
    Line,
    Tab,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Super,
    Sub,
    NoSuperSub,
    FontSize,
    Font,
    DefaultFont,
    FontFamilyModern,
    FontPitch,
    ForeColour,
    BackColour,
    Red,
    Green,
    Blue,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
    Unicode,
    FallbackLength,
    Binary,
    ListOverride,
    Numbering,
    NumberingBullet,
    NumberingBody,
    NumberingDecimal,
    FontTable,
    ColourTable,
    Picture,
    PictureWrapper,
    PictureIsPng,
    PictureWidth,
    PictureHeight,
    SkippedDestination,
    Named, // a named character (see NamedCharacter)
};

// Built once, on the first call. The keys view string literals, so they outlive the map. Lookups
// are case-sensitive: "\B" is Unknown.
const std::unordered_map<std::string_view, Word>& Words() {
    static const std::unordered_map<std::string_view, Word> words = {
        {"par", Word::Par},
        {"page", Word::Par},
        {"sect", Word::Par},
        {"row", Word::Par},
        {"pard", Word::Pard},
        {"line", Word::Line},
        {"tab", Word::Tab},
        {"cell", Word::Tab},
        {"plain", Word::Plain},
        {"b", Word::Bold},
        {"i", Word::Italic},
        {"ul", Word::Underline},
        {"uld", Word::Underline},
        {"uldb", Word::Underline},
        {"ulw", Word::Underline},
        {"ulth", Word::Underline},
        {"uldash", Word::Underline},
        {"ulwave", Word::Underline},
        {"ulnone", Word::UnderlineNone},
        {"strike", Word::Strike},
        {"super", Word::Super},
        {"sub", Word::Sub},
        {"nosupersub", Word::NoSuperSub},
        {"fs", Word::FontSize},
        {"f", Word::Font},
        {"deff", Word::DefaultFont},
        {"fmodern", Word::FontFamilyModern},
        {"fprq", Word::FontPitch},
        {"cf", Word::ForeColour},
        {"cb", Word::BackColour},
        {"highlight", Word::BackColour},
        {"red", Word::Red},
        {"green", Word::Green},
        {"blue", Word::Blue},
        {"ql", Word::AlignLeft},
        {"qc", Word::AlignCentre},
        {"qr", Word::AlignRight},
        {"qj", Word::AlignJustify},
        {"li", Word::LeftIndent},
        {"ri", Word::RightIndent},
        {"fi", Word::FirstLineIndent},
        {"sb", Word::SpaceBefore},
        {"sa", Word::SpaceAfter},
        {"tx", Word::TabStop},
        {"u", Word::Unicode},
        {"uc", Word::FallbackLength},
        {"bin", Word::Binary},
        {"ls", Word::ListOverride},
        {"pn", Word::Numbering},
        {"pnlvlblt", Word::NumberingBullet},
        {"pnlvlbody", Word::NumberingBody},
        {"pndec", Word::NumberingDecimal},
        {"fonttbl", Word::FontTable},
        {"colortbl", Word::ColourTable},
        // Destinations whose text is never shown.
        {"stylesheet", Word::SkippedDestination},
        {"info", Word::SkippedDestination},
        {"pict", Word::Picture},
        {"shppict", Word::PictureWrapper},
        {"pngblip", Word::PictureIsPng},
        {"picwgoal", Word::PictureWidth},
        {"pichgoal", Word::PictureHeight},
        {"header", Word::SkippedDestination},
        {"headerl", Word::SkippedDestination},
        {"headerr", Word::SkippedDestination},
        {"headerf", Word::SkippedDestination},
        {"footer", Word::SkippedDestination},
        {"footerl", Word::SkippedDestination},
        {"footerr", Word::SkippedDestination},
        {"footerf", Word::SkippedDestination},
        {"footnote", Word::SkippedDestination},
        {"pntext", Word::SkippedDestination},
        {"pntxta", Word::SkippedDestination},
        {"pntxtb", Word::SkippedDestination},
        {"listtext", Word::SkippedDestination},
        {"listtable", Word::SkippedDestination},
        {"listoverridetable", Word::SkippedDestination},
        {"object", Word::SkippedDestination},
        {"objdata", Word::SkippedDestination},
        {"fldinst", Word::SkippedDestination},
        {"xe", Word::SkippedDestination},
        {"tc", Word::SkippedDestination},
        {"txe", Word::SkippedDestination},
        {"rxe", Word::SkippedDestination},
        {"revtbl", Word::SkippedDestination},
        {"rsidtbl", Word::SkippedDestination},
        {"filetbl", Word::SkippedDestination},
        {"generator", Word::SkippedDestination},
        {"annotation", Word::SkippedDestination},
        {"shp", Word::SkippedDestination},
        {"nonshppict", Word::SkippedDestination},
        {"themedata", Word::SkippedDestination},
        {"latentstyles", Word::SkippedDestination},
        {"colorschememapping", Word::SkippedDestination},
        {"datastore", Word::SkippedDestination},
        {"template", Word::SkippedDestination},
        {"ftnsep", Word::SkippedDestination},
        {"ftnsepc", Word::SkippedDestination},
        {"ftncn", Word::SkippedDestination},
        {"aftnsep", Word::SkippedDestination},
        {"aftnsepc", Word::SkippedDestination},
        {"aftncn", Word::SkippedDestination},
        // Named characters.
        {"emdash", Word::Named},
        {"endash", Word::Named},
        {"bullet", Word::Named},
        {"lquote", Word::Named},
        {"rquote", Word::Named},
        {"ldblquote", Word::Named},
        {"rdblquote", Word::Named},
        {"emspace", Word::Named},
        {"enspace", Word::Named},
        {"qmspace", Word::Named},
        {"zwj", Word::Named},
        {"zwnj", Word::Named},
    };
    return words;
}

// Must hold every name that Words maps to Word::Named; a name left out here would show as U+FFFD.
char32_t NamedCharacter(std::string_view word) {
    static const std::unordered_map<std::string_view, char32_t> characters = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
    };
    const auto it = characters.find(word);
    return it == characters.end() ? kReplacementCharacter : it->second;
}

// Writes the UTF-8 form of a Unicode scalar value into out; returns its length.
std::size_t EncodeUtf8(char32_t cp, char (&out)[4]) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// ASCII letters only, so a control word ends at the first digit, '-', space or any byte of 0x80
// and above.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// -1 marks a non-hex byte; every caller tests for a negative value.
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Meant for a single use: Read moves doc_ out, so a second Read would return an empty document.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    RtfDocument Read() {
        // Reading ends at the input's end or once stopped_ is set, either by a limit or by the
        // outermost group closing.
        while (pos_ < in_.size() && !stopped_) {
            const char c = in_[pos_++];
            // Only the outermost group is the document: a byte-order mark, blanks or anything
            // else before it is not shown.
            if (saved_.empty() && c != '{') continue;
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                Control();
                break;
            case '\r':
            case '\n':
                break; // line ends in the file mean nothing
            default:
                TextByte(static_cast<unsigned char>(c));
                break;
            }
        }
        // Input cut short before its last '}' still keeps the paragraph in progress. When stopped_
        // is set, CloseGroup or Stop has already done this.
        if (!stopped_) EndDocument();
        return std::move(doc_);
    }

private:
    // --- groups ---

    void OpenGroup() {
        fallbackToSkip_ = 0;
        ignorableNext_ = false;
        // Past kMaxDepth groups are only counted, not saved. Changes made inside them stay after
        // their brace until an enclosing saved group closes.
        if (saved_.size() >= static_cast<std::size_t>(RtfLimits::kMaxDepth))
            ++unsavedDepth_;
        else
            saved_.push_back(state_);
    }

    void CloseGroup() {
        fallbackToSkip_ = 0;
        ignorableNext_ = false;
        // Unsaved groups are the innermost ones, so they are closed first, in reverse order of
        // opening.
        if (unsavedDepth_ > 0) {
            --unsavedDepth_;
            return;
        }
        if (saved_.empty()) return; // a stray closing brace
        if (saved_.size() == 1) {
            // The outermost group closes: the document ends here, whatever follows.
            EndDocument();
            stopped_ = true;
            return;
        }
        // Read before the restore below, which replaces state_.destination.
        const bool leavingNumbering = state_.destination == Destination::ParagraphNumbering;
        const bool leavingPicture = state_.destination == Destination::Picture;
        state_ = std::move(saved_.back());
        saved_.pop_back();
        // A nested group inside \pict restores Picture again, so only the closing of the picture's
        // own group finishes the picture.
        if (leavingPicture && state_.destination != Destination::Picture) EndPicture();
        // The \pn group's result is written into the restored paragraph format, so it outlives the
        // \pn group that chose it.
        if (leavingNumbering && state_.destination == Destination::Text)
            state_.para.list = pendingList_;
    }

    // --- control words and symbols ---

    void Control() {
        // A backslash as the input's last byte shows nothing.
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        // A letter starts a control word, which ControlWord consumes itself. Anything else is a
        // one-byte control symbol, consumed just below.
        if (IsLetter(c)) {
            ControlWord();
            return;
        }
        ++pos_;
        // Reads at most two hex digits: "\'e9" gives 0xE9, "\'4z" gives 4, and "\'" with no digit
        // shows nothing. The digits are consumed even when the byte is dropped as fallback.
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
                value = value * 16 + HexValue(in_[pos_++]);
                ++digits;
            }
            if (digits == 0 || SkipFallback()) return;
            // Outside shown text the byte is dropped, so an escaped ';' cannot end a font or
            // colour entry.
            if (state_.destination == Destination::Text)
                Windows1252Byte(static_cast<unsigned char>(value));
            return;
        }
        if (SkipFallback()) return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslashes become literal text through TextByte. Its own
            // fallback check cannot fire here, because the check just above found nothing to skip.
            TextByte(static_cast<unsigned char>(c));
            break;
        case '~':
            Character(0x00A0);
            break;
        case '-':
            Character(0x00AD);
            break;
        case '_':
            Character(0x2011);
            break;
        case '*':
            // Applies only to the next control word and is cleared by either brace, so "{\*}" has
            // no effect.
            ignorableNext_ = true;
            break;
        case '\r':
        case '\n':
            // A backslash before a line end in the file ends the paragraph like \par.
            EndParagraph();
            break;
        default:
            break; // \: \| and unknown symbols show nothing
        }
    }

    // Example: "\fi-360 x" gives word "fi", a negative sign, digits 360 and one consumed space.
    // The parameter is -360, and text resumes at "x".
    void ControlWord() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);

        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParameter = false;
        long long value = 0;
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParameter = true;
            // Once value reaches the ceiling, further digits are consumed but ignored. Example:
            // "\fs99999999999999" clamps to INT_MAX, and FontSize then clamps that again.
            if (value < kParameterCeiling) value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_; // the delimiting space
        const int parameter =
            static_cast<int>(std::clamp(negative ? -value : value, -kIntMax, kIntMax));

        // A word longer than 32 letters is Unknown without a lookup, but its letters were already
        // consumed above.
        const auto found = word.size() <= kMaxWordLength ? Words().find(word) : Words().end();
        const Word id = found == Words().end() ? Word::Unknown : found->second;
        // Handled before the fallback and \* checks, so the raw bytes are always stepped over. The
        // step stops at the input's end. \bin with no parameter or a negative one skips nothing.
        if (id == Word::Binary) {
            // Raw data follows: step over it without reading it as RTF.
            const std::size_t length = parameter > 0 ? static_cast<std::size_t>(parameter) : 0;
            pos_ += std::min(length, in_.size() - pos_);
            SkipFallback();
            return;
        }
        // A whole control word, not each of its letters, counts as one fallback character.
        if (SkipFallback()) return;
        if (ignorableNext_) {
            ignorableNext_ = false;
            // {\*\word ...}: a reader that does not know the destination skips the group.
            if (id != Word::Numbering && id != Word::FontTable && id != Word::ColourTable &&
                id != Word::PictureWrapper) {
                state_.destination = Destination::Skip;
                return;
            }
        }
        // Inside a skipped group words change nothing, so a \par there does not end the shown
        // paragraph.
        if (state_.destination == Destination::Skip) return;
        Apply(id, word, hasParameter, parameter);
    }

    // Character and paragraph formats are changed through references into state_, so the enclosing
    // group's closing brace undoes them.
    void Apply(Word id, std::string_view word, bool hasParameter, int parameter) {
        RtfCharFormat& chr = state_.chr;
        RtfParagraphFormat& para = state_.para;
        // A toggle like \b is on without a parameter or with any parameter but 0.
        const bool on = !hasParameter || parameter != 0;
        switch (id) {
        case Word::Unknown:
        case Word::Binary:
            break;
        case Word::Par:
            EndParagraph();
            break;
        case Word::Pard:
            // Resets alignment, indents, spacing, list and tab stops, but not the character
            // format.
            para = RtfParagraphFormat{};
            break;
        case Word::Line:
            Character(kLineSeparator);
            break;
        case Word::Tab:
            Character(U'\t');
            break;
        case Word::Plain:
            chr = RtfCharFormat{};
            // \plain restores the defaults but keeps the fixed pitch of the font chosen by \deff.
            chr.fixedPitch = fixedFonts_.contains(defaultFont_);
            break;
        case Word::Bold:
            chr.bold = on;
            break;
        case Word::Italic:
            chr.italic = on;
            break;
        case Word::Underline:
            chr.underline = on;
            break;
        case Word::UnderlineNone:
            chr.underline = false;
            break;
        case Word::Strike:
            chr.strike = on;
            break;
        case Word::Super:
            chr.vertical = RtfVertical::Superscript;
            break;
        case Word::Sub:
            chr.vertical = RtfVertical::Subscript;
            break;
        case Word::NoSuperSub:
            chr.vertical = RtfVertical::Normal;
            break;
        // \fs0, a negative value or \fs with no parameter returns to 24 half points. Other values
        // are clamped to the RtfLimits bounds.
        case Word::FontSize:
            chr.halfPoints =
                hasParameter && parameter > 0
                    ? std::clamp(parameter, RtfLimits::kMinHalfPoints, RtfLimits::kMaxHalfPoints)
                    : RtfCharFormat{}.halfPoints;
            break;
        case Word::Font:
            // In the font table \fN starts an entry, and its pitch is decided by \fmodern or
            // \fprq1 before the entry's ';'. In text only the font's fixed pitch is kept, not the
            // font itself.
            if (state_.destination == Destination::FontTable) {
                tableFont_ = parameter;
                tableFontFixed_ = false;
            } else {
                chr.fixedPitch = fixedFonts_.contains(parameter);
            }
            break;
        case Word::DefaultFont:
            // Recorded for \plain only; it does not change the current character format.
            defaultFont_ = parameter;
            break;
        case Word::FontFamilyModern:
            if (state_.destination == Destination::FontTable) tableFontFixed_ = true;
            break;
        case Word::FontPitch:
            // Only \fprq1 marks a font fixed; other pitch values leave the entry's flag as it is.
            if (state_.destination == Destination::FontTable && parameter == 1)
                tableFontFixed_ = true;
            break;
        case Word::ForeColour:
            // Example: "{\colortbl;\red255\green0\blue0;}" gives colours_ = [none, (255,0,0)]. So
            // \cf1 is red, and \cf0 or \cf9 leave the viewer's colour.
            chr.colour = ColourAt(parameter);
            break;
        case Word::BackColour:
            chr.background = ColourAt(parameter);
            break;
        case Word::Red:
        case Word::Green:
        case Word::Blue:
            if (state_.destination == Destination::ColourTable) {
                // Components are clamped into 0..255, so \red300 gives 255. A component set
                // outside the colour table is ignored.
                const auto component = static_cast<std::uint8_t>(std::clamp(parameter, 0, 255));
                (id == Word::Red     ? nextColour_.red
                 : id == Word::Green ? nextColour_.green
                                     : nextColour_.blue) = component;
                nextColourSet_ = true;
            }
            break;
        case Word::AlignLeft:
            para.align = RtfAlign::Left;
            break;
        case Word::AlignCentre:
            para.align = RtfAlign::Centre;
            break;
        case Word::AlignRight:
            para.align = RtfAlign::Right;
            break;
        case Word::AlignJustify:
            para.align = RtfAlign::Justify;
            break;
        case Word::LeftIndent:
            // Indents may be negative, for example a hanging first line. Spacing and tab stops
            // cannot be. All are capped at kMaxTwips.
            para.leftIndent = Length(parameter, true);
            break;
        case Word::RightIndent:
            para.rightIndent = Length(parameter, true);
            break;
        case Word::FirstLineIndent:
            para.firstLineIndent = Length(parameter, true);
            break;
        case Word::SpaceBefore:
            para.spaceBefore = Length(parameter, false);
            break;
        case Word::SpaceAfter:
            para.spaceAfter = Length(parameter, false);
            break;
        case Word::TabStop:
            // Tab stops past kMaxTabStops are dropped. \pard clears the list.
            if (para.tabStops.size() < RtfLimits::kMaxTabStops)
                para.tabStops.push_back(Length(parameter, false));
            break;
        case Word::Unicode:
            // A signed 16-bit number; negative values stand for 32768..65535.
            if (parameter < 0) parameter += 65536;
            Character(parameter >= 0 && parameter <= 0xFFFF ? static_cast<char32_t>(parameter)
                                                            : kReplacementCharacter);
            // Set after the character is added, so the next fallbackLength text bytes, \'hh
            // escapes, control words or symbols are dropped. A brace ends the count early.
            fallbackToSkip_ = state_.fallbackLength;
            break;
        case Word::FallbackLength:
            state_.fallbackLength = std::clamp(parameter, 0, 255);
            break;
        case Word::ListOverride:
            // Any \lsN with N above 0 marks the paragraph as bulleted, whatever the list's own
            // kind.
            if (parameter > 0) para.list = RtfList::Bullet;
            break;
        case Word::Numbering:
            // The \pn group collects its kind in pendingList_, and CloseGroup hands it to the
            // paragraph.
            state_.destination = Destination::ParagraphNumbering;
            pendingList_ = RtfList::None;
            break;
        case Word::NumberingBullet:
            if (state_.destination == Destination::ParagraphNumbering)
                pendingList_ = RtfList::Bullet;
            break;
        case Word::NumberingBody:
        case Word::NumberingDecimal:
            // Bullet wins inside one \pn group: "\pnlvlblt\pndec" stays Bullet, while
            // "\pndec\pnlvlblt" ends as Bullet too.
            if (state_.destination == Destination::ParagraphNumbering &&
                pendingList_ != RtfList::Bullet)
                pendingList_ = RtfList::Decimal;
            break;
        case Word::FontTable:
            state_.destination = Destination::FontTable;
            break;
        case Word::ColourTable:
            state_.destination = Destination::ColourTable;
            // A second colour table replaces the first one instead of extending it.
            colours_.clear();
            nextColourSet_ = false;
            nextColour_ = {};
            break;
        case Word::Picture:
            // Only a picture in shown text is kept; elsewhere it is skipped like any data.
            if (state_.destination != Destination::Text) {
                state_.destination = Destination::Skip;
                break;
            }
            state_.destination = Destination::Picture;
            // Resets everything the previous picture left behind. pictureChr_ keeps the format in
            // force at \pict, so the picture's run carries the surrounding format.
            picture_ = RtfPicture{};
            pictureIsPng_ = false;
            pictureTooLarge_ = false;
            pendingNibble_ = -1;
            pictureChr_ = state_.chr;
            break;
        case Word::PictureWrapper:
            break; // {\*\shppict {\pict ...}}: the picture inside is read
        case Word::PictureIsPng:
            if (state_.destination == Destination::Picture) pictureIsPng_ = true;
            break;
        case Word::PictureWidth:
        case Word::PictureHeight:
            // Sizes are in twips, clamped to 0..kMaxTwips; 0 means the picture's own size.
            if (state_.destination == Destination::Picture)
                (id == Word::PictureWidth ? picture_.widthTwips : picture_.heightTwips) =
                    Length(parameter, false);
            break;
        case Word::SkippedDestination:
            state_.destination = Destination::Skip;
            break;
        case Word::Named:
            Character(NamedCharacter(word));
            break;
        }
    }

    // Example: Length(-500, false) gives 0, and Length(-500, true) gives -500 if that lies within
    // kMaxTwips.
    static int Length(int twips, bool mayBeNegative) {
        return std::clamp(twips, mayBeNegative ? -RtfLimits::kMaxTwips : 0, RtfLimits::kMaxTwips);
    }

    // No colour for a negative or missing index, and none for an "auto" entry, which is stored
    // empty.
    std::optional<RtfColour> ColourAt(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= colours_.size()) return std::nullopt;
        return colours_[static_cast<std::size_t>(index)];
    }

    // After \uN the next characters are the fallback for readers without Unicode: skip them.
    bool SkipFallback() {
        if (fallbackToSkip_ <= 0) return false;
        --fallbackToSkip_;
        return true;
    }

    // --- text ---

    // A byte of the file that is neither a brace nor a backslash.
    void TextByte(unsigned char c) {
        // Each plain byte counts as one fallback character, in tables and pictures as well as in
        // text.
        if (SkipFallback()) return;
        switch (state_.destination) {
        case Destination::Text:
            Windows1252Byte(c);
            break;
        case Destination::FontTable:
            // Font names and colour text are ignored; only the ';' ending an entry matters.
            if (c == ';') EndFontEntry();
            break;
        case Destination::ColourTable:
            if (c == ';') EndColourEntry();
            break;
        case Destination::Picture:
            PictureByte(c);
            break;
        case Destination::Skip:
        // Bytes written straight into \pn are dropped; numbering text groups such as \pntxta are
        // skipped through Words.
        case Destination::ParagraphNumbering:
            break;
        }
    }

    // --- pictures ---

    // Two hex digits make a byte of the picture; blanks and anything else between them do not
    // count.
    void PictureByte(unsigned char c) {
        // Example: "89 50" gives the bytes 0x89 and 0x50. A final odd digit is never paired and is
        // left out.
        const int nibble = HexValue(static_cast<char>(c));
        if (nibble < 0 || pictureTooLarge_) return;
        if (pendingNibble_ < 0) {
            pendingNibble_ = nibble;
            return;
        }
        // Caps each picture and the total of pictures kept so far. Once either is reached, the
        // data is cleared and later digits are ignored. The picture is lost, but reading goes on
        // without marking the document truncated.
        if (picture_.png.size() >= RtfLimits::kMaxPictureBytes ||
            pictureBytes_ + picture_.png.size() >= RtfLimits::kMaxPictureTotal) {
            pictureTooLarge_ = true;
            picture_.png.clear();
            return;
        }
        picture_.png.push_back(static_cast<char>(pendingNibble_ * 16 + nibble));
        pendingNibble_ = -1;
    }

    // The picture's group has closed: a PNG picture becomes a run of its own in the paragraph.
    void EndPicture() {
        // Non-PNG, oversized or empty pictures, and any picture after a stop, leave no run.
        if (stopped_ || !pictureIsPng_ || pictureTooLarge_ || picture_.png.empty()) return;
        // Checks the destination restored after the picture's group, so a picture whose
        // surrounding group is not shown text is dropped.
        if (state_.destination != Destination::Text) return;
        // A pending high surrogate becomes U+FFFD before the picture, keeping text order.
        FlushSurrogate();
        // FlushSurrogate can reach a limit through Append, so stopped_ is checked again.
        if (stopped_ || runCount_ >= RtfLimits::kMaxRuns) {
            Stop();
            return;
        }
        pictureBytes_ += picture_.png.size();
        // The placeholder bytes are counted in pictureBytes_ with the picture, not in textBytes_.
        // Append always opens a new run after a picture run.
        paragraph_.runs.push_back({"\xEF\xBF\xBC", pictureChr_, std::move(picture_)});
        ++runCount_;
        picture_ = RtfPicture{};
    }

    // ASCII goes through Character for control-character filtering and surrogate pairing. Higher
    // bytes are converted as Windows-1252, after any pending surrogate has been flushed.
    void Windows1252Byte(unsigned char c) {
        if (c < 0x80) {
            Character(c);
            return;
        }
        FlushSurrogate();
        Append(Windows1252ToUtf8(std::string(1, static_cast<char>(c))));
    }

    // One character of shown text; UTF-16 surrogate halves from \uN are paired here.
    void Character(char32_t cp) {
        if (state_.destination != Destination::Text) return;
        // Control characters other than the tab show as boxes or nothing: leave them out.
        if ((cp < 0x20 && cp != U'\t') || cp == 0x7F) return;
        // A held high surrogate pairs with a low one. Otherwise it becomes U+FFFD, and cp is then
        // handled on its own.
        if (pendingHighSurrogate_ != 0) {
            const char32_t high = pendingHighSurrogate_;
            pendingHighSurrogate_ = 0;
            if (cp >= 0xDC00 && cp <= 0xDFFF) {
                Encode(0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
                return;
            }
            Encode(kReplacementCharacter);
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            pendingHighSurrogate_ = cp;
            return;
        }
        // A low surrogate with no high one before it shows as U+FFFD.
        if (cp >= 0xDC00 && cp <= 0xDFFF) cp = kReplacementCharacter;
        Encode(cp);
    }

    // A high surrogate with no low one after it stands for nothing readable.
    void FlushSurrogate() {
        if (pendingHighSurrogate_ == 0) return;
        pendingHighSurrogate_ = 0;
        Encode(kReplacementCharacter);
    }

    void Encode(char32_t cp) {
        char utf8[4];
        Append(std::string_view(utf8, EncodeUtf8(cp, utf8)));
    }

    void Append(std::string_view utf8) {
        if (stopped_) return;
        // The limit covers shown text across all runs. The piece that would cross it is not added,
        // and reading stops.
        if (textBytes_ + utf8.size() > RtfLimits::kMaxTextBytes) {
            Stop();
            return;
        }
        auto& runs = paragraph_.runs;
        // Text joins the last run only if the format is equal and that run is not a picture.
        if (runs.empty() || !(runs.back().format == state_.chr) || runs.back().picture) {
            if (runCount_ >= RtfLimits::kMaxRuns) {
                Stop();
                return;
            }
            runs.push_back({std::string(), state_.chr});
            ++runCount_;
        }
        runs.back().text += utf8;
        textBytes_ += utf8.size();
    }

    void EndParagraph() {
        // A \par outside shown text, as in the font table, ends nothing.
        if (state_.destination != Destination::Text || stopped_) return;
        FlushSurrogate();
        if (!stopped_) AddParagraph();
    }

    // The last paragraph often has no \par of its own.
    void EndDocument() {
        if (stopped_) return;
        FlushSurrogate();
        // An empty paragraph in progress at the end is dropped. Each \par still adds one, possibly
        // empty, as a blank line.
        if (!paragraph_.runs.empty() && !stopped_) AddParagraph();
    }

    // The paragraph in progress goes into the document, unless that would pass the limit.
    void AddParagraph() {
        // When the limit is reached, the paragraph is not added and reading stops.
        if (doc_.paragraphs.size() >= RtfLimits::kMaxParagraphs) {
            Stop();
            return;
        }
        // The format in force when the paragraph ends applies to the whole paragraph, so a \qc
        // anywhere before \par centres all of it.
        paragraph_.format = state_.para;
        doc_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = RtfParagraph{};
    }

    // A limit is reached: keep what was read up to here, the paragraph in progress included.
    void Stop() {
        // Several limits can be hit along the same path, so only the first call counts.
        if (stopped_) return;
        stopped_ = true;
        doc_.truncated = true;
        // The paragraph in progress is kept only if it has runs and the paragraph limit leaves
        // room.
        if (!paragraph_.runs.empty() && doc_.paragraphs.size() < RtfLimits::kMaxParagraphs) {
            paragraph_.format = state_.para;
            doc_.paragraphs.push_back(std::move(paragraph_));
        }
    }

    void EndFontEntry() {
        // Each ';' in the font table ends one entry. A fixed entry is recorded by font number, up
        // to kMaxFixedFonts.
        if (tableFontFixed_ && fixedFonts_.size() < kMaxFixedFonts) fixedFonts_.insert(tableFont_);
        tableFontFixed_ = false;
    }

    void EndColourEntry() {
        // An entry without components is "auto": the viewer's own colour.
        if (colours_.size() < kMaxColours)
            colours_.push_back(nextColourSet_ ? std::optional(nextColour_) : std::nullopt);
        nextColour_ = {};
        nextColourSet_ = false;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    bool stopped_ = false;

    GroupState state_;
    std::vector<GroupState> saved_;
    int unsavedDepth_ = 0; // groups opened past kMaxDepth; they share their parent's state
    // Set by \* and consumed by the next control word.
    bool ignorableNext_ = false;
    int fallbackToSkip_ = 0;
    // 0 means no high surrogate is held; 0 is never a surrogate.
    char32_t pendingHighSurrogate_ = 0;

    // Indexed by \cf, \cb and \highlight. An empty entry means "auto".
    std::vector<std::optional<RtfColour>> colours_;
    RtfColour nextColour_;
    bool nextColourSet_ = false;
    // Numbers of the font table entries marked fixed-pitch.
    std::unordered_set<int> fixedFonts_;
    int tableFont_ = 0;
    bool tableFontFixed_ = false;
    int defaultFont_ = 0;
    // Filled inside a \pn group and applied when it closes.
    RtfList pendingList_ = RtfList::None;

    RtfPicture picture_; // the picture being read
    RtfCharFormat pictureChr_;
    bool pictureIsPng_ = false;
    bool pictureTooLarge_ = false;
    // -1 when no hex digit is waiting for its pair.
    int pendingNibble_ = -1;
    std::size_t pictureBytes_ = 0; // of the pictures kept so far

    RtfDocument doc_;
    RtfParagraph paragraph_;
    // Bytes of shown text across the whole document, checked against kMaxTextBytes.
    std::size_t textBytes_ = 0;
    // Runs across all paragraphs, picture runs included, checked against kMaxRuns.
    std::size_t runCount_ = 0;
};

} // namespace

// Allows a UTF-8 byte-order mark, then blanks. The check is case-sensitive: " \r\n{\rtf1" passes,
// and "{\RTF1" does not.
bool LooksLikeRtf(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const auto first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes.substr(first).starts_with("{\\rtf");
}

// Each call reads with a fresh Reader, so no table or limit carries over between documents.
RtfDocument ReadRtf(std::string_view bytes) {
    return Reader(bytes).Read();
}

} // namespace sv
