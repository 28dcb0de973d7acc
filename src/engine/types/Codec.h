#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/types/Data.h"
#include "engine/types/TypeInfo.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <unordered_map>

namespace engine {

class Asset;
class SceneObject;

/// What a reference field can point at.
struct ReferenceTarget {
    const std::type_info& type;
    bool (*accepts)(Object&);
    const TypeInfo& (*assetType)(); ///< For assets written in place; null for other classes.
};

/// Resolves references while stored fields are read from data.
class Reader {
public:
    /// "@" references are looked up from `context`; assets have none.
    explicit Reader(SceneObject* context = nullptr) : context(context) {}

    /// The object that `data` names, or null for JSON's null. docs/data.md has the syntax.
    Object* Resolve(const Data& data, const ReferenceTarget& target);
    Object* Resolve(std::string_view reference, const Data& place, const ReferenceTarget& target);
    /// Makes the object that `data` describes in place: of its "$type", which lies below `base`, or else of `base`.
    std::unique_ptr<Object> ReadInline(const Data& data, const TypeInfo& base);

private:
    SceneObject* context;
};

/// Redirects references to their copies while objects are duplicated.
class Copier {
public:
    void Pair(const Object& source, Object& copy) { copies[source.Id()] = &copy; }
    /// The copy of the object with that id, or null if it is not being copied.
    Object* CopyOf(ObjectId source) const;
    /// A new object of the same class with the same stored fields.
    std::unique_ptr<Object> Clone(Object& source);

private:
    std::unordered_map<ObjectId, Object*> copies;
};

/// How a stored field of type `T` is read from data and copied on instantiation. Specialise it for a type with a
/// notation of its own; leave `Copy` out if assignment will do.
template <class T>
struct Codec;

template <class T>
concept Storable = requires(T& value, const Data& data, Reader& reader) { Codec<T>::Read(value, data, reader); };

template <class T>
void ReadValue(T& value, const Data& data, Reader& reader) {
    static_assert(Storable<T>, "A stored type needs a Describe function, a NamesOf function or a Codec.");
    Codec<T>::Read(value, data, reader);
}

template <class T>
void CopyValue(T& to, T& from, Copier& copier) {
    if constexpr (requires { Codec<T>::Copy(to, from, copier); }) {
        Codec<T>::Copy(to, from, copier);
    } else {
        to = from;
    }
}

void ReadPlain(bool& value, const Data& data);
void ReadPlain(int& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(double& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
/// A list of components, or one number for all of them.
void ReadPlain(Vec2& value, const Data& data);
void ReadPlain(Vec3& value, const Data& data);
void ReadPlain(Vec4& value, const Data& data);
/// Three Euler angles, or `[x, y, z, w]`.
void ReadPlain(Quat& value, const Data& data);
void ReadPlain(Color& value, const Data& data);
void ReadPlain(Rect& value, const Data& data);
void ReadPlain(Curve& value, const Data& data);
/// Keeps the data as it is, for a class that interprets it later.
void ReadPlain(Data& value, const Data& data);

template <class T>
    requires requires(T& value, const Data& data) { ReadPlain(value, data); }
struct Codec<T> {
    static void Read(T& value, const Data& data, Reader&) { ReadPlain(value, data); }
};

/// The names of an enumeration's members. Declare them beside it (as a `friend` for a nested one):
///
///     inline engine::EnumNames NamesOf(FireMode) { return "Mute Single Queue Free=4 All=-1"; }
///
/// Values count up as in C++. Data gives a name, or a list of names for a set of flags.
class EnumNames {
public:
    EnumNames(const char* names) : names(names) {}

    std::optional<int> ValueOf(std::string_view name) const;
    /// Empty if no member has that value.
    std::string_view NameOf(int value) const;
    int Read(const Data& data) const;

private:
    std::string_view names;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { EnumNames(NamesOf(T{})); };

template <NamedEnum T>
std::string_view EnumName(T value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf(T{}).ValueOf(name);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
struct Codec<T> {
    static void Read(T& value, const Data& data, Reader&) { value = static_cast<T>(NamesOf(value).Read(data)); }
};

/// A class with a `Describe` function, held by value.
template <class T>
    requires(
        std::is_class_v<T> && requires { &T::Describe; } &&
        !requires(T& value, const Data& data) { ReadPlain(value, data); })
struct Codec<T> {
    static void Read(T& value, const Data& data, Reader& reader) {
        if constexpr (requires { value.ReadShorthand(data, reader); }) {
            // A class may accept a shorter notation than an object of its fields, such as a bare name.
            if (value.ReadShorthand(data, reader)) {
                return;
            }
        }
        TypeOf<T>().Read(&value, data, reader);
    }
    static void Copy(T& to, T& from, Copier& copier) { TypeOf<T>().Copy(&to, &from, copier); }
};

template <class T>
ReferenceTarget ReferenceTo() {
    ReferenceTarget target{typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }, nullptr};
    if constexpr (std::is_base_of_v<Asset, T>) {
        target.assetType = &TypeOf<T>;
    }
    return target;
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, Reader& reader) {
        value = dynamic_cast<T*>(reader.Resolve(data, ReferenceTo<T>()));
    }
    static void Copy(Ref<T>& to, Ref<T>& from, Copier& copier) {
        Object* copy = copier.CopyOf(from.Id());
        to = copy != nullptr ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

/// An owned `Object` of `T` or a class below it, written in place with its "$type".
template <class Pointer>
struct OwnedCodec {
    using T = typename Pointer::element_type;

    static void Read(Pointer& value, const Data& data, Reader& reader) {
        value.reset(data.IsNull() ? nullptr : dynamic_cast<T*>(reader.ReadInline(data, TypeOf<T>()).release()));
    }
    static void Copy(Pointer& to, Pointer& from, Copier& copier) {
        to.reset(from ? dynamic_cast<T*>(copier.Clone(*from).release()) : nullptr);
    }
};
template <std::derived_from<Object> T>
struct Codec<std::unique_ptr<T>> : OwnedCodec<std::unique_ptr<T>> {};
template <std::derived_from<Object> T>
struct Codec<std::shared_ptr<T>> : OwnedCodec<std::shared_ptr<T>> {};

/// For a value whose absence means something else than its being empty.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, Reader& reader) {
        value.reset();
        if (!data.IsNull()) {
            ReadValue(value.emplace(), data, reader);
        }
    }
    static void Copy(std::optional<T>& to, std::optional<T>& from, Copier& copier) {
        to.reset();
        if (from) {
            CopyValue(to.emplace(), *from, copier);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Data& data, Reader& reader) {
        values = std::vector<T>(data.Items().size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            ReadValue(values[i], data.Items()[i], reader);
        }
    }
    static void Copy(std::vector<T>& to, std::vector<T>& from, Copier& copier) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < to.size(); ++i) {
            CopyValue(to[i], from[i], copier);
        }
    }
};

/// A JSON object with free keys.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& values, const Data& data, Reader& reader) {
        values.clear();
        for (const Data& member : data.Members()) {
            ReadValue(values[member.Key()], member, reader);
        }
    }
    static void Copy(Map& to, Map& from, Copier& copier) {
        to.clear();
        for (auto& [key, value] : from) {
            CopyValue(to[key], value, copier);
        }
    }
};

} // namespace engine
