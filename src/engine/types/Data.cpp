/*
 * Parses JSON into a tree of nodes that remember their file and line, and gives checked access to
 * them. The parser's callbacks append each value to the innermost open container, while an
 * iterator counts lines as characters are consumed. Both parsing and access report problems by
 * throwing a `DataError` that names the place. Accessors first check the kind of the node, so a
 * caller gets either a value of the right kind or an exception.
 */
#include "engine/types/Data.h"

#include "engine/base/Errors.h"
#include "engine/math/Scalar.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

/// Deeper documents are refused, so that no walk over one can exhaust the stack.
constexpr std::size_t MaxDepth = 100;

struct LineCount {
    int current = 1;
    int ofLastToken = 1; ///< The parser looks one character past a number, which may be a line break.
};

/// Feeds the JSON parser and counts the lines that it has consumed.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* position;
    // A pointer, because the parser copies its iterators and all copies must share one count.
    LineCount* lines;

    reference operator*() const { return *position; }
    bool operator==(const CountingIterator& other) const { return position == other.position; }
    CountingIterator& operator++() {
        if (*position++ == '\n') {
            ++lines->current;
        } else {
            lines->ofLastToken = lines->current;
        }
        return *this;
    }
};

// Indexed by the kind's value, so the names must keep the order of `Data::Kind`.
const char* KindName(Data::Kind kind) {
    constexpr std::array Names{"null", "true or false", "a number", "a string", "a list", "an object"};
    return Names[static_cast<int>(kind)];
}

} // namespace

/// Builds a `Data` tree from the JSON parser's callbacks.
class DataParser final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DataParser(std::string name) : file(std::make_shared<const std::string>(std::move(name))) {}

    Data Parse(std::string_view text) {
        const CountingIterator begin{text.data(), &lines};
        const CountingIterator end{text.data() + text.size(), &lines};
        // The two flags refuse anything after the document's value and skip comments. The result
        // can be ignored because errors leave by exception.
        nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, true, true);
        return std::move(root);
    }

    bool null() override { return Add(Data::Kind::Null); }
    // Stored in `number` as 1 or 0, which is where `AsBool` looks.
    bool boolean(bool value) override { return Add(Data::Kind::Bool, value); }
    // All numbers are kept as doubles, so whole numbers beyond 2^53 may be rounded.
    bool number_integer(number_integer_t value) override { return Add(Data::Kind::Number, double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Data::Kind::Number, double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Data::Kind::Number, value); }
    bool string(string_t& value) override { return Add(Data::Kind::String, 0.0, value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Add(Data::Kind::Object); }
    bool start_array(std::size_t) override { return Add(Data::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The key arrives before its value, so it waits in `pendingKey` until the next `Add`.
    bool key(string_t& name) override {
        if (open.back()->Find(name) != nullptr) {
            Fail(fmt::format("'{}' is given twice", name));
        }
        pendingKey = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        // The library puts its own code and position before the dash; only the reason after it is
        // kept, since `Fail` adds the place.
        const std::size_t reason = message.find("- ");
        Fail(fmt::format("malformed JSON: {}", reason == message.npos ? message : message.substr(reason + 2)));
    }

private:
    bool Add(Data::Kind kind, double number = 0.0, const std::string& text = {}) {
        // Growing this list may move its elements, but none of them is open now: the innermost
        // open container is their parent. The pointers in `open` therefore stay valid.
        Data& value = open.empty() ? root : open.back()->children.emplace_back();
        value.kind = kind;
        value.line = lines.ofLastToken;
        value.number = number;
        value.text = text;
        // Taking the key also clears it, so the items of a list have an empty one.
        value.key = std::exchange(pendingKey, {});
        value.file = file;
        if (kind == Data::Kind::Object || kind == Data::Kind::Array) {
            open.push_back(&value);
        }
        // A hundred containers within each other are accepted; the next one fails.
        if (open.size() > MaxDepth) {
            Fail("nested too deeply");
        }
        return true;
    }

    bool Close() {
        // The container is complete, so its spare capacity can go.
        open.back()->children.shrink_to_fit();
        open.pop_back();
        return true;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}:{}: {}", *file, lines.ofLastToken, problem));
    }

    // Shared by all nodes, so that any of them can still name its file after the parser is gone.
    std::shared_ptr<const std::string> file;
    LineCount lines;
    Data root;
    // The containers still being filled, outermost first. They point into `root`, so it must not
    // move during parsing.
    std::vector<Data*> open;
    std::string pendingKey;
};

Data Data::Parse(std::string_view text, std::string file) {
    return DataParser(std::move(file)).Parse(text);
}

void Data::Expect(Kind wanted) const {
    if (kind != wanted) {
        Fail(fmt::format("expected {}{}, found {}", KindName(wanted), key.empty() ? "" : " for '" + key + "'",
                         KindName(kind)));
    }
}

bool Data::AsBool() const {
    Expect(Kind::Bool);
    return number != 0.0;
}

int Data::AsInt() const {
    Expect(Kind::Number);
    using Limits = std::numeric_limits<int>;
    // Refuses 3.5 for its fraction and 3000000000 for its size, before the cast could go wrong.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        Fail(fmt::format("expected a 32-bit whole number, found {}", number));
    }
    return static_cast<int>(number);
}

double Data::AsDouble() const {
    Expect(Kind::Number);
    return number;
}

float Data::AsFloat() const {
    // JSON has no infinity, so it is written as a string and must be tested before a number is
    // demanded. Other strings fail in `AsDouble`.
    if (text == "Infinity" || text == "-Infinity") {
        return text == "Infinity" ? Infinity : -Infinity;
    }
    const auto value = static_cast<float>(AsDouble());
    // A number such as 1e39 fits a double but not a float; it is refused rather than becoming
    // infinite.
    if (std::isinf(value)) {
        Fail(fmt::format("{} is too large", number));
    }
    return value;
}

const std::string& Data::AsString() const {
    Expect(Kind::String);
    return text;
}

const std::vector<Data>& Data::Items() const {
    Expect(Kind::Array);
    return children;
}

const std::vector<Data>& Data::Members() const {
    Expect(Kind::Object);
    return children;
}

const Data* Data::Find(std::string_view name) const {
    // Searches in document order. The pointer returned refers into this node and lasts only as
    // long as its children stay in place.
    const auto member = std::ranges::find(Members(), name, &Data::key);
    return member != children.end() ? &*member : nullptr;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* member = Find(name);
    if (member == nullptr) {
        Fail(fmt::format("'{}' is missing", name));
    }
    return *member;
}

void Data::AllowOnly(std::initializer_list<std::string_view> names, std::string_view hint) const {
    for (const Data& member : Members()) {
        // Names starting with '$', such as "$type", are let through whatever the list says. The
        // failure is raised on the member, so it reports that member's line.
        if (!member.key.starts_with('$') && std::ranges::find(names, member.key) == names.end()) {
            member.Fail(
                fmt::format("unknown field '{}'; expected one of: {}{}", member.key, fmt::join(names, ", "), hint));
        }
    }
}

// Lets a key be read like any string value, with errors still pointing at the line it came from.
Data Data::KeyAsValue() const {
    Data value;
    value.kind = Kind::String;
    value.line = line;
    value.text = key;
    value.file = file;
    return value;
}

std::string Data::Place() const {
    // A node that was not parsed, such as a default one, has no file.
    return file ? fmt::format("{}:{}", *file, line) : "(no file)";
}

void Data::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

} // namespace engine
