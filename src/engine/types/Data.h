#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of a JSON document that remembers its file and line. Members keep their order. Asking for the wrong kind
/// throws a `DataError` that names the place.
class Data {
public:
    enum class Kind : char { Null, Bool, Number, String, Array, Object };

    /// Parses JSON, with comments allowed. `file` is how errors name the source.
    static Data Parse(std::string_view text, std::string file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    double AsDouble() const;
    /// Also reads "Infinity" and "-Infinity".
    float AsFloat() const;
    const std::string& AsString() const;
    const std::vector<Data>& Items() const;
    /// The values of an object; each knows its `Key()`.
    const std::vector<Data>& Members() const;
    const std::string& Key() const { return key; }

    /// A member of an object, or null.
    const Data* Find(std::string_view name) const;
    /// A member that must be there.
    const Data& operator[](std::string_view name) const;
    /// Fails at the first member that is not one of `names`, with `hint` after the list. Those that start with "$" are
    /// the loader's, and pass.
    void AllowOnly(std::initializer_list<std::string_view> names, std::string_view hint = {}) const;
    /// This member's key as a string value at the same place.
    Data KeyAsValue() const;

    /// "file:line".
    std::string Place() const;
    /// Throws a `DataError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataParser;
    friend class Documents;

    void Expect(Kind wanted) const;

    Kind kind = Kind::Null;
    bool expanded = false; ///< Its "$extends" has been worked out.
    int line = 0;
    double number = 0.0;
    std::string text;
    std::string key;
    std::vector<Data> children;
    std::shared_ptr<const std::string> file;
};

} // namespace engine
