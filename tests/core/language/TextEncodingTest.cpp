// Files are UTF-8 when they are valid UTF-8, Windows-1252 otherwise: the sequences that look
// like UTF-8 but are not must fall to Windows-1252, not pass through as broken text.
#include <gtest/gtest.h>

#include "language/TextEncoding.h"

namespace sv {
namespace {

TEST(TextEncoding, ValidUtf8IsKeptAnythingElseIsWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"ascii", "Niveau : Facile", "Niveau : Facile"},
        {"utf8", "Tr\xC3\xA8s dur \xE2\x82\xAC \xF0\x9F\x98\x80", "Très dur € 😀"},
        {"byte-order mark dropped", "\xEF\xBB\xBFTr\xC3\xA8s", "Très"},
        {"windows-1252", "Tr\xE8s dur \x80", "Très dur €"},
        {"unassigned 1252 byte kept", "\x81", "\xC2\x81"},
        {"overlong slash", "\xC0\xAF", "À¯"},
        {"surrogate half", "\xED\xA0\x80", "í\xC2\xA0€"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
        {"cut short at the end", "Tr\xC3", "TrÃ"},
        {"lone continuation byte", "\xA9 2024", "© 2024"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8OrWindows1252(c.bytes), c.text) << c.name;
}

TEST(TextEncoding, Windows1252BackFromUtf8) {
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(every)), every);
    EXPECT_EQ(Utf8ToWindows1252("Très dur € œ"), "Tr\xE8s dur \x80 \x9C");
    // What the code page lacks, or what is no UTF-8, has no Windows-1252 form.
    EXPECT_EQ(Utf8ToWindows1252("Уровень"), std::nullopt);
    EXPECT_EQ(Utf8ToWindows1252("\xC2\x80"), std::nullopt); // U+0080: not in Windows-1252
    EXPECT_EQ(Utf8ToWindows1252("Tr\xE8s"), std::nullopt);
}

TEST(TextEncoding, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"valid kept", "Tr\xC3\xA8s \xF0\x9F\x98\x80", "Très 😀"},
        {"lone high byte", "Zo\xE9", "Zo\uFFFD"},
        {"cut short", "a\xE2\x82", "a\uFFFD\uFFFD"},
        {"surrogate half", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceInvalidUtf8(c.bytes), c.text) << c.name;
        EXPECT_TRUE(IsValidUtf8(ReplaceInvalidUtf8(c.bytes))) << c.name;
    }
}

} // namespace
} // namespace sv
