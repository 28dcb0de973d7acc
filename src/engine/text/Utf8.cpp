/*
 * Converts between UTF-8 bytes and code points and steps through text by character. Decoding
 * checks what it reads, whereas stepping back and counting only look at whether a byte is a
 * continuation byte.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::Utf8 {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

char32_t Decode(std::string_view text, std::size_t& offset) {
    constexpr char32_t Replacement = 0xFFFD;
    // The least character that needs each length: a longer spelling would let one character pass for another.
    constexpr std::array<char32_t, 5> Least{0, 0, 0x80, 0x800, 0x10000};
    // The offset must lie before the end of the text, since this byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading ones give the length: 0xE2 is 11100010, so three bytes. A single one marks a
    // stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left unread, so 0xE2 followed by 'A' gives a replacement and then
        // 'A'.
        if (offset == text.size() || !IsContinuation(text[offset])) {
            return Replacement;
        }
        character = character << 6 | (text[offset++] & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= Least[length] && character <= 0x10FFFF && !surrogate ? character : Replacement;
}

void Append(std::string& text, char32_t code) {
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, which is 0xC0, 0xE0 or 0xF0 for one to three trailing bytes.
    // U+00E9 becomes 0xC3 0xA9.
    const unsigned lead = trailing == 0 ? 0 : 0xFF80u >> trailing;
    text += static_cast<char>(lead | code >> 6 * trailing);
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
}

std::size_t Next(std::string_view text, std::size_t offset) {
    if (offset < text.size()) {
        Decode(text, offset);
    }
    return offset;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

} // namespace engine::Utf8
