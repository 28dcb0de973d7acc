/*
 * Converts a section to and from one line of JSON-like text, in which each guid names a wrapper
 * holding $content and $type. Writing builds one member for each entry and joins them with commas.
 * Reading makes a single pass: the token helpers share one position and move it forward, and
 * ReadMembers handles both the outer braces and the wrappers, leaving each value to a callback. A
 * mismatch throws SectionFormatError, so the caller gets a whole section or none.
 */
#include "interface/settings/store/SectionFormat.h"

#include "engine/text/Utf8.h"
#include "interface/settings/store/ParseNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace std::string_view_literals;

namespace {

// Each character of the first is written as a backslash and its counterpart in the second.
constexpr std::string_view EscapedCharacters = "\"\\\a\b\f\n\r\t\0"sv;
// Both strings must keep the same length and order, because writing and reading look up one by an
// index into the other: position 5 pairs the line feed with n. The first needs its sv suffix to
// keep the final zero byte, where a plain C string would end.
constexpr std::string_view EscapeLetters = "\"\\abfnrt0";

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPairedCode = 0x10000;
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsIn(char32_t surrogates, char32_t code) {
    return code >= surrogates && code < surrogates + SurrogateCount;
}

/// Guids are written as they are, so they cannot hold what would need an escape.
bool IsPlain(std::string_view guid) {
    return guid.find_first_of("\"\\\n\r") == std::string_view::npos;
}

std::string CodeEscape(char32_t code) {
    if (code < FirstPairedCode) {
        return fmt::format("\\u{:04x}", static_cast<unsigned>(code));
    }
    code -= FirstPairedCode;
    return CodeEscape(HighSurrogates + code / SurrogateCount) + CodeEscape(LowSurrogates + code % SurrogateCount);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        // Decode moves the position on, which is why the loop has no step of its own.
        const char32_t code = engine::Utf8::Decode(text, at);
        // Codes above 127 are escaped first, so the casts to char below see ASCII alone.
        if (code > 127) {
            quoted += CodeEscape(code);
        } else if (const auto escape = EscapedCharacters.find(static_cast<char>(code)); escape != text.npos) {
            quoted += {'\\', EscapeLetters[escape]};
        } else {
            quoted += static_cast<char>(code);
        }
    }
    return quoted + '"';
}

std::string Content(const SettingValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return Quoted(*text);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    const std::string digits = TextOf(value);
    // A float whose digits read as an integer gets a fraction, so 2 is written as 2.0 and still
    // looks like a float.
    const bool wholeFloat = std::holds_alternative<float>(value) && ParseNumber<std::int64_t>(digits);
    return wholeFloat ? digits + ".0" : digits;
}

std::optional<float> FloatOf(std::string_view word) {
    using Limits = std::numeric_limits<float>;
    if (word == "NaN") {
        return Limits::quiet_NaN();
    }
    if (word == "Infinity" || word == "-Infinity") {
        return word.front() == '-' ? -Limits::infinity() : Limits::infinity();
    }
    // Parsing as a double allows the range check before narrowing: 1e39 is a valid double but too
    // large for a float, and gives no value.
    const std::optional<double> number = ParseNumber<double>(word);
    return number && std::abs(*number) <= Limits::max() ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

/// Reads the one shape that a section has, and so never recurses, whatever the line holds.
class SectionReader {
public:
    // Holds a view, so the text must outlive the reader.
    explicit SectionReader(std::string_view line) : line(line) {}

    SectionValues Read() {
        SectionValues values;
        // A blank line or the word null gives an empty section.
        if (!AtEnd() && !Accept("null")) {
            ReadMembers([&](const std::string& guid) {
                // Applies the same rule as WriteSection, so a section that was read does not hold
                // a guid that cannot be written again.
                Require(IsPlain(guid), "a guid without escapes");
                values.Set(guid, ReadWrapper());
            });
        }
        Require(AtEnd(), "the end of the line");
        return values;
    }

private:
    /// A string, or a bare word such as a number.
    struct Scalar {
        std::string text;
        bool quoted = false;
    };

    // The callback must consume exactly the member's value, leaving a comma or the closing brace
    // next. After a comma another name is required, so a trailing comma is refused.
    template <class ReadMember>
    void ReadMembers(ReadMember readMember) {
        Expect("{");
        if (Accept("}")) {
            return;
        }
        do {
            const std::string name = ReadString();
            Expect(":");
            readMember(name);
        } while (Accept(","));
        Expect("}");
    }

    // Conversion waits until the wrapper is closed, so $content and $type may come in either
    // order. If one of them is repeated, the later one counts.
    SettingValue ReadWrapper() {
        std::optional<Scalar> content;
        std::string type;
        ReadMembers([&](const std::string& name) {
            if (name == "$content") {
                content = ReadScalar();
            } else {
                Require(name == "$type", "$content or $type");
                type = ReadString();
            }
        });
        const std::optional<SettingValue> value = content ? Convert(*content, type) : std::nullopt;
        Require(value.has_value(), "a $content that fits a known $type");
        return *value;
    }

    static std::optional<SettingValue> Convert(const Scalar& content, std::string_view type) {
        // Quoted content can only be a string: a quoted 5 with the integer type is refused, not
        // converted. The arguments to TypeNameOf here merely select a type.
        if (content.quoted) {
            return type == TypeNameOf(std::string()) ? std::optional(content.text) : std::nullopt;
        }
        if (type == TypeNameOf(0)) {
            // Text that is not wholly a 32-bit integer, such as 3.0 or 2147483648, gives no value.
            return ParseNumber<std::int32_t>(content.text);
        }
        if (type == TypeNameOf(0.0f)) {
            return FloatOf(content.text);
        }
        if (type == TypeNameOf(false) && (content.text == "true" || content.text == "false")) {
            return content.text == "true";
        }
        return std::nullopt;
    }

    Scalar ReadScalar() {
        if (!AtEnd() && line[at] == '"') {
            return {ReadString(), true};
        }
        const std::size_t start = at;
        // A bare word runs to the next separator or the end of the line. It may be nonsense at
        // this point; Convert judges it once the type is known.
        at = std::min(line.find_first_of(",{}[] \t", at), line.size());
        Require(at > start, "a number, a string, true or false");
        return {std::string(line.substr(start, at - start))};
    }

    std::string ReadString() {
        // Blanks before the opening quote are skipped, but Take skips none, so those inside the
        // string are kept.
        Expect("\"");
        std::string text;
        for (char c = Take(); c != '"'; c = Take()) {
            if (c == '\\') {
                engine::Utf8::Append(text, ReadEscape());
            } else {
                text += c;
            }
        }
        return text;
    }

    char32_t ReadEscape() {
        const char letter = Take();
        if (letter == 'u') {
            return ReadCode();
        }
        // An escaped slash is accepted although Quoted does not write one, hence its absence from
        // the tables.
        if (letter == '/') {
            return '/';
        }
        const std::size_t escape = EscapeLetters.find(letter);
        Require(escape != line.npos, "a known escape");
        return EscapedCharacters[escape];
    }

    char32_t ReadCode() {
        const char32_t first = ReadHex();
        if (IsIn(HighSurrogates, first) && line.substr(at).starts_with("\\u")) {
            at += 2;
            const char32_t second = ReadHex();
            Require(IsIn(LowSurrogates, second), "the second half of a character");
            return FirstPairedCode + (first - HighSurrogates) * SurrogateCount + (second - LowSurrogates);
        }
        return IsIn(HighSurrogates, first) || IsIn(LowSurrogates, first) ? ReplacementCharacter : first;
    }

    char32_t ReadHex() {
        const std::string_view digits = line.substr(at, 4);
        unsigned code = 0;
        const char* stop = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr;
        // Parsing stops at the first character that is not a hexadecimal digit, so fewer than four
        // digits, or a line that ends early, fail here.
        Require(stop - digits.data() == 4, "four hexadecimal digits");
        at += 4;
        return code;
    }

    char Take() {
        Require(at < line.size(), "the rest of a string");
        return line[at++];
    }

    /// Passes over blanks first.
    bool AtEnd() {
        // When nothing but blanks remains the search gives npos, and the minimum turns that into
        // the line's length.
        at = std::min(line.find_first_not_of(" \t", at), line.size());
        return at == line.size();
    }

    // Blanks are passed over even if the token is not found. A token matches as a prefix, so after
    // null any further text is left for the end-of-line check in Read.
    bool Accept(std::string_view token) {
        const bool found = !AtEnd() && line.substr(at).starts_with(token);
        at += found ? token.size() : 0;
        return found;
    }

    void Expect(std::string_view token) { Require(Accept(token), token); }

    void Require(bool holds, std::string_view expected) const {
        if (!holds) {
            // Columns are counted in bytes, starting at 1.
            throw SectionFormatError(fmt::format("expected {} at column {}", expected, at + 1));
        }
    }

    std::string_view line;
    std::size_t at = 0;
};

} // namespace

std::string WriteSection(const SectionValues& values) {
    std::vector<std::string> members;
    for (const auto& [guid, value] : values.Entries()) {
        // Guids go into the line unescaped, so one with a quote, backslash or line break would
        // spoil the format. The message shows it in escaped form.
        if (!IsPlain(guid)) {
            throw SectionFormatError(fmt::format("the guid {} cannot be written", Quoted(guid)));
        }
        members.push_back(
            fmt::format(R"("{}":{{"$content":{},"$type":"{}"}})", guid, Content(value), TypeNameOf(value)));
    }
    // Doubled braces stand for single ones in the format, so a section without entries becomes {},
    // which ReadSection accepts as empty.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

SectionValues ReadSection(std::string_view line) {
    return SectionReader(line).Read();
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
