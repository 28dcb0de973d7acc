#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Reads the character at `offset` and moves past it. A malformed, overlong or surrogate one reads as U+FFFD.
char32_t Decode(std::string_view text, std::size_t& offset);
/// Adds one character to the end of the text.
void Append(std::string& text, char32_t code);
/// Where the character after the one at `offset` starts; the end of the text at most.
std::size_t Next(std::string_view text, std::size_t offset);
/// Where the character before `offset` starts; 0 at least.
std::size_t Previous(std::string_view text, std::size_t offset);
/// In characters.
int Length(std::string_view text);

} // namespace engine::Utf8
