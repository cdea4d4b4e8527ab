/*
 * Writes sv-cli's one-line JSON by string concatenation. JsonString makes a quoted literal.
 * JsonObject appends each key and value to a buffer that starts as "{", and Str adds the closing
 * brace to a copy only, so Str can be called again and keys can still be added afterwards.
 */
#include "cli/Json.h"

#include <cstdio>

#include "language/TextEncoding.h"

namespace sv::cli {

std::string Printable(std::string_view text) {
    return ReplaceInvalidUtf8(text);
}

std::string JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    // Whatever a damaged file or an odd argument put in the text, the output stays UTF-8.
    const std::string valid = ReplaceInvalidUtf8(text);
    for (const char c : valid) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out += buf;
            } else {
                out += c; // UTF-8 bytes pass through: accented letters stay themselves
            }
        }
    }
    out += '"';
    return out;
}

void JsonObject::Key(std::string_view key) {
    // body_ is just "{" until the first key, so the comma goes before every key but the first.
    if (body_.size() > 1) body_ += ", ";
    body_ += JsonString(key);
    body_ += ": ";
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view text) {
    Key(key);
    body_ += JsonString(text);
    return *this;
}

// json is appended unchecked, so the caller must pass valid JSON.
JsonObject& JsonObject::AddRaw(std::string_view key, std::string_view json) {
    Key(key);
    body_ += json;
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, long long number) {
    Key(key);
    body_ += std::to_string(number);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, bool value) {
    Key(key);
    body_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::AddNull(std::string_view key) {
    Key(key);
    body_ += "null";
    return *this;
}

} // namespace sv::cli
