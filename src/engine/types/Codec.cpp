/*
 * Reads plain values, curves and enumeration names from parsed data, and clones objects through
 * their type information. Readers check the shape of the data first and report trouble through the
 * data node concerned, so that the message carries its place. Enumerations are described by one
 * string of names, which is scanned afresh on each lookup. Cloning records each pair of source and
 * copy, by which references are redirected.
 */
#include "engine/types/Codec.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

// Checks only how many items there are; whether each is a number shows when it is read.
const std::vector<Data>& NumberList(const Data& data, std::size_t fewest, std::size_t most) {
    const std::size_t count = data.Items().size();
    if (count < fewest || count > most) {
        data.Fail(fewest == most ? fmt::format("expected {} numbers, found {}", most, count)
                                 : fmt::format("expected {} to {} numbers, found {}", fewest, most, count));
    }
    return data.Items();
}

// `AsFloat` also accepts the strings for infinity, so values that must be finite go through here.
float Finite(const Data& data) {
    const float value = data.AsFloat();
    if (!std::isfinite(value)) {
        data.Fail("expected a finite number");
    }
    return value;
}

template <int N>
VecN<N> ReadVector(const Data& data) {
    // One number stands for all components: 2 reads as (2, 2, 2) in three dimensions.
    if (data.IsNumber()) {
        return VecN<N>(Finite(data));
    }
    VecN<N> value;
    for (int i = 0; i < N; ++i) {
        value[i] = Finite(NumberList(data, N, N)[i]);
    }
    return value;
}

// Each key is a list of time and value, then optionally both tangents, then optionally both
// weights.
std::vector<CurveKey> ReadKeys(const Data& data) {
    std::vector<CurveKey> keys;
    for (const Data& item : data.Items()) {
        const std::vector<Data>& numbers = NumberList(item, 2, 6);
        // The range alone would let 3 or 5 numbers through.
        if (numbers.size() % 2 != 0) {
            item.Fail("a key has 2, 4 or 6 numbers");
        }
        CurveKey& key = keys.emplace_back(CurveKey{Finite(numbers[0]), Finite(numbers[1])});
        if (numbers.size() >= 4) {
            // Tangents skip the finite check, so they may be infinite.
            key.inTangent = numbers[2].AsFloat();
            key.outTangent = numbers[3].AsFloat();
        }
        if (numbers.size() == 6) {
            key.inWeight = Clamp01(Finite(numbers[4]));
            key.outWeight = Clamp01(Finite(numbers[5]));
        }
    }
    // A key without tangents points straight at its neighbours.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        if (span < 0.0f) {
            data.Items()[i].Fail("keys must be in order of time");
        }
        // Keys at the same time get a slope of 0 instead of a division by zero. From (0, 1) to (2,
        // 5) the slope is 2.
        const float slope = span > 0.0f ? (keys[i].value - keys[i - 1].value) / span : 0.0f;
        // The key itself does not record whether tangents were given, so the length of its list in
        // the data decides.
        if (data.Items()[i - 1].Items().size() == 2) {
            keys[i - 1].outTangent = slope;
        }
        if (data.Items()[i].Items().size() == 2) {
            keys[i].inTangent = slope;
        }
    }
    return keys;
}

struct EnumMember {
    std::string_view name;
    int value = 0;
};

// Walks the names in order and returns the first member that matches. "Mute Single Queue Free=4
// All=-1" yields 0, 1, 2, 4 and -1. The name in the result is a view into `names`.
template <class Predicate>
std::optional<EnumMember> FindMember(std::string_view names, Predicate matches) {
    constexpr std::string_view Separators = " ,\n";
    // Starting at -1 gives the first member 0 when it has no value of its own.
    EnumMember member{"", -1};
    for (std::size_t start = 0; (start = names.find_first_not_of(Separators, start)) != names.npos;) {
        const std::string_view word = names.substr(start, names.find_first_of(Separators, start) - start);
        start += word.size();
        member = {word.substr(0, word.find('=')), member.value + 1};
        // Without '=' the name is the whole word. An explicit value replaces the counted one, and
        // later members count on from it.
        if (member.name.size() < word.size()) {
            std::from_chars(word.data() + member.name.size() + 1, word.data() + word.size(), member.value);
        }
        if (matches(member)) {
            return member;
        }
    }
    return std::nullopt;
}

} // namespace

void ReadPlain(bool& value, const Data& data) {
    value = data.AsBool();
}

void ReadPlain(int& value, const Data& data) {
    value = data.AsInt();
}

void ReadPlain(float& value, const Data& data) {
    value = data.AsFloat();
}

void ReadPlain(double& value, const Data& data) {
    value = data.AsDouble();
}

void ReadPlain(std::string& value, const Data& data) {
    value = data.AsString();
}

void ReadPlain(Vec2& value, const Data& data) {
    value = ReadVector<2>(data);
}

void ReadPlain(Vec3& value, const Data& data) {
    value = ReadVector<3>(data);
}

void ReadPlain(Vec4& value, const Data& data) {
    value = ReadVector<4>(data);
}

void ReadPlain(Quat& value, const Data& data) {
    if (NumberList(data, 3, 4).size() == 3) {
        value = FromEuler(ReadVector<3>(data));
    } else {
        const Vec4 parts = ReadVector<4>(data);
        // The data lists w last, but the constructor takes it first.
        value = Quat(parts.w, parts.x, parts.y, parts.z);
    }
}

void ReadPlain(Color& value, const Data& data) {
    if (!data.IsString()) {
        // A lone number is refused here, unlike for vectors. Three numbers get an alpha of 1.
        const bool opaque = NumberList(data, 3, 4).size() == 3;
        const Vec4 parts = opaque ? Vec4(ReadVector<3>(data), 1.0f) : ReadVector<4>(data);
        value = {parts.x, parts.y, parts.z, parts.w};
    } else if (const auto color = Color::FromHex(data.AsString())) {
        value = *color;
    } else {
        data.Fail(fmt::format("'{}' is not a colour like \"#rrggbb\" or \"#rrggbbaa\"", data.AsString()));
    }
}

void ReadPlain(Rect& value, const Data& data) {
    const Vec4 parts = ReadVector<4>(data);
    value = {parts.x, parts.y, parts.z, parts.w};
}

void ReadPlain(Curve& value, const Data& data) {
    if (data.IsNumber()) {
        value = Curve::Constant(Finite(data));
    } else if (data.IsObject()) {
        data.AllowOnly({"keys", "wrap"});
        const Data* wrap = data.Find("wrap");
        // The names stand in the order of the values they are cast to; without "wrap" the value is
        // 0, the same as "Clamp".
        value = Curve(ReadKeys(data["keys"]), Curve::Wrap(wrap != nullptr ? EnumNames("Clamp Loop").Read(*wrap) : 0));
    } else {
        value = Curve(ReadKeys(data));
    }
}

void ReadPlain(Data& value, const Data& data) {
    value = data;
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto member = FindMember(names, [&](const EnumMember& each) { return each.name == name; });
    return member ? std::optional(member->value) : std::nullopt;
}

std::string_view EnumNames::NameOf(int value) const {
    // If nothing matches, the default member supplies the empty name.
    return FindMember(names, [&](const EnumMember& each) { return each.value == value; }).value_or(EnumMember{}).name;
}

int EnumNames::Read(const Data& data) const {
    // The values of a list are combined bitwise: names worth 1 and 4 give 5, and an empty list
    // gives 0.
    if (data.IsArray()) {
        int flags = 0;
        for (const Data& item : data.Items()) {
            flags |= Read(item);
        }
        return flags;
    }
    const std::optional<int> value = ValueOf(data.AsString());
    if (!value) {
        data.Fail(fmt::format("'{}' is not one of: {}", data.AsString(), names));
    }
    return *value;
}

Object* Copier::CopyOf(ObjectId source) const {
    const auto found = copies.find(source);
    return found != copies.end() ? found->second : nullptr;
}

std::unique_ptr<Object> Copier::Clone(Object& source) {
    const TypeInfo& type = source.Type();
    if (type.create == nullptr) {
        throw std::logic_error(fmt::format("{} cannot be copied: it has no default constructor", type.name));
    }
    std::unique_ptr<Object> copy = type.create();
    // Paired before the fields are copied, so that a reference back to the source from within them
    // already finds the copy.
    Pair(source, *copy);
    // The cast to `void*` gives the address of the complete object, which can differ from that of
    // its `Object` base.
    type.Copy(dynamic_cast<void*>(copy.get()), dynamic_cast<void*>(&source), *this);
    return copy;
}

} // namespace engine
