#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

/// The lines entered so far, and a cursor that walks them.
class LineHistory {
public:
    /// Ignores an empty line. The cursor goes behind the newest.
    void Push(std::string line);
    /// One line back, stopping at the oldest.
    std::string Previous();
    /// One line forward; empty past the newest.
    std::string Next();

    int Count() const { return static_cast<int>(lines.size()); }
    /// Oldest first.
    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::string Current() const { return cursor < lines.size() ? lines[cursor] : ""; }

    std::vector<std::string> lines;
    std::size_t cursor = 0;
};

/// Finishes a word from a list of known ones, whatever its case.
class WordCompletion {
public:
    void Register(std::string_view word);
    /// The words that start with the last word of `text`, in order of registration. If there are any, that word grows
    /// to the start that they share, and `formatWidth` becomes the length of the longest.
    std::vector<std::string> Complete(std::string& text, std::size_t& formatWidth) const;

private:
    std::vector<std::string> words;
};

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
