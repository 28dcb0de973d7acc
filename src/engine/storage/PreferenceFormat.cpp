/*
 * Converts preferences to JSON text and back. Values are grouped by type because the group is what
 * preserves the type: a 2 under "floats" comes back as a float, under "integers" as an int. The
 * `Written` overloads give each value its JSON form, and `ReadPreferences` undoes the special
 * forms that floats need.
 */
#include "engine/storage/PreferenceFormat.h"

#include "engine/text/Utf8.h"
#include "engine/types/Data.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// A malformed sequence goes as U+FFFD: written as it is, it would leave the whole file unreadable.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t letter = Utf8::Decode(text, offset);
        if (letter < U' ' || letter == U'"' || letter == U'\\') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            Utf8::Append(quoted, letter);
        }
    }
    return quoted + '"';
}

std::string Written(int value) {
    return fmt::to_string(value);
}

std::string Written(float value) {
    if (value == 0.0f && std::signbit(value)) {
        return "-0.0"; // "-0" would be read as the integer 0, without its sign.
    }
    if (std::isfinite(value)) {
        // The shortest digits that read back as the same float: 0.1f gives 0.1, not 0.100000001.
        return fmt::to_string(value);
    }
    // JSON has no numbers for these, so they go as strings.
    return Quoted(std::isnan(value) ? "NaN" : value > 0.0f ? "Infinity" : "-Infinity");
}

std::string Written(const std::string& value) {
    return Quoted(value);
}

} // namespace

std::string WritePreferences(const PreferenceValues& values) {
    // One list for each alternative of the variant, found by its index: 0 for int, 1 for float, 2
    // for string. Reordering `PreferenceValue` would put values under the wrong heading below.
    std::array<std::vector<std::string>, std::variant_size_v<PreferenceValue>> lines;
    for (const auto& [key, value] : values) {
        const std::string written = std::visit([](const auto& each) { return Written(each); }, value);
        lines[value.index()].push_back(fmt::format("\n    {}: {}", Quoted(key), written));
    }
    // Doubled braces stand for single ones in the output. Joining with commas leaves none after
    // the last entry, and an empty group is still written as an object.
    return fmt::format("{{\n  \"integers\": {{{}\n  }},\n  \"floats\": {{{}\n  }},\n  \"strings\": {{{}\n  }}\n}}\n",
                       fmt::join(lines[0], ","), fmt::join(lines[1], ","), fmt::join(lines[2], ","));
}

PreferenceValues ReadPreferences(std::string_view text, std::string file) {
    const Data document = Data::Parse(text, std::move(file));
    // An unknown group is refused rather than dropped, since the next write would lose it.
    document.AllowOnly({"integers", "floats", "strings"});
    PreferenceValues values;
    for (const Data& entry : document["integers"].Members()) {
        // A key that stands in several groups ends with the value of the last one read: strings
        // win over floats, and floats over integers.
        values[entry.Key()] = entry.AsInt();
    }
    for (const Data& entry : document["floats"].Members()) {
        // "NaN" is recognised here; everything else, "Infinity" included, is left to `AsFloat`.
        values[entry.Key()] = entry.IsString() && entry.AsString() == "NaN" ? NAN : entry.AsFloat();
    }
    for (const Data& entry : document["strings"].Members()) {
        values[entry.Key()] = entry.AsString();
    }
    return values;
}

} // namespace engine
