/*
 * Holds the editing aids of the command line: a history walked by a cursor, and completion of the
 * last word. Known words are stored in lower case, so matching ignores case.
 */
#include "core/console/LineEditing.h"

#include "core/console/Words.h"

#include <algorithm>

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

void LineHistory::Push(std::string line) {
    if (!line.empty()) {
        lines.push_back(std::move(line));
        cursor = lines.size();
    }
}

std::string LineHistory::Previous() {
    // The cursor is unsigned, so the test keeps it from wrapping below 0.
    cursor -= cursor > 0 ? 1 : 0;
    return Current();
}

std::string LineHistory::Next() {
    cursor = std::min(cursor + 1, lines.size());
    return Current();
}

void WordCompletion::Register(std::string_view word) {
    words.push_back(ToLower(word));
}

std::vector<std::string> WordCompletion::Complete(std::string& text, std::size_t& formatWidth) const {
    const std::string typed = ToLower(Split(text, ' ').back());
    std::vector<std::string> matches;
    std::ranges::copy_if(words, std::back_inserter(matches),
                         [&](const std::string& word) { return word.starts_with(typed); });
    if (matches.empty()) {
        return matches;
    }
    std::string shared = matches.front();
    formatWidth = 0;
    for (const std::string& word : matches) {
        shared.erase(std::ranges::mismatch(shared, word).in1, shared.end());
        formatWidth = std::max(formatWidth, word.size());
    }
    // Lower-casing keeps the length, so this cuts exactly the typed word. With "help" and "hello"
    // known, "run HE" becomes "run hel" and the width 5.
    text.replace(text.size() - typed.size(), typed.size(), shared);
    return matches;
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
