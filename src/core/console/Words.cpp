#include "core/console/Words.h"

#include <algorithm>

namespace TarnwickFPSRuntime::CoreModules::CommandLine {
namespace {

/// Moves the letters of the alphabet that starts at `from` into the one that starts at `to`.
std::string Recased(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return result;
}

} // namespace

std::string ToUpper(std::string_view text) {
    return Recased(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return Recased(text, 'A', 'a');
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
