#include "core/utilities/StringExtensions.h"

#include <filesystem>
#include <locale>
#include <stdexcept>

namespace TarnwickFPSRuntime::CoreModules::StringExtensions {

namespace {

/// The same on every machine, whatever the player's language.
const std::locale& Unicode() {
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

bool IsLetter(char32_t character) {
    return std::isalpha(static_cast<wchar_t>(character), Unicode());
}

// A path is the standard library's one converter between UTF-8 and code points that is not deprecated.
std::u32string Decode(std::string_view text) {
    return std::filesystem::path(text).u32string();
}

std::string Encode(const std::u32string& text) {
    return std::filesystem::path(text).string();
}

} // namespace

std::string ToTitle(std::string_view source) {
    std::u32string text = Decode(source);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !IsLetter(text[i - 1])) {
            text[i] = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(text[i]), Unicode()));
        }
    }
    return Encode(text);
}

std::string LettersOnly(std::string_view source) {
    std::u32string text = Decode(source);
    std::erase_if(text, [](char32_t character) { return !IsLetter(character); });
    return Encode(text);
}

} // namespace TarnwickFPSRuntime::CoreModules::StringExtensions
