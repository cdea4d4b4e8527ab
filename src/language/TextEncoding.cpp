/*
 * Converts text between UTF-8 and Windows-1252, and checks or repairs UTF-8. Utf8SequenceLength is
 * the single validator: IsValidUtf8 and ReplaceInvalidUtf8 walk the bytes with it, and
 * Utf8ToWindows1252 and DecodeUtf8OrWindows1252 call IsValidUtf8 first. kHighControls serves both
 * directions for the bytes 0x80..0x9F, while every other byte has its own value as its code point.
 */
#include "language/TextEncoding.h"

#include <algorithm>
#include <array>

namespace sv {
namespace {

// Code points of 0x80..0x9F in Windows-1252; the five unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, and every caller here passes a value below 0x10000. For example,
// 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence that starts at bytes[i], 0 when none starts there.
size_t Utf8SequenceLength(std::string_view bytes, size_t i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // The last byte of the sequence is bytes[i + extra], so when i + extra equals the size it
    // already lies past the end, and a cut-off sequence yields 0.
    if (i + extra >= bytes.size()) return 0;
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // For example, C0 80 decodes to 0, which is below kMin[1] = 0x80, so it is refused as
    // overlong. ED A0 80 decodes to 0xD800, a surrogate.
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return static_cast<size_t>(extra) + 1;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes, i);
        // Only the first byte is replaced and the scan resumes after it, so E2 82 followed by A
        // gives two U+FFFD and then A.
        if (length == 0) {
            out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string Windows1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes 0xA0..0xFF equal U+00A0..U+00FF, so 0xE9 is written as C3 A9.
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, kHighControls[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    // Because validity is checked first, the loop below decodes each sequence from its lead byte
    // alone, without bounds or continuation checks.
    if (!IsValidUtf8(std::string(text))) return std::nullopt;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0   ? c
                      : extra == 1 ? (c & 0x1F)
                      : extra == 2 ? (c & 0x0F)
                                   : (c & 0x07);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += extra + 1;
        // The five unassigned bytes are stored as themselves in kHighControls. So U+0081 fails
        // this test, is found at index 1 and turns back into 0x81.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // 0x80..0x9F: the characters Windows-1252 puts there, and its five unassigned bytes,
        // which read back as themselves.
        const auto* at = std::find(kHighControls.begin(), kHighControls.end(), cp);
        // A code point such as U+0100 has no byte in Windows-1252.
        if (at == kHighControls.end()) return std::nullopt;
        out += static_cast<char>(0x80 + (at - kHighControls.begin()));
    }
    return out;
}

std::string DecodeUtf8OrWindows1252(std::string bytes) {
    // The mark is removed before validating, so it never turns into text when the rest is read as
    // Windows-1252.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    if (!IsValidUtf8(bytes)) bytes = Windows1252ToUtf8(bytes);
    return bytes;
}

} // namespace sv
