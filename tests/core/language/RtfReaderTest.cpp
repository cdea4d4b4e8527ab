// The RTF reader on small snippets: what each piece of RTF the help uses turns into, and what
// broken or hostile input turns into.
#include <gtest/gtest.h>
#include <string>

#include "language/RtfReader.h"

namespace sv {
namespace {

// A run as "<tags>text</>" when it has any format, plain text otherwise; paragraphs on lines of
// their own, "[tags]" first when the paragraph has any format.
std::string Describe(const RtfCharFormat& f) {
    // Tags come in a fixed order (b, i, u, s, sup or sub, size, mono, colour, background), so each
    // expected string must list them in that order. For example, "\b\i\fs40" describes as "b i
    // 20pt".
    std::string tags;
    // A space goes only between tags, so the first tag has no leading space and an unformatted run
    // gives an empty string.
    auto add = [&](const std::string& tag) { tags += (tags.empty() ? "" : " ") + tag; };
    if (f.bold) add("b");
    if (f.italic) add("i");
    if (f.underline) add("u");
    if (f.strike) add("s");
    if (f.vertical == RtfVertical::Superscript) add("sup");
    if (f.vertical == RtfVertical::Subscript) add("sub");
    // 24 half-points is taken as the unmarked size, so it gives no tag. "\fs32" shows as "16pt",
    // and "\fs0" reads back as the default and shows nothing.
    if (f.halfPoints != 24) add(std::to_string(f.halfPoints / 2) + "pt");
    if (f.fixedPitch) add("mono");
    // Each channel is printed as two lowercase hex digits. The eight-byte buffer holds the six
    // digits and the terminating null. For example, red 0, green 0, blue 128 becomes "000080".
    auto hex = [](const RtfColour& c) {
        char out[8];
        std::snprintf(out, sizeof out, "%02x%02x%02x", c.red, c.green, c.blue);
        return std::string(out);
    };
    // Colour and background are optional. When either is absent the run has the default, which is
    // why "\cf0" and a "\cf9" past the table's end both show no tag.
    if (f.colour) add("#" + hex(*f.colour));
    if (f.background) add("bg" + hex(*f.background));
    return tags;
}

// Left alignment, no list and zero indents or spacing give no tag, so a paragraph after "\pard"
// describes as empty and gets no brackets.
std::string Describe(const RtfParagraphFormat& f) {
    std::string tags;
    auto add = [&](const std::string& tag) { tags += (tags.empty() ? "" : " ") + tag; };
    if (f.align == RtfAlign::Centre) add("qc");
    if (f.align == RtfAlign::Right) add("qr");
    if (f.align == RtfAlign::Justify) add("qj");
    if (f.list == RtfList::Bullet) add("bullet");
    if (f.list == RtfList::Decimal) add("decimal");
    if (f.leftIndent) add("li" + std::to_string(f.leftIndent));
    if (f.rightIndent) add("ri" + std::to_string(f.rightIndent));
    if (f.firstLineIndent) add("fi" + std::to_string(f.firstLineIndent));
    if (f.spaceBefore) add("sb" + std::to_string(f.spaceBefore));
    if (f.spaceAfter) add("sa" + std::to_string(f.spaceAfter));
    // Tab stops are listed in the order they were read, so the test also checks that the reader
    // keeps their order.
    for (int t : f.tabStops) add("tx" + std::to_string(t));
    return tags;
}

// Paragraphs are joined by '\n' with none after the last. This means "One\par" describes as "One",
// and an empty middle paragraph shows as "A\n\nB".
std::string Describe(const RtfDocument& doc) {
    std::string out;
    for (std::size_t p = 0; p < doc.paragraphs.size(); ++p) {
        if (p) out += '\n';
        const std::string para = Describe(doc.paragraphs[p].format);
        if (!para.empty()) out += "[" + para + "]";
        for (const auto& run : doc.paragraphs[p].runs) {
            // A picture shows as "{pict <png byte count> <width>x<height>}" in twips. Its own run
            // format is never described, so bold text around a picture leaves the picture itself
            // untagged.
            if (run.picture) {
                out += "{pict " + std::to_string(run.picture->png.size()) + " " +
                       std::to_string(run.picture->widthTwips) + "x" +
                       std::to_string(run.picture->heightTwips) + "}";
                continue;
            }
            const std::string tags = Describe(run.format);
            // Unformatted runs print as bare text, so adjacent plain runs cannot be told apart.
            // The expectations therefore never check how plain text is split into runs.
            out += tags.empty() ? run.text : "<" + tags + ">" + run.text + "</>";
        }
    }
    return out;
}

// The name becomes the test's parameter name through Name. It must be a valid googletest name and
// unique within its table.
struct Snippet {
    const char* name;
    std::string rtf;
    std::string shown;
};

class Snippets : public ::testing::TestWithParam<Snippet> {};

// Every snippet must also leave the document untruncated. Cases that hit the reader's limits are
// checked on their own at the end of the file.
TEST_P(Snippets, ReadAs) {
    const RtfDocument doc = ReadRtf(GetParam().rtf);
    EXPECT_EQ(Describe(doc), GetParam().shown);
    EXPECT_FALSE(doc.truncated);
}

// The inner text is wrapped in depth opening braces and depth closing braces, so Nested(2, "x")
// gives "{{x}}". With a depth of 100000 this checks that deep nesting is read without failing.
std::string Nested(int depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '{') + inner +
           std::string(static_cast<std::size_t>(depth), '}');
}

// clang-format off
const Snippet kStructure[] = {
    {"Plain", R"({\rtf1\ansi Hello world})", "Hello world"},
    {"LineEndsInTheFileMeanNothing", "{\\rtf1 Hel\r\nlo}", "Hello"},
    {"Paragraphs", R"({\rtf1 One\par Two})", "One\nTwo"},
    {"TrailingParAddsNoParagraph", R"({\rtf1 One\par})", "One"},
    {"BlankLineIsAnEmptyParagraph", R"({\rtf1 A\par\par B})", "A\n\nB"},
    {"EscapedLineEndIsAParagraph", "{\\rtf1 A\\\nB}", "A\nB"},
    {"LineBreakStaysInTheParagraph", R"({\rtf1 A\line B})", "A\u2028B"},
    {"Tab", R"({\rtf1 A\tab B})", "A\tB"},
    {"PageAndSectionEndParagraphs", R"({\rtf1 A\page B\sect C})", "A\nB\nC"},
    {"GroupRestoresFormat", R"({\rtf1 a{\b b}c})", "a<b>b</>c"},
    {"ToggleOffWithZero", R"({\rtf1 \b a\b0 b})", "<b>a</>b"},
    {"ItalicUnderlineStrike", R"({\rtf1 \i\ul x\ulnone y\i0\strike z})", "<i u>x</><i>y</><s>z</>"},
    {"SuperAndSubscript", R"({\rtf1 x\super 2\nosupersub H\sub 2})", "x<sup>2</>H<sub>2</>"},
    {"PlainResetsCharacters", R"({\rtf1 \b\i\fs40 a\plain b})", "<b i 20pt>a</>b"},
    {"FontSizeInHalfPoints", R"({\rtf1 \fs32 x})", "<16pt>x</>"},
    {"ZeroFontSizeIsTheDefault", R"({\rtf1 \fs0 x})", "x"},
    {"ColourTable",
     R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;}\cf1 r\cf2 b\cf0 n\cf9 m})",
     "<#ff0000>r</><#000080>b</>nm"},
    {"BackgroundAndHighlight",
     R"({\rtf1{\colortbl;\red255\green255\blue0;}\highlight1 h\highlight0 n\cb1 c})",
     "<bgffff00>h</>n<bgffff00>c</>"},
    {"FixedPitchFromTheFontTable",
     R"({\rtf1{\fonttbl{\f0\froman Times;}{\f1\fmodern Courier;}{\f2\fnil\fprq1 Mono;}})"
     R"(\f1 g\f0 t\f2 m})",
     "<mono>g</>t<mono>m</>"},
    {"PlainTakesTheDefaultFont",
     R"({\rtf1\deff1{\fonttbl{\f0 Times;}{\f1\fmodern Courier;}}\f0 a\plain b})",
     "a<mono>b</>"},
};

// A paragraph takes the format in force at its "\par", not at its start. Format also carries into
// the next paragraph until "\pard", as the "[qc]A\n[qc]B" case shows.
const Snippet kParagraphs[] = {
    {"Alignment", R"({\rtf1\qc A\par\qr B\par\qj C\par\ql D})", "[qc]A\n[qr]B\n[qj]C\nD"},
    {"ParagraphFormatIsTakenAtItsEnd", R"({\rtf1 A\qc\par B})", "[qc]A\n[qc]B"},
    {"PardResets", R"({\rtf1\qc\li200\sb120 A\par\pard B})", "[qc li200 sb120]A\nB"},
    {"IndentsAndSpacing", R"({\rtf1\li720\ri360\fi-360\sb60\sa120 x})",
     "[li720 ri360 fi-360 sb60 sa120]x"},
    {"TabStops", R"({\rtf1\tx1000\tx2500 a\tab b})", "[tx1000 tx2500]a\tb"},
    {"BulletFromPn",
     R"({\rtf1{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}\li720\fi-360 )"
     R"(Item\par\pard After})",
     "[bullet li720 fi-360]Item\nAfter"},
    {"NumberedFromPn", R"({\rtf1{\*\pn\pnlvlbody\pndec\pnstart1}One\par Two\par})",
     "[decimal]One\n[decimal]Two"},
    {"ListOverrideIsABullet", R"({\rtf1{\listtext\'95\tab}\ls1 Item\par})", "[bullet]Item"},
};

const Snippet kCharacters[] = {
    {"HexBytesAreWindows1252", R"({\rtf1 Tr\'e8s \'80 \'93x\'94 \'9c})", "Très € “x” œ"},
    {"RawHighBytesAreWindows1252", "{\\rtf1 caf\xe9}", "café"},
    {"UnicodeSkipsOneFallback", R"({\rtf1 \u233?t\'e9})", "été"},
    {"UnicodeFallbackIsAnEscape", R"({\rtf1 \u8364\'80 x})", "€ x"},
    {"FallbackLengthTwo", R"({\rtf1\uc2 \u8364\'80\'80 x})", "€ x"},
    {"FallbackLengthZero", R"({\rtf1\uc0 \u233 x})", "éx"},
    {"FallbackLengthIsPerGroup", R"({\rtf1{\uc2 \u233 ab}\u233 ab})", "ééb"},
    {"GroupEndsTheFallback", R"({\rtf1\uc3 \u233{x}y})", "éxy"},
    {"NegativeUnicode", R"({\rtf1 \u-3913?})", "\uF0B7"},
    {"SurrogatePair", R"({\rtf1 \u55357?\u56832?})", "\U0001F600"},
    {"LoneSurrogates", R"({\rtf1 \u55357? x\u56832?})", "\uFFFD x\uFFFD"},
    {"UnicodeOutOfRange", R"({\rtf1 \u70000?})", "\uFFFD"},
    {"Escapes", R"({\rtf1 \\ \{ \} a\~b c\-d e\_f})", "\\ { } a\u00A0b c\u00ADd e\u2011f"},
    {"NamedPunctuation", R"({\rtf1 \ldblquote x\rdblquote\emdash\endash\bullet\lquote\rquote})",
     "“x”—–•‘’"},
    {"UnknownWordsAndSymbolsShowNothing", R"({\rtf1 a\foo12 b\|c\:d})", "abcd"},
    {"ControlCharactersAreLeftOut", std::string("{\\rtf1 a\x01" "b") + '\0' + "c\x7f" "d\\'01e}",
     "abcde"},
};

// Destinations whose contents never reach the shown text. A "\par" inside them must not start a
// paragraph, and binary data must be stepped over by its length.
const Snippet kSkipped[] = {
    {"DestinationsNotShown",
     R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red1\green2\blue3;})"
     R"({\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}})"
     R"({\header H}{\footer F}Body})",
     "Body"},
    {"StarredDestinationsAreSkipped", R"({\rtf1{\*\generator G;}{\*\unknown U{\b V}}Body})",
     "Body"},
    {"FieldShowsItsResult",
     R"({\rtf1{\field{\*\fldinst{HYPERLINK "x"}}{\fldrslt{Link}}}})", "Link"},
    {"ParInASkippedGroupDoesNothing", R"({\rtf1{\info\par x}A})", "A"},
    {"BinaryDataIsSteppedOver", "{\\rtf1 a{\\pict\\bin3 }}{}b}", "ab"},
    {"BinaryLengthPastTheEnd", R"({\rtf1 a\bin99999 bc})", "a"},
};

// PNG pictures are kept, each a run of its own; other kinds are not shown.
const Snippet kPictures[] = {
    {"PngWithItsSize", R"({\rtf1 a{\pict\pngblip\picwgoal1440\pichgoal720 89 50)" "\r\n" R"(4e47}b})",
     "a{pict 4 1440x720}b"},
    {"OtherKindsAreSkipped", R"({\rtf1 a{\pict\wmetafile8 0102}{\pict\jpegblip ffd8}b})", "ab"},
    {"ShapePictureReadItsFallbackSkipped",
     R"({\rtf1 a{\*\shppict{\pict\pngblip 0a0b}}{\nonshppict{\pict\wmetafile8 00}}b})",
     "a{pict 2 0x0}b"},
    {"OnlyInShownText", R"({\rtf1{\info{\pict\pngblip 0a}}{\*\pict\pngblip 0a}x})", "x"},
    {"JunkAndAnOddDigitLeftOut", R"({\rtf1{\pict\pngblip 0a zz\'41 0}})", "{pict 1 0x0}"},
    {"EmptyPictureIsNothing", R"({\rtf1{\pict\pngblip}x})", "x"},
    {"FormatAroundItStays", R"({\rtf1\b a{\pict\pngblip 00}a})", "<b>a</>{pict 1 0x0}<b>a</>"},
};

// Only the first "{\rtf" group is read, and anything before or after it is ignored. Huge
// parameters are clamped: indents to 31680 and font size to 400 half-points, which shows as
// "200pt".
const Snippet kBroken[] = {
    {"NotRtfAtAll", "Just text", ""},
    {"ByteOrderMarkAndBlanksBeforeTheGroup", "\xEF\xBB\xBF \r\n{\\rtf1 a}", "a"},
    {"TextAndControlsBeforeTheGroup", R"(junk\par\b {\rtf1 a})", "a"},
    {"Empty", "", ""},
    {"ReadingEndsWithTheOuterGroup", R"({\rtf1 a}}}b{c})", "a"},
    {"StrayClosingBracesFirst", R"(}}{\rtf1 a})", "a"},
    {"UnclosedGroups", R"({\rtf1 {\b a)", "<b>a</>"},
    {"CutInAHexEscape", R"({\rtf1 a\'e)", "a"},
    {"CutAfterABackslash", "{\\rtf1 a\\", "a"},
    {"HexEscapeWithoutDigits", R"({\rtf1 a\'zz})", "azz"},
    {"HugeParameter", R"({\rtf1\li99999999999999999999999999 x\fs99999999999999999999 y})",
     "[li31680]x<200pt>y</>"},
    {"HugeNegativeParameter", R"({\rtf1\fi-99999999999999999999 x})", "[fi-31680]x"},
    {"MinusWithoutDigitIsText", R"({\rtf1 \b-x})", "<b>-x</>"},
    {"LongControlWord", "{\\rtf1 a\\" + std::string(5000, 'q') + " b}", "ab"},
    {"DeepNesting", "{\\rtf1 " + Nested(100000, "\\b x") + " y}", "<b>x</> y"},
    {"DeepNestingUnclosed", "{\\rtf1 " + std::string(100000, '{') + "x", "x"},
};
// clang-format on

auto Name(const ::testing::TestParamInfo<Snippet>& info) {
    // With the suite prefix, each test is named like "Structure/Snippets.ReadAs/Plain".
    return std::string(info.param.name);
}

// Every table runs the same ReadAs test. The prefixes keep their names apart, so two tables could
// use the same snippet name.
INSTANTIATE_TEST_SUITE_P(Structure, Snippets, ::testing::ValuesIn(kStructure), Name);
INSTANTIATE_TEST_SUITE_P(Paragraphs, Snippets, ::testing::ValuesIn(kParagraphs), Name);
INSTANTIATE_TEST_SUITE_P(Characters, Snippets, ::testing::ValuesIn(kCharacters), Name);
INSTANTIATE_TEST_SUITE_P(Skipped, Snippets, ::testing::ValuesIn(kSkipped), Name);
INSTANTIATE_TEST_SUITE_P(Pictures, Snippets, ::testing::ValuesIn(kPictures), Name);
INSTANTIATE_TEST_SUITE_P(Broken, Snippets, ::testing::ValuesIn(kBroken), Name);

// A byte-order mark and blanks may come before "{\rtf", while a bare "{\rt" is too short to count
// as RTF.
TEST(RtfReader, RecognisesRtf) {
    EXPECT_TRUE(LooksLikeRtf("{\\rtf1\\ansi x}"));
    EXPECT_TRUE(LooksLikeRtf("\xEF\xBB\xBF\r\n {\\rtf1"));
    EXPECT_FALSE(LooksLikeRtf("{\\rt"));
    EXPECT_FALSE(LooksLikeRtf(""));
    EXPECT_FALSE(LooksLikeRtf("Aide de Sudoku Voltane"));
}

// Each limit stops the reading, sets truncated where the document itself was cut, and keeps
// everything read before the limit was reached.
TEST(RtfReader, StopsAtItsLimitsAndKeepsWhatCameBefore) {
    std::string manyParagraphs = "{\\rtf1 ";
    // There are ten more "x\par" paragraphs than the limit. Exactly kMaxParagraphs are kept and
    // the last still holds "x", so the cut falls between paragraphs, not inside one.
    for (std::size_t i = 0; i < RtfLimits::kMaxParagraphs + 10; ++i) manyParagraphs += "x\\par ";
    const RtfDocument doc = ReadRtf(manyParagraphs);
    EXPECT_TRUE(doc.truncated);
    EXPECT_EQ(doc.paragraphs.size(), RtfLimits::kMaxParagraphs);
    EXPECT_EQ(doc.paragraphs.back().runs.at(0).text, "x");

    std::string manyTabStops = "{\\rtf1 ";
    for (int i = 0; i < 1000; ++i) manyTabStops += "\\tx" + std::to_string(i);
    manyTabStops += " x}";
    EXPECT_EQ(ReadRtf(manyTabStops).paragraphs.at(0).format.tabStops.size(),
              RtfLimits::kMaxTabStops);

    // A picture past its limit is left out, and what follows is read.
    const std::string hugePicture =
        "{\\rtf1{\\pict\\pngblip " + std::string(2 * RtfLimits::kMaxPictureBytes + 2, 'a') + "}x}";
    // The picture is 2 * kMaxPictureBytes + 2 hex digits, which is one byte over the limit. Only
    // the picture is dropped, so the paragraph's first run is the "x" that follows it.
    EXPECT_EQ(ReadRtf(hugePicture).paragraphs.at(0).runs.at(0).text, "x");

    // The closing brace is left out, so only the size limit ends the text. Exactly kMaxTextBytes
    // of the kMaxTextBytes + 5 bytes are kept.
    const RtfDocument text = ReadRtf("{\\rtf1 " + std::string(RtfLimits::kMaxTextBytes + 5, 'a'));
    EXPECT_TRUE(text.truncated);
    EXPECT_EQ(text.paragraphs.at(0).runs.at(0).text.size(), RtfLimits::kMaxTextBytes);
}

} // namespace
} // namespace sv
